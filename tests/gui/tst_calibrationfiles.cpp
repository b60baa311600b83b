/*
 * Tests saving calibration files and opening them through the main window. Each test gets a fresh
 * fixture and a temporary folder holding a white 600 by 500 bitmap, graph.bmp. calibratePicture
 * opens that picture and calibrates it; the checks on its cells show pixel (100,400) as (0,0),
 * (500,400) as (10,0) and (100,100) as (0,5). writeCalibration builds a file directly with
 * saveCalibrationFile to feed the open path with chosen rows and a chosen picture name. Replacing
 * program stands for quitting and starting again, and the overwrite question is answered through
 * the fixture's answers queue.
 */
#include "io/calfile/CalibrationFile.h"
#include "io/pictures/BitmapFile.h"
#include "io/pictures/PictureNames.h"
#include "support/ProgramFixture.h"
#include "widgets/ErrorReport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class CalibrationFilesTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Every test starts from a new program and an empty folder of its own, which is removed
        // when dir is destroyed.
        program = std::make_unique<ProgramFixture>();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        picturePath = dir->filePath(QStringLiteral("graph.bmp"));
        QImage picture(600, 500, QImage::Format_RGB888);
        // Filling the picture makes the bitmap on disk fully defined, so openFile reads the same
        // image each time.
        picture.fill(Qt::white);
        writeBitmapPicture(picture, picturePath);
    }
    void cleanup() { program.reset(); }

    void saveQuitStartOpenGoOn();
    void savedNames_data();
    void savedNames();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void missingPictureShowsPlaceholder();
    void savedUnderLogLogOpenedUnderLinear();
    void relativePicturePathBesideTheFile();
    void movedFolderFindsItsPicture_data();
    void movedFolderFindsItsPicture();
    void refusedFileCalibrationDropsTheOldOne();
    void badFileChangesNothing();
    void commaDecimalReadInPointLocale();
    void damagedPictureChangesNothing();
    void droppedCalibrationClearsAngleLabels();
    void logXIsRefusedByCalibrationFiles();

private:
    // Writes a calibration file naming `picture`, with the reference rows given (none: an
    // empty table), and returns its path.
    QString writeCalibration(const QString& name, const QString& picture,
                             const QList<QStringList>& rows = {}) {
        // The program's reference table is copied first to keep its header row and column.
        // clearNormalCells empties the rest, so rows not given stay blank. With no rows at all,
        // opening the file is refused as incomplete.
        TextTable table(5, 4);
        table.assign(program->referenceTable());
        table.clearNormalCells();
        for (int r = 1; r <= rows.size(); ++r)
            for (int c = 1; c <= 4; ++c)
                table.setCell(c, r, rows[r - 1][c - 1]);
        // The file's corner cell carries the picture's name. A relative name is looked up beside
        // the file.
        table.setCell(0, 0, picture);
        const QString path = dir->filePath(name);
        saveCalibrationFile(table, path, 1);
        return path;
    }
    void calibratePicture() {
        program->window().openFile(picturePath);
        program->calibrateAxes();
        // Any boxes raised while opening and calibrating are dropped, so each test reads only its
        // own messages.
        program->takeBoxes();
    }
    std::unique_ptr<ProgramFixture> program;
    std::unique_ptr<QTemporaryDir> dir;
    QString picturePath;
};

