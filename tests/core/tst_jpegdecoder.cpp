/*
 * Tests the JPEG decoder both on bytes in memory (decodeJpeg) and on files (readJpegPicture).
 * Colour must come back as 24-bit RGB and greyscale as an 8-bit palette of greys, close to the
 * source and to Qt's own reader. Damaged, unsupported or oversized data must fail with text that
 * gives libjpeg's message number and words. File cases write into dir_, and the junk-tail cases
 * count bytes read through bytesReadSoFar to show that a huge file is not read to its end.
 */
#include "PictureTestFiles.h"
#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegDecoder.h"
#include "io/pictures/JpegEncoder.h"
#include "io/pictures/PictureLimits.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <jerror.h>

class JpegDecoderTest : public QObject {
    Q_OBJECT

private slots:
    void colourPictureGives24BitPixels_data();
    void colourPictureGives24BitPixels();
    void greyscalePictureGivesAtMost236Greys();
    void refusesDamagedData_data();
    void refusesDamagedData();
    void decodesDespiteHarmlessOddities_data();
    void decodesDespiteHarmlessOddities();
    void refusesWhatItCannotShow_data();
    void refusesWhatItCannotShow();
    void tailOfJunkIsNotRead_data();
    void tailOfJunkIsNotRead();
    void missingFileCannotBeOpened();
    void bitmapNamedJpgIsRefused();
    void pathWithSpacesAndNonAsciiLetters();

private:
    // One temporary folder per test object; file names repeat across rows, so each write replaces
    // the previous file.
    QTemporaryDir dir_;
};

namespace {

// The error of a failed decode: libjpeg's message number and its own words.
QString jpegError(int messageNumber, const char* words) {
    return QStringLiteral("JPEG error #%1: %2").arg(messageNumber).arg(QLatin1String(words));
}

// The largest channel difference at the centres of the 16 x 16 blocks of blockPicture, where
// JPEG's colour subsampling and block edges do not blur the colours.
int largestDifferenceAtBlockCentres(const QImage& decoded, const QImage& source) {
    int largest = 0;
    for (int y = 8; y < source.height(); y += 16)
        for (int x = 8; x < source.width(); x += 16) {
            const QColor a = decoded.pixelColor(x, y);
            const QColor b = source.pixelColor(x, y);
            largest = std::max({largest, qAbs(a.red() - b.red()), qAbs(a.green() - b.green()),
                                qAbs(a.blue() - b.blue())});
        }
    return largest;
}

// Sets the width and height in the frame header of a JPEG file.
QByteArray withFrameSize(QByteArray bytes, int width, int height) {
    // After the frame marker's two bytes come a two-byte length and a precision byte, so height
    // sits at +5 and width at +7, each big-endian; the copy is changed and returned.
    const qsizetype frame = jpegMarkerOffset(bytes, 0xC0);
    qToBigEndian<quint16>(quint16(height), bytes.data() + frame + 5);
    qToBigEndian<quint16>(quint16(width), bytes.data() + frame + 7);
    return bytes;
}

} // namespace

void JpegDecoderTest::colourPictureGives24BitPixels_data() {
    QTest::addColumn<QByteArray>("bytes");

    const QImage source = blockPicture(96, 64);
    QTest::newRow("baseline") << encodeJpeg(source);
    QTest::newRow("progressive") << encodeTestJpeg(source, TestJpegKind::Progressive);
}

void JpegDecoderTest::colourPictureGives24BitPixels() {
    QFETCH(QByteArray, bytes);
    // Built again with the same size that the data function encodes, so the decode can be compared
    // with its source.
    const QImage source = blockPicture(96, 64);

    const QImage decoded = decodeJpeg(bytes);

    QCOMPARE(decoded.format(), QImage::Format_RGB888);
    QCOMPARE(decoded.size(), source.size());
    QVERIFY2(largestDifferenceAtBlockCentres(decoded, source) <= 6,
             qPrintable(QString::number(largestDifferenceAtBlockCentres(decoded, source))));
    // Qt's own JPEG reader, as an independent decoder, sees the same picture.
    const QImage independent = QImage::fromData(bytes, "JPEG");
    QVERIFY(!independent.isNull());
    QVERIFY(largestChannelDifference(decoded, independent) <= 4);
}

void JpegDecoderTest::greyscalePictureGivesAtMost236Greys() {
    const QImage source = greyRampPicture(128, 24);
    const QByteArray bytes = encodeTestJpeg(source, TestJpegKind::Greyscale);

    const QImage decoded = decodeJpeg(bytes);

    QCOMPARE(decoded.format(), QImage::Format_Indexed8);
    QCOMPARE(decoded.size(), source.size());
    // The palette must hold more than 200 entries, at most 236, and each entry must be a grey with
    // equal red, green and blue.
    QVERIFY(decoded.colorCount() > 200 && decoded.colorCount() <= 236);
    for (QRgb entry : decoded.colorTable())
        QVERIFY(qRed(entry) == qGreen(entry) && qGreen(entry) == qBlue(entry));
    QVERIFY(largestChannelDifference(decoded, source) <= 8);
}

