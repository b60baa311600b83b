#pragma once

#include <QImage>
#include <QString>

// Writes the picture as a PNG file, losslessly, in its own pixel format as far as PNG has one
// (palette pictures keep their palette). The file at `path` is replaced only when the whole file
// was written; otherwise it is left as it was and UserError "Cannot create file <path>" is thrown.
void writePngPicture(const QImage& picture, const QString& path);
