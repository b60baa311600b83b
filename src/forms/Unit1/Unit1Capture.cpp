// Clicks on the picture: reference points while the calibration dialog is open, data points
// otherwise; taking points back and clearing the table.
#include "core/Markers.h"
#include "forms/Calibrate/Calibrate.h"
#include "forms/Unit1/Unit1.h"
#include "core/NumberFormat.h"
#include "widgets/UserMessages.h"
#include "widgets/PictureView.h"

#include <QAction>
#include <algorithm>

namespace {
// Unpacks the 0x00BBGGRR form made by toColorValue. The low byte is red, then green, then blue, so
// 0x0000FF00 gives pure green.
QRgb toRgb(quint32 color) {
    return qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QRect toQRect(const PixelRect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}
} // namespace

// While the calibration dialog is visible, every click goes to it. Otherwise a left click captures
// a point and a right click takes the last one back. Other buttons do nothing.
void TForm1::Image1MouseDown(Qt::MouseButton button, int x, int y) {
    if (CalibrateForm->isVisible())
        calibrationMouseDown(button, x, y);
    else if (button == Qt::LeftButton)
        capturePoint(x, y);
    else if (button == Qt::RightButton)
        takeBackPoint();
}

// Markers need a picture to draw on. If none is loaded, a white picture the size of the view is
// installed first. The reference returned is the shown picture itself.
QImage& TForm1::drawingPicture() {
    if (Image1->picture().isNull()) {
        QImage blank(Image1->size(), QImage::Format_RGB888);
        blank.fill(Qt::white);
        Image1->setPicture(blank);
    }
    return Image1->mutablePicture();
}

void TForm1::capturePoint(int x, int y) {
    // A paste may add rows, but points stay within the saved patches and pointPixels.
    const int room = std::min(DataGridTable->rowCount() - 1, kMaxPoints);
    // The checks run in order: room, then calibration, then a data value. For example, with
    // rowCount 101 and kMaxPoints 100, room is 100, so the 101st point is refused.
    if (state_.pointCount >= room) {
        showMessageBox(QStringLiteral("Data Grid if Full!"),
                       QStringLiteral("There's No Room At The Inn."), StopOk);
        return;
    }
    if (!CalibrateForm->calibrated()) {
        showMessageBox(QStringLiteral("This image must 1st be calibrated!"),
                       QStringLiteral("Image Not Calibrated"), StopOk);
        return;
    }
    // The data value comes from the last mouse move (Image1MouseMove stores it), not from x and y
    // here.
    if (!state_.cursorHasValue) {
        showMessageBox(QStringLiteral("This point has no data value under the current calibration "
                                      "(its reference pixels lie on one line, or the value is out "
                                      "of range). Pick another point or recalibrate."),
                       QStringLiteral("No Data Value"), ExclamationOk);
        return;
    }

    // Points use rows 1 to n. The same n indexes pointPixels, so row and pixel stay paired.
    const int n = ++state_.pointCount;
    const QChar separator = userDecimalSeparator();
    DataGridTable->setCell(1, n, formatGeneral(state_.cursorDataX, 6, separator));
    DataGridTable->setCell(2, n, formatGeneral(state_.cursorDataY, 6, separator));
    state_.pointPixels[n] = QPoint(x, y);
    // The saved patch covers everything the marker draws, its number included.
    state_.markerRect = markerArea(QPoint(x, y), n);
    // Each point claims the next 25-pixel strip: the first point covers 0 to 25, the second 25 to
    // 50. takeBackPoint steps back by the same amount.
    state_.stripRect = {state_.stripOffset, 0, state_.stripOffset + 25, 25};
    state_.stripOffset += 25;
    QImage& picture = drawingPicture();
    // The patch is pushed even when markers are off. This keeps exactly one patch per point for
    // takeBackPoint to pop.
    copyImage.push(picture, state_.markerRect);
    if (UsePointMarkers->isChecked()) {
        drawMarker(picture, QPoint(x, y), n, toRgb(state_.markerColor));
        Image1->pictureChanged(toQRect(state_.markerRect));
    }
}

// Undoes capturePoint in reverse. It clears row n, steps the strip back, and pops the newest patch
// to restore the pixels under the marker. It then repaints that area and refreshes the zoom before
// lowering the count.
void TForm1::takeBackPoint() {
    if (state_.pointCount <= 0)
        return;
    const int n = state_.pointCount;
    DataGridTable->setCell(1, n, QString());
    DataGridTable->setCell(2, n, QString());
    state_.stripOffset -= 25;
    state_.stripRect = {state_.stripOffset, 0, state_.stripOffset + 25, 25};
    state_.markerRect = copyImage.pop(drawingPicture());
    Image1->pictureChanged(toQRect(state_.markerRect));
    refreshZoom();
    state_.pointCount = n - 1;
}

// Restores OriginalImage, which has no markers, and drops every saved patch with it, so no stale
// patch can be popped later. drawingPicture then supplies a blank picture if no image was ever
// opened.
void TForm1::EditClearDataActionExecute() {
    DataGridTable->clearNormalCells();
    state_.stripOffset = 0;
    state_.pointCount = 0;
    copyImage.clear();
    Image1->setPicture(OriginalImage);
    drawingPicture();
    refreshZoom();
}
