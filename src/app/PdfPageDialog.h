#pragma once

#include "io/pictures/PdfDocument.h"

#include <QDialog>
#include <atomic>
#include <memory>

class QLabel;
class QSpinBox;

// Asks which page of a PDF file becomes the picture, showing a preview of the page chosen, and
// at what resolution it is rendered (300 dpi unless changed). Previews render on a worker thread,
// so the dialog shows and answers at once; a preview of a page no longer chosen is stopped, and
// dropped should it come all the same.
class PdfPageDialog : public QDialog {
    Q_OBJECT
public:
    // Opens the document for its pages and previews; throws the document's UserError ("PDF
    // document is not valid", "... protected by a password") when it cannot be read.
    PdfPageDialog(const QString& path, QWidget* parent = nullptr);
    ~PdfPageDialog() override;

    // Counted from 1.
    int pageNumber() const;
    int dpi() const;

private:
    void showPage();
    void showPixelSize();

    void showPreview(int request, const QImage& preview, const QString& error);

    QString m_path;
    PdfDocument m_document;
    // The preview asked for last, and what stops its render.
    int m_previewRequest = 0;
    std::shared_ptr<std::atomic<bool>> m_previewCancel;
    QSpinBox* m_page = nullptr;
    QSpinBox* m_dpi = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_pixelSize = nullptr;
};
