/*
 * Tests saving the open picture: each test builds a picture in code, opens it through the main
 * window, places one marker click on it, saves it and then checks the written bytes. Small readers
 * pull the BMP bit count and the JPEG frame markers straight from the saved file, so the checks
 * rest on the content rather than the file name. init gives every test function a fresh program
 * and temporary folder. openMarked must run before any save that is expected to succeed.
 */
#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegEncoder.h"
#include "support/ProgramFixture.h"
#include "widgets/ErrorReport.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// Returns an empty array when the file cannot be opened, so a missing save makes bmpBitCount give
// -1 and the comparison fail.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The BMP header's bits per pixel, read from the file's bytes.
int bmpBitCount(const QByteArray& bytes) {
    // The count is the little-endian 16-bit value at offsets 28 and 29: the 14-byte file header,
    // then offset 14 of the info header. Bytes 0x18 0x00 give 24, and a file of 29 bytes or fewer
    // gives -1.
    return bytes.size() > 29 ? quint8(bytes[28]) | (quint8(bytes[29]) << 8) : -1;
}

// The JPEG markers of a file, and the components of its frame.
struct JpegFacts {
    // baseline is set by an SOF0 frame marker (0xC0), progressive by SOF2 (0xC2), and components
    // stays 0 when neither is found.
    bool baseline = false;
    bool progressive = false;
    int components = 0;
};

JpegFacts jpegFacts(const QByteArray& bytes) {
    JpegFacts facts;
    // Starts after the two-byte start-of-image marker and hops from segment to segment. Each
    // length is big-endian and counts its own two bytes, so an APP0 segment at 2 with length 16
    // moves i to 20.
    int i = 2;
    while (i + 4 <= bytes.size() && quint8(bytes[i]) == 0xFF) {
        const int marker = quint8(bytes[i + 1]);
        const int length = (quint8(bytes[i + 2]) << 8) | quint8(bytes[i + 3]);
        if (marker == 0xC0 || marker == 0xC2) {
            facts.baseline |= marker == 0xC0;
            facts.progressive |= marker == 0xC2;
            // After the marker, the frame header holds length (2 bytes), precision (1), height (2)
            // and width (2), so its component count sits at i + 9.
            facts.components = quint8(bytes[i + 9]);
        }
        // At start of scan, compressed data follows that this walk cannot step through, so the
        // search ends here.
        if (marker == 0xDA)
            break;
        i += 2 + length;
    }
    return facts;
}
} // namespace

class SaveImageTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Replacing dir also removes the previous test's folder together with its files.
        program = std::make_unique<ProgramFixture>();
        dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup() { program.reset(); }

    void refusedWithoutPicture();
    void bitDepthPerSource_data();
    void bitDepthPerSource();
    void namesAndTypes_data();
    void namesAndTypes();
    void savedJpegIsBaselineColourWithMarkers();

private:
    // Writes the picture in the format the name's extension gives, then opens it, calibrates and
    // clicks once at (300, 250) so the picture carries one marker. The message texts collected so
    // far are then discarded.
    void openMarked(const QImage& picture, const QString& name) {
        const QString path = dir->filePath(name);
        if (name.endsWith(QLatin1String(".bmp")))
            writeBitmapPicture(picture, path);
        else
            QVERIFY(picture.save(path, "JPEG", 95));
        program->window().openFile(path);
        program->calibrateAxes();
        program->clickPicture(300, 250);
        program->takeBoxes();
    }
    std::unique_ptr<ProgramFixture> program;
    std::unique_ptr<QTemporaryDir> dir;
};

void SaveImageTest::refusedWithoutPicture() {
    const QString path = dir->filePath(QStringLiteral("none.bmp"));
    // Type 1 is the bitmap type. With nothing opened, the save must report this error and create
    // no file.
    program->window().savePictureAs(path, 1);
    QCOMPARE(program->takeBoxes(), QStringList({"Error: No image is currently open to save."}));
    QVERIFY(!QFile::exists(path));
}

