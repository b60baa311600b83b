#pragma once

#include <QString>

// What is wrong with a PDF file a print job has just written, or an empty text when it is whole:
// not empty, ending with its end-of-file marker, and opened by the PDF renderer with its pages.
// Qt's PDF printer reports success after writes that failed, so its file is checked before it
// replaces anything.
QString damageInPrintedPdf(const QString& path);
