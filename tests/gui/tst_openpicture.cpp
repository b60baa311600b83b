/*
 * Opens pictures through the main window's openFile and checks what the program shows and keeps
 * afterwards. Each test starts from a temporary directory with a 700×520 bitmap and a 640×480 JPEG
 * whose name has a space and a non-ASCII letter. Most refusal tests first open the bitmap and take
 * two calibrated points, then open a bad path. They check that the file name, status field 4,
 * picture and data table all stay as they were. The rest cover the question asked about the
 * current calibration or reference points, greyscale JPEGs, scrolling of large pictures and files
 * whose content differs from their extension.
 */
#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegEncoder.h"
#include "io/pictures/PictureNames.h"
#include "support/ProgramFixture.h"
#include "widgets/ErrorReport.h"
#include <QScrollBar>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

namespace {
// Draws one blue pixel per column on white along a sine curve: y = height/2 + int(height/3 ·
// sin(x/30)). For height 520 the offset stays within ±173, so y runs from 87 to 433 and never
// leaves the picture. The same size always gives the same image, so tests can rebuild it and
// compare pixels exactly.
QImage plotPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(Qt::white);
    for (int x = 0; x < width; ++x)
        picture.setPixelColor(x, height / 2 + int(height / 3.0 * std::sin(x / 30.0)), Qt::blue);
    return picture;
}
} // namespace

class OpenPictureTest : public QObject {
    Q_OBJECT
private slots:
    // Every test gets a fresh fixture and fresh picture files, so a test may overwrite or replace
    // files without affecting the others.
    void init() {
        program = std::make_unique<ProgramFixture>();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        bmpPath = dir->filePath(QStringLiteral("plot.bmp"));
        jpgPath = dir->filePath(QStringLiteral("scan ä.jpg"));
        writeBitmapPicture(plotPicture(700, 520), bmpPath);
        writeJpegPicture(plotPicture(640, 480), jpgPath);
    }
    void cleanup() { program.reset(); }

    void opensBitmapAndJpeg_data();
    void opensBitmapAndJpeg();
    void missingFileChangesNothing();
    void specialFileIsNotRegular_data();
    void specialFileIsNotRegular();
    void invalidTypesChangeNothing_data();
    void invalidTypesChangeNothing();
    void unreadablePictureKeepsEverything_data();
    void unreadablePictureKeepsEverything();
    void keepOrDiscardCalibration_data();
    void keepOrDiscardCalibration();
    void greyscaleJpegIsEightBit();
    void misnamedPictureOpensAsWhatItIs_data();
    void misnamedPictureOpensAsWhatItIs();
    void referencePixelsOfThePreviousPicture_data();
    void referencePixelsOfThePreviousPicture();
    void largePictureScrolls();

private:
    // Calibrates, then clicks twice; later checks read these as 5 in row 1 and 5.25 in row 2 of
    // the data table. The boxes these steps raise are taken here so that later checks see only the
    // boxes of the step under test.
    void takeTwoPoints() {
        program->calibrateAxes();
        program->clickPicture(300, 250);
        program->clickPicture(310, 260);
        program->takeBoxes();
    }
    std::unique_ptr<ProgramFixture> program;
    std::unique_ptr<QTemporaryDir> dir;
    QString bmpPath;
    QString jpgPath;
};

void OpenPictureTest::opensBitmapAndJpeg_data() {
    QTest::addColumn<bool>("jpeg");
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("24-bit bitmap") << false << int(QImage::Format_RGB888) << QSize(700, 520);
    // Both rows expect RGB888, so a colour JPEG must come out in the same format as a 24-bit
    // bitmap.
    QTest::newRow("colour JPEG, non-ASCII path with a space")
        << true << int(QImage::Format_RGB888) << QSize(640, 480);
}

