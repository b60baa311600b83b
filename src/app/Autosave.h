#pragma once

#include "io/project/RecoveryStore.h"

#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <functional>

class Session;

// The work as a project file would keep it, taken at once in the window's thread: the parts that
// take time to make (the data table's rows, the picture's PNG) are made by project(), anywhere.
struct WorkSnapshot {
    ProjectData shell; // all but the data table and the picture kept inside
    SharedTableCells dataCells;
    // The picture to keep inside the project (a pasted one); null when the project links its file.
    QImage pictureToKeep;
    // The project file the work belongs to; empty for untitled work.
    QString projectPath;

    // The whole project. Throws UserError when the picture cannot be encoded.
    ProjectData project() const;
};

// Keeps unsaved work in this program's recovery file a few seconds after each change, so that a
// crash loses at most those seconds. The window only takes a snapshot (cheap: the session's data
// is shared, not copied); encoding and writing run on a worker thread, in order. Saved or
// discarded work, and a normal end, remove the file.
class Autosave : public QObject {
    Q_OBJECT
public:
    using TakeSnapshot = std::function<WorkSnapshot()>;

    Autosave(Session& session, TakeSnapshot takeSnapshot, QObject* parent = nullptr);
    ~Autosave() override;

    static constexpr int kDelayMilliseconds = 3000;
    void setDelay(int milliseconds) { m_timer.setInterval(milliseconds); }

    // Writes now what the timer would write later; for a snapshot the user asks for.
    void writeNow();
    // Waits until every write and removal asked for so far is done.
    void waitForWrites() { m_worker.waitForDone(); }
    QString recoveryPath() const { return m_store.path(); }
    // The work of programs that were killed or crashed, newest first.
    QVector<RecoveryStore::LeftWork> leftWork() const { return m_store.leftWork(); }

signals:
    // A write failed; the text says why. Reported once until a write succeeds again.
    void writeFailed(const QString& reason);

private:
    void followModification(bool clean);

    Session& m_session;
    TakeSnapshot m_takeSnapshot;
    RecoveryStore m_store;
    QTimer m_timer;
    QThreadPool m_worker;
    bool m_failureReported = false;
};
