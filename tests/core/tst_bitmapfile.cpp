/*
 * Checks the BMP reader and writer against Qt's own BMP codec. Pictures of each supported format
 * are written with writeBitmap or writeBitmapPicture and read back through decodeBitmap,
 * readBitmapPicture and QImageReader, and writeBitmap's bytes must equal what Qt's writer
 * produces. Damaged, foreign and oversized inputs must each end in one fixed error text, caught
 * with errorTextOf, and a failed save must leave the earlier file as it was. Helpers in the
 * anonymous namespace build repeatable pictures and in-memory byte arrays, and the shared
 * temporary folder holds the files most tests create.
 */
#include "PictureTestFiles.h"
#include "ScratchMount.h"
#include "io/pictures/BitmapFile.h"
#include "io/pictures/BitmapWriter.h"
#include "io/pictures/JpegEncoder.h"
#include "io/pictures/PictureLimits.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/mman.h>
#include <unistd.h>

// Each private slot is one test; QtTest runs a slot once for every row that the slot of the same
// name ending in _data adds.
class BitmapFileTest : public QObject {
    Q_OBJECT

private slots:
    void savedAndReadKeepFormatAndPixels_data();
    void savedAndReadKeepFormatAndPixels();
    void writesTheFileQtsWriterMakes_data();
    void writesTheFileQtsWriterMakes();
    void paletteWithoutColoursIsWrittenAsColour();
    void failedWriteIsReported();
    void pictureTooLargeForBmpIsRefusedBeforeWriting();
    void readsBothRowOrders_data();
    void readsBothRowOrders();
    void runLengthJumpLeavesPaletteColourZero();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void opensPictureAboveQtsDefaultAllocationLimit();
    void largePictureCopyDrawnOnLeavesOriginal();
    void fileLargerThanAnyPictureIsNotRead();
    void missingFileCannotBeOpened();
    void jpegNamedBmpIsRefused();
    void pathWithSpacesAndNonAsciiLetters();
    void failedSaveKeepsOldFile();
    void saveIntoMissingFolderFails();
    void saveIntoReadOnlyFolderFails();

private:
    // One temporary folder for the whole run; tests reuse fixed names such as kept.bmp and
    // damaged.bmp, so each data row overwrites the file the previous row left.
    QTemporaryDir dir_;
};

namespace {

// 37 pixels take 4 bytes and 5 bits, so each row ends inside a byte; a pixel whose x² + y is
// divisible by 3 gets index 1 (white), for example (0,0) and (1,2).
QImage monoPicture() {
    QImage picture(37, 11, QImage::Format_Mono);
    picture.setColor(0, qRgb(0, 0, 0));
    picture.setColor(1, qRgb(255, 255, 255));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, (x * x + y) % 3 == 0 ? 1 : 0);
    return picture;
}

// Index (13x + 5y) mod colours spreads pixels over the whole palette; with 16 colours, pixel (1,1)
// gets 18 mod 16 = 2.
QImage palettePicture(int colours) {
    QImage picture(29, 13, QImage::Format_Indexed8);
    picture.setColorCount(colours);
    for (int i = 0; i < colours; ++i)
        picture.setColor(i, qRgb(i, (i * 7) % 256, 255 - i));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, uint((x * 13 + y * 5) % colours));
    return picture;
}

// 236 evenly spaced greys run from 0 at index 0 to 255 at index 235; index (8x + y) mod 236 wraps
// on the right side, since 8·30 + 8 = 248.
QImage greyPalettePicture() {
    QImage picture(31, 9, QImage::Format_Indexed8);
    picture.setColorCount(236);
    for (int i = 0; i < 236; ++i)
        picture.setColor(i, qRgb(i * 255 / 235, i * 255 / 235, i * 255 / 235));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, uint((x * 8 + y) % 236));
    return picture;
}

