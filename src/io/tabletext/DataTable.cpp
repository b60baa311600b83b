/*
 * Fills a fresh grid with the data table's header row, row numbers, widths and alignment.
 */
#include "io/tabletext/DataTable.h"

void initDataTable(StringGrid& grid) {
    // The batch object lives until the function returns, so every change below happens within it.
    StringGrid::BatchUpdate batch(grid);
    grid.resize(3, 101);
    grid.setDefaultSizes(64, 21);
    grid.setColWidth(0, 50);
    grid.setColWidth(1, 70);
    grid.setColWidth(2, 70);
    grid.setCell(1, 0, QStringLiteral("X"));
    grid.setCell(2, 0, QStringLiteral("Y"));
    grid.setAlignment(1, 0, CellAlignment::Center);
    grid.setAlignment(2, 0, CellAlignment::Center);
    for (int i = 1; i < grid.rowCount(); ++i) {
        grid.setCell(0, i, QString::number(i));
        grid.setAlignment(0, i, CellAlignment::Center);
    }
}
