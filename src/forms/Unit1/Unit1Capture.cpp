// Clicks on the picture: reference points while the calibration dialog is open.
#include "forms/Calibrate/Calibrate.h"
#include "forms/Unit1/Unit1.h"

void TForm1::Image1MouseDown(Qt::MouseButton button, int x, int y) {
    if (CalibrateForm->isVisible())
        calibrationMouseDown(button, x, y);
}
