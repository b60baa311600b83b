#pragma once

#include <QImage>
#include <QString>
#include <optional>

class QWidget;

// Renders one page of a PDF file (counted from 1) at `dpi` in a worker thread, which opens its own
// document, while a progress dialog over `parent` offers Cancel. Nothing when the user cancelled;
// throws the renderer's UserError when the page cannot be rendered.
std::optional<QImage> renderPdfPageWithProgress(QWidget* parent, const QString& path,
                                                int pageNumber, int dpi);
