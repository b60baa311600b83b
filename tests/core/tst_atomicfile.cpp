// A failed save says why. Every save and export writes through writeFileAtomically, which keeps
// the product's words ("Cannot create file <path>") and adds the system's reason after ": ", and
// leaves an old file as it was.

#include "core/UserError.h"
#include "io/AtomicFile.h"

#include "FileContents.h"
#include "FileSizeLimit.h"
#include "ScratchMount.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// At 100000 bytes the new contents exceed both the 4096-byte file-size limit and the 64 KiB
// scratch disk (65536 bytes), so those two obstacles stop the write part-way rather than before it
// starts.
const QByteArray kNewContents = QByteArray(100000, 'n');

// The error text of saving kNewContents to `path`, or "saved".
QString saveError(const QString& path) {
    // Only UserError is caught; any other exception leaves the test. Returning "saved" instead of
    // an empty string lets a QCOMPARE failure show which outcome happened.
    try {
        writeFileAtomically(path, QStringLiteral("Cannot create file ") + path, kNewContents);
    } catch (const UserError& error) {
        return error.text();
    }
    return QStringLiteral("saved");
}

// Each obstacle makes the save fail at a different point: opening the folder, creating the file,
// or writing it; failureSaysWhy sets each one up.
enum class Obstacle {
    MissingFolder,
    FileForFolder,
    FolderForFile,
    ReadOnlyFolder,
    FileSizeLimit,
    FullDisk
};

} // namespace

class AtomicFileTest : public QObject {
    Q_OBJECT

private slots:
    void savesWholeFile();
    void failureSaysWhy_data();
    void failureSaysWhy();
    void writerFailureWithoutSystemReasonKeepsWordsAlone();
    void reasonFollowsWords();

private:
    // Shared by the tests that need no special folder; each uses its own file name so their files
    // do not meet.
    QTemporaryDir dir_;
};

// Saving over a file holding "old" must leave exactly the new bytes and no other entry in the
// folder, so no temporary file may stay behind.
void AtomicFileTest::savesWholeFile() {
    const QString path = dir_.filePath(QStringLiteral("whole.txt"));
    writeFile(path, "old");
    QCOMPARE(saveError(path), QStringLiteral("saved"));
    QCOMPARE(readFile(path), kNewContents);
    QCOMPARE(folderEntries(dir_.path()), QStringList{QStringLiteral("whole.txt")});
}

void AtomicFileTest::failureSaysWhy_data() {
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QString>("reason"); // empty: the obstacle's own
    QTest::newRow("missing folder") << Obstacle::MissingFolder << "No such file or directory";
    QTest::newRow("a file where the folder should be")
        << Obstacle::FileForFolder << "Not a directory";
    QTest::newRow("a folder where the file should be")
        << Obstacle::FolderForFile << "Filename refers to a directory";
    // Left empty because the wording depends on the system; failureSaysWhy takes it from
    // ReadOnlyFolder::reason() at run time.
    QTest::newRow("read-only folder") << Obstacle::ReadOnlyFolder << QString();
    // A limit on the size of the process's files stops a write half-way as a full disk does.
    QTest::newRow("file-size limit") << Obstacle::FileSizeLimit << "File too large";
    QTest::newRow("full disk (64 KiB tmpfs)") << Obstacle::FullDisk << "No space left on device";
}

