/*
 * Takes a snapshot of a band of rows together with the table's size, and puts that snapshot back
 * later. captureRows stores the band's texts row by row, plus the properties of the cells that
 * have any, indexed by their position among those texts. restoreRows resizes the table to the
 * stored size, writes back only the cells that differ, and clears properties the snapshot does not
 * hold, so an undo that changes little announces little.
 */
#include "core/TableRows.h"

#include <algorithm>
#include <optional>

namespace {
// Cells set one by one announce each change; more than this many at once are announced as one
// reset, which is cheaper for the views.
constexpr qsizetype kCellsAnnouncedOneByOne = 64;
} // namespace

bool TableRows::operator==(const TableRows& other) const {
    return colCount == other.colCount && rowCount == other.rowCount && firstRow == other.firstRow &&
           texts == other.texts && properties == other.properties;
}

TableRows captureRows(const TextTable& table, int firstRow, int endRow) {
    TableRows rows;
    rows.colCount = table.colCount();
    rows.rowCount = table.rowCount();
    // Both ends are clipped, firstRow to [0, rowCount] and the end to [firstRow, rowCount]. A band
    // lying past the table therefore captures no texts, but it still records the size.
    rows.firstRow = std::clamp(firstRow, 0, table.rowCount());
    const int end = std::clamp(endRow, rows.firstRow, table.rowCount());
    rows.texts.reserve(qsizetype(end - rows.firstRow) * rows.colCount);
    for (int row = rows.firstRow; row < end; ++row)
        for (int col = 0; col < rows.colCount; ++col) {
            rows.texts.append(table.cell(col, row));
            if (table.hasProperties(col, row))
                rows.properties.append({rows.texts.size() - 1, *table.properties(col, row)});
        }
    return rows;
}

void restoreRows(TextTable& table, const TableRows& rows) {
    const bool resized = table.colCount() != rows.colCount || table.rowCount() != rows.rowCount;
    std::optional<TextTable::BatchUpdate> batch;
    // A size change or more than 64 cells is announced as one reset; otherwise each cell that
    // really differs announces itself.
    if (resized || rows.texts.size() > kCellsAnnouncedOneByOne)
        batch.emplace(table);
    table.resize(rows.colCount, rows.rowCount);
    qsizetype nextProperties = 0;
    for (qsizetype i = 0; i < rows.texts.size(); ++i) {
        const int col = int(i % rows.colCount);
        const int row = rows.firstRow + int(i / rows.colCount);
        if (table.cell(col, row) != rows.texts[i])
            table.setCell(col, row, rows.texts[i]);
        // Properties were appended in text order, so a single cursor walks them alongside the
        // texts: entry nextProperties belongs to text i exactly when its stored index equals i.
        const bool kept =
            nextProperties < rows.properties.size() && rows.properties[nextProperties].first == i;
        if (kept) {
            const CellProperties& properties = rows.properties[nextProperties++].second;
            if (table.properties(col, row) != properties)
                table.setProperties(col, row, properties);
        } else if (table.hasProperties(col, row)) {
            table.clearProperties(col, row);
        }
    }
}
