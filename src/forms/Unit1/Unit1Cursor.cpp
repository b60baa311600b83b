// Following the cursor over the picture: the status bar read-out and the zoom window.
#include "core/ZoomGeometry.h"
#include "forms/Calibrate/Calibrate.h"
#include "forms/Unit1/Unit1.h"
#include "forms/Zoom/Zoom.h"
#include "core/NumberFormat.h"
#include "widgets/PictureView.h"

// The pixel read-out always updates. The data read-out updates only when calibrated; otherwise
// fields 2 and 3 keep their earlier text.
void TForm1::Image1MouseMove(int x, int y) {
    setStatusText(0, QStringLiteral("X Pixel: ") + QString::number(x));
    setStatusText(1, QStringLiteral("Y Pixel: ") + QString::number(y));

    if (CalibrateForm->calibrated()) {
        const DataPoint point = PixelToData(CalibrateForm->calibration(), plotType(), x, y);
        // The conversion results are kept in state_ because capturePoint uses these stored values
        // for the point it records.
        state_.convNumerator = point.numerator;
        state_.convDenominator = point.denominator;
        state_.cursorDataX = point.dataX;
        state_.cursorDataY = point.dataY;
        state_.cursorHasValue = point.hasValue;
        if (point.hasValue) {
            const QChar separator = userDecimalSeparator();
            setStatusText(2, QStringLiteral("X data: ") + formatGeneral(point.dataX, 4, separator));
            setStatusText(3, QStringLiteral("Y data: ") + formatGeneral(point.dataY, 4, separator));
        } else {
            setStatusText(2, QStringLiteral("X data: no value"));
            setStatusText(3, QStringLiteral("Y data: no value"));
        }
    }

    // With no picture opened the name stays "Untitled", and the zoom window is left as it is.
    if (state_.imageFileName == QLatin1String("Untitled"))
        return;

    const ZoomGeometry zoom =
        zoomGeometry(x, y, ZoomForm->size(), state_.magnification, Image1->picture().size());
    state_.zoomHalfWidth = zoom.halfWidth;
    state_.zoomHalfHeight = zoom.halfHeight;
    // When no copy is possible only the crosshair is drawn. The source and destination rectangles
    // keep the last copying move's values, which refreshZoom reuses.
    if (zoom.copies) {
        state_.zoomSourceRect = zoom.sourceRect;
        state_.zoomDestRect = zoom.destRect;
        ZoomForm->showCopy(zoomSourcePatch(Image1->picture(), zoom.sourceRect), zoom.sourceRect,
                           zoom.destRect);
    } else {
        ZoomForm->showCrosshair();
    }
}

// Redraws the zoom window from the last stored rectangles after the picture changes without a
// mouse move, as after a take-back, a clear or an open.
void TForm1::refreshZoom() {
    ZoomForm->showCopy(zoomSourcePatch(Image1->picture(), state_.zoomSourceRect),
                       state_.zoomSourceRect, state_.zoomDestRect);
}
