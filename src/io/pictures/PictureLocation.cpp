/*
 * Turns a picture location into its picture path and back; for a .pdf file, the path formatted
 * here parses to the same page and resolution.
 */
#include "io/pictures/PictureLocation.h"

#include "io/pictures/PictureNames.h"

#include <QRegularExpression>

QString formatPictureLocation(const PictureLocation& location) {
    if (!location.isPdfPage())
        return location.filePath;
    return QStringLiteral("%1#page=%2&dpi=%3")
        .arg(location.filePath)
        .arg(location.pdfPageNumber)
        .arg(location.dpi);
}

PictureLocation parsePictureLocation(const QString& picturePath) {
    const PictureLocation plain{picturePath};
    const qsizetype hash = picturePath.lastIndexOf(QLatin1Char('#'));
    if (hash < 0 || !isPdfName(picturePath.left(hash)))
        return plain;
    // At most nine digits keep each number within toInt's range; "page=3&dpi=300" matches, but
    // "page=03&dpi=300" does not.
    static const QRegularExpression pageAndDpi(
        QStringLiteral("\\Apage=([1-9][0-9]{0,8})&dpi=([1-9][0-9]{0,8})\\z"));
    const QRegularExpressionMatch match = pageAndDpi.match(picturePath.mid(hash + 1));
    if (!match.hasMatch())
        return plain;
    return {picturePath.left(hash), match.captured(1).toInt(), match.captured(2).toInt()};
}
