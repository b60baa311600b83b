#include "io/pictures/PdfDocument.h"

#include "core/UserError.h"
#include "io/pictures/PictureFileAccess.h"
#include "io/pictures/PictureLimits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QVariant>
#include <cmath>
#include <poppler-qt6.h>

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

// The renderer reports damage it works around as messages; the outcome is what counts here, so
// the messages are dropped rather than printed.
void dropRendererMessage(const QString&, const QVariant&) {}

void silenceRendererOnce() {
    static const bool silenced = [] {
        Poppler::setDebugErrorFunction(dropRendererMessage, QVariant());
        return true;
    }();
    Q_UNUSED(silenced);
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

bool shouldStopRendering(const QVariant& payload) {
    auto* watch = static_cast<RenderWatch*>(payload.value<void*>());
    watch->sawCancel = watch->cancelRequested();
    watch->sawTimeout = !watch->sawCancel && watch->deadline.hasExpired();
    return watch->sawCancel || watch->sawTimeout;
}

void skipPartialUpdate(const QImage&, const QVariant&) {}
bool wantsNoPartialUpdate(const QVariant&) {
    return false;
}

QString pageText(int pageIndex) {
    return QString::number(pageIndex + 1);
}

} // namespace

struct PdfDocument::Parts {
    QFile file; // the document reads from it while it lives, so it is destroyed after
    std::unique_ptr<Poppler::Document> document;

    std::unique_ptr<Poppler::Page> page(int pageIndex) const {
        if (pageIndex < 0 || pageIndex >= document->numPages())
            throw UserError(
                PdfDocumentText::tr("PDF document has no page %1").arg(pageText(pageIndex)));
        std::unique_ptr<Poppler::Page> page = document->page(pageIndex);
        if (!page)
            throw UserError(
                PdfDocumentText::tr("PDF page %1 is not valid").arg(pageText(pageIndex)));
        return page;
    }
};

namespace {

// Checks what the renderer made of the file and sets up rendering.
void acceptLoaded(Poppler::Document* document) {
    if (!document)
        throwNotValid();
    // A locked document must not be asked anything else: the renderer then fails inside.
    if (document->isLocked())
        throw UserError(PdfDocumentText::tr("PDF document is protected by a password"));
    if (document->numPages() < 1)
        throwNotValid();
    document->setRenderBackend(Poppler::Document::SplashBackend);
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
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
    silenceRendererOnce();
    auto parts = std::make_unique<Parts>();
    parts->file.setFileName(path);
    openPictureFile(parts->file);
    if (!endsComplete(parts->file))
        throwNotValid();
    parts->document = Poppler::Document::load(&parts->file);
    acceptLoaded(parts->document.get());
    return PdfDocument(std::move(parts));
}

PdfDocument PdfDocument::fromBytes(const QByteArray& bytes) {
    silenceRendererOnce();
    if (!endsComplete(bytes.right(kEndMarkerSearchBytes)))
        throwNotValid();
    auto parts = std::make_unique<Parts>();
    parts->document = Poppler::Document::loadFromData(bytes);
    acceptLoaded(parts->document.get());
    return PdfDocument(std::move(parts));
}

int PdfDocument::pageCount() const {
    return m_parts->document->numPages();
}

QSizeF PdfDocument::pageSizeInPoints(int pageIndex) const {
    return m_parts->page(pageIndex)->pageSizeF();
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
    const std::unique_ptr<Poppler::Page> page = m_parts->page(pageIndex);
    pixelSize(page->pageSizeF(), dpi, pageIndex);

    RenderWatch watch{control.cancelled, QDeadlineTimer(control.timeLimit)};
    const auto cancelledText = [&] {
        return PdfDocumentText::tr("Rendering PDF page %1 was cancelled").arg(pageText(pageIndex));
    };
    if (watch.cancelRequested())
        throw UserError(cancelledText());
    QImage picture = page->renderToImage(
        dpi, dpi, -1, -1, -1, -1, Poppler::Page::Rotate0, skipPartialUpdate, wantsNoPartialUpdate,
        shouldStopRendering, QVariant::fromValue(static_cast<void*>(&watch)));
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
