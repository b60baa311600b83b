#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Encodes the picture as a baseline JPEG file with libjpeg: the library's defaults except quality
// 90 with baseline-compatible tables and the floating-point forward DCT. The input is a 24-bit RGB
// copy of the picture, converted a few rows at a time, so the output is always in colour, also
// for 8-bit greyscale pictures. Throws UserError "JPEG error #<n>" when libjpeg refuses the
// picture (for example an empty one, or one wider or taller than 65500 pixels).
QByteArray encodeJpeg(const QImage& picture);

// Encodes the picture as above and writes it to `path`. The file at `path` is replaced only when
// the whole file was written; when encoding or writing fails it is left as it was. Throws the
// encoder's errors, and UserError "Cannot create file <path>" when the file cannot be written.
void writeJpegPicture(const QImage& picture, const QString& path);
