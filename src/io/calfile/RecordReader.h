#pragma once

#include "core/TextTable.h"

#include <QByteArray>
#include <QHash>
#include <QPoint>
#include <QString>
#include <QVector>
#include <optional>

namespace calfile {

// Limits that keep a bad file from making the reader allocate a huge table.
inline constexpr qint64 kMaxTableCells = 1000000;
inline constexpr int kMaxCellSize = 32767; // pixels, for a column width or a row height

struct ParsedCell {
    QString text;
    std::optional<CellProperties> properties; // only when the file gave the cell properties
};

// Calibration records read and checked completely, ready to be put into a table.
struct ParsedCalibration {
    bool fullGrid = false;
    // The table's new size and cell sizes; used when fullGrid is set.
    int colCount = 0;
    int rowCount = 0;
    QVector<int> colWidths;
    QVector<int> rowHeights;
    // By the position the cell takes in the table, every position within the table.
    QHash<QPoint, ParsedCell> cells;
};

// Parses every record of `bytes`. `tableCols` x `tableRows` is the size of the table the records
// go into when the file does not cover a whole table. Throws UserError for any fault.
ParsedCalibration parseCalibrationRecords(const QByteArray& bytes, int tableCols, int tableRows);

} // namespace calfile