void OpenPictureTest::opensBitmapAndJpeg() {
    QFETCH(bool, jpeg);
    QFETCH(int, format);
    QFETCH(QSize, size);
    const QString path = jpeg ? jpgPath : bmpPath;
    program->window().openFile(path);
    QVERIFY(program->takeBoxes().isEmpty());
    QCOMPARE(program->session().pictureFileName(), path);
    // Status field 4 shows the full path of the open picture; the refusal tests compare it again
    // to show it did not change.
    QCOMPARE(program->statusText(4), path);
    QCOMPARE(program->session().picture().format(), QImage::Format(format));
    QCOMPARE(program->session().picture().size(), size);
    QCOMPARE(program->pictureView()->size(), size);
    const QImage loaded = program->session().picture();

    // Digitize, then Clear Data Table brings back the picture exactly as loaded.
    takeTwoPoints();
    QCOMPARE(program->session().pointCount(), 2);
    // Taking points marks the displayed picture, so it must differ from the loaded one before
    // clearing can be shown to restore it exactly.
    QVERIFY(program->session().markedPicture() != loaded);
    program->action("edit_clear_points")->trigger();
    QCOMPARE(program->session().picture(), loaded);
}

void OpenPictureTest::missingFileChangesNothing() {
    program->window().openFile(bmpPath);
    takeTwoPoints();
    const QImage before = program->session().picture();
    program->window().openFile(dir->filePath(QStringLiteral("nothing-here.bmp")));
    // A directory path gets the same message as a missing file, so two identical boxes are
    // expected.
    program->window().openFile(dir->path());
    QCOMPARE(program->takeBoxes(),
             QStringList({"Error: File does not exist.", "Error: File does not exist."}));
    QCOMPARE(program->statusText(4), bmpPath);
    QCOMPARE(program->session().pointCount(), 2);
    // The second point's value in row 2, column 1 is one of the things that must survive the
    // failed opens.
    QCOMPARE(program->session().dataTable().cell(1, 2), QStringLiteral("5.25"));
    QCOMPARE(program->session().picture(), before);
}

void OpenPictureTest::specialFileIsNotRegular_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // "fifo", or the device a link points to
    QTest::newRow("FIFO named as a bitmap") << "pipe.bmp"
                                            << "fifo";
    QTest::newRow("FIFO named as a PDF") << "pipe.pdf"
                                         << "fifo";
    QTest::newRow("link to /dev/zero named as a JPEG") << "zero.jpg"
                                                       << "/dev/zero";
    QTest::newRow("link to /dev/zero named as a calibration") << "zero.cal"
                                                              << "/dev/zero";
}

// A FIFO or a device named as a picture exists, so it is not called missing; it is not read
// either (a FIFO would wait for a writer, /dev/zero never ends), and nothing changes.
void OpenPictureTest::specialFileIsNotRegular() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    const QString path = dir->filePath(name);
    // A FIFO is made with mkfifo; the device case is a symlink named like a picture or
    // calibration, pointing at the device path given in the row.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(kind, path));
    program->window().openFile(bmpPath);
    takeTwoPoints();
    const QImage before = program->session().picture();
    runGuarded([&] { program->window().openFile(path); });
    // The refusal message names the full path, not just the file name.
    QCOMPARE(program->takeBoxes(), QStringList({"Error: " + path + " is not a regular file."}));
    QCOMPARE(program->statusText(4), bmpPath);
    QCOMPARE(program->session().pointCount(), 2);
    QCOMPARE(program->session().picture(), before);
}

void OpenPictureTest::invalidTypesChangeNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // A name of no kind the program reads is refused; a calibration name (upper or mixed case too)
    // is read as a calibration file, and picture bytes are refused by its reader.
    QTest::newRow("text file") << "plot.txt"
                               << "Invalid File Type";
    QTest::newRow("upper-case calibration") << "plot.CAL"
                                            << "Kurvex";
}

