#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

// A small tmpfs mounted on a fresh folder for one test: a disk that really fills up (a file-size
// limit only stops one process's files) or a folder that is really read-only, even for root. Only
// a process allowed to mount (root with CAP_SYS_ADMIN) gets one; elsewhere isMounted() is false
// and whyNot() says why, for QSKIP. The file system is unmounted when the object goes, lazily, so
// a file still open in it cannot keep the folder.
class ScratchMount {
public:
    // A null sizeOption mounts nothing.
    explicit ScratchMount(const char* sizeOption = "size=64k") {
        if (!sizeOption) {
            whyNot_ = QStringLiteral("not wanted");
            return;
        }
        if (!folder_.isValid()) {
            whyNot_ = QStringLiteral("no folder to mount on");
            return;
        }
        if (::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs",
                    MS_NOSUID | MS_NODEV, sizeOption) != 0) {
            whyNot_ = QStringLiteral("cannot mount a tmpfs: %1")
                          .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        mounted_ = true;
    }
    ~ScratchMount() {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool isMounted() const { return mounted_; }
    QString whyNot() const { return whyNot_; }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

    // Makes the mounted file system read-only, files in it included.
    bool makeReadOnly() {
        return mounted_ && ::mount(nullptr, QFile::encodeName(folder_.path()).constData(), nullptr,
                                   MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }

    // Fills the file system to the last byte with a file of that name.
    bool fill(const QString& name = QStringLiteral("filler")) {
        QFile filler(filePath(name));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) { // the last bytes of a partly filled block
        }
        return true;
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    QString whyNot_;
};

// The temporary folder (TMPDIR) on a small tmpfs filled to the last byte, for one test; the
// previous temporary folder comes back when the object goes. isReady() is false where no tmpfs can
// be mounted, and whyNot() says why.
class FullTemporaryFolder {
public:
    FullTemporaryFolder() : saved_(qgetenv("TMPDIR")) {
        if (!disk_.isMounted() || !disk_.fill())
            return;
        qputenv("TMPDIR", QFile::encodeName(disk_.path()));
        ready_ = true;
    }
    ~FullTemporaryFolder() {
        if (!ready_)
            return;
        if (saved_.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", saved_);
    }
    FullTemporaryFolder(const FullTemporaryFolder&) = delete;
    FullTemporaryFolder& operator=(const FullTemporaryFolder&) = delete;

    bool isReady() const { return ready_; }
    QString whyNot() const {
        return disk_.isMounted() ? QStringLiteral("cannot fill the tmpfs") : disk_.whyNot();
    }
    QString path() const { return disk_.path(); }

private:
    ScratchMount disk_{"size=64k"};
    QByteArray saved_;
    bool ready_ = false;
};

// A folder holding one file, which this process can then change in no way: a folder without
// write permission, or for root, whom permissions do not bind, a read-only tmpfs. reason() is the
// system's word for a refused write there.
class ReadOnlyFolder {
public:
    ReadOnlyFolder(const QString& fileName, const QByteArray& contents) : fileName_(fileName) {
        const bool root = geteuid() == 0;
        if (root && !mount_.isMounted()) {
            whyNot_ = QStringLiteral("permissions do not bind root, and ") + mount_.whyNot();
            return;
        }
        QFile file(filePath());
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
            whyNot_ = QStringLiteral("cannot write ") + filePath();
            return;
        }
        file.close();
        if (root ? !mount_.makeReadOnly()
                 : !QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner)) {
            whyNot_ = QStringLiteral("cannot make %1 read-only").arg(folder());
            return;
        }
        // Qt's QSaveFile checks an existing file first, which the read-only file system refuses;
        // a folder without write permission refuses the temporary file beside it.
        reason_ = root ? QStringLiteral("Existing file %1 is not writable").arg(filePath())
                       : QStringLiteral("Permission denied");
    }
    ~ReadOnlyFolder() {
        if (!mount_.isMounted())
            QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    bool isReady() const { return whyNot_.isEmpty(); }
    QString whyNot() const { return whyNot_; }
    QString folder() const { return mount_.isMounted() ? mount_.path() : plain_.path(); }
    QString filePath() const { return folder() + QLatin1Char('/') + fileName_; }
    // What the system says when the file is to be replaced.
    QString reason() const { return reason_; }

private:
    ScratchMount mount_{geteuid() == 0 ? "size=1m" : nullptr};
    QTemporaryDir plain_;
    QString fileName_;
    QString whyNot_;
    QString reason_;
};
