/*
 * Builds the empty calibration reference grid: it clears it, sets its size and fills in and
 * centres the header texts.
 */
#include "calibration/ReferenceTable.h"

void initReferenceTable(StringGrid& grid) {
    StringGrid::BatchUpdate batch(grid);
    grid.clearAll();
    grid.resize(5, 4);
    grid.setDefaultSizes(60, 21);
    grid.setColWidth(0, 100);
    const QString columns[] = {QStringLiteral("Pixel X"), QStringLiteral("Pixel Y"),
                               QStringLiteral("Data X"), QStringLiteral("Data Y")};
    // setCell takes the column first, so this fills row 0 with the column headers and the loop
    // below fills column 0 with the row headers.
    for (int c = 1; c <= 4; ++c) {
        grid.setCell(c, 0, columns[c - 1]);
        grid.setAlignment(c, 0, CellAlignment::Center);
    }
    const QString rows[] = {QStringLiteral("1st Point"), QStringLiteral("2nd Point"),
                            QStringLiteral("3rd Point")};
    for (int r = 1; r <= 3; ++r) {
        grid.setCell(0, r, rows[r - 1]);
        grid.setAlignment(0, r, CellAlignment::Center);
    }
}
