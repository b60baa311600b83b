// Opening pictures: the Open command, its picture branches and the steps every open ends with.
#include "forms/Calibrate/Calibrate.h"
#include "forms/Unit1/Unit1.h"
#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegDecoder.h"
#include "io/pictures/PictureNames.h"
#include "widgets/TableView.h"
#include "widgets/UserMessages.h"
#include "widgets/PictureView.h"
#include "widgets/WaitCursor.h"

#include <QFileInfo>
#include <QLabel>

void TForm1::FileOpen1Accept(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        showMessageBox(QStringLiteral("File does not exist."), QStringLiteral("Error"),
                       ExclamationOk);
        return;
    }
    if (isBitmapName(path) || isJpegName(path)) {
        // The picture is read completely before anything changes, so a file that cannot be read
        // leaves the old picture, its name and the table as they were.
        if (isBitmapName(path))
            loadBitmapPicture(path);
        else
            loadJpegPicture(path);
        state_.imageFileName = path;
        if (CalibrateForm->calibrated() &&
            showMessageBox(QStringLiteral("Do you wish to use the current calibration on the image "
                                          "you are about to open?"),
                           QStringLiteral("Use Current Calibration?"),
                           ExclamationYesNo) == AnswerNo)
            discardCalibration();
        state_.stripOffset = 0;
        state_.pointCount = 0;
    } else if (path.contains(QLatin1String(".cal"))) {
        openCalibrationFile(path);
    } else {
        // A refused file changes nothing: the points taken and the picture stay.
        showMessageBox(QStringLiteral("Must open a Bitmap or JPEG image OR calibration file."),
                       QStringLiteral("Invalid File Type"), ExclamationOk);
        return;
    }
    finishOpen();
}

void TForm1::installPicture(const QImage& picture) {
    copyImage.clear();
    Image1->setPicture(picture);
    // Shares the pixels until the first marker is drawn on the shown picture.
    OriginalImage = picture;
}

void TForm1::loadBitmapPicture(const QString& path) {
    WaitCursor wait;
    installPicture(readBitmapPicture(path));
}

void TForm1::loadJpegPicture(const QString& path) {
    WaitCursor wait;
    installPicture(readJpegPicture(path));
}

void TForm1::discardCalibration() {
    CalibrateForm->CalibrateGrid->clearNormalCells();
    CalibrateForm->setCalibrated(false);
    setStatusText(2, QStringLiteral("X Data: "));
    setStatusText(3, QStringLiteral("Y Data: "));
    ThetaLabel->setText(QStringLiteral("θ = "));
    AxisAngleLabel->setText(QStringLiteral("Axis Angle = "));
    state_.stripOffset = 0;
    state_.calPointCount = 0;
    state_.pointCount = 0;
}

void TForm1::finishOpen() {
    setStatusText(4, state_.imageFileName);
    DataGridTable->clearNormalCells();
    drawingPicture();
    refreshZoom();
}
