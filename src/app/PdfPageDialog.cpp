#include "app/PdfPageDialog.h"

#include "core/UserError.h"
#include "widgets/DialogStacking.h"
#include "widgets/WaitCursor.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int kPreviewSide = 240;
// A preview is drawn while the dialog waits; a page too slow to preview is still chosen.
constexpr std::chrono::milliseconds kPreviewTimeLimit{3000};
} // namespace

PdfPageDialog::PdfPageDialog(const QString& path, QWidget* parent)
    : QDialog(parent), m_document(PdfDocument::open(path)) {
    setObjectName(QStringLiteral("pdfPageDialog"));
    setWindowTitle(tr("Open PDF Page - %1").arg(QFileInfo(path).fileName()));
    keepAboveToolWindows(*this);

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("pdfPreview"));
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

    connect(m_page, &QSpinBox::valueChanged, this, [this] {
        showPage();
        showPixelSize();
    });
    connect(m_dpi, &QSpinBox::valueChanged, this, &PdfPageDialog::showPixelSize);
    showPage();
    showPixelSize();
}

int PdfPageDialog::pageNumber() const {
    return m_page->value();
}

int PdfPageDialog::dpi() const {
    return m_dpi->value();
}

void PdfPageDialog::showPage() {
    WaitCursor wait;
    PdfRenderControl control;
    control.timeLimit = kPreviewTimeLimit;
    try {
        m_preview->setPixmap(
            QPixmap::fromImage(m_document.renderPreview(pageNumber() - 1, kPreviewSide, control)));
    } catch (const UserError& error) {
        m_preview->setPixmap(QPixmap());
        m_preview->setText(tr("No preview:\n%1").arg(error.text()));
        m_preview->setWordWrap(true);
    }
}

void PdfPageDialog::showPixelSize() {
    try {
        const QSize size = m_document.renderedPageSize(pageNumber() - 1, dpi());
        m_pixelSize->setText(tr("%1 x %2 pixels").arg(size.width()).arg(size.height()));
    } catch (const UserError& error) {
        m_pixelSize->setText(error.text());
    }
}
