#include "io/pictures/PictureFile.h"

#include "core/UserError.h"
#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegDecoder.h"
#include "io/pictures/PictureLocation.h"
#include "io/pictures/PictureNames.h"
#include "io/pictures/QtPictureReader.h"

QImage readPicture(const QString& picturePath, const PdfRenderControl& control) {
    const PictureLocation location = parsePictureLocation(picturePath);
    if (location.isPdfPage())
        return PdfDocument::open(location.filePath)
            .renderPage(location.pdfPageNumber - 1, location.dpi, control);

    const PictureKind kind = pictureKindOfName(location.filePath);
    switch (kind) {
    case PictureKind::Bitmap:
        return readBitmapPicture(location.filePath);
    case PictureKind::Jpeg:
        return readJpegPicture(location.filePath, control.cancelled);
    case PictureKind::Png:
    case PictureKind::Tiff:
    case PictureKind::Gif:
    case PictureKind::WebP:
        return readQtPicture(location.filePath, kind, control.cancelled);
    case PictureKind::Pdf:
        return PdfDocument::open(location.filePath).renderPage(0, kDefaultPdfDpi, control);
    case PictureKind::Unknown:
        break;
    }
    throw UserError(
        QStringLiteral("Not a picture file that can be opened: %1").arg(location.filePath));
}
