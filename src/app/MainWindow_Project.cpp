// The project: saving and opening the whole work on a figure, the question before unsaved work
// would be lost, and the CSV export of the points.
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
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace {
QByteArray pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        throw UserError(writer.errorString());
    return bytes;
}
} // namespace

bool MainWindow::maySetWorkAside() {
    if (!m_session->isModified())
        return true;
    switch (UserMessages::askToSave(tr("The work on this picture has changes that are not saved. "
                                       "Do you want to save them in a project first?"),
                                    tr("Save Changes?"))) {
    case UserMessages::SaveAnswer::Save:
        return saveProject();
    case UserMessages::SaveAnswer::Discard:
        return true;
    case UserMessages::SaveAnswer::Cancel:
        break;
    }
    return false;
}

bool MainWindow::saveProject() {
    return m_projectPath.isEmpty() ? saveProjectAs() : saveProjectAs(m_projectPath);
}

bool MainWindow::saveProjectAs() {
    if (const std::optional<QString> path = m_saveProjectDialog.run(this))
        return saveProjectAs(*path);
    return false;
}

bool MainWindow::saveProjectAs(const QString& path) {
    ProjectData project = m_session->project();
    const QString& pictureName = m_session->pictureFileName();
    WaitCursor wait;
    // A pasted picture has no file: the project keeps the picture itself.
    if (pictureName == Session::kPastedPictureName)
        project.embeddedPng = pngBytes(m_session->picture());
    else if (m_session->hasOpenedPicture() && pictureName != Session::kMissingPictureName) {
        project.picturePath = pictureName;
        project.pictureRelativePath = projectRelativeLocation(pictureName, path);
    }
    project.viewZoom = m_pictureView->zoom();
    project.calibrationGridShown = action("view_calibration_grid")->isChecked();
    project.gridColour = m_gridColor;
    writeProjectFile(project, path);
    m_projectPath = path;
    m_session->markSaved();
    rememberRecentFile(QFileInfo(path).absoluteFilePath());
    return true;
}

bool MainWindow::openProject(const QString& path) {
    ProjectData project;
    BackgroundTask task = readingTask(path);
    if (!runInBackground(this, task,
                         [&](const std::atomic<bool>&) { project = readProjectFile(path); }))
        return false;
    QImage picture;
    QString pictureName = Session::kUntitled;
    if (!project.embeddedPng.isEmpty()) {
        picture = QImage::fromData(project.embeddedPng, "PNG");
        if (picture.isNull())
            throw UserError(tr("The picture kept in the project %1 cannot be read.")
                                .arg(QDir::toNativeSeparators(path)));
        pictureName = Session::kPastedPictureName;
    } else if (!project.picturePath.isEmpty()) {
        const QString location = resolveProjectPicture(project, path);
        if (location.isEmpty()) {
            UserMessages::warning(tr("The picture %1 of the project was not found; the points "
                                     "and the calibration are opened without it.")
                                      .arg(project.picturePath),
                                  tr("Missing Image File"));
            picture = missingPicturePlaceholder();
            pictureName = Session::kMissingPictureName;
        } else {
            const std::optional<QImage> read = readPictureInBackground(location);
            if (!read)
                return false;
            picture = *read;
            pictureName = location;
        }
    }
    m_session->installProject(project, picture, pictureName);
    m_projectPath = path;
    m_gridColor = project.gridColour;
    action("view_calibration_grid")->setChecked(project.calibrationGridShown);
    action("options_use_markers")->setChecked(project.markersOn);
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
