/*
 * Decodes PNG, TIFF, GIF and WebP through Qt's image reader, either from a file read through a
 * cancellable device or from bytes in memory. Both paths share one decoder, which checks the
 * format is available, refuses oversized pictures before decoding and makes the result opaque.
 */
#include "io/pictures/QtPictureReader.h"

#include "core/UserError.h"
#include "io/pictures/CancellableDevice.h"
#include "io/pictures/GifFirstFrame.h"
#include "io/pictures/OpaquePicture.h"
#include "io/pictures/PictureFileAccess.h"
#include "io/pictures/PictureLimits.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

namespace {

// The context of these messages in the translation catalogues.
struct PictureFileText {
    Q_DECLARE_TR_FUNCTIONS(PictureFile)
};

struct QtFormat {
    QByteArray key; // Qt's name of the format
    QString name;   // the name users know
};

QtFormat qtFormatOf(PictureKind kind) {
    switch (kind) {
    case PictureKind::Png:
        return {"png", QStringLiteral("PNG")};
    case PictureKind::Tiff:
        return {"tiff", QStringLiteral("TIFF")};
    case PictureKind::Gif:
        return {"gif", QStringLiteral("GIF")};
    case PictureKind::WebP:
        return {"webp", QStringLiteral("WebP")};
    default:
        // Any other kind is refused before a byte is read.
        throw UserError(PictureFileText::tr("Unknown picture file type"));
    }
}

// Bytes per pixel of the decoded picture: at least 4, as the reader may give 32-bit pixels
// (GIF frames, converted copies) whatever the file stores.
qint64 decodedBytesPerPixel(QImage::Format format) {
    // For example, an 8-bit indexed PNG counts 4 bytes per pixel, a 64-bit RGBA picture counts 8,
    // and an unknown format counts 4.
    const int bits = format == QImage::Format_Invalid
                         ? 32
                         : qMax(32, int(QImage::toPixelFormat(format).bitsPerPixel()));
    return bits / 8;
}

QImage decodeQtPictureFrom(QIODevice& device, PictureKind kind) {
    const QtFormat format = qtFormatOf(kind);
    if (!QImageReader::supportedImageFormats().contains(format.key))
        throw UserError(PictureFileText::tr("This system cannot read %1 images").arg(format.name));
    const UserError notValid(PictureFileText::tr("%1 image is not valid").arg(format.name));
    if (kind == PictureKind::Gif && !gifFirstFrameIsComplete(device))
        throw notValid;
    // The GIF check has read from the device, so the reader must start again from the first byte.
    if (!device.seek(0))
        throw notValid;

    QImageReader reader(&device, format.key);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    // Qt's allocation limit is in megabytes, 1536 here, as a second guard behind the size check
    // below.
    reader.setAllocationLimit(int(kMaxPictureBytes / (1024 * 1024)));
    const QSize size = reader.size();
    if (size.isEmpty())
        throw notValid;
    // For example, 12000 x 9000 at 4 bytes is 432000000 bytes, under the 1610612736-byte limit,
    // while 25000 x 20000 at 4 bytes is 2000000000 bytes and is refused.
    if (qint64(size.width()) * size.height() * decodedBytesPerPixel(reader.imageFormat()) >
        kMaxPictureBytes)
        throw UserError(PictureFileText::tr("%1 image is too large to open").arg(format.name));

    QImage picture;
    if (!reader.read(&picture))
        throw notValid;
    picture = opaquePicture(std::move(picture));
    if (picture.isNull())
        throw UserError(
            PictureFileText::tr("Not enough memory to open the %1 image").arg(format.name));
    return picture;
}

} // namespace

QImage readQtPicture(const QString& path, PictureKind kind, const std::atomic<bool>* cancelled) {
    QFile file(path);
    openPictureFile(file);
    CancellableDevice device(file, cancelled);
    try {
        return decodeQtPictureFrom(device, kind);
    } catch (const UserError&) {
        // A read stopped by the flag makes the decoder fail with its ordinary message; the device
        // tells that case apart so that it becomes the cancel message instead.
        if (device.isCancelled())
            throw UserError(readingCancelledText(path));
        throw;
    }
}

QImage decodeQtPicture(const QByteArray& bytes, PictureKind kind) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decodeQtPictureFrom(buffer, kind);
}
