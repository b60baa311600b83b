#pragma once

#include "io/pictures/PdfDocument.h"

#include <QDialog>

class QLabel;
class QSpinBox;

// Asks which page of a PDF file becomes the picture, showing a preview of the page chosen, and
// at what resolution it is rendered (300 dpi unless changed).
class PdfPageDialog : public QDialog {
    Q_OBJECT
public:
    // Opens the document for its pages and previews; throws the document's UserError ("PDF
    // document is not valid", "... protected by a password") when it cannot be read.
    PdfPageDialog(const QString& path, QWidget* parent = nullptr);

    // Counted from 1.
    int pageNumber() const;
    int dpi() const;

private:
    void showPage();
    void showPixelSize();

    PdfDocument m_document;
    QSpinBox* m_page = nullptr;
    QSpinBox* m_dpi = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_pixelSize = nullptr;
};
