#include "io/calfile/CalibrationFile.h"
#include "io/calfile/RecordReader.h"

// The records are parsed and checked in full before the table changes, so a bad file leaves the
// table as it was instead of emptied and half filled.
void readCalibrationRecords(const QByteArray& bytes, TextTable& grid) {
    calfile::ParsedCalibration parsed =
        calfile::parseCalibrationRecords(bytes, grid.colCount(), grid.rowCount());

    TextTable::BatchUpdate batch(grid);
    if (parsed.fullGrid) {
        grid.resize(parsed.colCount, parsed.rowCount);
        grid.clearAll();
        for (int col = 0; col < parsed.colCount; ++col)
            grid.setColWidth(col, parsed.colWidths[col]);
        for (int row = 0; row < parsed.rowCount; ++row)
            grid.setRowHeight(row, parsed.rowHeights[row]);
    }
    for (auto it = parsed.cells.cbegin(); it != parsed.cells.cend(); ++it) {
        const QPoint at = it.key();
        grid.setCell(at.x(), at.y(), it->text);
        if (it->properties)
            grid.setProperties(at.x(), at.y(), *it->properties);
    }
}