// Encodes through Qt's own writer into memory; the result of save is not checked here, so
// refusesDamagedFiles_data checks the PNG bytes itself.
QByteArray savedWithQt(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// The one text expected for every input refused as not a valid BMP picture, whether it comes from
// memory or from a file.
const QString kNotValid = QStringLiteral("Bitmap image is not valid");

// A picture of `format` with every pixel set, its memory cleared first: Qt's writer copies the
// bytes of 1- and 8-bit rows past their last pixel, which are then zero, as ours writes them.
QImage patternPicture(int width, int height, QImage::Format format, int colours = 0) {
    QImage picture(width, height, format);
    // Clearing all sizeInBytes bytes also covers the row padding, which setPixel never reaches.
    std::fill_n(picture.bits(), picture.sizeInBytes(), uchar(0));
    if (colours > 0) {
        picture.setColorCount(colours);
        for (int i = 0; i < colours; ++i)
            picture.setColor(i, qRgb((i * 37) % 256, (i * 101) % 256, 255 - i));
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Palette pictures get a computed index. Other pictures get a colour whose alpha runs
            // from 56 to 255 and is never zero: (x,y) = (1,0) gives red 13, green 0, blue 1 and
            // alpha 250.
            if (colours > 0)
                picture.setPixel(x, y, uint((x * 7 + y * 3 + x / 5) % colours));
            else
                picture.setPixelColor(
                    x, y,
                    QColor((x * 13) % 256, (y * 29) % 256, (x + y) % 256, 255 - (x * 5 + y) % 200));
        }
    return picture;
}

// An empty array stands for a failed writeBitmap; otherwise it holds exactly the bytes writeBitmap
// sent to the buffer.
QByteArray writtenByUs(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writeBitmap(picture, buffer))
        return QByteArray();
    return bytes;
}

// The largest difference of red, green or blue between two pictures, alpha left aside.
int largestColourDifference(const QImage& a, const QImage& b) {
    // Both sides go through ARGB32, so the two formats may differ. Only the left picture's size is
    // walked, so the right one must be at least as large.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// A device that takes `capacity` bytes and refuses the rest, as a full disk does.
class FullDevice : public QIODevice {
public:
    // The device opens itself for writing, so it can be handed straight to writeBitmap.
    explicit FullDevice(qint64 capacity) : capacity_(capacity) { open(QIODevice::WriteOnly); }

protected:
    // Nothing reads from this device; reading always fails.
    qint64 readData(char*, qint64) override { return -1; }
    // All or nothing: a write larger than the remaining capacity fails whole, even when part of it
    // would fit, and the capacity stays as it was.
    qint64 writeData(const char*, qint64 size) override {
        if (size > capacity_)
            return -1;
        capacity_ -= size;
        return size;
    }

private:
    qint64 capacity_;
};

} // namespace

// Each row pairs a picture with the bit count its file must declare and the format
// readBitmapPicture must return. 16 colours fit in 4 bits but come back as 8-bit indices, and
// RGB32 is stored as 24 bits and comes back as RGB888.
void BitmapFileTest::savedAndReadKeepFormatAndPixels_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("fileBitCount");
    QTest::addColumn<QImage::Format>("readFormat");

    QTest::newRow("1-bit black and white") << monoPicture() << 1 << QImage::Format_Mono;
    QTest::newRow("8-bit palette of 256 colours")
        << palettePicture(256) << 8 << QImage::Format_Indexed8;
    QTest::newRow("8-bit palette of 236 greys")
        << greyPalettePicture() << 8 << QImage::Format_Indexed8;
    QTest::newRow("palette of 16 colours in 4 bits")
        << palettePicture(16) << 4 << QImage::Format_Indexed8;
    QTest::newRow("24-bit colour") << blockPicture(35, 21) << 24 << QImage::Format_RGB888;
    QTest::newRow("32-bit colour stored in 24 bits")
        << blockPicture(35, 21).convertToFormat(QImage::Format_RGB32) << 24
        << QImage::Format_RGB888;
}

void BitmapFileTest::savedAndReadKeepFormatAndPixels() {
    QFETCH(QImage, picture);
    QFETCH(int, fileBitCount);
    QFETCH(QImage::Format, readFormat);
    const QString path = dir_.filePath(QStringLiteral("kept.bmp"));

    writeBitmapPicture(picture, path);

    const QByteArray bytes = fileBytes(path);
    QVERIFY(bytes.startsWith("BM"));
    // Offset 28 is the BMP bits-per-pixel field: the 14-byte file header plus 14 bytes into the
    // information header.
    QCOMPARE(int(qFromLittleEndian<quint16>(bytes.constData() + 28)), fileBitCount);
    // Qt's reader first confirms that the file is a valid BMP with the same pixels, independently
    // of the reader under test.
    const QImage independent(path, "BMP");
    QCOMPARE(independent.size(), picture.size());
    QCOMPARE(largestChannelDifference(independent, picture), 0);

    const QImage read = readBitmapPicture(path);
    QCOMPARE(read.format(), readFormat);
    QCOMPARE(read.size(), picture.size());
    QCOMPARE(largestChannelDifference(read, picture), 0);
}

