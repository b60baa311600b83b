// The ways a picture comes in besides a picture file: a page of a PDF file, the clipboard, and a
// file dropped on the window; and the reading in the background that every way in shares.
#include "app/BackgroundWork.h"
#include "app/MainWindow.h"
#include "app/PdfPageDialog.h"
#include "core/Session.h"
#include "io/pictures/ClipboardPicture.h"
#include "io/pictures/PictureFile.h"
#include "io/pictures/PictureLocation.h"
#include "io/pictures/PictureNames.h"
#include "io/pictures/PngWriter.h"
#include "widgets/ErrorReport.h"
#include "widgets/UserMessages.h"
#include "widgets/WaitCursor.h"

#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {
// The first local file among the dropped ones that the program opens.
QString droppedFile(const QMimeData* data) {
    // A null mime data or one without URLs yields no file.
    if (!data || !data->hasUrls())
        return QString();
    for (const QUrl& url : data->urls()) {
        // toLocalFile gives an empty string for a URL that is not a local file, and such a URL is
        // skipped.
        const QString path = url.toLocalFile();
        // Only names that pass isReadablePictureName or isCalibrationName count, so a dropped
        // project file is ignored.
        if (!path.isEmpty() && (isReadablePictureName(path) || isCalibrationName(path)))
            return path;
    }
    return QString();
}
} // namespace

void MainWindow::choosePdfPage(const QString& path) {
    std::unique_ptr<PdfPageDialog> dialog;
    {
        // Only building the dialog runs under the wait cursor; the cursor is restored before exec,
        // so the page is chosen with the normal cursor.
        WaitCursor wait;
        dialog = std::make_unique<PdfPageDialog>(path, this);
    }
    if (dialog->exec() == QDialog::Accepted)
        openPdfPage(path, dialog->pageNumber(), dialog->dpi());
}

void MainWindow::openPdfPage(const QString& path, int pageNumber, int dpi) {
    if (!isFileToOpen(path))
        return;
    // The location string packs the absolute path, the page and the dpi; that same string is the
    // picture name in the session and the recent-file entry.
    const QString location =
        formatPictureLocation({QFileInfo(path).absoluteFilePath(), pageNumber, dpi});
    const std::optional<QImage> page = readPictureInBackground(location);
    if (!page)
        return;
    showNewPicture(*page, location);
    rememberRecentFile(location);
}

BackgroundTask MainWindow::readingTask(const QString& location) {
    const PictureLocation place = parsePictureLocation(location);
    const QString fileName = QFileInfo(place.filePath).fileName();
    // A PDF page gets its own progress key and text with page, file and dpi; any other location
    // gets the plain reading text, with no cancellable flag given.
    if (place.isPdfPage())
        return {QStringLiteral("pdfRenderProgress"), tr("Open PDF Page"),
                tr("Rendering page %1 of %2 at %3 dpi...")
                    .arg(place.pdfPageNumber)
                    .arg(fileName)
                    .arg(place.dpi)};
    return {QStringLiteral("pictureReadProgress"), tr("Open"), tr("Reading %1...").arg(fileName)};
}

std::optional<QImage> MainWindow::readPictureInBackground(const QString& location) {
    QImage picture;
    const bool read =
        runInBackground(this, readingTask(location), [&](const std::atomic<bool>& cancelled) {
            PdfRenderControl control;
            control.cancelled = &cancelled;
            picture = readPicture(location, control);
        });
    // nullopt tells every caller to leave the session untouched.
    if (!read)
        return std::nullopt;
    return picture;
}

void MainWindow::showNewPicture(const QImage& picture, const QString& name) {
    // These are the same steps as the picture branch of openFile, without adding a recent file.
    m_session->setPicture(picture, name);
    askToKeepCalibration();
    finishOpen();
}

void MainWindow::pastePicture() {
    ClipboardPicture pasted;
    {
        WaitCursor wait;
        pasted = readClipboardPicture(QGuiApplication::clipboard()->mimeData());
    }
    // Size is checked before emptiness, so a clipboard picture that is too large gets its own
    // message.
    if (pasted.tooLarge) {
        UserMessages::warning(tr("The picture on the clipboard is too large to open."),
                              tr("Paste Picture"));
        return;
    }
    if (pasted.picture.isNull()) {
        UserMessages::warning(tr("The clipboard holds no picture to paste."), tr("Paste Picture"));
        return;
    }
    // The reserved name marks a picture without a file, which saveCalibrationAs and snapshotWork
    // look for.
    showNewPicture(pasted.picture, Session::kPastedPictureName);
}

bool MainWindow::savePastedPictureFor(const QString& calibrationPath) {
    const QFileInfo calibration(calibrationPath);
    // The picture goes next to the calibration under its complete base name: "/d/fig.v2.cal" gives
    // "/d/fig.v2.png".
    const QString picturePath =
        calibration.dir().filePath(calibration.completeBaseName() + QStringLiteral(".png"));
    if (!UserMessages::ask(tr("The pasted picture has no file, and a calibration names its "
                              "picture's file. Save the picture as %1 first?")
                               .arg(QDir::toNativeSeparators(picturePath)),
                           tr("Save Picture")))
        return false;
    if (QFileInfo::exists(picturePath) &&
        !UserMessages::ask(tr("File already exists. Overwrite Existing File ?"), tr("Error")))
        return false;
    writePictureInBackground(m_session->picture(), picturePath, writePngPicture);
    // The session then names the new file, so the calibration written afterwards refers to it.
    m_session->setPictureFileName(picturePath);
    finishOpen();
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Accepting only when a usable file is found makes the drag cursor show a refusal over the
    // window for anything else.
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    // The path is taken now, while the mime data is still valid; opening it is queued on the event
    // loop.
    event->acceptProposedAction();
    // Opened once the drop is over: the source of the drag is not kept waiting while a PDF page
    // is chosen or a question answered.
    QTimer::singleShot(0, this, [this, path] { runGuarded([&] { openFile(path); }); });
}
