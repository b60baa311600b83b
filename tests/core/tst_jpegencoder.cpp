/*
 * Tests that writeJpegPicture saves baseline JPEG files. The segments before the first scan are
 * parsed by hand to check the frame header, three colour components for every input format, and
 * the quality-90 luminance table. Written files must read back through both Qt's reader and
 * readJpegPicture. A refused write must leave an existing file unchanged byte for byte, with no
 * extra file beside it.
 */
#include "PictureTestFiles.h"
#include "io/pictures/JpegDecoder.h"
#include "io/pictures/JpegEncoder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <jerror.h>

class JpegEncoderTest : public QObject {
    Q_OBJECT

private slots:
    void writesBaselineColourAtQuality90_data();
    void writesBaselineColourAtQuality90();
    void savedPictureReadsBack();
    void pathWithSpacesAndNonAsciiLetters();
    void refusedPictureKeepsOldFile_data();
    void refusedPictureKeepsOldFile();
    void saveIntoMissingFolderFails();

private:
    // One temporary folder per test object; names repeat, so each write replaces the previous
    // file.
    QTemporaryDir dir_;
};

namespace {

// The segments of a JPEG file up to its first scan, read without libjpeg: marker code and the
// bytes after the length field.
QList<QPair<int, QByteArray>> segmentsBeforeScan(const QByteArray& bytes) {
    // Starts at byte 2 and walks marker by marker. Each body is the length minus the two length
    // bytes, so FF DB 00 43 gives code 0xDB with a 65-byte body. The walk stops after the scan
    // marker, which is kept, at a byte that is not 0xFF, or when fewer than 4 bytes remain.
    QList<QPair<int, QByteArray>> segments;
    qsizetype pos = 2; // after the start-of-image marker
    while (pos + 4 <= bytes.size() && uchar(bytes[pos]) == 0xFF) {
        const int code = uchar(bytes[pos + 1]);
        const int length = qFromBigEndian<quint16>(bytes.constData() + pos + 2);
        segments.append({code, bytes.mid(pos + 4, length - 2)});
        if (code == 0xDA)
            break;
        pos += 2 + length;
    }
    return segments;
}

// The luminance table of the JPEG standard scaled for quality 90 (scale factor 20%), in the
// zigzag order a DQT segment stores it.
QByteArray luminanceTableForQuality90() {
    // clang-format off
    static const int standard[64] = {
        16, 11, 10, 16,  24,  40,  51,  61,
        12, 12, 14, 19,  26,  58,  60,  55,
        14, 13, 16, 24,  40,  57,  69,  56,
        14, 17, 22, 29,  51,  87,  80,  62,
        18, 22, 37, 56,  68, 109, 103,  77,
        24, 35, 55, 64,  81, 104, 113,  92,
        49, 64, 78, 87, 103, 121, 120, 101,
        72, 92, 95, 98, 112, 100, 103,  99};
    // The natural position of each coefficient in zigzag order.
    static const int zigzag[64] = {
         0,  1,  8, 16,  9,  2,  3, 10, 17, 24, 32, 25, 18, 11,  4,  5,
        12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13,  6,  7, 14, 21, 28,
        35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
        58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
    // clang-format on
    QByteArray table;
    for (int k = 0; k < 64; ++k)
        table.append(char(qBound(1, (standard[zigzag[k]] * 20 + 50) / 100, 255)));
    return table;
}

QImage greyPalettePicture() {
    // Converting the ramp to Indexed8 gives the palette-picture input case.
    const QImage grey = greyRampPicture(64, 32).convertToFormat(QImage::Format_Indexed8);
    return grey;
}

} // namespace

void JpegEncoderTest::writesBaselineColourAtQuality90_data() {
    QTest::addColumn<QImage>("picture");

    QTest::newRow("24-bit colour") << blockPicture(64, 48);
    QTest::newRow("32-bit colour") << blockPicture(64, 48).convertToFormat(QImage::Format_RGB32);
    QTest::newRow("8-bit greyscale palette") << greyPalettePicture();
    QTest::newRow("1-bit black and white")
        << blockPicture(64, 48).convertToFormat(QImage::Format_Mono);
}

void JpegEncoderTest::writesBaselineColourAtQuality90() {
    QFETCH(QImage, picture);
    const QString path = dir_.filePath(QStringLiteral("written.jpg"));

    writeJpegPicture(picture, path);

    const QByteArray bytes = fileBytes(path);
    QVERIFY(bytes.startsWith("\xFF\xD8"));
    QVERIFY(bytes.endsWith("\xFF\xD9"));
    QByteArray frame;
    QByteArray luminanceTable;
    for (const auto& [code, body] : segmentsBeforeScan(bytes)) {
        // Any progressive frame marker before the scan fails the row at once.
        QVERIFY2(code != 0xC2, "progressive frame");
        if (code == 0xC0)
            frame = body;
        // The first body byte holds precision in its high nibble and the table number in its low
        // one; 0 means 8-bit table 0, whose 64 entries follow.
        if (code == 0xDB && body.at(0) == 0) // 8-bit table number 0
            luminanceTable = body.mid(1, 64);
    }
    QVERIFY2(!frame.isEmpty(), "no baseline frame header");
    // Frame body layout: precision at 0, height at 1 and 2, width at 3 and 4, component count at
    // 5.
    QCOMPARE(int(uchar(frame.at(0))), 8);
    QCOMPARE(int(qFromBigEndian<quint16>(frame.constData() + 1)), picture.height());
    QCOMPARE(int(qFromBigEndian<quint16>(frame.constData() + 3)), picture.width());
    QCOMPARE(int(frame.at(5)), 3); // colour components, also for grey pictures
    // The same table is expected for all four input formats.
    QCOMPARE(luminanceTable, luminanceTableForQuality90());
}

void JpegEncoderTest::savedPictureReadsBack() {
    const QString path = dir_.filePath(QStringLiteral("round trip.jpg"));
    const QImage picture = blockPicture(80, 48);

    writeJpegPicture(picture, path);

    const QImage independent(path, "JPEG");
    QCOMPARE(independent.size(), picture.size());
    const QImage decoded = readJpegPicture(path);
    QCOMPARE(decoded.format(), QImage::Format_RGB888);
    // Checks 3 rows by 5 columns, that is 15 block centres, through Qt's reader, allowing 6 levels
    // per channel.
    for (int y = 8; y < 48; y += 16)
        for (int x = 8; x < 80; x += 16) {
            const QColor a = independent.pixelColor(x, y);
            const QColor b = picture.pixelColor(x, y);
            QVERIFY(qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6 &&
                    qAbs(a.blue() - b.blue()) <= 6);
        }
}

void JpegEncoderTest::pathWithSpacesAndNonAsciiLetters() {
    const QString folder = dir_.filePath(QStringLiteral("Ergebnisse für Ärzte"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Bild mit Marken é.jpg");

    writeJpegPicture(blockPicture(32, 32), path);

    QCOMPARE(QImage(path, "JPEG").size(), QSize(32, 32));
}

void JpegEncoderTest::refusedPictureKeepsOldFile_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty picture")
        << QImage()
        << QStringLiteral("JPEG error #%1: Empty JPEG image (DNL not supported)")
               .arg(JERR_EMPTY_IMAGE);
    QTest::newRow("wider than 65500 pixels")
        << QImage(70000, 1, QImage::Format_Mono)
        << QStringLiteral("JPEG error #%1: Maximum supported image dimension is 65500 pixels")
               .arg(JERR_IMAGE_TOO_BIG);
}

void JpegEncoderTest::refusedPictureKeepsOldFile() {
    QFETCH(QImage, picture);
    QFETCH(QString, error);
    const QString path = dir_.filePath(QStringLiteral("old.jpg"));
    // A valid file is written first so the failed write has something it could spoil.
    writeJpegPicture(blockPicture(16, 16), path);
    const QByteArray before = fileBytes(path);

    QCOMPARE(errorTextOf([&] { writeJpegPicture(picture, path); }), error);

    QCOMPARE(fileBytes(path), before);
    // The only file whose name starts with old.jpg must be old.jpg itself.
    QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("old.jpg*")}, QDir::Files),
             QStringList{QStringLiteral("old.jpg")});
}

void JpegEncoderTest::saveIntoMissingFolderFails() {
    // The folder gone is never created; the error must give the path and the system's reason.
    const QString path = dir_.filePath(QStringLiteral("gone/picture.jpg"));
    QCOMPARE(errorTextOf([&] { writeJpegPicture(blockPicture(8, 8), path); }),
             "Cannot create file " + path + ": No such file or directory");
}

QTEST_GUILESS_MAIN(JpegEncoderTest)
#include "tst_jpegencoder.moc"
