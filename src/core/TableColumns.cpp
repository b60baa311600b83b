/*
 * Inserts or removes a run of columns by copying each column right of the change to its new place,
 * with its texts, cell properties and width, then emptying the opened columns or cutting the freed
 * ones off with resize. Each move runs inside one BatchUpdate, so the views get a single reset
 * however many cells moved.
 */
#include "core/TableColumns.h"

namespace {
// Gives column `to` the texts, properties and width of column `from`.
void copyColumn(TextTable& table, int from, int to) {
    for (int row = 0; row < table.rowCount(); ++row) {
        table.setCell(to, row, table.cell(from, row));
        if (std::optional<CellProperties> properties = table.properties(from, row)) {
            // Only an owner that was the moved column itself follows it to its new place;
            // properties owned by another column keep their owner as it was.
            if (properties->ownerCol == from)
                properties->ownerCol = to;
            table.setProperties(to, row, *properties);
        } else {
            table.clearProperties(to, row);
        }
    }
    table.setColWidth(to, table.colWidth(from));
}

void emptyColumn(TextTable& table, int col) {
    for (int row = 0; row < table.rowCount(); ++row) {
        table.setCell(col, row, QString());
        table.clearProperties(col, row);
    }
    table.setColWidth(col, table.defaultColWidth());
}
} // namespace

void insertColumns(TextTable& table, int at, int count) {
    TextTable::BatchUpdate batch(table);
    const int oldCols = table.colCount();
    table.resize(oldCols + count, table.rowCount());
    // The copy runs from the right end leftwards so that no column is overwritten before it has
    // moved: at = 1, count = 2, oldCols = 4 copies 3→5, 2→4 and 1→3.
    for (int col = oldCols - 1; col >= at; --col)
        copyColumn(table, col, col + count);
    for (int col = at; col < at + count && col < oldCols; ++col)
        emptyColumn(table, col);
}

void removeColumns(TextTable& table, int at, int count) {
    TextTable::BatchUpdate batch(table);
    // Here the copy runs left to right for the same reason, and resize then drops the last `count`
    // columns, which now hold only duplicates.
    for (int col = at + count; col < table.colCount(); ++col)
        copyColumn(table, col, col - count);
    table.resize(table.colCount() - count, table.rowCount());
}