void BitmapFileTest::writesTheFileQtsWriterMakes_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("fileBitCount");

    // 37 one-bit pixels fill 4 bytes and 5 bits; the other 3 bits of the fifth byte and the
    // padding up to 8 bytes must be zero in both files.
    QTest::newRow("1-bit, row ends inside a byte")
        << patternPicture(37, 11, QImage::Format_Mono, 2) << 1;
    QTest::newRow("1-bit, leftmost pixel in the low bit")
        << patternPicture(37, 11, QImage::Format_MonoLSB, 2) << 1;
    // Two colours held in an 8-bit picture are written with 4 bits, not 1, as Qt's writer does; 9
    // pixels at 4 bits take 5 bytes, padded to 8.
    QTest::newRow("2 colours of 8 bits in 4 bits")
        << patternPicture(9, 4, QImage::Format_Indexed8, 2) << 4;
    QTest::newRow("16 colours, odd width, in 4 bits")
        << patternPicture(29, 13, QImage::Format_Indexed8, 16) << 4;
    QTest::newRow("17 colours in 8 bits")
        << patternPicture(31, 9, QImage::Format_Indexed8, 17) << 8;
    QTest::newRow("256 colours") << patternPicture(30, 9, QImage::Format_Indexed8, 256) << 8;
    QTest::newRow("greys with the grey palette")
        << patternPicture(33, 7, QImage::Format_Grayscale8) << 8;
    // 35 pixels × 3 = 105 bytes, padded to 108.
    QTest::newRow("24-bit, rows padded by 3 bytes")
        << patternPicture(35, 21, QImage::Format_RGB888) << 24;
    QTest::newRow("blue-green-red bytes") << patternPicture(35, 21, QImage::Format_BGR888) << 24;
    QTest::newRow("32-bit") << patternPicture(35, 21, QImage::Format_RGB32) << 24;
    QTest::newRow("32-bit with alpha dropped")
        << patternPicture(35, 21, QImage::Format_ARGB32) << 24;
    QTest::newRow("premultiplied alpha, taken back out")
        << patternPicture(35, 21, QImage::Format_ARGB32_Premultiplied) << 24;
    QTest::newRow("16-bit colour") << patternPicture(35, 21, QImage::Format_RGB16) << 24;
    QTest::newRow("64-bit colour with alpha")
        << patternPicture(35, 21, QImage::Format_RGBA64) << 24;
    // Rows longer than the writer's block are written in pieces.
    QTest::newRow("24-bit row longer than a block")
        << patternPicture(350003, 2, QImage::Format_RGB888) << 24;
    // Each of these widths puts one file row just over 2^20 bytes: 350003 × 3 = 1,050,009; 349531
    // × 3 = 1,048,593 once converted to 24 bits; 2097161 pixels at 4 bits = 1,048,581; and 8388617
    // pixels at 1 bit = 1,048,578.
    QTest::newRow("16-bit row longer than a block, converted piece by piece")
        << patternPicture(349531, 1, QImage::Format_RGB16) << 24;
    QTest::newRow("4-bit row longer than a block")
        << patternPicture(2097161, 1, QImage::Format_Indexed8, 16) << 4;
    QTest::newRow("1-bit row longer than a block")
        << patternPicture(8388617, 1, QImage::Format_Mono, 2) << 1;
}

void BitmapFileTest::writesTheFileQtsWriterMakes() {
    QFETCH(QImage, picture);
    QFETCH(int, fileBitCount);

    const QByteArray bytes = writtenByUs(picture);

    QCOMPARE(int(qFromLittleEndian<quint16>(bytes.constData() + 28)), fileBitCount);
    QVERIFY(bytes == savedWithQt(picture, "BMP"));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    // A limit of 0 lifts Qt's allocation cap, so the very wide rows above can still be read back.
    reader.setAllocationLimit(0);
    const QImage independent = reader.read();
    QCOMPARE(independent.size(), picture.size());
    QCOMPARE(largestColourDifference(independent, picture), 0);
    // decodeBitmap must also read back its own writer's output without change.
    QCOMPARE(largestColourDifference(decodeBitmap(bytes), picture), 0);
}

