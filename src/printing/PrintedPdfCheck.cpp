#include "printing/PrintedPdfCheck.h"

#include "core/UserError.h"
#include "io/pictures/PdfDocument.h"

#include <QFileInfo>

QString damageInPrintedPdf(const QString& path) {
    if (QFileInfo(path).size() <= 0)
        return QStringLiteral("the PDF file written is empty");
    try {
        // Refuses a file cut short before its end-of-file marker, and one the renderer cannot
        // open or finds no page in.
        PdfDocument::open(path);
    } catch (const UserError& error) {
        return QStringLiteral("the PDF file written is damaged (%1)").arg(error.text());
    }
    return QString();
}
