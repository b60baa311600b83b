#include "io/pictures/BitmapFile.h"

#include "core/UserError.h"
#include "io/AtomicFile.h"
#include "io/pictures/BitmapLayout.h"
#include "io/pictures/BitmapWriter.h"
#include "io/pictures/PictureFileAccess.h"
#include "io/pictures/PictureLimits.h"
#include "io/pictures/PictureMemory.h"
#include "io/pictures/RedBlueSwap.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <cerrno>
#include <cstdlib>
#include <future>
#include <system_error>
#include <unistd.h>

namespace {

// The context of these messages in the translation catalogues.
struct PictureFileText {
    Q_DECLARE_TR_FUNCTIONS(PictureFile)
};

[[noreturn]] void throwNotValid() {
    throw UserError(PictureFileText::tr("Bitmap image is not valid"));
}

// Reads stored rows [first, end) of a plain 24-bit file, each with `readRow(row, line)` straight
// into its picture line, and turns each row's blue-green-red pixels into red-green-blue. Both keep
// rows padded to four bytes, so a stored row fills a picture line exactly. False when a row could
// not be read (the file ends early or a read fails).
template <typename ReadRow>
bool readStoredRows(const BitmapLayout& layout, uchar* bits, int first, int end, ReadRow readRow) {
    RedBlueSwap swap;
    for (int row = first; row < end; ++row) {
        const int y = layout.topDown ? row : layout.height - 1 - row;
        uchar* line = bits + qsizetype(y) * layout.rowBytes;
        if (!readRow(row, line))
            return false;
        swap.copySwapped(line, line, layout.width);
    }
    return true;
}

// Reads stored row `row` from the file at its own offset, so that threads can read side by side.
bool readRowAt(int fd, const BitmapLayout& layout, int row, uchar* line) {
    const qint64 start = layout.pixelStart + qint64(row) * layout.rowBytes;
    for (qint64 done = 0; done < layout.rowBytes;) {
        const ssize_t got =
            ::pread(fd, line + done, size_t(layout.rowBytes - done), off_t(start + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

QImage readPlain24Bit(QIODevice& device, const BitmapLayout& layout) {
    QImage picture = allocatePicture(layout.width, layout.height, QImage::Format_RGB888);
    if (picture.isNull() || picture.bytesPerLine() != layout.rowBytes)
        throwNotValid();
    uchar* const bits = picture.bits();
    auto* file = qobject_cast<QFile*>(&device);
    const int fd = file ? file->handle() : -1;
    if (fd < 0) {
        // A device without a file behind it is read row after row.
        const auto readNext = [&device, &layout](int, uchar* line) {
            return device.read(reinterpret_cast<char*>(line), layout.rowBytes) == layout.rowBytes;
        };
        if (!device.seek(layout.pixelStart) ||
            !readStoredRows(layout, bits, 0, layout.height, readNext))
            throwNotValid();
        return picture;
    }
    const auto readAt = [fd, &layout](int row, uchar* line) {
        return readRowAt(fd, layout, row, line);
    };
    // Two threads read half the rows each: copying from the system's file cache into new pages,
    // which the kernel clears on their first touch, is most of the time of an open, and it then
    // runs on two cores.
    const int middle = layout.height / 2;
    std::future<bool> secondHalf;
    try {
        secondHalf = std::async(std::launch::async, [&] {
            return readStoredRows(layout, bits, middle, layout.height, readAt);
        });
    } catch (const std::system_error&) {
        // Without a second thread this one reads all rows.
    }
    const bool firstHalfRead =
        readStoredRows(layout, bits, 0, secondHalf.valid() ? middle : layout.height, readAt);
    const bool secondHalfRead = !secondHalf.valid() || secondHalf.get();
    if (!firstHalfRead || !secondHalfRead)
        throwNotValid();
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
    writeFileAtomically(path, PictureFileText::tr("Cannot create file %1").arg(path),
                        [&picture](QIODevice& file) { return writeBitmap(picture, file); });
}
