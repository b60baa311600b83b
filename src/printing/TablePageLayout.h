#pragma once

#include "printing/TablePrintSettings.h"

#include <QFont>
#include <QRectF>
#include <QVector>

class QPaintDevice;
class TextTable;

// One printed page: the columns and rows of the table it shows, in order.
struct TablePage {
    QVector<int> cols;
    QVector<int> rows;
};

// Where the table goes on its pages. Lengths are device pixels; the cells' widths and heights are
// before `scale`, which fits the table to the page width.
struct TableLayout {
    // The page inside the margins.
    QRectF area;
    double headerHeight = 0;
    double footerHeight = 0;
    double scale = 1;
    // Indexed by grid column and row.
    QVector<double> colWidths;
    QVector<double> rowHeights;
    // Room between a cell's border and its text.
    double cellPadding = 0;
    QVector<TablePage> pages;

    // The room left for the table on each page, in unscaled lengths.
    double tableWidth() const { return area.width() / scale; }
    double tableHeight() const { return (area.height() - headerHeight - footerHeight) / scale; }
};

QFont fontOf(const PrintFont& font);

// Breaks rows firstRow..lastRow (clamped to the grid) into pages. With includeHeaderRow the fixed
// rows come first, once, and with repeatFixedRows they head every page. Columns that do
// not fit beside each other go to further pages, which repeat the fixed columns when
// repeatFixedCols is set. Every page gets at least one row and one column, whatever the margins.
TableLayout layoutTable(QPaintDevice& device, const TextTable& grid, int firstRow, int lastRow,
                        bool includeHeaderRow, const TablePrintSettings& settings);
