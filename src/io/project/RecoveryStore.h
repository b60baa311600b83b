#pragma once

#include "io/project/ProjectData.h"

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <QVector>
#include <memory>

// The recovery files of unsaved work. Each running program keeps its work in a project file of its
// own in one folder, <id>.kurvex, beside <id>.lock, a lock it holds while it runs, and
// <id>.origin, the path of the project file the work belongs to (empty for untitled work). A
// program that ends normally removes its three files; the files of a program that was killed or
// crashed stay, and their lock is then free: the next program offers to restore them.
class RecoveryStore {
public:
    // Work left behind by a program that no longer runs. Its lock is held by this program until
    // the work is restored or discarded, so two programs started together do not both offer it.
    struct LeftWork {
        QString path;       // the recovery project file
        QString originPath; // the project file it belongs to; empty for untitled work
        QDateTime saved;    // when it was written
        std::shared_ptr<QLockFile> lock;
    };

    // The folder in the program's data folder (QStandardPaths::AppDataLocation).
    static QString defaultFolder();

    explicit RecoveryStore(QString folder = defaultFolder());
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // The recovery project file of this program.
    QString path() const { return m_base + QStringLiteral(".kurvex"); }

    // Writes this program's work atomically (creating the folder and taking the lock the first
    // time): the project and the project file it belongs to. Throws UserError when that fails.
    // Safe to call from a worker thread, one call at a time.
    void write(const ProjectData& project, const QString& originPath);
    // Removes this program's recovery files: the work was saved, discarded or ended normally.
    void remove();

    // The work of programs that no longer run, newest first.
    QVector<LeftWork> leftWork() const;
    // Removes left work once it was restored or given up.
    static void discard(const LeftWork& work);

private:
    QString m_folder;
    QString m_base; // the folder and this program's id, without an extension
    std::unique_ptr<QLockFile> m_lock;
};