void AtomicFileTest::failureSaysWhy() {
    QFETCH(Obstacle, obstacle);
    QFETCH(QString, reason);
    // A fresh folder per row keeps each row's before and after listings free of other rows' files.
    QTemporaryDir plain;
    QString folder = plain.path();
    QString path = plain.filePath(QStringLiteral("x.txt"));
    // These holders keep their obstacle in place until they are reset or the test returns.
    std::unique_ptr<ReadOnlyFolder> readOnly;
    std::unique_ptr<ScratchMount> disk;
    std::unique_ptr<FileSizeLimit> limit;
    switch (obstacle) {
    case Obstacle::MissingFolder:
        path = plain.filePath(QStringLiteral("no such folder/x.txt"));
        break;
    case Obstacle::FileForFolder:
        writeFile(plain.filePath(QStringLiteral("plain")), "x");
        path = plain.filePath(QStringLiteral("plain/x.txt"));
        break;
    case Obstacle::FolderForFile:
        QVERIFY(QDir().mkpath(path));
        break;
    case Obstacle::ReadOnlyFolder:
        readOnly = std::make_unique<ReadOnlyFolder>(QStringLiteral("x.txt"), "old");
        if (!readOnly->isReady())
            QSKIP(qPrintable(readOnly->whyNot()));
        folder = readOnly->folder();
        path = readOnly->filePath();
        reason = readOnly->reason();
        break;
    case Obstacle::FullDisk:
        disk = std::make_unique<ScratchMount>("size=64k");
        if (!disk->isMounted())
            QSKIP(qPrintable(disk->whyNot()));
        folder = disk->path();
        path = disk->filePath(QStringLiteral("x.txt"));
        break;
    // The limit is installed only after the old file has been written, so writing "old" is not
    // itself cut short.
    case Obstacle::FileSizeLimit:
        break;
    }
    // Only these two obstacles let the file be opened and fail mid-write, so an existing file
    // shows whether the old contents survive a half-done save.
    const bool oldFile = obstacle == Obstacle::FileSizeLimit || obstacle == Obstacle::FullDisk;
    if (oldFile)
        writeFile(path, "old");
    const QStringList before = folderEntries(folder);
    if (obstacle == Obstacle::FileSizeLimit)
        limit = std::make_unique<FileSizeLimit>(4096);

    const QString error = saveError(path);
    // The limit is lifted right after the save, before the checks and the rows that follow.
    limit.reset();

    // For example "Cannot create file /tmp/xyz/x.txt: No space left on device".
    QCOMPARE(error, QStringLiteral("Cannot create file %1: %2").arg(path, reason));
    if (oldFile || obstacle == Obstacle::ReadOnlyFolder)
        QCOMPARE(readFile(path), QByteArray("old"));
    // An unchanged listing shows that no partial or temporary file was left and nothing was
    // created.
    QCOMPARE(folderEntries(folder), before);
}

// A writer that gives up for a reason of its own (an encoder's) leaves the words alone; the
// writer's own error, if any, is its caller's to report.
void AtomicFileTest::writerFailureWithoutSystemReasonKeepsWordsAlone() {
    // The writer writes four bytes, so write returns 4 and the lambda returns false; the save is
    // still expected to throw, so a false return counts as the writer giving up.
    const QString path = dir_.filePath(QStringLiteral("refused.txt"));
    writeFile(path, "old");
    try {
        writeFileAtomically(path, QStringLiteral("Cannot create file ") + path,
                            [](QIODevice& device) { return device.write("part") < 0; });
        // Reached only if writeFileAtomically returned without throwing.
        QFAIL("saved");
    } catch (const UserError& error) {
        // No system call failed, so no ": reason" is appended to the words.
        QCOMPARE(error.text(), QStringLiteral("Cannot create file ") + path);
    }
    // The four bytes already written never reach the real file.
    QCOMPARE(readFile(path), QByteArray("old"));
}

// The words are kept exactly as given, capitals included; an empty reason leaves them unchanged,
// and withFullStop adds the final stop after the reason.
void AtomicFileTest::reasonFollowsWords() {
    QCOMPARE(withFailureReason(QStringLiteral("Cannot Create file /x/y.txt"),
                               QStringLiteral("No space left on device")),
             QStringLiteral("Cannot Create file /x/y.txt: No space left on device"));
    QCOMPARE(withFailureReason(QStringLiteral("Cannot Create file /x/y.txt"), QString()),
             QStringLiteral("Cannot Create file /x/y.txt"));
    // As a message box shows it.
    QCOMPARE(withFullStop(withFailureReason(QStringLiteral("Cannot create file /x/y.cal"),
                                            QStringLiteral("Permission denied"))),
             QStringLiteral("Cannot create file /x/y.cal: Permission denied."));
}

QTEST_GUILESS_MAIN(AtomicFileTest)
#include "tst_atomicfile.moc"
