#pragma once

#include "io/pictures/PdfDocument.h"

#include <QImage>
#include <QString>

// Reads the picture that a picture path names (see PictureLocation.h), choosing the reader by the
// file's kind (PictureNames.h), or by its first bytes when they show another kind of picture than
// its name (PictureSignature.h; not a PDF): BMP and JPEG files with readBitmapPicture and
// readJpegPicture, PNG, TIFF, GIF and WebP files with readQtPicture, a PDF page by rendering it at
// its resolution. A plain .pdf path gives its first page at kDefaultPdfDpi. The control's flag,
// set from another thread, stops a PDF render and the decoding of JPEG, PNG, TIFF, GIF and WebP
// files (a BMP file is read in far less time than those take); a PDF render also stops after its
// time limit. Throws the readers' UserErrors, and "Not a picture file that can be opened: <path>"
// for a file of any other kind.
QImage readPicture(const QString& picturePath, const PdfRenderControl& control = {});
