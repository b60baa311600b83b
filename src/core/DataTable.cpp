#include "core/DataTable.h"

void initDataTable(TextTable& grid) {
    TextTable table(3, 101, 1, 1);
    table.setDefaultSizes(64, 21);
    table.setColWidth(0, 50);
    table.setColWidth(1, 70);
    table.setColWidth(2, 70);
    table.setCell(1, 0, QStringLiteral("X"));
    table.setCell(2, 0, QStringLiteral("Y"));
    table.setAlignment(1, 0, CellAlignment::Center);
    table.setAlignment(2, 0, CellAlignment::Center);
    for (int row = 1; row < table.rowCount(); ++row) {
        table.setCell(0, row, QString::number(row));
        table.setAlignment(0, row, CellAlignment::Center);
    }
    // assign() keeps the sizes the grid gives to added columns and rows, so those are set apart.
    TextTable::BatchUpdate batch(grid);
    grid.setDefaultSizes(table.defaultColWidth(), table.defaultRowHeight());
    grid.assign(table);
}
