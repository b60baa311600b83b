#include "core/CalibrationFileRead.h"

#include "core/TextTable.h"
#include "io/calfile/CalibrationFile.h"
#include "io/pictures/PictureFile.h"
#include "io/pictures/PictureLocation.h"
#include "io/pictures/PictureNames.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The picture file a calibration file names: a relative path that names no file here is taken
// relative to the calibration file. A picture found is named by its full path, whatever the
// current folder.
QString resolvePictureFile(const QString& picturePath, const QString& calibrationPath) {
    QString path = picturePath;
    if (QFileInfo(path).isRelative() && !QFileInfo(path).isFile()) {
        const QString besideFile = QFileInfo(calibrationPath).dir().filePath(path);
        if (QFileInfo(besideFile).isFile())
            path = besideFile;
    }
    if (QFileInfo(path).isFile())
        path = QFileInfo(path).absoluteFilePath();
    return path;
}
} // namespace

CalibrationFileContents readCalibrationFile(const QString& path, TextTable& table,
                                            const PdfRenderControl& control) {
    loadCalibrationFile(path, table);
    PictureLocation location = parsePictureLocation(table.cell(0, 0));
    location.filePath = resolvePictureFile(location.filePath, path);
    table.setCell(0, 0, QString());

    CalibrationFileContents contents;
    contents.picturePath = formatPictureLocation(location);
    const QFileInfo pictureInfo(location.filePath);
    if (pictureInfo.isFile() && isReadablePictureName(location.filePath)) {
        contents.picture = readPicture(contents.picturePath, control);
    } else {
        contents.pictureIsMissing = !pictureInfo.isFile();
        contents.pictureIsWrongType = pictureInfo.isFile();
    }
    return contents;
}
