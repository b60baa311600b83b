/*
 * Tests the Qt-based picture reader on PNG, TIFF, GIF and WebP files, reading both from a path
 * (readQtPicture) and from bytes (decodeQtPicture). Test files are built in memory from generated
 * pictures, and some are then altered byte by byte: header sizes, the PNG header checksum, the
 * TIFF directory offset, GIF codes, or whole chunks. Each data function builds rows, and its test
 * fetches them. The test then compares the decoded pixels with Qt's own decoding and the source,
 * or compares the error text with the expected message. initTestCase runs first and stops the run
 * if the TIFF or WebP plugin is absent.
 */
#include "PictureTestFiles.h"
#include "io/pictures/JpegEncoder.h"
#include "io/pictures/QtPictureReader.h"

#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

// Lets PictureKind be used as a QTest column type in addColumn and QFETCH.
Q_DECLARE_METATYPE(PictureKind)

class QtPictureReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsPixelsAsQtDoes_data();
    void readsPixelsAsQtDoes();
    void translucentPixelsLieOverWhite_data();
    void translucentPixelsLieOverWhite();
    void gifFrameWithSpareDataIsRead();
    void refusesCutShortFiles_data();
    void refusesCutShortFiles();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void refusesHeadersClaimingHugePictures_data();
    void refusesHeadersClaimingHugePictures();
    void opensPictureAboveQtsDefaultAllocationLimit();
    void missingFileCannotBeOpened();

private:
    // One temporary directory is shared by every test that needs a path. Rows reuse fixed file
    // names, so each row overwrites the previous file.
    QTemporaryDir m_dir;
};

namespace {

// Random colours compress badly, so a cut anywhere past the headers lands in the pixel data.
QImage noisePicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    // A fixed seed gives the same noise, and so the same file sizes and cut points, on every run.
    QRandomGenerator random(42);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, random.generate() | 0xFF000000);
    return picture;
}

QImage greyPicture() {
    return blockPicture(40, 24).convertToFormat(QImage::Format_Grayscale8);
}