void JpegDecoderTest::refusesDamagedData_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QByteArray good = encodeJpeg(blockPicture(96, 64));
    const qsizetype frame = jpegMarkerOffset(good, 0xC0);
    // The segment length counts its own two bytes but not the marker, so a length of 17 gives
    // frameEnd = frame + 19.
    const qsizetype frameEnd = frame + 2 + qFromBigEndian<quint16>(good.constData() + frame + 2);
    const qsizetype scan = jpegMarkerOffset(good, 0xDA);
    // The cut points below need the frame header to come after the start and before the scan
    // header.
    QVERIFY(frame > 0 && scan > frame);
    // Every way of cutting the file short must end in libjpeg's premature-end warning, raised as
    // an error.
    const QString cutShort = jpegError(JWRN_JPEG_EOF, "Premature end of JPEG file");

    QTest::newRow("0-byte file") << QByteArray() << cutShort;
    QTest::newRow("start-of-image marker only") << good.left(2) << cutShort;
    QTest::newRow("cut inside the headers") << good.left(frame / 2) << cutShort;
    QTest::newRow("cut right after the frame header") << good.left(frameEnd) << cutShort;
    QTest::newRow("cut inside the image data")
        << good.left(scan + (good.size() - scan) / 2) << cutShort;
    QTest::newRow("cut before the end marker") << good.left(good.size() - 2) << cutShort;
    QByteArray markerInData = good;
    // Plants an end-of-image marker 40 bytes past the scan marker, beyond any scan header, so the
    // decoder meets a marker where it expects image data.
    markerInData[scan + 40] = char(0xFF);
    markerInData[scan + 41] = char(0xD9);
    QTest::newRow("end marker inside the image data")
        << markerInData
        << jpegError(JWRN_HIT_MARKER, "Corrupt JPEG data: premature end of data segment");
    QTest::newRow("end marker before any image")
        << good.left(frame) + QByteArray("\xFF\xD9", 2)
        << jpegError(JERR_NO_IMAGE, "JPEG datastream contains no image");
    // The first two bytes named: "BM" and "no".
    QTest::newRow("bitmap data") << bmp24File(blockPicture(8, 8), false)
                                 << jpegError(JERR_NO_SOI,
                                              "Not a JPEG file: starts with 0x42 0x4d");
    QTest::newRow("text") << QByteArray("not a picture at all")
                          << jpegError(JERR_NO_SOI, "Not a JPEG file: starts with 0x6e 0x6f");
    QTest::newRow("frame of 0 columns")
        << withFrameSize(good, 0, 64)
        << jpegError(JERR_EMPTY_IMAGE, "Empty JPEG image (DNL not supported)");
}

void JpegDecoderTest::refusesDamagedData() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    // Each row must fail with the same text whether the bytes are decoded in memory or written to
    // damaged.jpg and read from disk.
    QCOMPARE(errorTextOf([&] { decodeJpeg(bytes); }), error);

    const QString path = dir_.filePath(QStringLiteral("damaged.jpg"));
    writeFileBytes(path, bytes);
    QCOMPARE(errorTextOf([&] { readJpegPicture(path); }), error);
}

void JpegDecoderTest::decodesDespiteHarmlessOddities_data() {
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray good = encodeJpeg(blockPicture(96, 64));
    const qsizetype end = good.size() - 2;
    QTest::newRow("stray bytes before the end marker")
        << good.left(end) + QByteArray(5, '\x11') + good.mid(end);
    QTest::newRow("data after the end marker") << good + QByteArray("trailing data");
}

void JpegDecoderTest::decodesDespiteHarmlessOddities() {
    QFETCH(QByteArray, bytes);
    const QImage clean = decodeJpeg(encodeJpeg(blockPicture(96, 64)));

    const QImage decoded = decodeJpeg(bytes);

    // Both odd files must decode to exactly the unaltered file's image, pixel for pixel.
    QCOMPARE(decoded, clean);
}

void JpegDecoderTest::refusesWhatItCannotShow_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    QTest::newRow("CMYK colours") << encodeTestJpeg(blockPicture(32, 32), TestJpegKind::Cmyk)
                                  << "Only colour and greyscale JPEG images can be opened";
    QTest::newRow("arithmetic coding")
        << encodeTestJpeg(blockPicture(32, 32), TestJpegKind::Arithmetic)
        << jpegError(JERR_ARITH_NOTIMPL, "Sorry, arithmetic coding is not implemented");
    QTest::newRow("127 progressive scans")
        << encodeTestJpeg(greyRampPicture(32, 32), TestJpegKind::ManyScans)
        << "JPEG image has too many scans";
    QTest::newRow("frame of 60000 x 60000 pixels")
        << withFrameSize(encodeJpeg(blockPicture(16, 16)), 60000, 60000)
        << "JPEG image is too large to open";
}

void JpegDecoderTest::refusesWhatItCannotShow() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QCOMPARE(errorTextOf([&] { decodeJpeg(bytes); }), error);
}

