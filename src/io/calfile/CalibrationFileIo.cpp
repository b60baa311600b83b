#include "io/calfile/CalibrationFile.h"

#include "io/AtomicFile.h"
#include "core/UserError.h"

#include <QFile>

namespace {

// Far beyond any calibration file (a full reference table takes about 5 KB), and small enough
// to read into memory without harm.
constexpr qint64 kMaxCalibrationFileSize = 64 * 1024 * 1024;

} // namespace

QString calibrationSavePath(const QString& chosenName) {
    if (chosenName.contains(QLatin1String(".cal")))
        return chosenName;
    return chosenName + QLatin1String(".cal");
}

void saveCalibrationFile(const TextTable& grid, const QString& path, qint32 id) {
    const QByteArray bytes = writeCalibrationRecords(grid, id);
    writeFileAtomically(path, QStringLiteral("Cannot create file ") + path, bytes);
}

void loadCalibrationFile(const QString& path, TextTable& grid) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UserError(QStringLiteral("Cannot open file ") + path);
    // Read in pieces up to the cap, so that neither a huge file nor a device without an end is
    // read whole.
    QByteArray bytes;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0)
            throw UserError(QStringLiteral("Cannot open file ") + path);
        if (got == 0)
            break;
        if (bytes.size() + got > kMaxCalibrationFileSize)
            throw UserError(
                QStringLiteral("The file %1 is too large to be a calibration file").arg(path));
        bytes.append(chunk, got);
    }
    readCalibrationRecords(bytes, grid);
}