QImage monoPicture() {
    // A width of 37 is not a multiple of 8, so each 1-bit row ends in a partly used byte.
    return blockPicture(37, 11).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

QImage palettePicture() {
    return blockPicture(64, 48).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

QString kindName(PictureKind kind) {
    switch (kind) {
    case PictureKind::Png:
        return QStringLiteral("PNG");
    case PictureKind::Tiff:
        return QStringLiteral("TIFF");
    case PictureKind::Gif:
        return QStringLiteral("GIF");
    // Every kind other than the three above, WebP included, is named "WebP".
    default:
        return QStringLiteral("WebP");
    }
}

QByteArray fileOf(const QImage& picture, PictureKind kind) {
    switch (kind) {
    case PictureKind::Png:
        return qtPictureFile(picture, "png");
    case PictureKind::Tiff:
        return qtPictureFile(picture, "tiff");
    case PictureKind::Gif:
        return gifFile(picture);
    default:
        return qtPictureFile(picture, "webp");
    }
}

// Bitwise CRC-32 as PNG uses it: start from all ones, use the reflected polynomial 0xEDB88320, and
// invert at the end.
quint32 crc32Of(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (const char c : bytes) {
        crc ^= uchar(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The offsets of a PNG file's chunks of the given type.
QList<qsizetype> pngChunks(const QByteArray& png, const QByteArray& type) {
    QList<qsizetype> offsets;
    // Starts after the 8-byte PNG signature. Each chunk is a 4-byte length, a 4-byte type, its
    // data and a 4-byte CRC, hence the step of 12 + length. For example, a 13-byte IHDR at 8 puts
    // the next chunk at 33. The loop stops when fewer than 8 bytes remain.
    for (qsizetype at = 8; at + 8 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        if (png.mid(at + 4, 4) == type)
            offsets << at;
        at += 12 + qsizetype(length);
    }
    return offsets;
}

// Expects IHDR as the first chunk: width at 16 and height at 20. Its CRC covers the 4 type bytes
// and 13 data bytes, which are 17 bytes from 12, and is stored at 29.
QByteArray pngWithSize(QByteArray png, quint32 width, quint32 height) {
    qToBigEndian<quint32>(width, png.data() + 16);
    qToBigEndian<quint32>(height, png.data() + 20);
    qToBigEndian<quint32>(crc32Of(png.mid(12, 17)), png.data() + 29);
    return png;
}

// Sets the width and height tags of the first directory of a little-endian TIFF file.
QByteArray tiffWithSize(QByteArray tiff, quint32 width, quint32 height) {
    // The first directory's offset is at byte 4. The directory holds a 2-byte entry count and then
    // 12-byte entries of tag, type, count and an inline value at +8.
    const quint32 directory = qFromLittleEndian<quint32>(tiff.constData() + 4);
    const int entries = qFromLittleEndian<quint16>(tiff.constData() + directory);
    for (int i = 0; i < entries; ++i) {
        char* entry = tiff.data() + directory + 2 + 12 * i;
        const quint16 tag = qFromLittleEndian<quint16>(entry);
        const quint16 type = qFromLittleEndian<quint16>(entry + 2);
        // Tags 256 and 257 are the TIFF image width and length.
        if (tag != 256 && tag != 257)
            continue;
        // A type 3 (SHORT) value is clamped to 65535 and written as 16 bits; any other type is
        // written as 32 bits.
        const quint32 value = qMin<quint32>(tag == 256 ? width : height, type == 3 ? 65535 : ~0u);
        if (type == 3)
            qToLittleEndian<quint16>(quint16(value), entry + 8);
        else
            qToLittleEndian<quint32>(value, entry + 8);
    }
    return tiff;
}

// Sets the logical screen size of a GIF file, and the size of its first frame when asked.
QByteArray gifWithSize(QByteArray gif, int width, int height, bool frameToo) {
    // The logical screen width and height follow the 6-byte signature.
    qToLittleEndian<quint16>(quint16(width), gif.data() + 6);
    qToLittleEndian<quint16>(quint16(height), gif.data() + 8);
    if (frameToo) {
        // Expects the frame's image descriptor right after the 13-byte header and a 256-entry
        // global colour table. Its width is at +5 and its height at +7, after the separator, left
        // and top.
        const qsizetype frame = 13 + 3 * 256;
        qToLittleEndian<quint16>(quint16(width), gif.data() + frame + 5);
        qToLittleEndian<quint16>(quint16(height), gif.data() + frame + 7);
    }
    return gif;
}

} // namespace

void QtPictureReaderTest::initTestCase() {
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    // Only TIFF and WebP are checked here, so a missing plugin fails the whole run at once instead
    // of every row.
    QVERIFY2(formats.contains("tiff") && formats.contains("webp"),
             "Qt's image format plugins are missing: run scripts/install-deps.sh");
}

void QtPictureReaderTest::readsPixelsAsQtDoes_data() {
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<QImage>("source");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<bool>("lossless");

    const QImage colour = blockPicture(61, 37).convertToFormat(QImage::Format_RGB32);
    // A 16-bit-per-channel copy; the row expects the reader to return it as RGB32.
    const QImage deep = colour.convertToFormat(QImage::Format_RGBX64);
    QTest::newRow("PNG colour") << PictureKind::Png << colour << QImage::Format_RGB32 << true;
    QTest::newRow("PNG 16 bits a channel")
        << PictureKind::Png << deep << QImage::Format_RGB32 << true;
    QTest::newRow("PNG palette") << PictureKind::Png << palettePicture() << QImage::Format_Indexed8
                                 << true;
    QTest::newRow("PNG greyscale")
        << PictureKind::Png << greyPicture() << QImage::Format_Indexed8 << true;
    QTest::newRow("PNG 1 bit") << PictureKind::Png << monoPicture() << QImage::Format_Mono << true;
    QTest::newRow("TIFF colour") << PictureKind::Tiff << colour << QImage::Format_RGB32 << true;
    QTest::newRow("TIFF greyscale")
        << PictureKind::Tiff << greyPicture() << QImage::Format_Indexed8 << true;
    // The GIF row expects RGB32 even though the source is palette-based.
    QTest::newRow("GIF") << PictureKind::Gif << palettePicture() << QImage::Format_RGB32 << true;
    QTest::newRow("WebP lossless") << PictureKind::WebP << colour << QImage::Format_RGB32 << true;
    QImage lossy;
    // Only checks that Qt can decode a lossy WebP at quality 60 before that row depends on it. The
    // row itself passes colour, which the test encodes again.
    QVERIFY(lossy.loadFromData(
        [&] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "webp");
            writer.setQuality(60);
            writer.write(colour);
            return bytes;
        }(),
        "webp"));
    QTest::newRow("WebP lossy") << PictureKind::WebP << colour << QImage::Format_RGB32 << false;
}

void QtPictureReaderTest::readsPixelsAsQtDoes() {
    QFETCH(PictureKind, kind);
    QFETCH(QImage, source);
    QFETCH(QImage::Format, format);
    QFETCH(bool, lossless);
    // For the lossy row, pixels are compared only with Qt's own decoding of the same bytes,
    // because lossy encoding changes them.
    const QByteArray bytes = lossless ? fileOf(source, kind) : qtPictureFile(source, "webp");
    QVERIFY(!bytes.isEmpty());
    // Upper-case names, as cameras and scanners write them.
    const QString path = m_dir.filePath(QStringLiteral("PICTURE.") + kindName(kind).toUpper());
    writeFileBytes(path, bytes);

    const QImage read = readQtPicture(path, kind);

    QCOMPARE(read.format(), format);
    QCOMPARE(read.size(), source.size());
    QImage independent;
    QVERIFY(independent.loadFromData(bytes));
    // Qt decodes the same bytes independently, and the result must match exactly.
    QCOMPARE(largestChannelDifference(read, independent), 0);
    if (lossless)
        QCOMPARE(largestChannelDifference(read, source), 0);
    // Reading from bytes must give exactly what reading from the path gave.
    QCOMPARE(largestChannelDifference(decodeQtPicture(bytes, kind), read), 0);
}

void QtPictureReaderTest::translucentPixelsLieOverWhite_data() {
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<QImage>("source");

    QImage argb(3, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(200, 0, 0, 0));    // clear: white
    argb.setPixel(1, 0, qRgba(0, 0, 200, 102));  // 40 % blue
    argb.setPixel(2, 0, qRgba(10, 20, 30, 255)); // opaque
    QTest::newRow("PNG") << PictureKind::Png << argb;
    QTest::newRow("TIFF") << PictureKind::Tiff << argb;
    QTest::newRow("WebP") << PictureKind::WebP << argb;
    QImage palette(3, 1, QImage::Format_Indexed8);
    // The same three colours come through a palette, so alpha taken from the colour table is
    // tested too.
    palette.setColorTable({qRgba(200, 0, 0, 0), qRgba(0, 0, 200, 102), qRgba(10, 20, 30, 255)});
    for (int x = 0; x < 3; ++x)
        palette.setPixel(x, 0, uint(x));
    QTest::newRow("PNG palette") << PictureKind::Png << palette;
}

void QtPictureReaderTest::translucentPixelsLieOverWhite() {
    QFETCH(PictureKind, kind);
    QFETCH(QImage, source);

    const QImage read = decodeQtPicture(fileOf(source, kind), kind);

    // The reader flattens translucency over white, so the result carries no alpha channel.
    QVERIFY(!read.hasAlphaChannel());
    // A fully clear pixel turns white whatever colour it stores (here 200, 0, 0).
    QCOMPARE(read.pixel(0, 0), qRgb(255, 255, 255));
    // 0.4 * 200 + 0.6 * 255 = 233 for blue, 0.6 * 255 = 153 for the others.
    QCOMPARE(read.pixel(1, 0), qRgb(153, 153, 233));
    QCOMPARE(read.pixel(2, 0), qRgb(10, 20, 30));
}

void QtPictureReaderTest::gifFrameWithSpareDataIsRead() {
    // The frame needs far less than the data holds; the rest is never looked at.
    const QImage plot = blockPicture(64, 48);
    // Both the screen and the frame shrink to 2 x 2 while the data still encodes 64 x 48, so only
    // the top-left 2 x 2 is expected.
    const QByteArray bytes = gifWithSize(gifFile(plot), 2, 2, true);

    const QImage read = decodeQtPicture(bytes, PictureKind::Gif);

    QCOMPARE(read.size(), QSize(2, 2));
    QCOMPARE(largestChannelDifference(read, plot.copy(0, 0, 2, 2)), 0);
}

void QtPictureReaderTest::refusesCutShortFiles_data() {
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<QByteArray>("bytes");

    // 160 x 120 noise makes files large enough that the percentage cuts fall well inside the pixel
    // data.
    const QImage noise = noisePicture(160, 120);
    for (const PictureKind kind :
         {PictureKind::Png, PictureKind::Tiff, PictureKind::Gif, PictureKind::WebP}) {
        const QByteArray whole = fileOf(noise, kind);
        QVERIFY(!whole.isEmpty());
        const QString name = kindName(kind);
        QTest::addRow("%s empty", qPrintable(name)) << kind << QByteArray();
        // The first 16 bytes keep the signature but cut off the headers.
        QTest::addRow("%s first 16 bytes", qPrintable(name)) << kind << whole.left(16);
        for (const int percent : {10, 50, 90, 99})
            QTest::addRow("%s cut at %d %%", qPrintable(name), percent)
                << kind << whole.left(whole.size() * percent / 100);
    }
}

void QtPictureReaderTest::refusesCutShortFiles() {
    QFETCH(PictureKind, kind);
    QFETCH(QByteArray, bytes);
    // Every row writes to the same file name.
    const QString path = m_dir.filePath(QStringLiteral("cut-short"));
    writeFileBytes(path, bytes);
    const QString expected = kindName(kind) + QStringLiteral(" image is not valid");
    // The path and byte entry points must report the same message, "<kind> image is not valid".
    QCOMPARE(errorTextOf([&] { readQtPicture(path, kind); }), expected);
    QCOMPARE(errorTextOf([&] { decodeQtPicture(bytes, kind); }), expected);
}

void QtPictureReaderTest::refusesDamagedFiles_data() {
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<QByteArray>("bytes");

    const QImage noise = noisePicture(160, 120);
    const QByteArray png = fileOf(noise, PictureKind::Png);
    const QList<qsizetype> idat = pngChunks(png, "IDAT");
    // More than two IDAT chunks are needed so that idat[1] is a middle chunk and removing the last
    // one leaves data behind.
    QVERIFY(idat.size() > 2);
    QByteArray flipped = png;
    // Offset 100 from the chunk's start lies past its 8-byte length and type, in the data, so the
    // stored CRC no longer matches.
    flipped[idat[1] + 100] = char(flipped[idat[1] + 100] ^ 0x10);
    QTest::newRow("PNG pixel data with a flipped bit") << PictureKind::Png << flipped;
    const qsizetype lastLength = qFromBigEndian<quint32>(png.constData() + idat.last());
    QTest::newRow("PNG without its last data chunk")
        << PictureKind::Png << QByteArray(png).remove(idat.last(), 12 + lastLength);
    QTest::newRow("PNG without its header chunk")
        << PictureKind::Png << QByteArray(png).remove(8, 25);

    const QByteArray tiff = fileOf(noise, PictureKind::Tiff);
    QByteArray farDirectory = tiff;
    // The first-directory offset points 1000 bytes past the end of the file.
    qToLittleEndian<quint32>(quint32(tiff.size() + 1000), farDirectory.data() + 4);
    QTest::newRow("TIFF directory beyond the end") << PictureKind::Tiff << farDirectory;

    const QByteArray gif = fileOf(palettePicture(), PictureKind::Gif);
    QTest::newRow("GIF frame larger than its data")
        << PictureKind::Gif << gifWithSize(gif, 64, 96, true);
    QByteArray badCode = gif;
    // The first code after the first clear code must be a colour; 511 is none yet.
    badCode[13 + 3 * 256 + 10 + 2] = char(0xFE);
    badCode[13 + 3 * 256 + 10 + 3] = char(0xFF);
    QTest::newRow("GIF code not in the table") << PictureKind::Gif << badCode;
    // Qt's reader refuses screens this large; it would draw the frame into a 16 GB picture.
    QTest::newRow("GIF screen of 65535 x 65535")
        << PictureKind::Gif << gifWithSize(gif, 65535, 65535, false);
    QTest::newRow("GIF without a frame")
        << PictureKind::Gif << gif.left(13 + 3 * 256) + QByteArray(";");

    const QByteArray webp = fileOf(noise, PictureKind::WebP);
    QByteArray badRiff = webp;
    // Replaces the first byte of the "RIFF" signature.
    badRiff[0] = 'X';
    QTest::newRow("WebP without its RIFF signature") << PictureKind::WebP << badRiff;

    const QByteArray jpeg = encodeJpeg(blockPicture(32, 32));
    // In these rows the content is one format and the declared kind is another; the message names
    // the declared kind.
    QTest::newRow("JPEG named PNG") << PictureKind::Png << jpeg;
    QTest::newRow("PNG named TIFF") << PictureKind::Tiff << png;
    QTest::newRow("PNG named GIF") << PictureKind::Gif << png;
    QTest::newRow("GIF named WebP") << PictureKind::WebP << gif;
    QTest::newRow("BMP named PNG") << PictureKind::Png << bmp24File(blockPicture(8, 8), false);
}

void QtPictureReaderTest::refusesDamagedFiles() {
    QFETCH(PictureKind, kind);
    QFETCH(QByteArray, bytes);
    QCOMPARE(errorTextOf([&] { decodeQtPicture(bytes, kind); }),
             kindName(kind) + QStringLiteral(" image is not valid"));
}

void QtPictureReaderTest::refusesHeadersClaimingHugePictures_data() {
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<QByteArray>("bytes");

    const QImage small = blockPicture(8, 8);
    QTest::newRow("PNG of 100000 x 100000")
        << PictureKind::Png << pngWithSize(fileOf(small, PictureKind::Png), 100000, 100000);
    // 21000 x 20000 is 420 million pixels, smaller per side than the row above.
    QTest::newRow("PNG of 21000 x 20000")
        << PictureKind::Png << pngWithSize(fileOf(small, PictureKind::Png), 21000, 20000);
    // 65535 is the largest value a SHORT tag holds; the data is still only 8 x 8.
    QTest::newRow("TIFF of 65535 x 65535")
        << PictureKind::Tiff << tiffWithSize(fileOf(small, PictureKind::Tiff), 65535, 65535);
}

void QtPictureReaderTest::refusesHeadersClaimingHugePictures() {
    QFETCH(PictureKind, kind);
    QFETCH(QByteArray, bytes);
    // Huge claimed sizes get their own message, distinct from "not valid".
    QCOMPARE(errorTextOf([&] { decodeQtPicture(bytes, kind); }),
             kindName(kind) + QStringLiteral(" image is too large to open"));
}

void QtPictureReaderTest::opensPictureAboveQtsDefaultAllocationLimit() {
    // 9000 x 8000 32-bit pixels take 275 MB, above the 256 MB Qt allows by default.
    QImage picture(9000, 8000, QImage::Format_RGB32);
    picture.fill(qRgb(0, 90, 200));
    // A distinct bottom-right pixel shows that the whole picture was decoded, not just its first
    // part.
    picture.setPixel(8999, 7999, qRgb(255, 0, 0));

    const QImage read = decodeQtPicture(fileOf(picture, PictureKind::Png), PictureKind::Png);

    QCOMPARE(read.size(), picture.size());
    QCOMPARE(read.pixel(0, 0), qRgb(0, 90, 200));
    QCOMPARE(read.pixel(8999, 7999), qRgb(255, 0, 0));
}

void QtPictureReaderTest::missingFileCannotBeOpened() {
    const QString path = m_dir.filePath(QStringLiteral("missing.png"));
    // The message carries the full path that could not be opened.
    QCOMPARE(errorTextOf([&] { readQtPicture(path, PictureKind::Png); }),
             "Cannot open file " + path);
}

// Runs with a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(QtPictureReaderTest)
#include "tst_qtpicturereader.moc"
