// Calibrating and digitizing: the calibration and extraction commands, the plot types, and the
// clicks and moves over the picture.
#include "app/BackgroundWork.h"
#include "app/CalibrationDialog.h"
#include "app/ExtractionDialog.h"
#include "app/MainWindow.h"
#include "app/ZoomWindow.h"
#include "core/NumberFormat.h"
#include "core/Session.h"
#include "core/axes/AxesFinder.h"
#include "widgets/PictureView.h"
#include "widgets/UserMessages.h"
#include "widgets/WindowPlaces.h"

#include <QAction>

// Shows the dialog only when it is hidden, but hands it the keyboard on every call, so calling
// this while the dialog is already open still moves typing into it.
void MainWindow::showCalibration() {
    if (!m_calibrationDialog->isVisible())
        m_calibrationDialog->show();
    // Its buttons' Alt keys and the values typed next go to the dialog.
    m_calibrationDialog->takeKeyboard();
}

void MainWindow::showExtraction() {
    // Extraction works in data coordinates, so it is refused until the session is calibrated.
    if (!m_session->isCalibrated()) {
        UserMessages::error(tr("This image must 1st be calibrated!"), tr("Image Not Calibrated"));
        return;
    }
    ExtractionDialog& dialog = extractionDialog();
    // Start and the restored window place apply only when the dialog was hidden; calling this
    // again on an open dialog just raises it and does not restart the extraction.
    if (!dialog.isVisible()) {
        dialog.start();
        restoreWindowPlace(dialog, QStringLiteral("extractionDialog"));
        dialog.show();
    }
    dialog.raise();
}

void MainWindow::findAxes() {
    // Without a picture nothing runs, and the calibration dialog stays as it was.
    if (m_session->picture().isNull()) {
        UserMessages::warning(tr("Open a picture of a plot first: Find Axes reads the axes from "
                                 "the picture."),
                              tr("Find Axes"));
        return;
    }
    // Opened before the search so that the dialog is on screen when showFindAxesResult reports
    // into it.
    showCalibration();
    const QImage picture = m_session->picture();
    AxesProposal proposal;
    const BackgroundTask task{QStringLiteral("findAxesProgress"), tr("Find Axes"),
                              tr("Finding the axes and reading their numbers..."), true};
    // The worker writes into the local proposal by reference; when runInBackground reports false,
    // the overlay, the dialog and the tables are left untouched.
    if (!runInBackground(this, task, [&](const std::atomic<bool>& cancelled) {
            proposal = ::findAxes(picture, &cancelled);
        }))
        return;

    AxesOverlay overlay;
    // The read labels are shown even when no axes were found, so the user can see what was read;
    // the four picks are added only on success.
    for (const FoundTickLabel& label : proposal.labels)
        overlay.labels.append({label.box, label.text, label.fits});
    if (proposal.found)
        overlay.picks = {proposal.picks[0], proposal.picks[1], proposal.picks[2],
                         proposal.picks[3]};
    m_pictureView->setAxesOverlay(overlay);
    // The message goes to the dialog in both cases; on failure it is also shown as a warning.
    m_calibrationDialog->showFindAxesResult(proposal.message);
    if (!proposal.found) {
        UserMessages::warning(proposal.message, tr("Find Axes"));
        return;
    }
    // The proposal goes into the four-point table for the user to check; Calibrate confirms it.
    QString values[4];
    // The values are turned into text with 12 as formatGeneral's precision argument and the user's
    // decimal separator, since the four-point table holds text; the two log flags choose the plot
    // type stored with them.
    for (int i = 0; i < 4; ++i)
        values[i] = formatGeneral(proposal.values[i], 12, userDecimalSeparator());
    m_session->fillAxes(proposal.picks, values, plotTypeFor(proposal.logX, proposal.logY));
    m_calibrationDialog->takeKeyboard();
}

