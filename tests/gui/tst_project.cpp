/*
 * Tests saving and reopening a project, the question about unsaved work on closing, CSV export and
 * export from the command line. Each init builds a fresh ProgramFixture and a new temporary
 * folder. digitize puts the program in a known state: a white 600×500 picture, calibrated axes,
 * three clicked points and a two-row text pasted from the clipboard. Tests record table texts,
 * point positions and the picture name, then check that they come back unchanged.
 */
#include "support/ProgramFixture.h"
#include "widgets/ErrorReport.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// The whole work on a figure is saved in a project and comes back as it was; unsaved work is
// never given up without a question.
class ProjectTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        program = std::make_unique<ProgramFixture>();
        dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup() { program.reset(); }

    void savedWorkComesBack();
    void unsavedWorkIsAskedFor_data();
    void unsavedWorkIsAskedFor();
    void csvHoldsThePointsAtFullPrecision();
    void commandLineExport();

private:
    void digitize() {
        QImage picture(600, 500, QImage::Format_RGB888);
        picture.fill(Qt::white);
        const QString path = dir->filePath(QStringLiteral("plot.png"));
        QVERIFY(picture.save(path));
        program->window().openFile(path);
        program->calibrateAxes();
        program->clickPicture(150, 300);
        program->clickPicture(200, 250);
        program->clickPicture(250, 200);
        // Two lines of tab-separated cells pasted at cell (1, 10) put typed cells in the table
        // beside the clicked points, and a saved project must keep those too.
        QGuiApplication::clipboard()->setText(QStringLiteral("note\ta\r\n\tb"));
        program->dataView()->selectCell(1, 10);
        program->trigger(QStringLiteral("edit_paste"));
    }
    std::unique_ptr<ProgramFixture> program;
    std::unique_ptr<QTemporaryDir> dir;
};

void ProjectTest::savedWorkComesBack() {
    digitize();
    const QString project = dir->filePath(QStringLiteral("figure.kurvex"));
    QVERIFY(program->window().saveProjectAs(project));
    QVERIFY(!program->session().isModified());
    const QStringList data = tableTexts(program->dataTable());
    const QStringList reference = tableTexts(program->referenceTable());
    const QVector<QPointF> positions = program->session().pointPositions();
    const QString picture = program->session().pictureFileName();

    // The old program is destroyed before a new one is made, so the two share nothing but the
    // project file.
    program.reset();
    program = std::make_unique<ProgramFixture>();
    program->window().openFile(project);
    // Opening a valid project raises no message box.
    QCOMPARE(program->takeBoxes(), QStringList());
    QCOMPARE(tableTexts(program->dataTable()), data);
    QCOMPARE(tableTexts(program->referenceTable()), reference);
    QCOMPARE(program->session().pointPositions(), positions);
    QCOMPARE(program->session().pictureFileName(), picture);
    QVERIFY(program->session().isCalibrated());
    QVERIFY(!program->session().isModified());
    // The next point follows the ones saved.
    program->clickPicture(300, 150);
    QCOMPARE(program->session().pointCount(), 4);
    QCOMPARE(program->dataTable().cell(1, 4), QStringLiteral("5"));
}

void ProjectTest::unsavedWorkIsAskedFor_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Cancel keeps the window") << int(UserMessages::SaveAnswer::Cancel) << false;
    QTest::newRow("Discard closes") << int(UserMessages::SaveAnswer::Discard) << true;
}

void ProjectTest::unsavedWorkIsAskedFor() {
    QFETCH(int, answer);
    QFETCH(bool, closed);
    // A close with no changes asks no question.
    QCloseEvent unchanged;
    QApplication::sendEvent(&program->window(), &unchanged);
    QVERIFY(program->saveQuestions.isEmpty());

    digitize();
    // The fixture gives this queued answer to the save question: Cancel leaves the close event
    // refused, Discard accepts it.
    program->saveAnswers.enqueue(UserMessages::SaveAnswer(answer));
    QCloseEvent close;
    QApplication::sendEvent(&program->window(), &close);
    QCOMPARE(program->saveQuestions.size(), 1);
    QCOMPARE(close.isAccepted(), closed);
    // The work stays in the session whichever answer is given.
    QCOMPARE(program->session().pointCount(), 3);
}

void ProjectTest::csvHoldsThePointsAtFullPrecision() {
    digitize();
    const QString csv = dir->filePath(QStringLiteral("points.csv"));
    runGuarded([&] { program->window().exportCsv(csv); });
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The file uses CRLF line ends; splitting on '\n' leaves the '\r' at the end of each piece.
    QCOMPARE(lines.value(0), QByteArray("Curve 1 X,Curve 1 Y\r"));
    // Pixel (200, 250) is data (2.5, 2.5) exactly; the table shows six digits, the file all.
    QCOMPARE(lines.value(2), QByteArray("2.5,2.5\r"));
    // Five pieces: the header, three points and the empty piece after the last newline.
    QCOMPARE(lines.size(), 5);
}

// `kurvex --export` writes a project's points without a window; a file it cannot read gives a
// message and a non-zero status, and no file.
void ProjectTest::commandLineExport() {
    digitize();
    const QString project = dir->filePath(QStringLiteral("figure.kurvex"));
    QVERIFY(program->window().saveProjectAs(project));
    // The program binary is expected beside the test binary.
    const QString binary = QCoreApplication::applicationDirPath() + QStringLiteral("/kurvex");
    QVERIFY(QFile::exists(binary));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With DISPLAY and QT_QPA_PLATFORM removed, the export has to run with no display at all.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    const QString csv = dir->filePath(QStringLiteral("out.csv"));
    process.start(binary, {QStringLiteral("--export"), csv, project});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The command-line export writes the same full-precision CRLF rows as the window's export.
    QVERIFY(file.readAll().contains("2.5,2.5\r\n"));

    const QString broken = dir->filePath(QStringLiteral("broken.kurvex"));
    QFile brokenFile(broken);
    QVERIFY(brokenFile.open(QIODevice::WriteOnly));
    brokenFile.write("not a project");
    brokenFile.close();
    const QString none = dir->filePath(QStringLiteral("none.csv"));
    // The same QProcess is started again once the first run has finished.
    process.start(binary, {QStringLiteral("--export"), none, broken});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(process.readAllStandardError().startsWith("kurvex: "));
    // A failed export leaves no output file behind.
    QVERIFY(!QFile::exists(none));
}

QTEST_MAIN(ProjectTest)
#include "tst_project.moc"
