#include "io/pictures/BitmapWriter.h"

#include "io/pictures/RedBlueSwap.h"

#include <QtEndian>
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
// Qt's writer states 72 dots per inch when the picture has no resolution.
constexpr int kDefaultDotsPerMeter = 2834;
// Rows are gathered into blocks of about this size before they are written; rows longer than a
// block are written in pieces, so memory stays small whatever the picture's shape.
constexpr qsizetype kBlockBytes = 1024 * 1024;

// How a row of the picture becomes a row of the file.
enum class RowEncoding {
    CopyBytes,    // 1-bit and 8-bit pictures whose bytes are the file's
    ReverseBits,  // 1-bit pictures with the leftmost pixel in the lowest bit
    PackNibbles,  // palettes of at most 16 colours: two pixels per byte
    SwapRgb,      // red-green-blue bytes stored blue-green-red
    DropAlpha,    // 32-bit pixels, stored as their blue, green and red bytes
    ConvertFirst, // other formats: converted piece by piece to 32 bits first
};

bool hasPalette(const QImage& picture) {
    const QImage::Format format = picture.format();
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
           format == QImage::Format_Indexed8;
}

// The palette stored in the file: the picture's own, or the one Qt gives grey and alpha pictures
// when it turns them into palette pictures (256 greys; 256 times black with rising alpha, of which
// the file keeps the black).
QList<QRgb> filePalette(const QImage& picture) {
    if (hasPalette(picture))
        return picture.colorTable();
    QList<QRgb> palette;
    if (picture.format() == QImage::Format_Grayscale8 || picture.format() == QImage::Format_Alpha8)
        for (int i = 0; i < 256; ++i)
            palette.append(picture.format() == QImage::Format_Grayscale8 ? qRgb(i, i, i)
                                                                         : qRgba(0, 0, 0, i));
    return palette;
}

// The file's bits per pixel. A palette picture without colours has nothing to index: its pixels
// are stored as the colours Qt gives them.
int fileBitCount(const QImage& picture, const QList<QRgb>& palette) {
    if (palette.isEmpty())
        return 24;
    if (picture.depth() == 1)
        return 1;
    return palette.size() <= 16 ? 4 : 8;
}

RowEncoding rowEncoding(const QImage& picture, int bitCount) {
    switch (picture.format()) {
    case QImage::Format_Mono:
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Alpha8:
        if (bitCount == 24)
            return RowEncoding::ConvertFirst;
        return bitCount == 4 ? RowEncoding::PackNibbles : RowEncoding::CopyBytes;
    case QImage::Format_MonoLSB:
        return bitCount == 24 ? RowEncoding::ConvertFirst : RowEncoding::ReverseBits;
    case QImage::Format_RGB888:
        return RowEncoding::SwapRgb;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        return RowEncoding::DropAlpha;
    default:
        return RowEncoding::ConvertFirst;
    }
}

uchar reversedBits(uchar byte) {
    byte = uchar((byte & 0xF0) >> 4 | (byte & 0x0F) << 4);
    byte = uchar((byte & 0xCC) >> 2 | (byte & 0x33) << 2);
    return uchar((byte & 0xAA) >> 1 | (byte & 0x55) << 1);
}

// A 1-bit picture's last byte of a row may hold bits past its last pixel, whatever the memory held;
// the file gets zeros there.
void clearBitsAfterLastPixel(int bits, int count, uchar* out) {
    if (bits == 1 && count % 8 != 0)
        out[count / 8] &= uchar(0xFF << (8 - count % 8));
}

void dropAlpha(const uchar* line, int first, int count, uchar* out) {
    const auto* pixel = reinterpret_cast<const QRgb*>(line) + first;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // A pixel's bytes lie blue, green, red, alpha in memory: all four are copied, and the next
    // pixel's blue overwrites the alpha.
    for (int x = 0; x + 1 < count; ++x)
        std::memcpy(out + 3 * x, pixel + x, 4);
    if (count > 0)
        std::memcpy(out + 3 * (count - 1), pixel + count - 1, 3);
#else
    for (int x = 0; x < count; ++x) {
        *out++ = uchar(qBlue(pixel[x]));
        *out++ = uchar(qGreen(pixel[x]));
        *out++ = uchar(qRed(pixel[x]));
    }
#endif
}

// Turns pieces of the picture's rows into the bytes of the file's rows.
class RowEncoder {
public:
    RowEncoder(const QImage& picture, int bitCount)
        : picture_(picture), encoding_(rowEncoding(picture, bitCount)) {}

