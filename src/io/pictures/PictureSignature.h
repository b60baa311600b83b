#pragma once

#include "io/pictures/PictureNames.h"

#include <QByteArray>
#include <QString>

// The kind of picture a file's first bytes show: the signatures of BMP ("BM"), JPEG (FF D8 FF),
// PNG, GIF ("GIF87a", "GIF89a"), TIFF ("II*\0", "MM\0*"), WebP ("RIFF" ... "WEBP") and PDF
// ("%PDF-"). Unknown for anything else.
PictureKind pictureKindOfContent(const QByteArray& firstBytes);

// The same for the first bytes of the regular file at `path`; Unknown when it is not a regular
// file or cannot be read (reading a pipe or device could wait for ever).
PictureKind pictureKindOfFileContent(const QString& path);
