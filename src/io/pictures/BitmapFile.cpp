#include "io/pictures/BitmapFile.h"

#include "core/UserError.h"
#include "io/AtomicFile.h"
#include "io/pictures/BitmapLayout.h"
#include "io/pictures/BitmapWriter.h"
#include "io/pictures/PictureFileAccess.h"
#include "io/pictures/PictureLimits.h"
#include "io/pictures/PictureMemory.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cstdlib>
#include <utility>

namespace {

[[noreturn]] void throwNotValid() {
    throw UserError(QStringLiteral("Bitmap image is not valid"));
}

// Reads a plain 24-bit file row by row straight into the picture's lines and turns each row's
// blue-green-red pixels into red-green-blue. Both keep rows padded to four bytes, so a stored row
// fills a picture line exactly.
QImage readPlain24Bit(QIODevice& device, const BitmapLayout& layout) {
    QImage picture = allocatePicture(layout.width, layout.height, QImage::Format_RGB888);
    if (picture.isNull() || picture.bytesPerLine() != layout.rowBytes ||
        !device.seek(layout.pixelStart))
        throwNotValid();
    uchar* const bits = picture.bits();
    for (int row = 0; row < layout.height; ++row) {
        const int y = layout.topDown ? row : layout.height - 1 - row;
        uchar* line = bits + y * layout.rowBytes;
        if (device.read(reinterpret_cast<char*>(line), layout.rowBytes) != layout.rowBytes)
            throwNotValid();
        for (uchar* pixel = line; pixel < line + 3 * layout.width; pixel += 3)
            std::swap(pixel[0], pixel[2]);
    }
    return picture;
}

// A palette picture whose pixels are all colour 0. Its memory comes from calloc, which gets
// cleared pages from the system as they are first touched; so a small run-length file that claims a
// large picture costs only the rows it draws, not a pass over the whole picture.
QImage clearedPalettePicture(const BitmapLayout& layout) {
    const qsizetype bytesPerLine = (qsizetype(layout.width) + 3) / 4 * 4;
    void* pixels = std::calloc(size_t(bytesPerLine) * size_t(layout.height), 1);
    if (!pixels)
        throwNotValid();
    return QImage(
        static_cast<uchar*>(pixels), layout.width, layout.height, bytesPerLine,
        QImage::Format_Indexed8, [](void* memory) { std::free(memory); }, pixels);
}

QImage readWithQt(QIODevice& device, const BitmapLayout& layout) {
    // Run-length data may jump over pixels, which Qt's reader leaves unset. The reader draws into
    // the picture it is given when that has the right size and format, so give it a cleared one.
    QImage picture = layout.isRunLength() ? clearedPalettePicture(layout) : QImage();
    if (!device.seek(0))
        throwNotValid();
    QImageReader reader(&device, "BMP");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(int(kMaxPictureBytes / (1024 * 1024)));
    if (!reader.read(&picture))
        throwNotValid();
    return picture;
}

QImage decodeBitmapFrom(QIODevice& device) {
    const std::optional<BitmapLayout> layout = readBitmapLayout(device);
    if (!layout)
        throwNotValid();
    return layout->isPlain24Bit() ? readPlain24Bit(device, *layout) : readWithQt(device, *layout);
}

} // namespace

QImage readBitmapPicture(const QString& path) {
    QFile file(path);
    openPictureFile(file);
    return decodeBitmapFrom(file);
}

QImage decodeBitmap(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decodeBitmapFrom(buffer);
}

void writeBitmapPicture(const QImage& picture, const QString& path) {
    writeFileAtomically(path, QStringLiteral("Cannot create file ") + path,
                        [&picture](QIODevice& file) { return writeBitmap(picture, file); });
}