// A small JPEG followed by 20 GB of junk once froze the window for 74 s while the decoder read
// the tail. A picture file larger than any picture needs is refused before it is read; below that
// size, libjpeg stops at the end-of-image marker, and without one the decoder is fed no more than
// the picture's compressed data can take, so it never reads on to the end of the junk.
void JpegDecoderTest::tailOfJunkIsNotRead_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("error");

    const QByteArray good = encodeJpeg(blockPicture(96, 64));
    const QByteArray progressive = encodeTestJpeg(blockPicture(96, 64), TestJpegKind::Progressive);
    const QByteArray withoutEnd = good.left(good.size() - 2);
    QVERIFY(good.endsWith("\xFF\xD9") && progressive.endsWith("\xFF\xD9"));
    // 20 << 30 is 21 474 836 480 bytes, that is 20 GiB.
    const qint64 gigabytes20 = qint64(20) << 30;
    const QString tooLarge = QStringLiteral("The file %1 is too large to be a picture");

    QTest::newRow("small-jpeg-then-20-GB-of-zeros") << good << gigabytes20 << tooLarge;
    QTest::newRow("without-end-marker-then-20-GB-of-zeros")
        << withoutEnd << gigabytes20 << tooLarge;
    // An empty expected error means the read must succeed and give the clean picture.
    QTest::newRow("end marker, then zeros up to the size cap")
        << good << kMaxPictureFileBytes << QString();
    QTest::newRow("no end marker, then zeros up to the size cap")
        << withoutEnd << kMaxPictureFileBytes
        << jpegError(JWRN_JPEG_EOF, "Premature end of JPEG file");
    QTest::newRow("progressive without end marker, then zeros up to the size cap")
        << progressive.left(progressive.size() - 2) << kMaxPictureFileBytes
        << jpegError(JWRN_JPEG_EOF, "Premature end of JPEG file");
    QTest::newRow("no end marker, then 0xFF fill bytes")
        << withoutEnd + QByteArray(1 << 20, '\xFF') << kMaxPictureFileBytes
        << jpegError(JWRN_JPEG_EOF, "Premature end of JPEG file");
}

void JpegDecoderTest::tailOfJunkIsNotRead() {
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    QFETCH(QString, error);
    const QString path = dir_.filePath(QStringLiteral("junk-tail.jpg"));
    // Writes head and extends the file to size bytes; the row fails if that cannot be done.
    QVERIFY(writeSparseFile(path, head, size));
    // Removes the file on every return, including the early return of a failed comparison, so no
    // multi-gigabyte file stays in dir_.
    const auto removeFile = qScopeGuard([&] { QFile::remove(path); });

    const qint64 readBefore = bytesReadSoFar();
    QString text;
    QImage decoded;
    try {
        decoded = readJpegPicture(path);
    } catch (const UserError& failure) {
        text = failure.text();
    }
    // Only UserError is caught; on success text stays empty and matches an empty expected error.
    const qint64 read = bytesReadSoFar() - readBefore;

    QCOMPARE(text, error.contains(QLatin1String("%1")) ? error.arg(path) : error);
    if (error.isEmpty())
        QCOMPARE(decoded, decodeJpeg(encodeJpeg(blockPicture(96, 64))));
    // At most what the picture's compressed data can take (for this progressive picture of 100
    // scans at most, 84 MB; for the others 17 MB), not the tail of 1.5 GiB.
    QVERIFY2(readBefore >= 0, "no /proc/self/io to count the bytes read");
    // 100 << 20 is 104 857 600 bytes.
    QVERIFY2(read < (qint64(100) << 20), qPrintable(QString::number(read)));
}

void JpegDecoderTest::missingFileCannotBeOpened() {
    const QString path = dir_.filePath(QStringLiteral("missing.jpg"));
    QCOMPARE(errorTextOf([&] { readJpegPicture(path); }), "Cannot open file " + path);
}

void JpegDecoderTest::bitmapNamedJpgIsRefused() {
    const QString path = dir_.filePath(QStringLiteral("picture.jpg"));
    // Bitmap data under a .jpg name must be judged by its content and refused as not being a JPEG.
    writeBitmapPicture(blockPicture(16, 16), path);
    QCOMPARE(errorTextOf([&] { readJpegPicture(path); }),
             jpegError(JERR_NO_SOI, "Not a JPEG file: starts with 0x42 0x4d"));
}

void JpegDecoderTest::pathWithSpacesAndNonAsciiLetters() {
    const QString folder = dir_.filePath(QStringLiteral("Messwerte März ß"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Kurve Nr 2 ê.jpg");
    writeJpegPicture(blockPicture(48, 32), path);

    const QImage decoded = readJpegPicture(path);

    QCOMPARE(decoded.size(), QSize(48, 32));
    QVERIFY(largestDifferenceAtBlockCentres(decoded, blockPicture(48, 32)) <= 6);
}

QTEST_GUILESS_MAIN(JpegDecoderTest)
#include "tst_jpegdecoder.moc"
