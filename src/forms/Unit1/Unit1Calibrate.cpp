// The main window's side of calibrating: the dialog command, the plot types and the picking of
// reference points on the picture.
#include "forms/Calibrate/Calibrate.h"
#include "forms/Unit1/Unit1.h"
#include "widgets/TableView.h"
#include "widgets/UserMessages.h"

#include <QAction>

// Shows the dialog only when it is hidden. While it is visible, Image1MouseDown sends clicks on
// the picture to calibrationMouseDown, not to data-point capture.
void TForm1::toolsCalibrateExecute() {
    if (!CalibrateForm->isVisible())
        CalibrateForm->show();
}

// The three plot-type commands share this. It checks the chosen item, and the plot-type group
// unchecks the others. It always marks the calibration as invalid. The warning appears, and the
// dialog reopens, only when a calibration existed.
void TForm1::plotTypeChosen(QAction* item) {
    item->setChecked(true);
    if (CalibrateForm->calibrated()) {
        showMessageBox(
            QStringLiteral("You have switched plot types. You must now recalibrate your plot."),
            QStringLiteral("Infomation"), InformationOk);
        CalibrateForm->show();
    }
    CalibrateForm->setCalibrated(false);
}

void TForm1::Linear1Click() {
    plotTypeChosen(Linear1);
}

void TForm1::SemiLog1Click() {
    plotTypeChosen(SemiLog1);
}

void TForm1::LogLog1Click() {
    plotTypeChosen(LogLog1);
}

// A left click fills the next of at most three reference rows, numbered 1 to 3. For example, with
// calPointCount at 2 it writes row 3; a fourth left click writes nothing but still brings the
// dialog forward. A right click empties the last filled row, so reference points come back newest
// first.
void TForm1::calibrationMouseDown(Qt::MouseButton button, int x, int y) {
    if (button == Qt::LeftButton) {
        if (state_.calPointCount < 3) {
            const int row = ++state_.calPointCount;
            CalibrateForm->CalibrateGrid->setCell(PixelXColumn, row, QString::number(x));
            CalibrateForm->CalibrateGrid->setCell(PixelYColumn, row, QString::number(y));
            // Moves the selection to the data X cell of the new row, so the value for this
            // reference pixel can be typed next.
            CalibrateForm->CalibrateGridView->selectCell(DataXColumn, row);
        }
        CalibrateForm->activateWindow();
        CalibrateForm->raise();
        CalibrateForm->CalibrateGridView->setFocus();
    } else if (button == Qt::RightButton && state_.calPointCount > 0) {
        const int row = state_.calPointCount;
        CalibrateForm->CalibrateGrid->setCell(PixelXColumn, row, QString());
        CalibrateForm->CalibrateGrid->setCell(PixelYColumn, row, QString());
        --state_.calPointCount;
    }
}
