#include "app/Autosave.h"

#include "core/Session.h"
#include "core/UserError.h"
#include "io/project/ProjectFile.h"

#include <QMetaObject>
#include <QUndoStack>

ProjectData WorkSnapshot::project() const {
    ProjectData whole = shell;
    whole.dataTable = dataCells.texts();
    if (!pictureToKeep.isNull())
        whole.embeddedPng = projectPictureBytes(pictureToKeep);
    return whole;
}

Autosave::Autosave(Session& session, TakeSnapshot takeSnapshot, QObject* parent)
    : QObject(parent), m_session(session), m_takeSnapshot(std::move(takeSnapshot)) {
    // One worker: writes and removals happen in the order they were asked for.
    m_worker.setMaxThreadCount(1);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &Autosave::writeNow);
    // The timer is not restarted by each change, so steady work is still kept every few seconds.
    connect(&m_session.undoStack(), &QUndoStack::indexChanged, this, [this] {
        if (!m_session.undoStack().isClean() && !m_timer.isActive())
            m_timer.start();
    });
    connect(&m_session.undoStack(), &QUndoStack::cleanChanged, this,
            &Autosave::followModification);
}

Autosave::~Autosave() {
    m_timer.stop();
    m_worker.waitForDone();
    // A normal end: the work was saved or given up on the user's word.
    m_store.remove();
}

void Autosave::followModification(bool clean) {
    if (!clean) {
        if (!m_timer.isActive())
            m_timer.start();
        return;
    }
    m_timer.stop();
    m_worker.start([this] { m_store.remove(); });
}

void Autosave::writeNow() {
    m_timer.stop();
    if (!m_session.isModified())
        return;
    WorkSnapshot snapshot = m_takeSnapshot();
    m_worker.start([this, snapshot = std::move(snapshot)] {
        QString failure;
        try {
            m_store.write(snapshot.project(), snapshot.projectPath);
        } catch (const UserError& error) {
            failure = error.text();
        }
        QMetaObject::invokeMethod(this, [this, failure] {
            if (failure.isEmpty()) {
                m_failureReported = false;
            } else if (!m_failureReported) {
                m_failureReported = true;
                emit writeFailed(failure);
            }
        });
    });
}
