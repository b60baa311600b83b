// The File menu's opening, saving and export commands.
#include "app/BackgroundWork.h"
#include "app/CalibrationDialog.h"
#include "app/MainWindow.h"
#include "app/ZoomWindow.h"
#include "core/CalibrationFileRead.h"
#include "core/NumberFormat.h"
#include "core/ReferenceTable.h"
#include "core/Session.h"
#include "io/calfile/CalibrationFile.h"
#include "io/export/AsciiExport.h"
#include "io/export/DocxExport.h"
#include "io/export/XlsxExport.h"
#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegEncoder.h"
#include "io/pictures/PictureNames.h"
#include "io/pictures/PngWriter.h"
#include "widgets/TraceEvents.h"
#include "widgets/UserMessages.h"
#include "widgets/WaitCursor.h"

#include <QDir>
#include <QFileInfo>

// The filter is pipe-separated pairs of description and patterns; the readable picture patterns
// fill the first pair, joined with ';' as the patterns inside one pair are.
QString MainWindow::openFilter() {
    const QString patterns = readablePicturePatterns().join(QLatin1Char(';'));
    // One text for the translators: the descriptions and the bars between them belong together.
    return tr("All Pictures|%1|Bitmap Images (*.bmp)|*.bmp|Jpeg Images (*.jpg, "
              "*.jpeg)|*.jpg;*.jpeg|"
              "Calibration Files (*.cal)|*.cal|Kurvex Projects (*.kurvex)|*.kurvex|All Files|*.*")
        .arg(patterns);
}

void MainWindow::openFile() {
    // The dialog is made on first use and kept afterwards, so the filter is built only once per
    // window.
    if (!m_openDialog)
        m_openDialog.emplace(FileCommandDialog::Mode::Open, openFilter());
    // Nothing happens when the dialog gives no path.
    if (const std::optional<QString> path = m_openDialog->run(this))
        openFile(*path);
}

bool MainWindow::isFileToOpen(const QString& path) {
    // QFileInfo::isFile also accepts a symbolic link to a regular file; a directory gets the "does
    // not exist" message.
    const QFileInfo file(path);
    if (file.isFile())
        return true;
    // A FIFO, a device or a socket exists, but reading it may wait for a writer or never end.
    if (file.exists() && !file.isDir())
        UserMessages::warning(tr("%1 is not a regular file.").arg(QDir::toNativeSeparators(path)),
                              tr("Error"));
    else
        UserMessages::warning(tr("File does not exist."), tr("Error"));
    return false;
}

void MainWindow::openFile(const QString& path) {
    // The unsaved-work question comes after the file check, so a missing file never asks;
    // answering Cancel there leaves everything as it was.
    if (!isFileToOpen(path) || !maySetWorkAside())
        return;
    if (isPdfName(path)) {
        // A PDF takes its own path through the page dialog, which records it in the recent list
        // itself, so it returns here.
        choosePdfPage(path);
        return;
    }
    if (isReadablePictureName(path)) {
        // A cancelled or failed read returns before the session changes.
        const std::optional<QImage> picture = readPictureInBackground(path);
        if (!picture)
            return;
        m_session->setPicture(*picture, path);
        askToKeepCalibration();
    } else if (isCalibrationName(path)) {
        if (!openCalibrationFile(path))
            return;
    } else if (isProjectName(path)) {
        if (!openProject(path, path))
            return;
    } else {
        // A refused file changes nothing: the points taken and the picture stay.
        UserMessages::warning(tr("Must open a picture file (%1) or a calibration file.")
                                  .arg(readablePictureKindNames().join(QStringLiteral(", "))),
                              tr("Invalid File Type"));
        return;
    }
    // The recent list and finishOpen are reached only by a picture, calibration file or project
    // that opened.
    rememberRecentFile(QFileInfo(path).absoluteFilePath());
    finishOpen();
}

void MainWindow::askToKeepCalibration() {
    // Calibrated: answering no discards the whole calibration. Uncalibrated: the question is asked
    // only when a table still holds picked pixels.
    if (m_session->isCalibrated()) {
        if (!UserMessages::ask(tr("Do you wish to use the current calibration on the image you "
                                  "are about to open?"),
                               tr("Use Current Calibration?")))
            m_session->discardCalibration();
        return;
    }
    // Pixels picked on the previous picture would otherwise calibrate this one unnoticed.
    if ((holdsReferencePixels(m_session->referenceTable()) ||
         holdsReferencePixels(m_session->axesTable())) &&
        !UserMessages::ask(tr("The calibration table holds reference points picked on the "
                              "previous picture. Do you wish to keep them for the image you are "
                              "about to open?"),
                           tr("Keep Reference Points?")))
        m_session->discardCalibration();
}

