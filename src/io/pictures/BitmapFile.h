#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Reads the BMP file at `path`, whatever its name, keeping the file's pixel format as far as Qt
// has one for it: 1-bit files give Format_Mono, 4- and 8-bit files Format_Indexed8 with their
// palette, plain 24-bit files Format_RGB888, other files Format_RGB32 or Format_ARGB32.
// Throws UserError "Cannot open file <path>" when the file cannot be opened and "Bitmap image is
// not valid" when it is not a complete BMP file or its picture would be too large.
QImage readBitmapPicture(const QString& path);

// The same for the bytes of a BMP file.
QImage decodeBitmap(const QByteArray& bytes);

// Writes the picture as a BMP file in its own pixel format: 1-bit for Format_Mono, 8-bit with the
// palette for Format_Indexed8 (4-bit when the palette has at most 16 colours), 24-bit for colour
// pictures. The file at `path` is replaced only when the whole file was written; otherwise it is
// left as it was and UserError "Cannot create file <path>" is thrown.
void writeBitmapPicture(const QImage& picture, const QString& path);