void BitmapFileTest::paletteWithoutColoursIsWrittenAsColour() {
    // Nothing to index: the pixels are stored as the colours Qt shows for them.
    QImage picture(13, 5, QImage::Format_Indexed8);
    picture.fill(3);

    const QByteArray bytes = writtenByUs(picture);

    // With no palette entries the pixels are written at 24 bits per pixel, not as indices.
    QCOMPARE(int(qFromLittleEndian<quint16>(bytes.constData() + 28)), 24);
    QCOMPARE(largestColourDifference(QImage::fromData(bytes, "BMP"), picture), 0);
}

void BitmapFileTest::failedWriteIsReported() {
    const QImage picture = patternPicture(300, 200, QImage::Format_RGB888);
    // The picture takes 54 header bytes plus 200 rows of 900 bytes. A capacity of 0 fails the
    // first write, 20 ends inside the headers, 54 holds just the headers, and 100000 runs out
    // partway through the 180,000 pixel bytes.
    for (const qint64 capacity : {0, 20, 54, 100000}) {
        FullDevice device(capacity);
        QVERIFY2(!writeBitmap(picture, device), qPrintable(QString::number(capacity)));
    }
}

void BitmapFileTest::pictureTooLargeForBmpIsRefusedBeforeWriting() {
    // 24000 x 30000 colour pixels: a 2.16 GB file, more than its header can state. The pixels are
    // never read; they lie in reserved memory that costs nothing until touched.
    const int width = 24000;
    const int height = 30000;
    // 24000 × 3 × 30000 = 2,160,000,000 bytes; the 72,000-byte rows need no padding.
    const size_t bytes = size_t(width) * 3 * height;
    // Read-only anonymous memory with MAP_NORESERVE reserves address space without committing
    // pages for it.
    void* pixels =
        mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    QVERIFY(pixels != MAP_FAILED);
    const QImage picture(static_cast<const uchar*>(pixels), width, height, width * 3,
                         QImage::Format_RGB888);
    const QString path = dir_.filePath(QStringLiteral("too large.bmp"));

    // The layout check alone must refuse the picture, and writeBitmapPicture must then fail
    // without creating the file.
    QVERIFY(!bitmapLayoutForWriting(picture));
    const QString error = errorTextOf([&] { writeBitmapPicture(picture, path); });

    // The memory is unmapped before the comparisons, because a failing comparison returns from the
    // test at once.
    munmap(pixels, bytes);
    QCOMPARE(error, "Cannot create file " + path);
    QVERIFY(!QFile::exists(path));
}

void BitmapFileTest::readsBothRowOrders_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("topDown");

    // Widths chosen for their padding: 4 × 3 = 12 bytes needs none, 5 × 3 = 15 gets 1 byte, and 35
    // × 3 = 105 gets 3 bytes.
    QTest::newRow("bottom-up, rows without padding") << 4 << false;
    QTest::newRow("bottom-up, rows padded by 1 byte") << 5 << false;
    QTest::newRow("bottom-up, 1 pixel wide") << 1 << false;
    QTest::newRow("top-down, rows without padding") << 4 << true;
    QTest::newRow("top-down, rows padded by 3 bytes") << 35 << true;
}

void BitmapFileTest::readsBothRowOrders() {
    QFETCH(int, width);
    QFETCH(bool, topDown);
    const QImage picture = blockPicture(width * 8, 40).scaled(width, 40);
    const QByteArray bytes = bmp24File(picture, topDown);

    const QImage read = decodeBitmap(bytes);

    QCOMPARE(read.format(), QImage::Format_RGB888);
    QCOMPARE(read.size(), picture.size());
    QCOMPARE(largestChannelDifference(read, picture), 0);
    // Qt's reading of the same bytes must agree as well, so bmp24File's file is valid for both
    // readers.
    QCOMPARE(largestChannelDifference(read, QImage::fromData(bytes, "BMP")), 0);
}

