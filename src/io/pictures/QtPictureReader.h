#pragma once

#include "io/pictures/PictureNames.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <atomic>

// Reads a PNG, TIFF (its first page), GIF (its first frame) or WebP file with Qt's image reader,
// as `kind` says, whatever the file's contents: a file whose contents are of another kind is not
// valid. The picture comes in a format of opaquePicture (OpaquePicture.h).
//
// The same size limit as for BMP and JPEG files holds: the size in the file's header is checked
// before anything is decoded, and Qt's reader may allocate no more. A file is read whole or not at
// all: damaged and cut-off files are refused, never shown half-read. Throws UserError:
// "Cannot open file <path>", "<kind> image is not valid", "<kind> image is too large to open",
// "Not enough memory to open the <kind> image", and "This system cannot read <kind> images" where
// Qt's image format plugins are missing (TIFF, WebP); <kind> is PNG, TIFF, GIF or WebP.
// Setting `cancelled` from another thread stops the read with "Reading <path> was cancelled".
QImage readQtPicture(const QString& path, PictureKind kind,
                     const std::atomic<bool>* cancelled = nullptr);

// The same for the bytes of a file.
QImage decodeQtPicture(const QByteArray& bytes, PictureKind kind);
