/*
 * Builds the calibration dialog's reference table and tells whether its pixel columns hold
 * anything. Sizing, widths, heights and header texts are all set while one BatchUpdate is alive,
 * and the pixel check looks only past the fixed rows.
 */
#include "core/ReferenceTable.h"

#include "core/Calibration.h"

void initReferenceTable(TextTable& grid) {
    static const char* const kColumnHeaders[] = {"Pixel X", "Pixel Y", "Data X", "Data Y"};
    static const char* const kRowHeaders[] = {"1st Point", "2nd Point", "3rd Point"};

    TextTable::BatchUpdate batch(grid);
    grid.resize(kReferenceTableCols, kReferenceTableRows);
    grid.clearAll();
    grid.setColWidth(0, 100);
    for (int col = 1; col < kReferenceTableCols; ++col)
        grid.setColWidth(col, 60);
    for (int row = 0; row < kReferenceTableRows; ++row)
        grid.setRowHeight(row, 21);
    // The header arrays start at index 0 while the header cells start at column or row 1, hence
    // col − 1 and row − 1; cell (0, 0) stays empty.
    for (int col = 1; col < kReferenceTableCols; ++col) {
        grid.setCell(col, 0, QString::fromLatin1(kColumnHeaders[col - 1]));
        grid.setAlignment(col, 0, CellAlignment::Center);
    }
    for (int row = 1; row < kReferenceTableRows; ++row) {
        grid.setCell(0, row, QString::fromLatin1(kRowHeaders[row - 1]));
        grid.setAlignment(0, row, CellAlignment::Center);
    }
}

bool holdsReferencePixels(const TextTable& grid) {
    for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
        for (const int col : {PixelXColumn, PixelYColumn})
            if (col < grid.colCount() && !grid.cell(col, row).isEmpty())
                return true;
    return false;
}