void BitmapFileTest::runLengthJumpLeavesPaletteColourZero() {
    // 4 x 4 pixels: two pixels of colour 1, a jump of one column and two rows, one pixel of
    // colour 2, end of picture. Everything else keeps colour 0.
    const QByteArray codes("\x02\x01\x00\x02\x01\x02\x01\x02\x00\x01", 10);
    // A 4 × 4 header for 8 bits with compression 1 and four palette entries, followed by the
    // length of the codes.
    QByteArray bytes = bmpHeader(4, 4, 8, 1, 4, codes.size());
    for (QRgb colour : {qRgb(9, 9, 9), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0)})
        appendLe32(bytes, colour & 0xFFFFFF);
    bytes.append(codes);

    const QImage read = decodeBitmap(bytes);

    QCOMPARE(read.format(), QImage::Format_Indexed8);
    QImage expected(4, 4, QImage::Format_RGB32);
    // Rows are stored bottom-up, so the first decoded row is y = 3 and two rows up from it is y =
    // 1; column 3 comes from jumping one column from x = 2.
    expected.fill(qRgb(9, 9, 9));
    expected.setPixel(0, 3, qRgb(255, 0, 0));
    expected.setPixel(1, 3, qRgb(255, 0, 0));
    expected.setPixel(3, 1, qRgb(0, 0, 255));
    QCOMPARE(largestChannelDifference(read, expected), 0);
}

void BitmapFileTest::refusesDamagedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");

    // 21 pixels × 3 = 63 bytes, padded to 64, so colour24 is 54 + 640 = 694 bytes long.
    const QByteArray colour24 = bmp24File(blockPicture(21, 10), false);
    const QByteArray palette8 = savedWithQt(palettePicture(256), "BMP");
    const QByteArray mono = savedWithQt(monoPicture(), "BMP");
    QByteArray png = savedWithQt(blockPicture(8, 8), "PNG");
    QByteArray jpeg = encodeJpeg(blockPicture(16, 16));
    QVERIFY(!png.isEmpty());

    QTest::newRow("0-byte file") << QByteArray();
    QTest::newRow("signature only") << QByteArray("BM");
    // 30 bytes stop inside the 40-byte information header; 54 bytes are both headers with no pixel
    // data.
    QTest::newRow("cut inside the headers") << colour24.left(30);
    QTest::newRow("headers without pixels") << colour24.left(54);
    QTest::newRow("24-bit cut inside the pixel rows") << colour24.left(colour24.size() - 10);
    QTest::newRow("24-bit missing its last byte") << colour24.left(colour24.size() - 1);
    // The 256-entry palette takes 1024 bytes after the 54 header bytes, so 554 bytes stop about
    // halfway through it.
    QTest::newRow("8-bit cut inside the palette") << palette8.left(54 + 500);
    QTest::newRow("8-bit cut inside the pixel rows") << palette8.left(palette8.size() - 40);
    QTest::newRow("1-bit cut inside the pixel rows") << mono.left(mono.size() - 4);
    QTest::newRow("run-length codes without end")
        << bmpHeader(4, 4, 8, 1, 2, 4) + QByteArray(8, '\0') + QByteArray("\x04\x01\x00\x00", 4);
    QTest::newRow("JPEG data") << jpeg;
    QTest::newRow("PNG data") << png;
    QTest::newRow("text") << QByteArray("BMP is what this file is not");
    // The 48 bytes are what a 4 × 4 picture at 24 bits would hold, so the file is refused for its
    // stated width.
    QTest::newRow("zero width") << bmpHeader(0, 4, 24, 0, 0, 48) + QByteArray(48, '\0');
    QTest::newRow("negative width") << bmpHeader(-4, 4, 24, 0, 0, 48) + QByteArray(48, '\0');
    QTest::newRow("zero height") << bmpHeader(4, 0, 24, 0, 0, 0);
    QTest::newRow("header claims 100000 x 100000 pixels")
        << bmpHeader(100000, 100000, 24, 0, 0, 48) + QByteArray(48, '\0');
    // One 8-bit pixel pads each row to 4 bytes, so two billion rows would need 8,000,000,000
    // bytes; only one palette entry and one row follow.
    QTest::newRow("header claims 2e9 rows of 1 pixel")
        << bmpHeader(1, 2000000000, 8, 0, 1, 4) + QByteArray(8, '\0');
    QTest::newRow("7 bits per pixel") << bmpHeader(4, 4, 7, 0, 0, 16) + QByteArray(16, '\0');
    QTest::newRow("run-length coding with 24 bits")
        << bmpHeader(4, 4, 24, 1, 0, 48) + QByteArray(48, '\0');
    QTest::newRow("unknown compression 9") << bmpHeader(4, 4, 8, 9, 2, 16) + QByteArray(24, '\0');
    // 4016 bytes hold all 1000 four-byte entries plus the 16 pixel bytes, so the file is not
    // short.
    QTest::newRow("palette of 1000 colours")
        << bmpHeader(4, 4, 8, 0, 1000, 16) + QByteArray(4016, '\0');
    QByteArray twoPlanes = colour24;
    // Offset 26 is the planes field, which BMP sets to 1.
    twoPlanes[26] = 2;
    QTest::newRow("two colour planes") << twoPlanes;
    QByteArray oddHeaderSize = colour24;
    // Offset 14 is the information header's own size, 40 in colour24, here changed to 52.
    oddHeaderSize[14] = 52;
    QTest::newRow("information header of 52 bytes") << oddHeaderSize;
}