void SaveImageTest::bitDepthPerSource_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("bits");
    // The format is kept as an int column and cast back in the test, and the source name's
    // extension decides how openMarked writes the picture.
    QTest::newRow("colour JPEG") << "colour.jpg" << int(QImage::Format_RGB888) << 24;
    QTest::newRow("greyscale JPEG") << "grey.jpg" << int(QImage::Format_Grayscale8) << 8;
    QTest::newRow("8-bit bitmap") << "palette.bmp" << int(QImage::Format_Indexed8) << 8;
    QTest::newRow("24-bit bitmap") << "true.bmp" << int(QImage::Format_RGB888) << 24;
}

void SaveImageTest::bitDepthPerSource() {
    QFETCH(QString, source);
    QFETCH(int, format);
    QFETCH(int, bits);
    // The gradient of 100 reds and 100 greens keeps the picture from being one flat colour once it
    // is converted to the row's format.
    QImage picture(600, 500, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(150 + x % 100, 150 + y % 100, 220));
    openMarked(picture.convertToFormat(QImage::Format(format)), source);
    const QString saved = dir->filePath(QStringLiteral("saved.bmp"));
    program->window().savePictureAs(saved, 1);
    // A bitmap save follows the opened picture's depth: 8 bits for greyscale and palette sources,
    // 24 for colour.
    QCOMPARE(bmpBitCount(fileBytes(saved)), bits);
    const QImage back(saved);
    QCOMPARE(back.size(), QSize(600, 500));
    // The marker is in the saved pixels.
    QCOMPARE(back.pixelColor(300 - 5, 250), QColor(0, 0, 0));
}

void SaveImageTest::namesAndTypes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    // Type 1 is bitmap, 2 JPEG and 3 PNG. A name without an extension gets the type's extension. A
    // known image extension, in any case, is kept and decides the format. An unknown extension
    // such as .v2 keeps the name and the chosen type.
    QTest::newRow("bitmap without extension") << "pic" << 1 << "pic.bmp" << QByteArray("bmp");
    QTest::newRow("JPEG without extension") << "pic" << 2 << "pic.jpg" << QByteArray("jpeg");
    QTest::newRow("PNG without extension") << "pic" << 3 << "pic.png" << QByteArray("png");
    QTest::newRow("bitmap type, .png name") << "undo0.png" << 1 << "undo0.png" << QByteArray("png");
    QTest::newRow("bitmap type, .jpg name") << "pic.jpg" << 1 << "pic.jpg" << QByteArray("jpeg");
    QTest::newRow("JPEG type, .BMP name") << "PIC.BMP" << 2 << "PIC.BMP" << QByteArray("bmp");
    QTest::newRow("PNG type, .jpeg name") << "pic.jpeg" << 3 << "pic.jpeg" << QByteArray("jpeg");
    QTest::newRow("other extension keeps the chosen type")
        << "pic.v2" << 3 << "pic.v2" << QByteArray("png");
}

void SaveImageTest::namesAndTypes() {
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    QImage picture(600, 500, QImage::Format_RGB888);
    picture.fill(Qt::white);
    openMarked(picture, QStringLiteral("plot.bmp"));
    program->window().savePictureAs(dir->filePath(typed), type);
    QVERIFY(program->takeBoxes().isEmpty());
    QImageReader reader(dir->filePath(written));
    // The format is read from the bytes, not the name, so a .png name holding bitmap data would
    // fail.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.read().size(), QSize(600, 500));
    // Only the one file is written.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 2);
}

void SaveImageTest::savedJpegIsBaselineColourWithMarkers() {
    QImage grey(600, 500, QImage::Format_Grayscale8);
    grey.fill(200);
    openMarked(grey, QStringLiteral("grey.jpg"));
    // A greyscale JPEG opens as a palette picture in the session. The JPEG save must still write
    // it as a baseline frame with three colour components.
    QCOMPARE(program->session().picture().format(), QImage::Format_Indexed8);
    const QString saved = dir->filePath(QStringLiteral("saved.jpg"));
    program->window().savePictureAs(saved, 2);
    const JpegFacts facts = jpegFacts(fileBytes(saved));
    QVERIFY(facts.baseline);
    QVERIFY(!facts.progressive);
    QCOMPARE(facts.components, 3);
    const QImage back(saved);
    // The bound of 60 leaves room for JPEG loss around the dark marker pixel.
    QVERIFY(back.pixelColor(300 - 3, 250).lightness() < 60);
}

QTEST_MAIN(SaveImageTest)
#include "tst_saveimage.moc"
