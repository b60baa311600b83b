#include "io/calfile/CalibrationFile.h"

#include "core/UserError.h"
#include "io/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// The context of these messages in the translation catalogues.
struct CalibrationFileText {
    Q_DECLARE_TR_FUNCTIONS(CalibrationFile)
};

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
    writeFileAtomically(path, CalibrationFileText::tr("Cannot create file %1").arg(path), bytes);
}

void loadCalibrationFile(const QString& path, TextTable& grid) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UserError(CalibrationFileText::tr("Cannot open file %1").arg(path));
    // Read in pieces up to the cap, so that neither a huge file nor a device without an end is
    // read whole.
    QByteArray bytes;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0)
            throw UserError(CalibrationFileText::tr("Cannot open file %1").arg(path));
        if (got == 0)
            break;
        if (bytes.size() + got > kMaxCalibrationFileSize)
            throw UserError(
                CalibrationFileText::tr("The file %1 is too large to be a calibration file")
                    .arg(path));
        bytes.append(chunk, got);
    }
    readCalibrationRecords(bytes, grid);
}
