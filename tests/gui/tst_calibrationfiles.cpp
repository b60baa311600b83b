#include "io/calfile/CalibrationFile.h"
#include "io/pictures/BitmapFile.h"
#include "widgets/ErrorReport.h"
#include "support/ProgramFixture.h"

#include <QAction>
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
        program = std::make_unique<ProgramFixture>();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        picturePath = dir->filePath(QStringLiteral("graph.bmp"));
        QImage picture(600, 500, QImage::Format_RGB888);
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
    void refusedFileCalibrationDropsTheOldOne();
    void badFileChangesNothing();
    void commaDecimalReadInPointLocale();

private:
    void calibratePicture() {
        Form1->FileOpen1Accept(picturePath);
        program->calibrateAxes();
        program->takeBoxes();
    }
    std::unique_ptr<ProgramFixture> program;
    std::unique_ptr<QTemporaryDir> dir;
    QString picturePath;
};

void CalibrationFilesTest::saveQuitStartOpenGoOn() {
    calibratePicture();
    const QString calPath = dir->filePath(QStringLiteral("graph.cal"));
    Form1->CalibrateSaveAsAccept(dir->filePath(QStringLiteral("graph")));
    QVERIFY(QFile::exists(calPath));
    QCOMPARE(Form1->state().calFileName, calPath);
    QCOMPARE(CalibrateForm->CalibrateGrid->cell(0, 0), QString());

    // The file's corner cell holds the picture path; read it back independently.
    TextTable stored(5, 4);
    loadCalibrationFile(calPath, stored);
    QCOMPARE(stored.cell(0, 0), picturePath);
    QCOMPARE(stored.cell(3, 2), QStringLiteral("10"));

    // Quit and start again.
    program.reset();
    program = std::make_unique<ProgramFixture>();
    QVERIFY(!CalibrateForm->calibrated());
    Form1->FileOpen1Accept(calPath);
    QVERIFY2(program->takeBoxes().isEmpty(), "no question, no message");
    QVERIFY(CalibrateForm->calibrated());
    QCOMPARE(Form1->state().imageFileName, picturePath);
    QCOMPARE(Form1->statusText(4), picturePath);
    QCOMPARE(Form1->state().calPointCount, 3);
    QCOMPARE(CalibrateForm->CalibrateGrid->cell(0, 0), QString());
    QCOMPARE(Form1->ThetaLabel->text(), QStringLiteral("θ = 0"));
    program->clickPicture(300, 250);
    QCOMPARE(Form1->DataGridTable->cell(1, 1), QStringLiteral("5"));
    QCOMPARE(Form1->DataGridTable->cell(2, 1), QStringLiteral("2.5"));
}

void CalibrationFilesTest::savedNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("extension added") << "graph"
                                     << "graph.cal";
    QTest::newRow("contains .cal") << "graph.calib"
                                   << "graph.calib";
    QTest::newRow("upper case is not .cal") << "GRAPH.CAL"
                                            << "GRAPH.CAL.cal";
}

void CalibrationFilesTest::savedNames() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    calibratePicture();
    Form1->CalibrateSaveAsAccept(dir->filePath(typed));
    QVERIFY(QFile::exists(dir->filePath(written)));
}

void CalibrationFilesTest::overwriteQuestion_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("yes replaces") << int(AnswerYes);
    QTest::newRow("no keeps the file") << int(AnswerNo);
}

