#include "core/CalibrationFileRead.h"

#include "core/TextTable.h"
#include "io/calfile/CalibrationFile.h"
#include "io/pictures/PictureFile.h"
#include "io/pictures/PictureLocation.h"
#include "io/pictures/PictureNames.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {
// The picture file a calibration file names. A path that names no file here is looked for beside
// the calibration file: as it stands when relative, then by its file name alone (after the last
// slash or backslash, as a path written on another system has it), so that a folder holding a
// calibration and its picture can be moved. A picture found is named by its full path, whatever
// the current folder.
QString resolvePictureFile(const QString& picturePath, const QString& calibrationPath) {
    QString path = picturePath;
    if (!QFileInfo(path).isFile()) {
        const QDir folder = QFileInfo(calibrationPath).dir();
        const qsizetype nameStart =
            std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
        QStringList beside;
        if (QFileInfo(path).isRelative())
            beside << folder.filePath(path);
        if (nameStart < path.size())
            beside << folder.filePath(path.mid(nameStart));
        for (const QString& candidate : beside)
            if (QFileInfo(candidate).isFile()) {
                path = candidate;
                break;
            }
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
