// Issue 17, fault 6: a failed save says why. Every save and export writes through
// writeFileAtomically, which keeps the product's words ("Cannot create file <path>") and adds the
// system's reason after ": ", and leaves an old file as it was.

#include "io/AtomicFile.h"
#include "core/UserError.h"

#include "FileContents.h"
#include "FileSizeLimit.h"
#include "ScratchMount.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray kNewContents = QByteArray(100000, 'n');

// The error text of saving kNewContents to `path`, or "saved".
QString saveError(const QString& path) {
    try {
        writeFileAtomically(path, QStringLiteral("Cannot create file ") + path, kNewContents);
    } catch (const UserError& error) {
        return error.text();
    }
    return QStringLiteral("saved");
}

QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class AtomicFileTest : public QObject {
    Q_OBJECT

private slots:
    void savesWholeFile();
    void missingFolderSaysSo();
    void fileInPlaceOfFolderSaysSo();
    void folderInPlaceOfFileSaysSo();
    void readOnlyFolderSaysSo();
    void fileSizeLimitSaysSo();
    void fullDiskSaysSo();
    void writerFailureWithoutSystemReasonKeepsWordsAlone();
    void reasonFollowsWords();

private:
    QTemporaryDir dir_;
};

void AtomicFileTest::savesWholeFile() {
    const QString path = dir_.filePath(QStringLiteral("whole.txt"));
    writeFile(path, "old");
    QCOMPARE(saveError(path), QStringLiteral("saved"));
    QCOMPARE(readFile(path), kNewContents);
}

void AtomicFileTest::missingFolderSaysSo() {
    const QString path = dir_.filePath(QStringLiteral("no such folder/x.txt"));
    QCOMPARE(saveError(path),
             QStringLiteral("Cannot create file %1: No such file or directory").arg(path));
}

void AtomicFileTest::fileInPlaceOfFolderSaysSo() {
    const QString file = dir_.filePath(QStringLiteral("plain"));
    writeFile(file, "x");
    const QString path = file + QStringLiteral("/x.txt");
    QCOMPARE(saveError(path), QStringLiteral("Cannot create file %1: Not a directory").arg(path));
    QCOMPARE(readFile(file), QByteArray("x"));
}

void AtomicFileTest::folderInPlaceOfFileSaysSo() {
    const QString path = dir_.filePath(QStringLiteral("a folder"));
    QVERIFY(QDir().mkpath(path));
    QCOMPARE(saveError(path),
             QStringLiteral("Cannot create file %1: Filename refers to a directory").arg(path));
}

void AtomicFileTest::readOnlyFolderSaysSo() {
    ReadOnlyFolder folder(QStringLiteral("x.txt"), "old");
    if (!folder.isReady())
        QSKIP(qPrintable(folder.whyNot()));
    const QString path = folder.filePath();
    QCOMPARE(saveError(path),
             QStringLiteral("Cannot create file %1: %2").arg(path, folder.reason()));
    QCOMPARE(readFile(path), QByteArray("old"));
}

// A limit on the size of the process's files stops a write half-way as a full disk does.
void AtomicFileTest::fileSizeLimitSaysSo() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("x.txt"));
    writeFile(path, "old");
    QString error;
    {
        const FileSizeLimit limit(4096);
        error = saveError(path);
    }
    QCOMPARE(error, QStringLiteral("Cannot create file %1: File too large").arg(path));
    QCOMPARE(readFile(path), QByteArray("old"));
    QCOMPARE(folderEntries(folder.path()), QStringList{QStringLiteral("x.txt")});
}

void AtomicFileTest::fullDiskSaysSo() {
    ScratchMount disk("size=64k");
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.whyNot()));
    const QString path = disk.filePath(QStringLiteral("x.txt"));
    writeFile(path, "old");
    QCOMPARE(saveError(path),
             QStringLiteral("Cannot create file %1: No space left on device").arg(path));
    QCOMPARE(readFile(path), QByteArray("old"));
    QCOMPARE(folderEntries(disk.path()), QStringList{QStringLiteral("x.txt")});
}

// A writer that gives up for a reason of its own (an encoder's) leaves the words alone; the
// writer's own error, if any, is its caller's to report.
void AtomicFileTest::writerFailureWithoutSystemReasonKeepsWordsAlone() {
    const QString path = dir_.filePath(QStringLiteral("refused.txt"));
    writeFile(path, "old");
    try {
        writeFileAtomically(path, QStringLiteral("Cannot create file ") + path,
                            [](QIODevice& device) { return device.write("part") < 0; });
        QFAIL("saved");
    } catch (const UserError& error) {
        QCOMPARE(error.text(), QStringLiteral("Cannot create file ") + path);
    }
    QCOMPARE(readFile(path), QByteArray("old"));
}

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
