// The project: saving and opening the whole work on a figure, the question before unsaved work
// would be lost, and the CSV export of the points.
#include "app/Autosave.h"
#include "app/BackgroundWork.h"
#include "app/MainWindow.h"
#include "core/MissingPicture.h"
#include "core/NumberFormat.h"
#include "core/Session.h"
#include "core/UserError.h"
#include "io/export/CsvExport.h"
#include "io/project/ProjectFile.h"
#include "widgets/PictureView.h"
#include "widgets/UserMessages.h"
#include "widgets/WaitCursor.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

bool MainWindow::maySetWorkAside() {
    // An unmodified session is never asked about.
    if (!m_session->isModified())
        return true;
    switch (UserMessages::askToSave(tr("The work on this picture has changes that are not saved. "
                                       "Do you want to save them in a project first?"),
                                    tr("Save Changes?"))) {
    case UserMessages::SaveAnswer::Save:
        // The answer is the save's result, so closing the save dialog without a name keeps the
        // work and stops the caller.
        return saveProject();
    case UserMessages::SaveAnswer::Discard:
        return true;
    case UserMessages::SaveAnswer::Cancel:
        break;
    }
    return false;
}

bool MainWindow::saveProject() {
    // Asks for a name only when the work has never been saved as a project.
    return m_projectPath.isEmpty() ? saveProjectAs() : saveProjectAs(m_projectPath);
}

bool MainWindow::saveProjectAs() {
    if (const std::optional<QString> path = m_saveProjectDialog.run(this))
        return saveProjectAs(*path);
    return false;
}

WorkSnapshot MainWindow::snapshotWork(const QString& projectPath) {
    WorkSnapshot snapshot;
    // The session fills the data cells into the snapshot beside the project shell.
    snapshot.shell = m_session->project(&snapshot.dataCells);
    snapshot.projectPath = projectPath;
    ProjectData& project = snapshot.shell;
    const QString& pictureName = m_session->pictureFileName();
    // A pasted picture has no file: the project keeps the picture itself.
    if (pictureName == Session::kPastedPictureName)
        snapshot.pictureToKeep = m_session->picture();
    else if (m_session->hasOpenedPicture() && pictureName != Session::kMissingPictureName) {
        project.picturePath = pictureName;
        if (!projectPath.isEmpty())
            project.pictureRelativePath = projectRelativeLocation(pictureName, projectPath);
    }
    project.viewZoom = m_pictureView->zoom();
    project.calibrationGridShown = action("view_calibration_grid")->isChecked();
    project.gridColour = m_gridColor;
    return snapshot;
}

bool MainWindow::saveProjectAs(const QString& path) {
    WaitCursor wait;
    // The path and the saved mark change only after writeProjectFile returns.
    writeProjectFile(snapshotWork(path).project(), path);
    m_projectPath = path;
    m_session->markSaved();
    rememberRecentFile(QFileInfo(path).absoluteFilePath());
    return true;
}

// path is the file read; projectPath is what the picture path is resolved against and becomes the
// project path, and offerLeftWork passes a recovery file and its origin here.
bool MainWindow::openProject(const QString& path, const QString& projectPath) {
    ProjectData project;
    BackgroundTask task = readingTask(path);
    if (!runInBackground(this, task,
                         [&](const std::atomic<bool>&) { project = readProjectFile(path); }))
        return false;
    QImage picture;
    QString pictureName = Session::kUntitled;
    // A picture kept in the project wins over a picture path; an unreadable one throws UserError
    // before the session changes.
    if (!project.embeddedPng.isEmpty()) {
        picture = QImage::fromData(project.embeddedPng, "PNG");
        if (picture.isNull())
            throw UserError(tr("The picture kept in the project %1 cannot be read.")
                                .arg(QDir::toNativeSeparators(path)));
        pictureName = Session::kPastedPictureName;
    } else if (!project.picturePath.isEmpty()) {
        const QString location = resolveProjectPicture(project, projectPath);
        // A picture that cannot be found does not stop the opening: a placeholder takes its place
        // under the reserved missing name.
        if (location.isEmpty()) {
            UserMessages::warning(tr("The picture %1 of the project was not found; the points "
                                     "and the calibration are opened without it.")
                                      .arg(project.picturePath),
                                  tr("Missing Image File"));
            picture = missingPicturePlaceholder();
            pictureName = Session::kMissingPictureName;
        } else {
            const std::optional<QImage> read = readPictureInBackground(location);
            // A cancelled picture read returns false with the session unchanged.
            if (!read)
                return false;
            picture = *read;
            pictureName = location;
        }
    }
    // With neither an embedded picture nor a path, a null picture is installed under the untitled
    // name.
    m_session->installProject(project, picture, pictureName);
    m_projectPath = projectPath;
    m_gridColor = project.gridColour;
    action("view_calibration_grid")->setChecked(project.calibrationGridShown);
    action("options_use_markers")->setChecked(project.markersOn);
    // The saved zoom is applied with the origin as its anchor.
    zoomView(project.viewZoom, QPointF(0, 0));
    return true;
}

void MainWindow::exportCsv() {
    if (const std::optional<QString> path = m_exportCsvDialog.run(this))
        exportCsv(*path);
}

void MainWindow::exportCsv(const QString& path) {
    WaitCursor wait;
    writeCsvExport(m_session->csvCurves(), path, userDecimalSeparator());
}

void MainWindow::offerLeftWork() {
    const QVector<RecoveryStore::LeftWork> leftWork = m_autosave->leftWork();
    // Only the first entry is offered per start; any others stay until a later start.
    if (leftWork.isEmpty())
        return;
    // The newest first; older work stays and is offered at the next start.
    const RecoveryStore::LeftWork& work = leftWork.first();
    const QString saved = QLocale().toString(work.saved, QLocale::ShortFormat);
    const QString question =
        work.originPath.isEmpty()
            ? tr("Kurvex was not closed properly. Do you want to restore the unsaved work kept "
                 "at %1?")
                  .arg(saved)
            : tr("Kurvex was not closed properly. Do you want to restore the unsaved changes of "
                 "the project %1, kept at %2?")
                  .arg(QDir::toNativeSeparators(work.originPath), saved);
    if (!UserMessages::askToRestore(question, tr("Restore Unsaved Work"))) {
        // Declining discards this entry for good.
        RecoveryStore::discard(work);
        return;
    }
    // A failed open returns before the discard, so the entry is offered again at the next start.
    if (!openProject(work.path, work.originPath.isEmpty() ? work.path : work.originPath))
        return;
    // Work that had no project is opened against the recovery file itself; clearing the path then
    // makes the next save ask for a name.
    if (work.originPath.isEmpty())
        m_projectPath.clear();
    // The restored work is not in any saved file yet; it is kept here until it is saved.
    m_session->markUnsaved();
    // The restored work is written to a fresh autosave before its old entry is discarded, so it is
    // never left without a stored copy.
    m_autosave->writeNow();
    RecoveryStore::discard(work);
    finishOpen();
}
