/*
 * Keeps this program's unsaved work in recovery files named from a per-run base, and finds the
 * work other runs left behind. write() takes the lock lazily on its first call, and remove()
 * releases it. leftWork() treats a lock it can take as proof that its owner has gone, and hands
 * that lock on inside each LeftWork until discard().
 */
#include "io/project/RecoveryStore.h"

#include "core/UserError.h"
#include "io/AtomicFile.h"
#include "io/project/ProjectFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace {

const QString kProjectSuffix = QStringLiteral(".kurvex");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kOriginSuffix = QStringLiteral(".origin");

// A lock held for the whole life of a program: its age says nothing, only whether its owner runs.
std::unique_ptr<QLockFile> lockFor(const QString& base) {
    auto lock = std::make_unique<QLockFile>(base + kLockSuffix);
    lock->setStaleLockTime(std::chrono::milliseconds(0));
    return lock;
}

// The recovery's messages, in one context of the translation catalogues.
struct RecoveryText {
    Q_DECLARE_TR_FUNCTIONS(RecoveryStore)
};

} // namespace

QString RecoveryStore::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

// The process id plus the start time in milliseconds keeps the base unique even when a process id
// is reused.
RecoveryStore::RecoveryStore(QString folder)
    : m_folder(std::move(folder)),
      m_base(m_folder + QStringLiteral("/work-%1-%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(QDateTime::currentMSecsSinceEpoch())) {}

// Destroying the store without remove() releases the lock through QLockFile's destructor but
// leaves the files, so they show up as left work later.
RecoveryStore::~RecoveryStore() = default;

void RecoveryStore::write(const ProjectData& project, const QString& originPath) {
    // After remove() the lock is null again, so the next write takes a new one.
    if (!m_lock) {
        if (!QDir().mkpath(m_folder))
            throw UserError(
                RecoveryText::tr("Cannot create the folder %1 for the recovery of unsaved work.")
                    .arg(QDir::toNativeSeparators(m_folder)));
        std::unique_ptr<QLockFile> lock = lockFor(m_base);
        if (!lock->tryLock(0))
            throw UserError(RecoveryText::tr("Cannot lock the recovery file %1.")
                                .arg(QDir::toNativeSeparators(path())));
        m_lock = std::move(lock);
    }
    // The origin first: whenever the work is there, so is the name of the file it belongs to.
    writeFileAtomically(m_base + kOriginSuffix,
                        RecoveryText::tr("Cannot create file %1").arg(m_base + kOriginSuffix),
                        originPath.toUtf8());
    writeProjectFile(project, path());
}

void RecoveryStore::remove() {
    QFile::remove(path());
    QFile::remove(m_base + kOriginSuffix);
    // The lock goes last, so no other program takes the files as left work while they are still
    // being deleted.
    m_lock.reset();
}

QVector<RecoveryStore::LeftWork> RecoveryStore::leftWork() const {
    QVector<LeftWork> found;
    const QFileInfoList files =
        QDir(m_folder).entryInfoList({QStringLiteral("*") + kProjectSuffix}, QDir::Files);
    for (const QFileInfo& file : files) {
        const QString base = file.absolutePath() + QLatin1Char('/') + file.completeBaseName();
        // Skips this program's own files, whose lock it may already hold.
        if (base == m_base)
            continue;
        std::shared_ptr<QLockFile> lock = lockFor(base);
        // A lock that cannot be taken belongs to a program that still runs.
        if (!lock->tryLock(0))
            continue;
        LeftWork work{file.absoluteFilePath(), {}, file.lastModified(), std::move(lock)};
        QFile origin(base + kOriginSuffix);
        // A missing origin file has size 0 and fails to open, leaving originPath empty, as does
        // one longer than kMaxProjectTextLength.
        if (origin.size() <= kMaxProjectTextLength && origin.open(QIODevice::ReadOnly))
            work.originPath = QString::fromUtf8(origin.readAll());
        found.append(work);
    }
    std::sort(found.begin(), found.end(),
              [](const LeftWork& a, const LeftWork& b) { return a.saved > b.saved; });
    return found;
}

void RecoveryStore::discard(const LeftWork& work) {
    const QFileInfo file(work.path);
    const QString base = file.absolutePath() + QLatin1Char('/') + file.completeBaseName();
    QFile::remove(work.path);
    QFile::remove(base + kOriginSuffix);
    // QLockFile::unlock also deletes the lock file, so all three files go.
    if (work.lock)
        work.lock->unlock();
}