void OpenPictureTest::invalidTypesChangeNothing() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    const QString path = dir->filePath(name);
    // The copy holds bitmap bytes, so only the name decides which reader is tried: an unknown
    // extension is refused by name, while .CAL is sent to the calibration reader, which rejects
    // the bytes.
    QFile::copy(bmpPath, path);
    program->window().openFile(bmpPath);
    takeTwoPoints();
    const QImage before = program->session().picture();
    runGuarded([&] { program->window().openFile(path); });
    QCOMPARE(program->boxes.size(), 1);
    QCOMPARE(program->boxes.front().caption, caption);
    // The invalid-type text lists the readable picture kinds joined with ", ", so it follows
    // whatever readablePictureKindNames returns.
    if (caption == QLatin1String("Invalid File Type"))
        QCOMPARE(program->boxes.front().text,
                 QStringLiteral("Must open a picture file (%1) or a calibration file.")
                     .arg(readablePictureKindNames().join(QStringLiteral(", "))));
    program->takeBoxes();
    // The points taken, the picture and its name all stay.
    QCOMPARE(program->session().pointCount(), 2);
    QCOMPARE(program->session().dataTable().cell(1, 1), QStringLiteral("5"));
    QCOMPARE(program->session().picture(), before);
    QCOMPARE(program->session().pictureFileName(), bmpPath);
    QCOMPARE(program->statusText(4), bmpPath);
}

// The real JPEG and bitmap bytes are read here so that the truncated rows come from genuine files:
// the first 5000 bytes of the bitmap and the first half of the JPEG.
void OpenPictureTest::unreadablePictureKeepsEverything_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QFile jpeg(jpgPath);
    QVERIFY(jpeg.open(QIODevice::ReadOnly));
    const QByteArray jpegBytes = jpeg.readAll();
    QFile bmp(bmpPath);
    QVERIFY(bmp.open(QIODevice::ReadOnly));
    const QByteArray bmpBytes = bmp.readAll();
    QTest::newRow("empty bitmap") << "empty.bmp" << QByteArray()
                                  << "Kurvex: Bitmap image is not valid.";
    QTest::newRow("truncated bitmap")
        << "cut.bmp" << bmpBytes.left(5000) << "Kurvex: Bitmap image is not valid.";
    // A JPEG named .bmp still reports a JPEG error, so the decoder is chosen by the bytes and not
    // by the extension.
    QTest::newRow("cut JPEG named .bmp")
        << "jpeg.bmp" << jpegBytes.left(jpegBytes.size() / 2) << "Kurvex: JPEG error #";
    QTest::newRow("text named .jpg")
        << "notes.jpg" << QByteArray("Notes, not a picture") << "Kurvex: JPEG error #";
    QTest::newRow("truncated JPEG")
        << "cut.jpg" << jpegBytes.left(jpegBytes.size() / 2) << "Kurvex: JPEG error #";
    QTest::newRow("empty JPEG") << "empty.jpg" << QByteArray() << "Kurvex: JPEG error #";
}

void OpenPictureTest::unreadablePictureKeepsEverything() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = dir->filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    program->window().openFile(bmpPath);
    takeTwoPoints();
    const QImage before = program->session().picture();
    // Through the error report, as the program shows it.
    runGuarded([&] { program->window().openFile(path); });
    const QStringList shown = program->takeBoxes();
    QCOMPARE(shown.size(), 1);
    // Only the start of the message is compared, because the JPEG messages go on with an error
    // number after "#".
    QVERIFY2(shown.front().startsWith(message), qPrintable(shown.front()));
    QCOMPARE(program->session().pictureFileName(), bmpPath);
    QCOMPARE(program->statusText(4), bmpPath);
    QCOMPARE(program->session().picture(), before);
    QCOMPARE(program->session().pointCount(), 2);
    QVERIFY(program->session().isCalibrated());
}

void OpenPictureTest::keepOrDiscardCalibration_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes keeps it") << true;
    QTest::newRow("no discards it") << false;
}

