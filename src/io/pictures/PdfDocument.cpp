#include "io/pictures/PdfDocument.h"

#include "core/UserError.h"
#include "io/pictures/PdfReader.h"
#include "io/pictures/PdfReaderModule.h"
#include "io/pictures/PictureFileAccess.h"
#include "io/pictures/PictureLimits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <cmath>

namespace {

// The context of these messages in the translation catalogues.
struct PdfDocumentText {
    Q_DECLARE_TR_FUNCTIONS(PdfDocument)
};

// Rendered pages have 32-bit pixels.
constexpr qint64 kMaxRenderedPixels = kMaxPictureBytes / 4;
// Readers accept an end-of-file marker anywhere in a file's last kilobyte.
constexpr qint64 kEndMarkerSearchBytes = 1024;
const QByteArray kEndMarker = QByteArrayLiteral("%%EOF");

[[noreturn]] void throwNotValid() {
    throw UserError(PdfDocumentText::tr("PDF document is not valid"));
}

// The renderer rebuilds the index of a file that was cut short and draws whatever objects are
// left: a page with parts missing, or the page as it was before the cut-off last update of the
// file. Such files are refused instead: a complete file ends with an end-of-file marker, and no
// object follows the last one.
bool endsComplete(const QByteArray& tail) {
    const qsizetype marker = tail.lastIndexOf(kEndMarker);
    return marker >= 0 && !tail.mid(marker).contains(QByteArrayLiteral("obj"));
}

bool endsComplete(QIODevice& device) {
    const qint64 start = qMax<qint64>(0, device.size() - kEndMarkerSearchBytes);
    return device.seek(start) && endsComplete(device.read(kEndMarkerSearchBytes)) && device.seek(0);
}

struct RenderWatch {
    const std::atomic<bool>* cancelled = nullptr;
    QDeadlineTimer deadline;
    bool sawCancel = false;
    bool sawTimeout = false;

    bool cancelRequested() const { return cancelled && cancelled->load(); }
};

QString pageText(int pageIndex) {
    return QString::number(pageIndex + 1);
}

} // namespace

struct PdfDocument::Parts {
    QFile file; // the document reads from it while it lives, so it is destroyed after
    std::unique_ptr<PdfPages> pages;

    // The size of a page that exists and that the renderer can read.
    QSizeF pageSize(int pageIndex) const {
        if (pageIndex < 0 || pageIndex >= pages->pageCount())
            throw UserError(
                PdfDocumentText::tr("PDF document has no page %1").arg(pageText(pageIndex)));
        const std::optional<QSizeF> size = pages->pageSizeInPoints(pageIndex);
        if (!size)
            throw UserError(
                PdfDocumentText::tr("PDF page %1 is not valid").arg(pageText(pageIndex)));
        return *size;
    }
};

namespace {

// Turns what the reader made of the file into the document's pages or the user's message.
std::unique_ptr<PdfPages> acceptLoaded(PdfLoad load) {
    switch (load.status) {
    case PdfLoadStatus::Loaded:
        return std::move(load.pages);
    case PdfLoadStatus::Locked:
        throw UserError(PdfDocumentText::tr("PDF document is protected by a password"));
    case PdfLoadStatus::NotValid:
        break;
    }
    throwNotValid();
}

// The page's size in pixels at `dpi`. The renderer rounds each side to the nearest whole number;
// that is done in floating point, so that a page of a billion points is refused by its size here
// instead of wrapping round to a small one. A page without area is not valid, and one whose
// picture would exceed the picture size limit is too large, named with its size.
QSize pixelSize(const QSizeF& points, double dpi, int pageIndex) {
    const double width = std::round(points.width() * dpi / 72.0);
    const double height = std::round(points.height() * dpi / 72.0);
    if (!(width >= 1 && height >= 1))
        throw UserError(PdfDocumentText::tr("PDF page %1 is not valid").arg(pageText(pageIndex)));
    if (!(width * height <= double(kMaxRenderedPixels)))
        throw UserError(PdfDocumentText::tr("PDF page %1 is too large to render at %2 dpi (%3 x %4 "
                                            "pixels)")
                            .arg(pageText(pageIndex))
                            .arg(std::lround(dpi))
                            .arg(width, 0, 'f', 0)
                            .arg(height, 0, 'f', 0));
    return QSize(int(width), int(height));
}

} // namespace

