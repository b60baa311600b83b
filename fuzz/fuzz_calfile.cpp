// Feeds arbitrary bytes to the calibration-record reader on a fresh reference table. A file the
// reader accepts must also survive being written and read again unchanged.
#include "core/ReferenceTable.h"
#include "io/calfile/CalibrationFile.h"
#include "core/UserError.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    TextTable grid(kReferenceTableCols, kReferenceTableRows);
    initReferenceTable(grid);
    try {
        readCalibrationRecords(bytes, grid);
    } catch (const UserError&) {
        return 0;
    }
    const QByteArray written = writeCalibrationRecords(grid, 0);
    TextTable reread(1, 1);
    readCalibrationRecords(written, reread);
    if (writeCalibrationRecords(reread, 0) != written)
        std::abort();
    return 0;
}