bool MainWindow::openCalibrationFile(const QString& path) {
    // The file and its picture are read in the background into a table of their own; the
    // session changes only once everything was read.
    TextTable table(kReferenceTableCols, kReferenceTableRows);
    // The table starts as the session's reference table and readCalibrationFile fills it, so the
    // session sees nothing until installCalibrationFile.
    table.assign(m_session->referenceTable());
    CalibrationFileContents contents;
    BackgroundTask task = readingTask(path);
    task.title = tr("Open Calibration");
    // False only when the background run reports false; a file whose calibration does not solve
    // still returns true, so it is remembered and opened.
    if (!runInBackground(this, task, [&](const std::atomic<bool>& cancelled) {
            PdfRenderControl control;
            control.cancelled = &cancelled;
            contents = readCalibrationFile(path, table, control);
        }))
        return false;
    const Session::CalibrationFileResult result =
        m_session->installCalibrationFile(path, table, contents);
    // A solved calibration closes the dialog; otherwise its refusal text and caption are shown as
    // they come.
    if (result.solve.solved)
        m_calibrationDialog->hide();
    else
        UserMessages::warning(result.solve.refusal.text, result.solve.refusal.caption);
    if (result.pictureIsMissing || result.pictureIsWrongType) {
        // Wrong type wins over missing when both flags are set, and only its message lists the
        // readable kinds.
        const QString text =
            result.pictureIsWrongType
                ? tr("The Image File %1 is not a picture file that can be opened (%2)!")
                      .arg(result.missingPicturePath,
                           readablePictureKindNames().join(QStringLiteral(", ")))
                : tr("The Image File %1 does not exist!").arg(result.missingPicturePath);
        UserMessages::warning(text, tr("Missing Image File"));
    }
    return true;
}

void MainWindow::saveCalibrationAs() {
    // The same refusal check is made in both overloads, so the path overload also refuses without
    // going through the dialog.
    const QString refusal = m_session->calibrationFileRefusal();
    if (!refusal.isEmpty()) {
        UserMessages::warning(refusal, tr("Save Calibration"));
        return;
    }
    if (const std::optional<QString> path = m_saveCalibrationDialog.run(this))
        saveCalibrationAs(*path);
}

void MainWindow::saveCalibrationAs(const QString& chosenPath) {
    const QString refusal = m_session->calibrationFileRefusal();
    if (!refusal.isEmpty()) {
        UserMessages::warning(refusal, tr("Save Calibration"));
        return;
    }
    // The overwrite question is asked for the derived target, not the chosen path.
    const QString target = calibrationSavePath(chosenPath);
    if (QFileInfo::exists(target) &&
        !UserMessages::ask(tr("File already exists. Overwrite Existing File ?"), tr("Error")))
        return;
    // A pasted picture has no file to name, so it must first be saved as a picture; declining that
    // question also stops the calibration save.
    if (m_session->pictureFileName() == Session::kPastedPictureName &&
        !savePastedPictureFor(target))
        return;
    m_session->saveCalibration(target);
}

void MainWindow::savePictureAs() {
    if (const std::optional<QString> path = m_savePictureDialog.run(this))
        savePictureAs(*path, m_savePictureDialog.chosenType());
}

void MainWindow::savePictureAs(const QString& chosenPath, int type) {
    if (m_session->picture().isNull()) {
        UserMessages::warning(tr("No image is currently open to save."), tr("Error"));
        return;
    }
    // A name whose extension names a kind written here is written as that kind, whatever the type
    // chosen: a .png file never holds BMP bytes. Other names are written as the chosen type, and a
    // name without an extension gets the type's one.
    QString path = chosenPath;
    // Type numbers: 1 is bitmap, 2 JPEG, 3 PNG. For example "plot.png" with type 1 is written as
    // PNG, "plot" with type 2 becomes "plot.jpg", and "plot.gif" with type 3 keeps its name and is
    // written as PNG.
    switch (pictureKindOfName(path)) {
    case PictureKind::Bitmap:
        type = 1;
        break;
    case PictureKind::Jpeg:
        type = 2;
        break;
    case PictureKind::Png:
        type = 3;
        break;
    default:
        if (QFileInfo(path).suffix().isEmpty())
            path += type == 2   ? QStringLiteral(".jpg")
                    : type == 3 ? QStringLiteral(".png")
                                : QStringLiteral(".bmp");
        break;
    }
    // The markers shown over the picture are burnt into the file; the worker writes the copy.
    const QImage shown = m_session->markedPicture();
    // type is captured by value, since the worker runs the lambda.
    writePictureInBackground(shown, path, [type](const QImage& picture, const QString& target) {
        if (type == 1)
            writeBitmapPicture(picture, target);
        else if (type == 2)
            writeJpegPicture(picture, target);
        else if (type == 3)
            writePngPicture(picture, target);
    });
    traceEvent("picture-saved");
}

void MainWindow::writePictureInBackground(
    const QImage& picture, const QString& path,
    const std::function<void(const QImage&, const QString&)>& write) {
    // A save is not cancelled half-way: the file written replaces the old one only whole.
    const BackgroundTask task{QStringLiteral("pictureSaveProgress"), tr("Save Image"),
                              tr("Saving %1...").arg(QFileInfo(path).fileName()), false};
    // The task's last field is false, where findAxes passes true; the result of runInBackground is
    // not looked at.
    runInBackground(this, task, [&](const std::atomic<bool>&) { write(picture, path); });
}

void MainWindow::exportText() {
    if (const std::optional<QString> path = m_exportTextDialog.run(this))
        exportText(*path);
}

void MainWindow::exportText(const QString& path) {
    // Exports run on the window's thread under a wait cursor; only the XLSX and CSV writers are
    // given the user's decimal separator.
    WaitCursor wait;
    writeAsciiExport(m_session->dataTable(), path);
}

void MainWindow::exportXlsx() {
    if (const std::optional<QString> path = m_exportXlsxDialog.run(this))
        exportXlsx(*path);
}

void MainWindow::exportXlsx(const QString& path) {
    WaitCursor wait;
    writeXlsxExport(m_session->dataTable(), path, userDecimalSeparator());
}

void MainWindow::exportDocx() {
    if (const std::optional<QString> path = m_exportDocxDialog.run(this))
        exportDocx(*path);
}

void MainWindow::exportDocx(const QString& path) {
    WaitCursor wait;
    writeDocxExport(m_session->dataTable(), path);
}