void OpenPictureTest::keepOrDiscardCalibration() {
    QFETCH(bool, answer);
    program->window().openFile(bmpPath);
    takeTwoPoints();
    // The queued answer is the reply given to the question box that the open raises.
    program->answers.enqueue(answer);
    program->window().openFile(jpgPath);
    QCOMPARE(program->takeBoxes(),
             QStringList({"Use Current Calibration?: Do you wish to use the current calibration "
                          "on the image you are about to open?"}));
    // Either way the taken points are gone and row 1 of the data table is empty, while its column
    // 0 still reads 1.
    QCOMPARE(program->session().pointCount(), 0);
    QCOMPARE(program->session().dataTable().cell(1, 1), QString());
    QCOMPARE(program->session().dataTable().cell(0, 1), QStringLiteral("1"));
    const bool kept = answer;
    QCOMPARE(program->session().isCalibrated(), kept);
    QCOMPARE(program->referenceTable().cell(3, 2).isEmpty(), !kept);
    QCOMPARE(program->referenceTable().cell(1, 0), QStringLiteral("Pixel X"));
    // Keeping the calibration keeps its three reference points and their θ; discarding empties
    // them and resets the labels to their bare prefixes.
    QCOMPARE(program->session().referencePointCount(), kept ? 3 : 0);
    QCOMPARE(program->labelText("thetaLabel"),
             kept ? QStringLiteral("θ = 0") : QStringLiteral("θ = "));
    if (!kept) {
        QCOMPARE(program->statusText(2), QStringLiteral("X Data: "));
        QCOMPARE(program->labelText("axisAngleLabel"), QStringLiteral("Axis Angle = "));
    }
    // The next point is point 1 either way once calibrated.
    if (!kept)
        program->calibrateAxes();
    // After recalibrating in the discard case, the click at (300, 250) reads X = 5 as in
    // takeTwoPoints, showing both paths give the same calibration.
    program->clickPicture(300, 250);
    QCOMPARE(program->session().dataTable().cell(1, 1), QStringLiteral("5"));
}

void OpenPictureTest::greyscaleJpegIsEightBit() {
    QImage grey(320, 200, QImage::Format_Grayscale8);
    // The ramp wraps at x = 256, so the source has up to 256 grey levels, more than the colour
    // count the later check allows. The loaded palette therefore cannot just copy every source
    // level.
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            grey.setPixel(x, y, qRgb(x % 256, x % 256, x % 256));
    const QString path = dir->filePath(QStringLiteral("grey.jpg"));
    QVERIFY(grey.save(path, "JPEG"));
    program->window().openFile(path);
    // A greyscale JPEG is loaded as an indexed picture, not as RGB888 as colour JPEGs are.
    QCOMPARE(program->session().picture().format(), QImage::Format_Indexed8);
    QVERIFY(program->session().picture().colorCount() <= 236);
}

void OpenPictureTest::largePictureScrolls() {
    const QString path = dir->filePath(QStringLiteral("large.bmp"));
    writeBitmapPicture(plotPicture(2000, 1500), path);
    // The window is smaller than the 2000×1500 picture in both directions, so both scroll bars
    // must get a positive maximum while the view keeps the full picture size.
    program->window().resize(900, 600);
    program->window().openFile(path);
    QCOMPARE(program->pictureView()->size(), QSize(2000, 1500));
    QVERIFY(program->find<QScrollArea>("pictureScrollArea")->verticalScrollBar()->maximum() > 0);
    QVERIFY(program->find<QScrollArea>("pictureScrollArea")->horizontalScrollBar()->maximum() > 0);
}

void OpenPictureTest::referencePixelsOfThePreviousPicture_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes keeps them") << true;
    QTest::newRow("no empties the table") << false;
}

