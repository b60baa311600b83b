#include "app/Autosave.h"
#include "io/project/ProjectFile.h"
#include "io/project/RecoveryStore.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

QStringList recoveryFiles() {
    return QDir(RecoveryStore::defaultFolder())
        .entryList({QStringLiteral("*.kurvex")}, QDir::Files, QDir::Name);
}
} // namespace

// Unsaved work is kept in a recovery file a few seconds after each change; after a crash the next
// start offers it back.
class RecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        QDir(RecoveryStore::defaultFolder()).removeRecursively();
        dir = std::make_unique<QTemporaryDir>();
        program = std::make_unique<ProgramFixture>();
    }
    void cleanup() { program.reset(); }

    void changesAreKeptUntilSaved();
    void leftWorkIsOffered_data();
    void leftWorkIsOffered();
    void runningProgramsWorkIsNotOffered();

private:
    void digitize(int points) {
        QImage picture(600, 500, QImage::Format_RGB888);
        picture.fill(Qt::white);
        const QString path = dir->filePath(QStringLiteral("plot.png"));
        QVERIFY(picture.save(path));
        program->window().openFile(path);
        program->calibrateAxes();
        for (int i = 0; i < points; ++i)
            program->clickPicture(110 + 7 * i, 390 - 5 * i);
    }
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ProgramFixture> program;
};

void RecoveryTest::changesAreKeptUntilSaved() {
    QVERIFY(recoveryFiles().isEmpty());
    digitize(3);
    // Written a few seconds after the change, without the user doing anything.
    QTRY_COMPARE_WITH_TIMEOUT(recoveryFiles().size(), 1, 3 * Autosave::kDelayMilliseconds);
    const QString kept = QDir(RecoveryStore::defaultFolder()).filePath(recoveryFiles().first());
    QTRY_COMPARE_WITH_TIMEOUT(readProjectFile(kept).curves.value(0).points.size(), 3, 5000);

    // Saving the project makes the recovery file needless.
    QVERIFY(program->window().saveProjectAs(dir->filePath(QStringLiteral("figure.kurvex"))));
    QTRY_VERIFY(recoveryFiles().isEmpty());

    // The next change is kept again, and a normal end removes it.
    program->clickPicture(300, 150);
    QTRY_COMPARE_WITH_TIMEOUT(recoveryFiles().size(), 1, 3 * Autosave::kDelayMilliseconds);
    program.reset();
    QVERIFY(recoveryFiles().isEmpty());
}

void RecoveryTest::leftWorkIsOffered_data() {
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Restore untitled work") << true << false;
    QTest::newRow("Restore a project's work") << true << true;
    QTest::newRow("Discard") << false << false;
}

// A killed program's files stay without a live lock: the next start offers them, Restore being
// the default answer.
void RecoveryTest::leftWorkIsOffered() {
    QFETCH(bool, restore);
    QFETCH(bool, saved);
    digitize(50);
    const QString projectPath = dir->filePath(QStringLiteral("figure.kurvex"));
    if (saved) {
        QVERIFY(program->window().saveProjectAs(projectPath));
        program->clickPicture(420, 120);
    }
    QTRY_COMPARE_WITH_TIMEOUT(recoveryFiles().size(), 1, 3 * Autosave::kDelayMilliseconds);
    const int points = program->session().pointCount();
    const QStringList data = tableTexts(program->dataTable());
    const QStringList reference = tableTexts(program->referenceTable());
    const QVector<QPointF> positions = program->session().pointPositions();
    // The crash: the files are copied away before the program's normal end removes them, and
    // come back with no program holding their lock.
    const QString folder = RecoveryStore::defaultFolder();
    const QString base = QFileInfo(recoveryFiles().first()).completeBaseName();
    const QString crashed = dir->filePath(QStringLiteral("crashed"));
    QVERIFY(QDir().mkpath(crashed));
    for (const QString& suffix : {QStringLiteral(".kurvex"), QStringLiteral(".origin")})
        QVERIFY2(QFile::copy(folder + QLatin1Char('/') + base + suffix,
                                crashed + QLatin1Char('/') + base + suffix),
                 qPrintable(QDir(folder).entryList().join(QLatin1Char(' '))));
    program.reset();
    for (const QString& suffix : {QStringLiteral(".kurvex"), QStringLiteral(".origin")})
        QVERIFY(QFile::copy(crashed + QLatin1Char('/') + base + suffix,
                            folder + QLatin1Char('/') + base + suffix));

    program = std::make_unique<ProgramFixture>();
    program->answers.enqueue(restore);
    program->window().offerLeftWork();
    const QList<RecordedBox> boxes = program->boxes;
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().kind, UserMessages::Kind::RestoreQuestion);
    QCOMPARE(boxes.first().caption, QStringLiteral("Restore Unsaved Work"));
    QVERIFY2(boxes.first().text.contains(QStringLiteral("unsaved changes of the project %1")
                                             .arg(QDir::toNativeSeparators(projectPath))) == saved,
             qPrintable(boxes.first().text));
    // The left work is gone either way: restored work is kept under this program's name.
    QTRY_VERIFY(!recoveryFiles().contains(base + QStringLiteral(".kurvex")));
    if (!restore) {
        QCOMPARE(program->session().pointCount(), 0);
        QVERIFY(recoveryFiles().isEmpty());
        return;
    }
    QCOMPARE(program->session().pointCount(), points);
    QCOMPARE(program->session().pointPositions(), positions);
    QCOMPARE(tableTexts(program->dataTable()), data);
    QCOMPARE(tableTexts(program->referenceTable()), reference);
    QVERIFY(program->session().isCalibrated());
    // Restored work is unsaved work: closing asks, and Save goes to the project it came from.
    QVERIFY(program->session().isModified());
    QTRY_COMPARE(recoveryFiles().size(), 1);
    program->saveAnswers.enqueue(UserMessages::SaveAnswer::Save);
    if (saved) {
        QVERIFY(program->window().close());
        QCOMPARE(program->saveQuestions.size(), 1);
        QCOMPARE(readProjectFile(projectPath).curves.value(0).points.size(), points);
    }
}

// Work whose program still runs (its lock is held) is not offered to a second program.
void RecoveryTest::runningProgramsWorkIsNotOffered() {
    digitize(2);
    QTRY_COMPARE_WITH_TIMEOUT(recoveryFiles().size(), 1, 3 * Autosave::kDelayMilliseconds);
    ProgramFixture second;
    second.window().offerLeftWork();
    QCOMPARE(second.boxes.size(), 0);
    QCOMPARE(recoveryFiles().size(), 1);
}

QTEST_MAIN(RecoveryTest)
#include "tst_recovery.moc"