void CalibrationFilesTest::saveQuitStartOpenGoOn() {
    calibratePicture();
    const QString calPath = dir->filePath(QStringLiteral("graph.cal"));
    // The name is given without an extension, and ".cal" is added to it.
    program->window().saveCalibrationAs(dir->filePath(QStringLiteral("graph")));
    QVERIFY(QFile::exists(calPath));
    QCOMPARE(program->session().calibrationFileName(), calPath);
    // The picture path goes into the written file only. The live table's corner stays empty.
    QCOMPARE(program->referenceTable().cell(0, 0), QString());

    // The file's corner cell holds the picture path; read it back independently.
    TextTable stored(5, 4);
    loadCalibrationFile(calPath, stored);
    QCOMPARE(stored.cell(0, 0), picturePath);
    // Column 3 of row 2 is Data X of the second pick, the 10 that calibratePicture gave it.
    QCOMPARE(stored.cell(3, 2), QStringLiteral("10"));

    // Quit and start again.
    program.reset();
    program = std::make_unique<ProgramFixture>();
    QVERIFY(!program->session().isCalibrated());
    program->window().openFile(calPath);
    // Opening a calibration file with its picture present asks nothing and shows nothing.
    QVERIFY2(program->takeBoxes().isEmpty(), "no question, no message");
    QVERIFY(program->session().isCalibrated());
    QCOMPARE(program->session().pictureFileName(), picturePath);
    QCOMPARE(program->statusText(4), picturePath);
    QCOMPARE(program->session().referencePointCount(), 3);
    QCOMPARE(program->referenceTable().cell(0, 0), QString());
    QCOMPARE(program->labelText("thetaLabel"), QStringLiteral("θ = 0"));
    program->clickPicture(300, 250);
    // The worked numbers are x: (300 - 100) / 400 * 10 = 5, and y: (400 - 250) / 300 * 5 = 2.5.
    // The file alone brings back the calibration.
    QCOMPARE(program->session().dataTable().cell(1, 1), QStringLiteral("5"));
    QCOMPARE(program->session().dataTable().cell(2, 1), QStringLiteral("2.5"));
}

void CalibrationFilesTest::savedNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("extension added") << "graph"
                                     << "graph.cal";
    // ".cal" is added unless the name already contains it. "graph.calib" contains it and is kept
    // as typed.
    QTest::newRow("contains .cal") << "graph.calib"
                                   << "graph.calib";
    // The check is case-sensitive, so ".CAL" does not count and ".cal" is added after it.
    QTest::newRow("upper case is not .cal") << "GRAPH.CAL"
                                            << "GRAPH.CAL.cal";
}

void CalibrationFilesTest::savedNames() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    calibratePicture();
    program->window().saveCalibrationAs(dir->filePath(typed));
    QVERIFY(QFile::exists(dir->filePath(written)));
}

void CalibrationFilesTest::overwriteQuestion_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes replaces") << true;
    QTest::newRow("no keeps the file") << false;
}

