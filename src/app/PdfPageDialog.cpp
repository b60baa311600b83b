/*
 * Lets the user choose a PDF page and a resolution. The constructor opens the document on the GUI
 * thread to get the page count and the pixel sizes, while each preview is rendered by
 * renderPreviewOf on a pool thread that opens a document of its own. Each page change sets the
 * previous render's shared atomic flag and gives the new render a new request number. The
 * watcher's finished signal brings the result back to the GUI thread, where showPreview keeps only
 * the newest request. A change of dpi only recomputes the pixel size and never renders a new
 * preview.
 */
#include "app/PdfPageDialog.h"

#include "core/UserError.h"
#include "widgets/DialogStacking.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {
// The page is rendered to fit a square of this side, and the label is 4 pixels larger to leave
// room for its sunken frame.
constexpr int kPreviewSide = 240;
// A page too slow to preview can still be chosen; its render is not left running for long.
constexpr std::chrono::milliseconds kPreviewTimeLimit{20000};

// Holds either a picture or an error text; showPreview treats an empty error as success.
struct RenderedPreview {
    QImage picture;
    QString error;
};

// Runs on a worker thread, with a document of its own.
RenderedPreview renderPreviewOf(const QString& path, int pageIndex,
                                std::shared_ptr<std::atomic<bool>> cancelled) {
    // The flag is borrowed from the shared pointer that this call holds, so it stays alive for the
    // whole render even if the dialog is gone.
    PdfRenderControl control;
    control.cancelled = cancelled.get();
    control.timeLimit = kPreviewTimeLimit;
    try {
        return {PdfDocument::open(path).renderPreview(pageIndex, kPreviewSide, control), QString()};
    } catch (const UserError& error) {
        return {QImage(), error.text()};
    } catch (const std::bad_alloc&) {
        return {QImage(), PdfPageDialog::tr("Out of memory")};
    }
}
} // namespace

PdfPageDialog::PdfPageDialog(const QString& path, QWidget* parent)
    : QDialog(parent), m_path(path), m_document(PdfDocument::open(path)) {
    setObjectName(QStringLiteral("pdfPageDialog"));
    setWindowTitle(tr("Open PDF Page - %1").arg(QFileInfo(path).fileName()));
    keepAboveToolWindows(*this);

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("pdfPreview"));
    // A fixed size keeps the dialog's layout still while previews of different shapes come and go.
    m_preview->setFixedSize(kPreviewSide + 4, kPreviewSide + 4);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    m_page = new QSpinBox(this);
    m_page->setObjectName(QStringLiteral("pdfPageSpin"));
    m_page->setRange(1, m_document.pageCount());
    m_page->setSuffix(tr(" of %1").arg(m_document.pageCount()));
    m_dpi = new QSpinBox(this);
    m_dpi->setObjectName(QStringLiteral("pdfDpiSpin"));
    m_dpi->setRange(kMinPdfDpi, kMaxPdfDpi);
    m_dpi->setValue(kDefaultPdfDpi);
    m_dpi->setSuffix(tr(" dpi"));
    m_pixelSize = new QLabel(this);
    m_pixelSize->setObjectName(QStringLiteral("pdfPixelSize"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Page:"), m_page);
    form->addRow(tr("&Resolution:"), m_dpi);
    form->addRow(tr("Picture size:"), m_pixelSize);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_preview, 0, Qt::AlignHCenter);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // The pixel size depends on the page as well as the dpi, so a page change updates both while a
    // dpi change updates only the size.
    connect(m_page, &QSpinBox::valueChanged, this, [this] {
        showPage();
        showPixelSize();
    });
    connect(m_dpi, &QSpinBox::valueChanged, this, &PdfPageDialog::showPixelSize);
    // These calls show page 1 at the default dpi before the dialog first appears.
    showPage();
    showPixelSize();
}

int PdfPageDialog::pageNumber() const {
    return m_page->value();
}

int PdfPageDialog::dpi() const {
    return m_dpi->value();
}

// Tells a render still running to stop; the render owns its own document and keeps its own
// reference to the flag.
PdfPageDialog::~PdfPageDialog() {
    if (m_previewCancel)
        *m_previewCancel = true;
}

void PdfPageDialog::showPage() {
    if (m_previewCancel)
        *m_previewCancel = true;
    // Each request gets a fresh flag, so the old render keeps its flag, now set, and the new
    // render starts uncancelled.
    m_previewCancel = std::make_shared<std::atomic<bool>>(false);
    // The first request is 1 and the next is 2; a result for request 1 that arrives after request
    // 2 was made is dropped in showPreview.
    const int request = ++m_previewRequest;
    m_preview->setPixmap(QPixmap());
    m_preview->setText(tr("Rendering preview..."));
    // There is one watcher per request, and it deletes itself once it has passed on its result.
    auto* watcher = new QFutureWatcher<RenderedPreview>(this);
    connect(watcher, &QFutureWatcher<RenderedPreview>::finished, this, [this, watcher, request] {
        const RenderedPreview rendered = watcher->result();
        watcher->deleteLater();
        showPreview(request, rendered.picture, rendered.error);
    });
    watcher->setFuture(
        QtConcurrent::run(renderPreviewOf, m_path, pageNumber() - 1, m_previewCancel));
}

void PdfPageDialog::showPreview(int request, const QImage& preview, const QString& error) {
    // A preview of a page chosen before is dropped.
    if (request != m_previewRequest)
        return;
    if (error.isEmpty()) {
        m_preview->setPixmap(QPixmap::fromImage(preview));
        return;
    }
    m_preview->setPixmap(QPixmap());
    m_preview->setText(tr("No preview:\n%1").arg(error));
    m_preview->setWordWrap(true);
}

void PdfPageDialog::showPixelSize() {
    try {
        // The spin box counts pages from 1 and the document from 0; an error such as an unreadable
        // page is shown in place of the size.
        const QSize size = m_document.renderedPageSize(pageNumber() - 1, dpi());
        m_pixelSize->setText(tr("%1 x %2 pixels").arg(size.width()).arg(size.height()));
    } catch (const UserError& error) {
        m_pixelSize->setText(error.text());
    }
}