// A plot type change answered with OK leaves the three picks without a calibration: a click into
// the full table says why nothing changes, and opening another picture asks about the picks.
void OpenPictureTest::referencePixelsOfThePreviousPicture() {
    QFETCH(bool, answer);
    program->window().openFile(bmpPath);
    program->calibrateAxes();
    // Switching plot type after calibrating drops the calibration and reopens the dialog, leaving
    // the three reference picks in the table.
    program->trigger("options_plot_type_linear");
    QCOMPARE(program->takeBoxes(),
             QStringList({"Infomation: You have switched plot types. You must now recalibrate "
                          "your plot."}));
    QVERIFY(!program->session().isCalibrated());
    QVERIFY(program->calibrationDialog()->isVisible());

    // With all three reference rows filled, the click adds nothing: the status line explains, row
    // 3 keeps its pixel X of 100 and no box is raised.
    program->clickPicture(250, 200);
    QCOMPARE(program->statusText(4),
             QStringLiteral("Three reference points are set: Reset or take one back with the "
                            "right click"));
    QCOMPARE(program->referenceTable().cell(PixelXColumn, 3), QStringLiteral("100"));
    QVERIFY(program->takeBoxes().isEmpty());

    program->answers.enqueue(answer);
    program->window().openFile(jpgPath);
    QCOMPARE(program->takeBoxes(),
             QStringList({"Keep Reference Points?: The calibration table holds reference points "
                          "picked on the previous picture. Do you wish to keep them for the image "
                          "you are about to open?"}));
    QCOMPARE(program->statusText(4), jpgPath);
    // Yes keeps all three picks, with row 1's pixel X of 100 and row 2's data X of 10; no empties
    // them.
    QCOMPARE(program->session().referencePointCount(), answer ? 3 : 0);
    QCOMPARE(program->referenceTable().cell(PixelXColumn, 1),
             answer ? QStringLiteral("100") : QString());
    QCOMPARE(program->referenceTable().cell(DataXColumn, 2),
             answer ? QStringLiteral("10") : QString());
    // With the table emptied, the next click is the first point of the new picture.
    program->clickPicture(250, 200);
    // When the picks were kept the table is still full, so row 1 stays 100; when emptied, the
    // click fills row 1 with its own X of 250.
    QCOMPARE(program->referenceTable().cell(PixelXColumn, 1),
             answer ? QStringLiteral("100") : QStringLiteral("250"));

    // Without pixels in the table, a new picture asks nothing.
    program->clickButton("resetButton");
    program->window().openFile(bmpPath);
    QVERIFY(program->takeBoxes().isEmpty());
}

void OpenPictureTest::misnamedPictureOpensAsWhatItIs_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("size");
    QTest::newRow("PNG named .jpg") << "graph.jpg"
                                    << "png" << QSize(700, 520);
    QTest::newRow("JPEG named .bmp") << "scan.bmp"
                                     << "jpg" << QSize(640, 480);
    QTest::newRow("bitmap named .PNG") << "plot.PNG"
                                       << "bmp" << QSize(700, 520);
    QTest::newRow("bitmap named mixed-case .Jpg") << "PLOT.Jpg"
                                                  << "bmp" << QSize(700, 520);
}

// A file whose bytes are a picture of another kind than its name says opens as what it is.
void OpenPictureTest::misnamedPictureOpensAsWhatItIs() {
    QFETCH(QString, name);
    QFETCH(QString, source);
    QFETCH(QSize, size);
    const QString path = dir->filePath(name);
    // The PNG is saved fresh from plotPicture; the other sources copy the bitmap or JPEG bytes
    // under a misleading or odd-case extension.
    if (source == QLatin1String("png"))
        QVERIFY(plotPicture(700, 520).save(path, "PNG"));
    else
        QVERIFY(QFile::copy(source == QLatin1String("jpg") ? jpgPath : bmpPath, path));
    program->window().openFile(path);
    QVERIFY(program->takeBoxes().isEmpty());
    QCOMPARE(program->session().pictureFileName(), path);
    QCOMPARE(program->statusText(4), path);
    QCOMPARE(program->session().picture().size(), size);
    // JPEG is lossy, so only the PNG and bitmap sources are compared pixel for pixel against a
    // rebuilt plotPicture, after converting to RGB888 so that format differences do not count.
    if (source != QLatin1String("jpg"))
        QCOMPARE(program->session().picture().convertToFormat(QImage::Format_RGB888),
                 plotPicture(700, 520));
}

QTEST_MAIN(OpenPictureTest)
#include "tst_openpicture.moc"
