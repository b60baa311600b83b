#include "io/pictures/BitmapLayout.h"

#include "io/pictures/PictureLimits.h"

#include <QtEndian>
#include <climits>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kCoreHeaderSize = 12; // the oldest header: 16-bit sizes, 3-byte palette entries
constexpr int kInfoHeaderSize = 40;
constexpr int kLargestHeaderSize = 124;
// Qt's reader refuses pictures of more pixels; the program's own 24-bit reader keeps to the same.
constexpr qint64 kMaxPixels = qint64(16384) * 16384;

quint16 u16At(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}
qint16 i16At(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}
quint32 u32At(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}
qint32 i32At(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

// The header sizes Qt's reader understands; it would read any other size as the oldest header.
bool isKnownInfoHeaderSize(quint32 size) {
    return size == kCoreHeaderSize || size == kInfoHeaderSize || size == 64 || size == 108 ||
           size == kLargestHeaderSize;
}

bool isKnownEncoding(int bitCount, quint32 compression) {
    switch (compression) {
    case BitmapLayout::Uncompressed:
        return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
               bitCount == 24 || bitCount == 32;
    case BitmapLayout::RunLength8:
        return bitCount == 8;
    case BitmapLayout::RunLength4:
        return bitCount == 4;
    case BitmapLayout::BitFields:
        return bitCount == 16 || bitCount == 32;
    default:
        return false;
    }
}

// Bits per pixel of the picture made from the file: Qt reads palette files into 1- or 8-bit
// pictures and all others into 32-bit ones; plain 24-bit files keep 24 bits.
int pictureBitsPerPixel(const BitmapLayout& layout) {
    if (layout.isPlain24Bit())
        return 24;
    if (layout.bitCount == 1)
        return 1;
    return layout.bitCount <= 8 ? 8 : 32;
}

// Walks the codes of run-length pixel data and tells whether they end, with the end-of-picture
// code or with the last row, before the data does. The codes are pairs: a count and a value, or a
// zero and an escape (0 end of row, 1 end of picture, 2 a jump with two offsets, n >= 3 n literal
// pixels padded to an even number of bytes).
bool runLengthDataIsComplete(const QByteArray& data, const BitmapLayout& layout) {
    const qint64 size = data.size();
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    qint64 pos = 0;
    qint64 row = 0;
    while (row < layout.height) {
        if (pos + 2 > size)
            return false;
        const uchar count = bytes[pos];
        const uchar escape = bytes[pos + 1];
        pos += 2;
        if (count != 0)
            continue;
        if (escape == 0) {
            ++row;
        } else if (escape == 1) {
            return true;
        } else if (escape == 2) {
            if (pos + 2 > size)
                return false;
            row += bytes[pos + 1];
            pos += 2;
        } else {
            const qint64 literalBytes =
                layout.compression == BitmapLayout::RunLength8 ? escape : (escape + 1) / 2;
            pos += literalBytes + (literalBytes & 1);
            if (pos > size)
                return false;
        }
    }
    return true;
}

} // namespace

std::optional<BitmapLayout> readBitmapLayout(QIODevice& device) {
    const qint64 fileSize = device.size();
    if (!device.seek(0))
        return std::nullopt;
    const QByteArray head = device.read(kFileHeaderSize + kLargestHeaderSize);
    if (head.size() < kFileHeaderSize + 4 || head.at(0) != 'B' || head.at(1) != 'M')
        return std::nullopt;

    BitmapLayout layout;
    const quint32 infoSize = u32At(head, kFileHeaderSize);
    if (!isKnownInfoHeaderSize(infoSize) || head.size() < kFileHeaderSize + qint64(infoSize))
        return std::nullopt;
    layout.infoHeaderSize = int(infoSize);

    qint64 width = 0;
    qint64 height = 0;
    quint16 planes = 0;
    quint32 compression = BitmapLayout::Uncompressed;
    quint32 colorsUsed = 0;
    if (infoSize == kCoreHeaderSize) {
        width = i16At(head, 18);
        height = i16At(head, 20);
        planes = u16At(head, 22);
        layout.bitCount = u16At(head, 24);
    } else {
        width = i32At(head, 18);
        height = i32At(head, 22);
        planes = u16At(head, 26);
        layout.bitCount = u16At(head, 28);
        compression = u32At(head, 30);
        colorsUsed = u32At(head, 46);
    }
    if (planes != 1 || !isKnownEncoding(layout.bitCount, compression))
        return std::nullopt;
    layout.compression = BitmapLayout::Compression(compression);

    if (width <= 0 || height == 0 || height == INT_MIN)
        return std::nullopt;
    layout.topDown = height < 0;
    layout.width = int(width);
    layout.height = int(qAbs(height));
    const qint64 pictureRowBytes = (width * pictureBitsPerPixel(layout) + 31) / 32 * 4;
    if (width * layout.height > kMaxPixels || pictureRowBytes * layout.height > kMaxPictureBytes)
        return std::nullopt;

    qint64 paletteEntries = 0;
    if (layout.bitCount <= 8) {
        paletteEntries = colorsUsed != 0 ? qint64(colorsUsed) : qint64(1) << layout.bitCount;
        if (paletteEntries > 256)
            return std::nullopt;
    }
    const bool masksFollowHeader = compression == BitmapLayout::BitFields && infoSize < 108;
    const qint64 headersEnd = kFileHeaderSize + qint64(infoSize) + (masksFollowHeader ? 12 : 0) +
                              paletteEntries * (infoSize == kCoreHeaderSize ? 3 : 4);
    // Like Qt's reader, take the stated pixel offset only when it lies past the headers.
    const qint32 statedOffset = i32At(head, 10);
    layout.pixelStart = qMax<qint64>(statedOffset, headersEnd);
    layout.rowBytes = (width * layout.bitCount + 31) / 32 * 4;

    if (layout.isRunLength()) {
        // Run-length pictures are stored bottom-up only; Qt's reader would turn a top-down one
        // over row by row after reading it.
        if (layout.topDown || layout.pixelStart >= fileSize || !device.seek(layout.pixelStart) ||
            !runLengthDataIsComplete(device.readAll(), layout))
            return std::nullopt;
    } else if (layout.pixelStart + layout.rowBytes * layout.height > fileSize) {
        return std::nullopt;
    }
    return layout;
}