void CalibrationFilesTest::overwriteQuestion() {
    QFETCH(int, answer);
    const QString path = dir->filePath(QStringLiteral("old.cal"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    calibratePicture();
    program->answers.enqueue(answer);
    Form1->CalibrateSaveAsAccept(path);
    QCOMPARE(program->takeBoxes(),
             QStringList({"Error: File already exists. Overwrite Existing File ?"}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes == "old contents", answer == AnswerNo);
    QCOMPARE(bytes.startsWith("TPF0"), answer == AnswerYes);
    QCOMPARE(CalibrateForm->CalibrateGrid->cell(0, 0), QString());
}

void CalibrationFilesTest::missingPictureShowsPlaceholder() {
    calibratePicture();
    const QString calPath = dir->filePath(QStringLiteral("graph.cal"));
    Form1->CalibrateSaveAsAccept(calPath);
    QFile::remove(picturePath);
    program->clickPicture(300, 250);
    Form1->FileOpen1Accept(calPath);
    QCOMPARE(program->takeBoxes(), QStringList({"Missing Image File: The Image File " +
                                                picturePath + " does not exist!"}));
    QCOMPARE(Form1->state().imageFileName, QStringLiteral("Untitled.bmp"));
    QCOMPARE(Form1->statusText(4), QStringLiteral("Untitled.bmp"));
    QCOMPARE(Form1->picture(), Form1->Image2);
    QVERIFY(!CalibrateForm->calibrated());
    QCOMPARE(CalibrateForm->CalibrateGrid->cell(3, 2), QString());
    QCOMPARE(Form1->state().pointCount, 0);
    QCOMPARE(Form1->DataGridTable->cell(1, 1), QString());
    // Clearing the table keeps the placeholder rather than an earlier picture.
    Form1->EditClearDataAction->trigger();
    QCOMPARE(Form1->picture(), Form1->Image2);
}

void CalibrationFilesTest::savedUnderLogLogOpenedUnderLinear() {
    Form1->FileOpen1Accept(picturePath);
    Form1->LogLog1->trigger();
    program->calibrateAxes({"1", "1", "1000", "1", "1", "1000"});
    QVERIFY(CalibrateForm->calibrated());
    const QString calPath = dir->filePath(QStringLiteral("loglog.cal"));
    Form1->CalibrateSaveAsAccept(calPath);
    program.reset();
    program = std::make_unique<ProgramFixture>();
    Form1->FileOpen1Accept(calPath);
    QVERIFY(CalibrateForm->calibrated());
    program->movePicture(300, 250);
    QCOMPARE(Form1->statusText(2), QStringLiteral("X data: 500.5"));
}

void CalibrationFilesTest::relativePicturePathBesideTheFile() {
    TextTable table(5, 4);
    table.assign(*CalibrateForm->CalibrateGrid);
    const QStringList rows[] = {
        {"100", "400", "0", "0"}, {"500", "400", "10", "0"}, {"100", "100", "0", "5"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            table.setCell(c, r, rows[r - 1][c - 1]);
    table.setCell(0, 0, QStringLiteral("graph.bmp"));
    const QString calPath = dir->filePath(QStringLiteral("moved.cal"));
    saveCalibrationFile(table, calPath, 1);
    Form1->FileOpen1Accept(calPath);
    QVERIFY(program->takeBoxes().isEmpty());
    QCOMPARE(Form1->state().imageFileName, picturePath);
    QVERIFY(CalibrateForm->calibrated());
}

void CalibrationFilesTest::refusedFileCalibrationDropsTheOldOne() {
    calibratePicture();
    TextTable table(5, 4);
    table.assign(*CalibrateForm->CalibrateGrid);
    table.clearNormalCells();
    table.setCell(0, 0, picturePath);
    const QString calPath = dir->filePath(QStringLiteral("empty.cal"));
    saveCalibrationFile(table, calPath, 1);
    Form1->FileOpen1Accept(calPath);
    QCOMPARE(program->takeBoxes(), QStringList({"Oops !: Calibration grid is incomplete"}));
    QVERIFY(!CalibrateForm->calibrated());
    QCOMPARE(Form1->state().imageFileName, picturePath);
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
    bad.write("TPF0\x0bTGridPropIO\x00\x08ColCount\x02", 26);
    bad.close();
    runGuarded([&] { Form1->FileOpen1Accept(badPath); });
    QCOMPARE(program->takeBoxes(), QStringList({"Kurvex: Stream read error."}));
    QCOMPARE(Form1->state().calFileName, badPath);
    QCOMPARE(CalibrateForm->CalibrateGrid->cell(3, 2), QStringLiteral("10"));
    QVERIFY(CalibrateForm->calibrated());
    QCOMPARE(Form1->state().imageFileName, picturePath);
    QCOMPARE(Form1->state().pointCount, 1);
    QCOMPARE(Form1->DataGridTable->cell(1, 1), QStringLiteral("5"));
}

void CalibrationFilesTest::commaDecimalReadInPointLocale() {
    // Values typed where the decimal separator is a comma do not convert where it is a point:
    // the error is shown, and the picture and its name stay.
    TextTable table(5, 4);
    table.assign(*CalibrateForm->CalibrateGrid);
    const QStringList rows[] = {
        {"100", "400", "0", "0"}, {"500", "400", "10,5", "0"}, {"100", "100", "0", "5"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            table.setCell(c, r, rows[r - 1][c - 1]);
    table.setCell(0, 0, picturePath);
    const QString calPath = dir->filePath(QStringLiteral("comma.cal"));
    saveCalibrationFile(table, calPath, 1);
    runGuarded([&] { Form1->FileOpen1Accept(calPath); });
    QCOMPARE(program->takeBoxes(),
             QStringList({"Kurvex: '10,5' is not a valid floating point value."}));
    QVERIFY(!CalibrateForm->calibrated());
    QCOMPARE(CalibrateForm->CalibrateGrid->cell(3, 2), QStringLiteral("10,5"));
    QCOMPARE(CalibrateForm->CalibrateGrid->cell(0, 0), QString());
    QCOMPARE(Form1->state().imageFileName, QStringLiteral("Untitled"));
}

QTEST_MAIN(CalibrationFilesTest)
#include "tst_calibrationfiles.moc"
