#pragma once

// Pictures and picture files made by the picture tests themselves.

#include "core/UserError.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>
#include <cstdio>
#include <jpeglib.h>
#include <unistd.h>
#include <vector>

// A picture of 16 x 16 blocks of solid colours, which JPEG keeps closely at quality 90.
inline QImage blockPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int block = x / 16 + 7 * (y / 16);
            picture.setPixelColor(
                x, y, QColor((block * 53) % 256, (block * 97) % 256, (block * 151) % 256));
        }
    return picture;
}

// A greyscale picture with a horizontal ramp in 16-pixel steps.
inline QImage greyRampPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.scanLine(y)[x] = uchar((x / 16 * 40) % 256);
    return picture;
}

enum class TestJpegKind { Greyscale, Progressive, Arithmetic, Cmyk, ManyScans };

// Encodes with libjpeg directly, for the kinds of file the program itself never writes. Errors end
// the test program (libjpeg's default handler).
inline QByteArray encodeTestJpeg(const QImage& source, TestJpegKind kind) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);

    const bool grey = kind == TestJpegKind::Greyscale || kind == TestJpegKind::ManyScans;
    const QImage picture =
        source.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    cinfo.image_width = JDIMENSION(picture.width());
    cinfo.image_height = JDIMENSION(picture.height());
    cinfo.input_components = grey ? 1 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    std::vector<jpeg_scan_info> scans;
    if (kind == TestJpegKind::Progressive)
        jpeg_simple_progression(&cinfo);
    cinfo.arith_code = kind == TestJpegKind::Arithmetic;
    if (kind == TestJpegKind::Cmyk) {
        cinfo.input_components = 4;
        cinfo.in_color_space = JCS_CMYK;
        jpeg_set_colorspace(&cinfo, JCS_CMYK);
    }
    if (kind == TestJpegKind::ManyScans) {
        // A valid progressive script of 127 scans: the DC scan, then every AC coefficient alone,
        // first its upper bits and then its last bit.
        scans.push_back({1, {0}, 0, 0, 0, 0});
        for (int k = 1; k < 64; ++k) {
            scans.push_back({1, {0}, k, k, 0, 1});
            scans.push_back({1, {0}, k, k, 1, 0});
        }
        cinfo.scan_info = scans.data();
        cinfo.num_scans = int(scans.size());
    }
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uchar> row(size_t(picture.width()) * 4);
    while (cinfo.next_scanline < cinfo.image_height) {
        const uchar* line = picture.constScanLine(int(cinfo.next_scanline));
        if (kind == TestJpegKind::Cmyk) {
            for (int x = 0; x < picture.width(); ++x) {
                // Any ink values do: the program refuses CMYK files.
                const uchar* rgb = line + 3 * x;
                row[4 * x] = rgb[0];
                row[4 * x + 1] = rgb[1];
                row[4 * x + 2] = rgb[2];
                row[4 * x + 3] = 255;
            }
        } else {
            std::copy(line, line + picture.width() * cinfo.input_components, row.begin());
        }
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&cinfo, &rowPointer, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    free(buffer);
    return bytes;
}

// The offset of the first marker 0xFF `code` in JPEG bytes, or -1.
inline qsizetype jpegMarkerOffset(const QByteArray& bytes, uchar code) {
    const char marker[2] = {char(0xFF), char(code)};
    return bytes.indexOf(QByteArray(marker, 2));
}

inline void appendLe16(QByteArray& bytes, int value) {
    char b[2];
    qToLittleEndian<quint16>(quint16(value), b);
    bytes.append(b, 2);
}

inline void appendLe32(QByteArray& bytes, qint64 value) {
    char b[4];
    qToLittleEndian<quint32>(quint32(value), b);
    bytes.append(b, 4);
}

// The 54 header bytes of a BMP file with the 40-byte information header.
inline QByteArray bmpHeader(qint64 width, qint64 height, int bitCount, int compression,
                            qint64 paletteEntries, qint64 pixelBytes) {
    const qint64 pixelStart = 54 + 4 * paletteEntries;
    QByteArray bytes("BM");
    appendLe32(bytes, pixelStart + pixelBytes);
    appendLe32(bytes, 0);
    appendLe32(bytes, pixelStart);
    appendLe32(bytes, 40);
    appendLe32(bytes, width);
    appendLe32(bytes, height);
    appendLe16(bytes, 1);
    appendLe16(bytes, bitCount);
    appendLe32(bytes, compression);
    appendLe32(bytes, pixelBytes);
    appendLe32(bytes, 2835);
    appendLe32(bytes, 2835);
    appendLe32(bytes, paletteEntries);
    appendLe32(bytes, 0);
    return bytes;
}

