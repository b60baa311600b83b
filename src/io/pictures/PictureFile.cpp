#include "io/pictures/PictureFile.h"

#include "core/UserError.h"
#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegDecoder.h"
#include "io/pictures/PictureLocation.h"
#include "io/pictures/PictureNames.h"
#include "io/pictures/PictureSignature.h"
#include "io/pictures/QtPictureReader.h"
#include <QCoreApplication>

namespace {

// The context of these messages in the translation catalogues.
struct PictureFileText {
    Q_DECLARE_TR_FUNCTIONS(PictureFile)
};

} // namespace

QImage readPicture(const QString& picturePath, const PdfRenderControl& control) {
    const PictureLocation location = parsePictureLocation(picturePath);
    if (location.isPdfPage())
        return PdfDocument::open(location.filePath)
            .renderPage(location.pdfPageNumber - 1, location.dpi, control);

    PictureKind kind = pictureKindOfName(location.filePath);
    // A picture file whose bytes are another kind of picture read here (a PNG named .jpg) is read
    // as what it is. A PDF is told by its name only: its page and resolution are asked first.
    if (kind != PictureKind::Unknown && kind != PictureKind::Pdf) {
        const PictureKind content = pictureKindOfFileContent(location.filePath);
        if (content != PictureKind::Unknown && content != PictureKind::Pdf)
            kind = content;
    }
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
        PictureFileText::tr("Not a picture file that can be opened: %1").arg(location.filePath));
}