void BitmapFileTest::refusesDamagedFiles() {
    QFETCH(QByteArray, bytes);
    // The same bytes must be refused with the same text both from memory and from disk.
    QCOMPARE(errorTextOf([&] { decodeBitmap(bytes); }), kNotValid);

    const QString path = dir_.filePath(QStringLiteral("damaged.bmp"));
    writeFileBytes(path, bytes);
    QCOMPARE(errorTextOf([&] { readBitmapPicture(path); }), kNotValid);
}

void BitmapFileTest::opensPictureAboveQtsDefaultAllocationLimit() {
    // A 16-bit file read into a 32-bit picture of 154 MB, above the 128 MB Qt allows by default.
    const int width = 6200;
    const int height = 6200;
    const qint64 rowBytes = qint64(width) * 2;
    // 6200 × 2 = 12,400-byte rows are already multiples of 4; once read into 32-bit pixels the
    // picture takes 6200 × 6200 × 4 = 153,760,000 bytes.
    QByteArray bytes = bmpHeader(width, height, 16, 0, 0, rowBytes * height);
    // Every pixel 0x7C00: full red in 5-5-5 bits.
    bytes.append(QByteArray("\x00\x7c", 2).repeated(width * height));

    const QImage read = decodeBitmap(bytes);

    QCOMPARE(read.size(), QSize(width, height));
    const QRgb corner = read.pixel(width - 1, height - 1);
    // 31 in five bits, scaled to eight, gives at least 31 × 8 = 248 = 0xF8, whatever fills the low
    // bits.
    QVERIFY(qRed(corner) >= 0xF8 && qGreen(corner) == 0 && qBlue(corner) == 0);
}

void BitmapFileTest::largePictureCopyDrawnOnLeavesOriginal() {
    // Large enough for the picture's memory to be mapped for it and faulted in by a second thread.
    const QImage picture = blockPicture(3000, 2000);
    const QImage read = decodeBitmap(bmp24File(picture, false));
    QCOMPARE(read.format(), QImage::Format_RGB888);
    QCOMPARE(largestChannelDifference(read, picture), 0);

    // QImage copies share their pixels until one is written to; the write to marked must detach it
    // and leave read unchanged.
    QImage marked = read;
    marked.setPixelColor(10, 10, Qt::red);

    QCOMPARE(read.pixelColor(10, 10), picture.pixelColor(10, 10));
    QCOMPARE(marked.pixelColor(10, 10), QColor(Qt::red));
}