// A 24-bit BMP file of `picture`, stored bottom-up or (negative height) top-down.
inline QByteArray bmp24File(const QImage& picture, bool topDown) {
    const int rowBytes = (picture.width() * 3 + 3) / 4 * 4;
    QByteArray bytes = bmpHeader(picture.width(), topDown ? -picture.height() : picture.height(),
                                 24, 0, 0, qint64(rowBytes) * picture.height());
    for (int i = 0; i < picture.height(); ++i) {
        const int y = topDown ? i : picture.height() - 1 - i;
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            row[3 * x] = char(c.blue());
            row[3 * x + 1] = char(c.green());
            row[3 * x + 2] = char(c.red());
        }
        bytes.append(row);
    }
    return bytes;
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Writes `head` to `path` and makes the file `size` bytes long with ftruncate: the rest reads as
// zeros and is a hole that costs no disk space, so a test can make a file of 20 GB.
inline bool writeSparseFile(const QString& path, const QByteArray& head, qint64 size) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(head) == head.size() && file.flush() &&
           ::ftruncate(file.handle(), off_t(size)) == 0;
}

// The bytes this process has read through system calls so far (Linux's rchar), to tell how much of
// a file a reader read.
inline qint64 bytesReadSoFar() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// The largest difference of one colour channel between two pictures of the same size.
inline int largestChannelDifference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            largest = qMax(largest, qAbs(qRed(p) - qRed(q)));
            largest = qMax(largest, qAbs(qGreen(p) - qGreen(q)));
            largest = qMax(largest, qAbs(qBlue(p) - qBlue(q)));
        }
    return largest;
}

// The text of the UserError that `action` throws, or "(no error)".
template <typename Action> QString errorTextOf(Action&& action) {
    try {
        action();
    } catch (const UserError& error) {
        return error.text();
    }
    return QStringLiteral("(no error)");
}

// The bytes of `picture` in a format Qt writes ("png", "tiff", "webp"), lossless where the format
// allows.
inline QByteArray qtPictureFile(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(100); // lossless WebP
    if (!writer.write(picture))
        return QByteArray();
    return bytes;
}

// A GIF file of one frame holding `picture` in its 256 colours (Qt writes no GIF files). The LZW
// data holds every pixel as its own code, with a clear code often enough that codes stay 9 bits
// wide.
inline QByteArray gifFile(const QImage& source) {
    const QImage picture = source.convertToFormat(QImage::Format_Indexed8);
    QByteArray out("GIF89a");
    auto le16 = [&out](int value) {
        out.append(char(value & 0xFF));
        out.append(char(value >> 8));
    };
    le16(picture.width());
    le16(picture.height());
    out.append(char(0xF7)); // a global colour table of 256 entries
    out.append(2, '\0');
    QVector<QRgb> palette = picture.colorTable();
    palette.resize(256);
    for (const QRgb colour : palette) {
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }
    out.append(',');
    le16(0);
    le16(0);
    le16(picture.width());
    le16(picture.height());
    out.append('\0');
    out.append(char(8)); // minimum code size

    QByteArray data;
    quint32 bits = 0;
    int bitCount = 0;
    auto code = [&](int value) {
        bits |= quint32(value) << bitCount;
        for (bitCount += 9; bitCount >= 8; bitCount -= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
        }
    };
    constexpr int kClear = 256;
    constexpr int kEnd = 257;
    code(kClear);
    int sinceClear = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (sinceClear++ == 254) {
                code(kClear);
                sinceClear = 1;
            }
            code(picture.constScanLine(y)[x]);
        }
    code(kEnd);
    if (bitCount > 0)
        data.append(char(bits & 0xFF));
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const qsizetype size = qMin<qsizetype>(255, data.size() - i);
        out.append(char(size));
        out.append(data.mid(i, size));
    }
    out.append('\0');
    out.append(';');
    return out;
}