void CalibrationFilesTest::overwriteQuestion() {
    QFETCH(bool, answer);
    const QString path = dir->filePath(QStringLiteral("old.cal"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    calibratePicture();
    // This is the reply the fixture gives to the overwrite question when it is asked.
    program->answers.enqueue(answer);
    program->window().saveCalibrationAs(path);
    QCOMPARE(program->takeBoxes(),
             QStringList({"Error: File already exists. Overwrite Existing File ?"}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A "no" leaves the old bytes in place. A "yes" writes a new calibration file over them.
    QCOMPARE(bytes == "old contents", !answer);
    QCOMPARE(bytes.startsWith("TPF0"), answer);
    // Either answer leaves the live table's corner empty.
    QCOMPARE(program->referenceTable().cell(0, 0), QString());
}

void CalibrationFilesTest::missingPictureShowsPlaceholder() {
    calibratePicture();
    const QString calPath = dir->filePath(QStringLiteral("graph.cal"));
    program->window().saveCalibrationAs(calPath);
    QFile::remove(picturePath);
    // This data point, taken before the open, is cleared along with the calibration below.
    program->clickPicture(300, 250);
    program->window().openFile(calPath);
    QCOMPARE(program->takeBoxes(), QStringList({"Missing Image File: The Image File " +
                                                picturePath + " does not exist!"}));
    // A missing picture is swapped for the placeholder image under the untitled name. The file's
    // calibration and reference rows are not applied, and the old ones are dropped.
    QCOMPARE(program->session().pictureFileName(), QStringLiteral("Untitled.bmp"));
    QCOMPARE(program->statusText(4), QStringLiteral("Untitled.bmp"));
    QCOMPARE(program->session().picture(), missingPicturePlaceholder());
    QVERIFY(!program->session().isCalibrated());
    QCOMPARE(program->referenceTable().cell(3, 2), QString());
    QCOMPARE(program->session().pointCount(), 0);
    QCOMPARE(program->session().dataTable().cell(1, 1), QString());
    // Clearing the table keeps the placeholder rather than an earlier picture.
    program->action("edit_clear_points")->trigger();
    QCOMPARE(program->session().picture(), missingPicturePlaceholder());

    // A file of a kind no reader takes names the kinds that are read.
    const QString notes = dir->filePath(QStringLiteral("notes.txt"));
    // notes.txt is a copy of a calibration file, so it exists but is not a picture that any reader
    // takes.
    QVERIFY(QFile::copy(calPath, notes));
    const QString notesCal = writeCalibration(
        QStringLiteral("notes.cal"), notes,
        {{"100", "400", "0", "0"}, {"500", "400", "10", "0"}, {"100", "100", "0", "5"}});
    program->window().openFile(notesCal);
    QCOMPARE(program->takeBoxes(),
             QStringList({QStringLiteral("Missing Image File: The Image File %1 is not a picture "
                                         "file that can be opened (%2)!")
                              .arg(notes, readablePictureKindNames().join(QStringLiteral(", ")))}));
}

void CalibrationFilesTest::savedUnderLogLogOpenedUnderLinear() {
    program->window().openFile(picturePath);
    program->action("options_plot_type_loglog")->trigger();
    // These are the data values of the three picks for a log-log plot, from 1 to 1000 on each
    // axis.
    program->calibrateAxes({"1", "1", "1000", "1", "1", "1000"});
    QVERIFY(program->session().isCalibrated());
    const QString calPath = dir->filePath(QStringLiteral("loglog.cal"));
    program->window().saveCalibrationAs(calPath);
    program.reset();
    // The new start has its default plot type, not the log-log type the file was saved under.
    program = std::make_unique<ProgramFixture>();
    program->window().openFile(calPath);
    QVERIFY(program->session().isCalibrated());
    program->movePicture(300, 250);
    // 500.5 is 1 + 999 / 2, the linear midpoint between 1 and 1000, at the x halfway between the X
    // picks. The file's points are read under the plot type in force at the new start.
    QCOMPARE(program->statusText(2), QStringLiteral("X data: 500.5"));
}

void CalibrationFilesTest::relativePicturePathBesideTheFile() {
    // A bare file name with no folder is resolved against the calibration file's folder, where
    // graph.bmp lies.
    const QString calPath = writeCalibration(
        QStringLiteral("moved.cal"), QStringLiteral("graph.bmp"),
        {{"100", "400", "0", "0"}, {"500", "400", "10", "0"}, {"100", "100", "0", "5"}});
    program->window().openFile(calPath);
    QVERIFY(program->takeBoxes().isEmpty());
    QCOMPARE(program->session().pictureFileName(), picturePath);
    QVERIFY(program->session().isCalibrated());
}

void CalibrationFilesTest::movedFolderFindsItsPicture_data() {
    QTest::addColumn<QString>("recordedPath");
    // An empty value leaves the absolute path of the "before" folder in the file. The other row
    // writes a path from another system.
    QTest::newRow("absolute path of the folder before the move") << QString();
    QTest::newRow("path written on another system") << QStringLiteral("C:\\plots\\lin.bmp");
}

// A folder holding lin.cal and lin.bmp is moved: the recorded path names no file any more, and
// the picture is found beside the calibration file by its name; the file itself is unchanged.
void CalibrationFilesTest::movedFolderFindsItsPicture() {
    QFETCH(QString, recordedPath);
    QDir root(dir->path());
    QVERIFY(root.mkdir(QStringLiteral("before")));
    const QString picture = root.filePath(QStringLiteral("before/lin.bmp"));
    QVERIFY(QFile::copy(picturePath, picture));
    program->window().openFile(picture);
    program->calibrateAxes();
    if (!recordedPath.isEmpty())
        program->session().setPictureFileName(recordedPath);
    program->window().saveCalibrationAs(root.filePath(QStringLiteral("before/lin.cal")));
    // After the rename, neither recorded path names an existing file.
    QVERIFY(root.rename(QStringLiteral("before"), QStringLiteral("after")));
    const QString calPath = root.filePath(QStringLiteral("after/lin.cal"));
    QFile file(calPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file's bytes are kept, to show later that opening it writes nothing back.
    const QByteArray bytes = file.readAll();
    file.close();

    program = std::make_unique<ProgramFixture>();
    program->window().openFile(calPath);
    QVERIFY(program->takeBoxes().isEmpty());
    // The picture is found by its file name in the calibration file's own folder.
    QCOMPARE(program->session().pictureFileName(), root.filePath(QStringLiteral("after/lin.bmp")));
    QCOMPARE(program->session().picture().size(), QSize(600, 500));
    QVERIFY(program->session().isCalibrated());
    QCOMPARE(program->referenceTable().cell(PixelXColumn, 2), QStringLiteral("500"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

void CalibrationFilesTest::refusedFileCalibrationDropsTheOldOne() {
    calibratePicture();
    // With no reference rows, the file cannot calibrate.
    const QString calPath = writeCalibration(QStringLiteral("empty.cal"), picturePath);
    program->window().openFile(calPath);
    QCOMPARE(program->takeBoxes(), QStringList({"Oops !: Calibration grid is incomplete"}));
    // The refusal drops the calibration that was in force but keeps the picture already open.
    QVERIFY(!program->session().isCalibrated());
    QCOMPARE(program->session().pictureFileName(), picturePath);
    // With no calibration, a click on the picture asks for one and records no point.
    program->clickPicture(300, 250);
    QCOMPARE(program->takeBoxes(),
             QStringList({"Image Not Calibrated: This image must 1st be calibrated!"}));
}

void CalibrationFilesTest::badFileChangesNothing() {
    calibratePicture();
    program->clickPicture(300, 250);
    const QString badPath = dir->filePath(QStringLiteral("bad.cal"));
    QFile bad(badPath);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // These 26 bytes make a file that the reader stops on with a stream read error.
    bad.write("TPF0\x0bTGridPropIO\x00\x08ColCount\x02", 26);
    bad.close();
    // The open runs inside runGuarded, and the error from it comes back as the single box read
    // below.
    runGuarded([&] { program->window().openFile(badPath); });
    QCOMPARE(program->takeBoxes(), QStringList({"Kurvex: Stream read error."}));
    // A failed read records no calibration file name. The table, the calibration, the picture and
    // the point taken before all stay.
    QCOMPARE(program->session().calibrationFileName(), QString());
    QCOMPARE(program->referenceTable().cell(3, 2), QStringLiteral("10"));
    QVERIFY(program->session().isCalibrated());
    QCOMPARE(program->session().pictureFileName(), picturePath);
    QCOMPARE(program->session().pointCount(), 1);
    QCOMPARE(program->session().dataTable().cell(1, 1), QStringLiteral("5"));
}

void CalibrationFilesTest::commaDecimalReadInPointLocale() {
    // Values typed where the decimal separator is a comma do not convert where it is a point:
    // the error is shown, and the reference table, the picture and its name stay.
    const QString calPath = writeCalibration(
        QStringLiteral("comma.cal"), picturePath,
        {{"100", "400", "0", "0"}, {"500", "400", "10,5", "0"}, {"100", "100", "0", "5"}});
    runGuarded([&] { program->window().openFile(calPath); });
    QCOMPARE(program->takeBoxes(),
             QStringList({"Kurvex: '10,5' is not a valid floating point value."}));
    QVERIFY(!program->session().isCalibrated());
    QCOMPARE(program->referenceTable().cell(3, 2), QString());
    QCOMPARE(program->referenceTable().cell(0, 0), QString());
    // No picture was opened in this test, so the name is still the untitled one the fixture starts
    // with.
    QCOMPARE(program->session().pictureFileName(), QStringLiteral("Untitled"));
}

void CalibrationFilesTest::damagedPictureChangesNothing() {
    // A calibration file whose picture exists but cannot be read: the table, the calibration,
    // the picture and the points taken under the old calibration all stay.
    const QString damagedPath = dir->filePath(QStringLiteral("damaged.bmp"));
    QFile damaged(damagedPath);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The file starts like a bitmap but is not one, so it exists yet cannot be read.
    damaged.write("BM\x36\x00\x00\x00 this is not a bitmap");
    damaged.close();
    const QString calPath = writeCalibration(
        QStringLiteral("damaged-picture.cal"), damagedPath,
        {{"10", "40", "0", "0"}, {"50", "40", "100", "0"}, {"10", "10", "0", "50"}});

    calibratePicture();
    // This click makes the one data point, reading (5, 2.5), that must survive the failed open.
    program->clickPicture(300, 250);
    const QImage before = program->session().picture();
    // The open is guarded for the same reason as in badFileChangesNothing.
    runGuarded([&] { program->window().openFile(calPath); });
    QCOMPARE(program->takeBoxes(), QStringList({"Kurvex: Bitmap image is not valid."}));
    QCOMPARE(program->referenceTable().cell(PixelXColumn, 1), QStringLiteral("100"));
    QCOMPARE(program->referenceTable().cell(DataXColumn, 2), QStringLiteral("10"));
    QVERIFY(program->session().isCalibrated());
    QCOMPARE(program->session().pictureFileName(), picturePath);
    QCOMPARE(program->session().picture(), before);
    QCOMPARE(program->session().pointCount(), 1);
    QCOMPARE(program->session().dataTable().cell(1, 1), QStringLiteral("5"));
    // The next click is converted with the calibration the table's points were taken with.
    program->clickPicture(500, 400);
    // (500, 400) is the second pick, so under the kept calibration it reads Data X 10. The file's
    // values would have given 100 there.
    QCOMPARE(program->session().dataTable().cell(1, 2), QStringLiteral("10"));
}

void CalibrationFilesTest::droppedCalibrationClearsAngleLabels() {
    calibratePicture();
    QCOMPARE(program->labelText("thetaLabel"), QStringLiteral("θ = 0"));
    QCOMPARE(program->labelText("axisAngleLabel"), QStringLiteral("Axis Angle = 90"));
    // With no rows, the file is refused like empty.cal, and the labels follow the dropped
    // calibration.
    const QString calPath = writeCalibration(QStringLiteral("refused.cal"), picturePath);
    program->window().openFile(calPath);
    QVERIFY(!program->session().isCalibrated());
    QCOMPARE(program->labelText("thetaLabel"), QStringLiteral("θ = "));
    QCOMPARE(program->labelText("axisAngleLabel"), QStringLiteral("Axis Angle = "));
}

// Log X calibrates (X on a logarithmic axis, Y linear), but a calibration file cannot hold it:
// Save Calibration As says so and writes nothing, before any file dialog or question.
void CalibrationFilesTest::logXIsRefusedByCalibrationFiles() {
    program->window().openFile(picturePath);
    program->trigger("options_plot_type_logx");
    QVERIFY(program->action("options_plot_type_logx")->isChecked());
    // The data values are (1, 0), (100, 0) and (1, 5): X runs from 1 to 100 on a logarithmic axis
    // and Y from 0 to 5.
    program->calibrateAxes({"1", "0", "100", "0", "1", "5"});
    QVERIFY(program->takeBoxes().isEmpty());
    QVERIFY(program->session().isCalibrated());
    const DataPoint middle = program->session().dataAt(QPointF(300, 250));
    // x = 300 lies halfway between the X picks, which on a log axis from 1 to 100 reads 10, the
    // square root of 1 * 100. Y reads 2.5 as on a linear plot.
    QVERIFY(std::abs(middle.dataX - 10) < 1e-9);
    QVERIFY(std::abs(middle.dataY - 2.5) < 1e-9);

    const QString calPath = dir->filePath(QStringLiteral("logx.cal"));
    // The refusal comes before any overwrite question or file dialog, so no answer is queued.
    program->window().saveCalibrationAs(calPath);
    const QStringList boxes = program->takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains(QStringLiteral("cannot hold a Log X calibration")),
             qPrintable(boxes.first()));
    QVERIFY(!QFile::exists(calPath));
    // The refusal to save does not touch the calibration in force.
    QVERIFY(program->session().isCalibrated());
}

QTEST_MAIN(CalibrationFilesTest)
#include "tst_calibrationfiles.moc"
