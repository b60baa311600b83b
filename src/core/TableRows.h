#pragma once

#include "core/TextTable.h"

#include <QPair>
#include <QVector>

// A block of a table's rows with their texts and cell properties, and the table's size, kept to
// put the table back as it was: what an undoable edit of a table remembers of the rows it touches.
struct TableRows {
    int colCount = 0;
    int rowCount = 0;
    int firstRow = 0;
    QVector<QString> texts;                               // colCount texts a row, from firstRow on
    QVector<QPair<qsizetype, CellProperties>> properties; // by index into texts

    bool operator==(const TableRows& other) const;
    bool operator!=(const TableRows& other) const { return !(*this == other); }
};

// The rows from firstRow up to endRow (both clipped to the table) with every column.
TableRows captureRows(const TextTable& table, int firstRow, int endRow);

// Gives the table the size it had and the captured rows their texts and properties; rows before
// the captured block are not touched. Rows past the block must not have changed since.
void restoreRows(TextTable& table, const TableRows& rows);