void MainWindow::choosePlotType(QAction* choice) {
    // setPlotType reports whether a calibration was in force; only then is the user told and sent
    // back to the calibration dialog.
    const bool wasCalibrated = m_session->setPlotType(PlotType(choice->data().toInt()));
    if (wasCalibrated) {
        UserMessages::information(
            tr("You have switched plot types. You must now recalibrate your plot."),
            tr("Infomation"));
        showCalibration();
    }
}

void MainWindow::onPicturePressed(Qt::MouseButton button, QPointF position) {
    // Each input mode decides what the two buttons do; any other button does nothing in every
    // mode.
    switch (m_session->inputMode()) {
    case Session::InputMode::ReferencePick:
        if (button == Qt::LeftButton) {
            // A returned row of 0 is the case in which the hint says all three points (or all four
            // in axes mode) are set; the dialog then edits the data of that row.
            const int row = m_session->addReferencePoint(position);
            if (row == 0)
                showStatusHint(m_session->axesMode()
                                   ? tr("Four axis points are set: Reset or take one back with "
                                        "the right click")
                                   : tr("Three reference points are set: Reset or take one back "
                                        "with the right click"));
            m_calibrationDialog->editDataOf(row);
        } else if (button == Qt::RightButton)
            m_session->takeBackReferencePoint();
        // The return keeps reference picking from ever falling through to capturing a data point.
        return;
    case Session::InputMode::Extraction:
        // The left button picks the curve or drags a search box; the right one takes back.
        if (button == Qt::LeftButton) {
            extractionDialog().pressPicture(position);
            return;
        }
        // Every button but the left one falls through to the shared handling below, so the right
        // click takes back a point here as it does in Digitize mode.
        break;
    case Session::InputMode::Digitize:
        break;
    }
    if (button == Qt::LeftButton)
        capturePoint(position);
    else if (button == Qt::RightButton)
        m_session->takeBackPoint();
}

void MainWindow::onPictureReleased(Qt::MouseButton button, QPointF position) {
    // Only the left release in Extraction mode matters, as the counterpart of pressPicture when a
    // search box is dragged.
    if (m_session->inputMode() == Session::InputMode::Extraction && button == Qt::LeftButton)
        extractionDialog().releasePicture(position);
}

void MainWindow::capturePoint(QPointF position) {
    // Added stays silent; each refusal gets its own message, and the point is not taken.
    switch (m_session->addPoint(position)) {
    case Session::CaptureResult::Added:
        break;
    case Session::CaptureResult::TableFull:
        UserMessages::error(tr("Data Grid if Full!"), tr("There's No Room At The Inn."));
        break;
    case Session::CaptureResult::NotCalibrated:
        UserMessages::error(tr("This image must 1st be calibrated!"), tr("Image Not Calibrated"));
        break;
    case Session::CaptureResult::NoValue:
        UserMessages::warning(tr("This point has no data value under the current calibration "
                                 "(its reference pixels lie on one line, or the value is out "
                                 "of range). Pick another point or recalibrate."),
                              tr("No Data Value"));
        break;
    }
}

void MainWindow::onPictureMoved(QPointF position) {
    setStatusText(PixelXPanel, tr("X Pixel: %1").arg(formatPixelPosition(position.x())));
    setStatusText(PixelYPanel, tr("Y Pixel: %1").arg(formatPixelPosition(position.y())));
    // Uncalibrated, the data panels are not touched and keep their last text; the pixel panels and
    // the zoom window follow the cursor in every mode.
    if (m_session->isCalibrated()) {
        const DataPoint point = m_session->dataAt(position);
        if (point.hasValue) {
            const QChar separator = userDecimalSeparator();
            setStatusText(DataXPanel,
                          tr("X data: %1").arg(formatGeneral(point.dataX, 4, separator)));
            setStatusText(DataYPanel,
                          tr("Y data: %1").arg(formatGeneral(point.dataY, 4, separator)));
        } else {
            setStatusText(DataXPanel, tr("X data: no value"));
            setStatusText(DataYPanel, tr("Y data: no value"));
        }
    }
    m_zoomWindow->followCursor(position.toPoint());
}