    // Encodes `count` pixels of `line` from pixel `first` on, a multiple of 8, into `out`.
    void encode(const uchar* line, int first, int count, uchar* out) {
        switch (encoding_) {
        case RowEncoding::CopyBytes: {
            const int bits = picture_.depth();
            std::copy_n(line + qsizetype(first) * bits / 8, (qsizetype(count) * bits + 7) / 8, out);
            clearBitsAfterLastPixel(bits, count, out);
            break;
        }
        case RowEncoding::ReverseBits:
            std::transform(line + first / 8, line + first / 8 + (count + 7) / 8, out, reversedBits);
            clearBitsAfterLastPixel(1, count, out);
            break;
        case RowEncoding::PackNibbles: {
            const uchar* pixel = line + first;
            for (int x = 0; x + 1 < count; x += 2)
                *out++ = uchar(pixel[x] << 4 | (pixel[x + 1] & 0x0F));
            if (count % 2)
                *out = uchar(pixel[count - 1] << 4);
            break;
        }
        case RowEncoding::SwapRgb:
            swap_.copySwapped(line + 3 * qsizetype(first), out, count);
            break;
        case RowEncoding::DropAlpha:
            dropAlpha(line, first, count, out);
            break;
        case RowEncoding::ConvertFirst: {
            // A piece of a palette row starts at a whole byte: `first` is a multiple of 8.
            QImage piece(line + qsizetype(first) * picture_.depth() / 8, count, 1,
                         picture_.bytesPerLine(), picture_.format());
            if (hasPalette(picture_))
                piece.setColorTable(picture_.colorTable());
            scratch_ = piece.convertToFormat(picture_.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                        : QImage::Format_RGB32);
            dropAlpha(scratch_.constScanLine(0), 0, count, out);
            break;
        }
        }
    }

private:
    const QImage& picture_;
    const RowEncoding encoding_;
    QImage scratch_;
    RedBlueSwap swap_;
};

void putLe16(uchar*& out, quint16 value) {
    qToLittleEndian(value, out);
    out += 2;
}

void putLe32(uchar*& out, quint32 value) {
    qToLittleEndian(value, out);
    out += 4;
}

QByteArray headers(const QImage& picture, const BitmapLayout& layout, const QList<QRgb>& palette) {
    QByteArray bytes(int(layout.pixelStart), '\0');
    auto* out = reinterpret_cast<uchar*>(bytes.data());
    *out++ = 'B';
    *out++ = 'M';
    putLe32(out, quint32(layout.pixelStart + layout.rowBytes * layout.height));
    putLe32(out, 0);
    putLe32(out, quint32(layout.pixelStart));
    putLe32(out, kInfoHeaderSize);
    putLe32(out, quint32(layout.width));
    putLe32(out, quint32(layout.height));
    putLe16(out, 1);
    putLe16(out, quint16(layout.bitCount));
    putLe32(out, BitmapLayout::Uncompressed);
    putLe32(out, quint32(layout.rowBytes * layout.height));
    const int dotsX = picture.dotsPerMeterX();
    const int dotsY = picture.dotsPerMeterY();
    putLe32(out, quint32(dotsX != 0 ? dotsX : kDefaultDotsPerMeter));
    putLe32(out, quint32(dotsY != 0 ? dotsY : kDefaultDotsPerMeter));
    const quint32 colours = layout.bitCount <= 8 ? quint32(palette.size()) : 0;
    putLe32(out, colours);
    putLe32(out, colours);
    for (quint32 i = 0; i < colours; ++i) {
        *out++ = uchar(qBlue(palette[int(i)]));
        *out++ = uchar(qGreen(palette[int(i)]));
        *out++ = uchar(qRed(palette[int(i)]));
        *out++ = 0;
    }
    return bytes;
}

} // namespace

std::optional<BitmapLayout> bitmapLayoutForWriting(const QImage& picture) {
    if (picture.isNull())
        return std::nullopt;
    const QList<QRgb> palette = filePalette(picture);
    BitmapLayout layout;
    layout.width = picture.width();
    layout.height = picture.height();
    layout.bitCount = fileBitCount(picture, palette);
    layout.infoHeaderSize = kInfoHeaderSize;
    layout.rowBytes = (qint64(layout.width) * layout.bitCount + 31) / 32 * 4;
    layout.pixelStart =
        kFileHeaderSize + kInfoHeaderSize + (layout.bitCount <= 8 ? 4 * qint64(palette.size()) : 0);
    if (layout.pixelStart + layout.rowBytes * layout.height > INT_MAX)
        return std::nullopt;
    return layout;
}

bool writeBitmap(const QImage& picture, QIODevice& device) {
    const std::optional<BitmapLayout> layout = bitmapLayoutForWriting(picture);
    if (!layout)
        return false;
    const QList<QRgb> palette = filePalette(picture);
    const QByteArray head = headers(picture, *layout, palette);
    if (device.write(head) != head.size())
        return false;

    RowEncoder encoder(picture, layout->bitCount);
    // A row is encoded in pieces of a multiple of 8 pixels, each at most a block long.
    const int piecePixels =
        int(qMin<qint64>(layout->width, kBlockBytes * 8 / layout->bitCount / 8 * 8));
    std::vector<uchar> block(static_cast<size_t>(kBlockBytes));
    qsizetype filled = 0;
    const auto flush = [&] {
        const bool written =
            device.write(reinterpret_cast<const char*>(block.data()), filled) == filled;
        filled = 0;
        return written;
    };
    for (int y = layout->height - 1; y >= 0; --y) {
        const uchar* line = picture.constScanLine(y);
        qsizetype rowLeft = layout->rowBytes;
        for (int first = 0; first < layout->width; first += piecePixels) {
            const int count = qMin(piecePixels, layout->width - first);
            const qsizetype bytes = (qsizetype(count) * layout->bitCount + 7) / 8;
            if (filled + bytes > qsizetype(block.size()) && !flush())
                return false;
            encoder.encode(line, first, count, block.data() + filled);
            filled += bytes;
            rowLeft -= bytes;
        }
        // The row's padding up to four bytes.
        if (filled + rowLeft > qsizetype(block.size()) && !flush())
            return false;
        std::fill_n(block.data() + filled, rowLeft, uchar(0));
        filled += rowLeft;
    }
    return flush();
}