PdfDocument::PdfDocument(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) {}
PdfDocument::PdfDocument(PdfDocument&&) noexcept = default;
PdfDocument& PdfDocument::operator=(PdfDocument&&) noexcept = default;
PdfDocument::~PdfDocument() = default;

PdfDocument PdfDocument::open(const QString& path) {
    auto parts = std::make_unique<Parts>();
    parts->file.setFileName(path);
    openPictureFile(parts->file);
    if (!endsComplete(parts->file))
        throwNotValid();
    parts->pages = acceptLoaded(pdfReader().load(&parts->file));
    return PdfDocument(std::move(parts));
}

PdfDocument PdfDocument::fromBytes(const QByteArray& bytes) {
    if (!endsComplete(bytes.right(kEndMarkerSearchBytes)))
        throwNotValid();
    auto parts = std::make_unique<Parts>();
    parts->pages = acceptLoaded(pdfReader().load(bytes));
    return PdfDocument(std::move(parts));
}

int PdfDocument::pageCount() const {
    return m_parts->pages->pageCount();
}

QSizeF PdfDocument::pageSizeInPoints(int pageIndex) const {
    return m_parts->pageSize(pageIndex);
}

QSize PdfDocument::renderedPageSize(int pageIndex, int dpi) const {
    return pixelSize(pageSizeInPoints(pageIndex), dpi, pageIndex);
}

QImage PdfDocument::renderPage(int pageIndex, int dpi, const PdfRenderControl& control) const {
    if (dpi < kMinPdfDpi || dpi > kMaxPdfDpi)
        throw UserError(PdfDocumentText::tr("Resolution must be from %1 to %2 dpi")
                            .arg(kMinPdfDpi)
                            .arg(kMaxPdfDpi));
    return renderAt(pageIndex, dpi, control);
}

QImage PdfDocument::renderPreview(int pageIndex, int longestSide,
                                  const PdfRenderControl& control) const {
    const QSizeF points = pageSizeInPoints(pageIndex);
    const double longestPoints = qMax(points.width(), points.height());
    if (!(longestPoints > 0) || longestSide < 1)
        throw UserError(PdfDocumentText::tr("PDF page %1 is not valid").arg(pageText(pageIndex)));
    return renderAt(pageIndex, longestSide * 72.0 / longestPoints, control);
}

QImage PdfDocument::renderAt(int pageIndex, double dpi, const PdfRenderControl& control) const {
    pixelSize(m_parts->pageSize(pageIndex), dpi, pageIndex);

    RenderWatch watch{control.cancelled, QDeadlineTimer(control.timeLimit)};
    const auto cancelledText = [&] {
        return PdfDocumentText::tr("Rendering PDF page %1 was cancelled").arg(pageText(pageIndex));
    };
    if (watch.cancelRequested())
        throw UserError(cancelledText());
    QImage picture = m_parts->pages->render(pageIndex, dpi, [&watch] {
        watch.sawCancel = watch.cancelRequested();
        watch.sawTimeout = !watch.sawCancel && watch.deadline.hasExpired();
        return watch.sawCancel || watch.sawTimeout;
    });
    // What the renderer gives after a stop is the part drawn so far.
    if (watch.sawCancel || watch.cancelRequested())
        throw UserError(cancelledText());
    if (watch.sawTimeout)
        throw UserError(
            PdfDocumentText::tr("Rendering PDF page %1 took too long").arg(pageText(pageIndex)));
    if (picture.isNull())
        throw UserError(PdfDocumentText::tr("PDF page %1 is not valid").arg(pageText(pageIndex)));
    return picture;
}
