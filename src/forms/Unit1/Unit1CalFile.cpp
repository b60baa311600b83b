// Calibration files: saving the reference table with its picture's path, and opening such a file
// to recalibrate and reopen the picture.
#include "forms/Calibrate/Calibrate.h"
#include "forms/Unit1/Unit1.h"
#include "io/calfile/CalibrationFile.h"
#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegDecoder.h"
#include "io/pictures/PictureNames.h"
#include "widgets/UserMessages.h"
#include "widgets/PictureView.h"
#include "widgets/WaitCursor.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Empties the reference table's corner cell, which holds the picture path only while a file is
// written or read, on every way out, failures included.
class CornerCellGuard {
public:
    explicit CornerCellGuard(TextTable& grid) : grid_(grid) {}
    ~CornerCellGuard() { grid_.setCell(0, 0, QString()); }
    CornerCellGuard(const CornerCellGuard&) = delete;
    CornerCellGuard& operator=(const CornerCellGuard&) = delete;

private:
    TextTable& grid_;
};
} // namespace

void TForm1::CalibrateSaveAsAccept(const QString& name) {
    const QString target = calibrationSavePath(name);
    if (QFileInfo::exists(target) &&
        showMessageBox(QStringLiteral("File already exists. Overwrite Existing File ?"),
                       QStringLiteral("Error"), ExclamationYesNo) == AnswerNo)
        return;
    state_.calFileName = target;
    TextTable& grid = *CalibrateForm->CalibrateGrid;
    CornerCellGuard corner(grid);
    grid.setCell(0, 0, state_.imageFileName);
    // The header's ID names the table's window at the time of writing; readers ignore it.
    const auto id = qint32(quintptr(CalibrateForm) & 0x7FFFFFFF);
    saveCalibrationFile(grid, target, id);
}

void TForm1::openCalibrationFile(const QString& path) {
    state_.calFileName = path;
    TextTable& grid = *CalibrateForm->CalibrateGrid;
    QString picturePath;
    {
        CornerCellGuard corner(grid);
        loadCalibrationFile(path, grid);
        picturePath = grid.cell(0, 0);
        // The file's points replace the calibration in force: if they cannot be solved, no
        // earlier calibration may go on converting the file's picture.
        CalibrateForm->setCalibrated(false);
        CalibrateForm->CalibrateButtonClick();
    }

    // A relative picture path that names no file here is taken relative to the calibration file,
    // so a calibration and its picture can move together. A picture found is named by its full
    // path, whatever the current folder.
    if (QFileInfo(picturePath).isRelative() && !QFileInfo(picturePath).isFile()) {
        const QString besideFile = QFileInfo(path).dir().filePath(picturePath);
        if (QFileInfo(besideFile).isFile())
            picturePath = besideFile;
    }
    if (QFileInfo(picturePath).isFile())
        picturePath = QFileInfo(picturePath).absoluteFilePath();
    const QFileInfo picture(picturePath);
    const bool readable =
        picture.isFile() && (isBitmapName(picturePath) || isJpegName(picturePath));
    if (readable) {
        // Read before anything changes: a picture that cannot be read leaves the old one, its
        // name and the points as they were.
        if (isBitmapName(picturePath))
            loadBitmapPicture(picturePath);
        else
            loadJpegPicture(picturePath);
        state_.imageFileName = picturePath;
        state_.stripOffset = 0;
        state_.pointCount = 0;
        state_.calPointCount = 3;
        return;
    }

    const QString reason = picture.isFile() ? QStringLiteral(" is not a Bitmap or JPEG image!")
                                            : QStringLiteral(" does not exist!");
    showMessageBox(QStringLiteral("The Image File ") + picturePath + reason,
                   QStringLiteral("Missing Image File"), ExclamationOk);
    // The placeholder is the unmarked copy too, so Clear Data Table keeps showing it.
    installPicture(Image2.copy());
    state_.imageFileName = QStringLiteral("Untitled.bmp");
    discardCalibration();
}