// A picture file is capped in size before it is read, BMP files as JPEG files. A small
// BMP file made 20 GB long with ftruncate is refused at once; one just within the cap opens, its
// rows read and the rest left alone.
void BitmapFileTest::fileLargerThanAnyPictureIsNotRead() {
    const QString path = dir_.filePath(QStringLiteral("small-bmp-then-20-GB-of-zeros.bmp"));
    // The guard removes the large sparse file even when a QVERIFY returns early.
    const auto removeFile = qScopeGuard([&] { QFile::remove(path); });
    const QByteArray small = bmp24File(blockPicture(8, 8), false);
    // 20 << 30 is 21,474,836,480 bytes, nearly all of it zeros after the small BMP.
    QVERIFY(writeSparseFile(path, small, qint64(20) << 30));
    qint64 readBefore = bytesReadSoFar();
    QCOMPARE(errorTextOf([&] { readBitmapPicture(path); }),
             QStringLiteral("The file %1 is too large to be a picture").arg(path));
    // The refusal must come after reading fewer than 4096 bytes, so the size is judged before any
    // content is read.
    QVERIFY(bytesReadSoFar() - readBefore < 4096);

    QVERIFY(writeSparseFile(path, small, kMaxPictureFileBytes));
    readBefore = bytesReadSoFar();
    QCOMPARE(largestChannelDifference(readBitmapPicture(path), blockPicture(8, 8)), 0);
    // A file exactly at the cap must yield the 8 × 8 picture while reading under 1 MiB, which
    // leaves the zeros after its rows unread.
    QVERIFY(bytesReadSoFar() - readBefore < (qint64(1) << 20));
}

void BitmapFileTest::missingFileCannotBeOpened() {
    const QString path = dir_.filePath(QStringLiteral("missing.bmp"));
    // A missing file gets the open error with no system reason after it, unlike
    // saveIntoMissingFolderFails.
    QCOMPARE(errorTextOf([&] { readBitmapPicture(path); }), "Cannot open file " + path);
}

void BitmapFileTest::jpegNamedBmpIsRefused() {
    const QString path = dir_.filePath(QStringLiteral("photo.bmp"));
    // The content decides, not the .bmp name: JPEG bytes get the same text as a damaged BMP.
    writeFileBytes(path, encodeJpeg(blockPicture(32, 32)));
    QCOMPARE(errorTextOf([&] { readBitmapPicture(path); }), kNotValid);
}

void BitmapFileTest::pathWithSpacesAndNonAsciiLetters() {
    const QString folder = dir_.filePath(QStringLiteral("Kurven und Bilder äöü ñ"));
    // The folder and file names mix spaces with letters outside ASCII, so the path must pass
    // unchanged from QString to the file system and back.
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Prüfbild Nr 1 Ω.bmp");
    const QImage picture = blockPicture(20, 10);

    writeBitmapPicture(picture, path);
    const QImage read = readBitmapPicture(path);

    QCOMPARE(largestChannelDifference(read, picture), 0);
}

void BitmapFileTest::failedSaveKeepsOldFile() {
    const QString path = dir_.filePath(QStringLiteral("old.bmp"));
    writeBitmapPicture(blockPicture(16, 16), path);
    const QByteArray before = fileBytes(path);

    // A null QImage cannot be written; the save must fail and leave the earlier file as it was.
    QCOMPARE(errorTextOf([&] { writeBitmapPicture(QImage(), path); }),
             "Cannot create file " + path);

    QCOMPARE(fileBytes(path), before);
    // Any leftover file whose name starts with old.bmp would appear in this list next to the
    // original.
    QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("old.bmp*")}, QDir::Files),
             QStringList{QStringLiteral("old.bmp")});
}

void BitmapFileTest::saveIntoMissingFolderFails() {
    const QString path = dir_.filePath(QStringLiteral("no such folder/picture.bmp"));
    // The system's reason for the failed create follows a colon after the path.
    QCOMPARE(errorTextOf([&] { writeBitmapPicture(blockPicture(8, 8), path); }),
             "Cannot create file " + path + ": No such file or directory");
    QVERIFY(!QFile::exists(path));
}

void BitmapFileTest::saveIntoReadOnlyFolderFails() {
    QBuffer old;
    old.open(QIODevice::WriteOnly);
    // Qt's writer makes the earlier file, so its bytes do not depend on the code under test.
    QVERIFY(blockPicture(8, 8).save(&old, "BMP"));
    ReadOnlyFolder folder(QStringLiteral("picture.bmp"), old.data());
    // When ReadOnlyFolder cannot set up a folder that refuses writes, the test is skipped with the
    // helper's own reason.
    if (!folder.isReady())
        QSKIP(qPrintable(folder.whyNot()));
    const QString path = folder.filePath();

    const QString error = errorTextOf([&] { writeBitmapPicture(blockPicture(9, 9), path); });

    QCOMPARE(error, "Cannot create file " + path + ": " + folder.reason());
    QCOMPARE(fileBytes(path), old.data());
}

QTEST_GUILESS_MAIN(BitmapFileTest)
#include "tst_bitmapfile.moc"
