/*
 * Turns a grid and print settings into a TableLayout. Margins and spacings are converted from
 * tenths of a millimetre into this device's pixels, and the header and footer text is measured.
 * Each column and row is sized, and a scale is chosen so that the table's full width suits the
 * page under FitToPage. Columns are then cut into bands that fit the scaled width, and rows into
 * pages that fit the scaled height. Each printed page is one band crossed with one row page.
 * fontOf builds the fonts used here for measuring and in TablePrint.cpp for drawing, so the
 * measured and drawn text match.
 */
#include "printing/TablePageLayout.h"

#include "core/TextTable.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>

namespace {
// Grid sizes are screen pixels at this resolution.
constexpr double kScreenDpi = 96;
// Text keeps this many screen pixels from the cell border.
constexpr double kCellPadding = 2;

// There are 254 tenths of a millimetre in an inch, so 200 tenths (20 mm) at 600 dpi gives 200 /
// 254 * 600 ≈ 472.4 px.
double tenthsOfMmToPixels(int tenths, int dpi) {
    return tenths / 254.0 * dpi;
}

bool atTop(PagePosition position) {
    return position == PagePosition::TopLeft || position == PagePosition::TopCenter ||
           position == PagePosition::TopRight;
}

// Every position except None and the three top ones counts as bottom, so a footer band is reserved
// for any of the three bottom positions.
bool atBottom(PagePosition position) {
    return position != PagePosition::None && !atTop(position);
}

// Takes atTop or atBottom as the test. It is true when the title, date, time or page number sits
// there, and that decides whether header or footer height is reserved.
bool anyPageText(const TablePrintSettings& s, bool (*where)(PagePosition)) {
    return where(s.datePosition) || where(s.timePosition) || where(s.pageNumberPosition) ||
           where(s.titlePosition);
}

// Example: a 1200 px table on an 800 px page gives a ratio of 0.667. Shrink and Always return
// 0.667, while Grow and Never return 1. A non-positive width on either side returns 1, so there is
// no division by zero and no negative scale.
double scaleToFit(FitToPage fit, double tableWidth, double pageWidth) {
    if (tableWidth <= 0 || pageWidth <= 0)
        return 1;
    const double ratio = pageWidth / tableWidth;
    switch (fit) {
    case FitToPage::Never:
        return 1;
    case FitToPage::Shrink:
        return std::min(ratio, 1.0);
    case FitToPage::Grow:
        return std::max(ratio, 1.0);
    case FitToPage::Always:
        return ratio;
    }
    return 1;
}

// Greedy bands of columns that fit the width; later bands start with the fixed columns when
// they are repeated.
QVector<QVector<int>> columnBands(const TextTable& grid, const QVector<double>& widths,
                                  double room, bool repeatFixed) {
    // The clamp keeps a negative or oversized fixed-column count from indexing past widths.
    const int fixed = std::clamp(grid.fixedCols(), 0, grid.colCount());
    QVector<int> prefix;
    double prefixWidth = 0;
    if (repeatFixed) {
        for (int c = 0; c < fixed; ++c) {
            prefix << c;
            prefixWidth += widths[c];
        }
    }
    QVector<QVector<int>> bands;
    QVector<int> band;
    double used = 0;
    // Set once the band holds a column that is not a repeated fixed column. A band is closed only
    // after that, so each band shows at least one new column even when a single column is wider
    // than room. Example: room 500 with widths 100 (fixed), 300, 300 gives {0,1}, then {0,2}.
    bool bandHasOwnColumn = false;
    for (int c = 0; c < grid.colCount(); ++c) {
        if (bandHasOwnColumn && used + widths[c] > room) {
            bands << band;
            band = prefix;
            used = prefixWidth;
            bandHasOwnColumn = false;
        }
        band << c;
        used += widths[c];
        // With repeatFixed, fixed columns never count as the band's own. The first band therefore
        // keeps taking them, however wide, until a non-fixed column arrives.
        bandHasOwnColumn = bandHasOwnColumn || !(repeatFixed && c < fixed);
    }
    // An empty grid still gives one (empty) page.
    if (!band.isEmpty() || bands.isEmpty())
        bands << band;
    return bands;
}

// Rows page by page: the header rows head the first page (and every page when repeated), and
// every page takes at least one body row, however little room there is.
QVector<QVector<int>> rowPages(const QVector<int>& headerRows, const QVector<int>& body,
                               bool repeatHeader, const QVector<double>& heights, double room) {
    QVector<QVector<int>> pages;
    qsizetype next = 0;
    // The do-while yields at least one page even when body is empty, so header rows alone still
    // print once.
    do {
        QVector<int> page = pages.isEmpty() || repeatHeader ? headerRows : QVector<int>();
        double used = 0;
        for (int r : page)
            used += heights[r];
        bool tookOne = false;
        // The first body row of a page is taken whatever its height, so an oversized row or a full
        // header cannot stall the loop. Example: room 100, header 30, body rows 40 each: the first
        // page takes the header and two rows, since a third makes 110.
        while (next < body.size() && (!tookOne || used + heights[body[next]] <= room)) {
            used += heights[body[next]];
            page << body[next++];
            tookOne = true;
        }
        pages << page;
    } while (next < body.size());
    return pages;
}
} // namespace

QFont fontOf(const PrintFont& font) {
    QFont result(font.family);
    result.setPointSizeF(font.pointSize);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    return result;
}

TableLayout layoutTable(QPaintDevice& device, const TextTable& grid, int firstRow, int lastRow,
                        bool includeHeaderRow, const TablePrintSettings& settings) {
    // Logical DPI is used for every conversion, so all lengths come out in this device's pixels.
    const int dpiX = device.logicalDpiX();
    const int dpiY = device.logicalDpiY();
    TableLayout layout;
    const double left = tenthsOfMmToPixels(settings.leftMargin, dpiX);
    const double top = tenthsOfMmToPixels(settings.topMargin, dpiY);
    // Each side is clamped to 1 px so that margins larger than the page still leave a positive
    // area.
    layout.area = QRectF(
        left, top,
        std::max(device.width() - left - tenthsOfMmToPixels(settings.rightMargin, dpiX), 1.0),
        std::max(device.height() - top - tenthsOfMmToPixels(settings.bottomMargin, dpiY), 1.0));
    // The title spacing is added to whichever of the header and footer bands is reserved.
    const double titleGap = tenthsOfMmToPixels(settings.titleSpacing, dpiY);
    if (anyPageText(settings, atTop))
        layout.headerHeight =
            QFontMetricsF(fontOf(settings.headerFont), &device).height() + titleGap;
    if (anyPageText(settings, atBottom))
        layout.footerHeight =
            QFontMetricsF(fontOf(settings.footerFont), &device).height() + titleGap;

    // If lastRow ends up below firstRow, the body is empty and only header rows are laid out.
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, grid.rowCount() - 1);
    const int fixedRows = std::clamp(grid.fixedRows(), 0, grid.rowCount());
    QVector<int> headerRows;
    if (includeHeaderRow) {
        for (int r = 0; r < fixedRows; ++r)
            headerRows << r;
        // Starting the body after the fixed rows keeps them from printing twice when they are
        // included as header rows.
        firstRow = std::max(firstRow, fixedRows);
    }
    QVector<int> body;
    for (int r = firstRow; r <= lastRow; ++r)
        body << r;
    // Only the rows that will print are measured for auto-sized widths.
    const QVector<int> rows = headerRows + body;

    const QFontMetricsF metrics(fontOf(settings.tableFont), &device);
    // Two screen pixels are scaled to the device: at 600 dpi that is 2 * 600 / 96 = 12.5 px.
    layout.cellPadding = kCellPadding * dpiX / kScreenDpi;
    const double columnGap = tenthsOfMmToPixels(settings.columnSpacing, dpiX);
    const double rowGap = tenthsOfMmToPixels(settings.rowSpacing, dpiY);
    // The minimum row height is one line of the table font plus padding above and below.
    const double textHeight = metrics.height() + 2 * kCellPadding * dpiY / kScreenDpi;
    layout.colWidths.resize(grid.colCount());
    for (int c = 0; c < grid.colCount(); ++c) {
        // Example: a screen width of 100 at 600 dpi becomes 625 px. With autoSize, the widest
        // printed text plus padding on both sides replaces it. The column gap is added in both
        // cases.
        double width = grid.colWidth(c) * dpiX / kScreenDpi;
        if (settings.autoSize) {
            width = 0;
            for (int r : rows)
                width = std::max(width, metrics.horizontalAdvance(grid.cell(c, r)));
            width += 2 * layout.cellPadding;
        }
        layout.colWidths[c] = width + columnGap;
    }
    layout.rowHeights.resize(grid.rowCount());
    for (int r = 0; r < grid.rowCount(); ++r) {
        // autoSize ignores the screen height, so rows shrink to the text height. Otherwise the
        // larger of the two is used.
        const double screenHeight = settings.autoSize ? 0 : grid.rowHeight(r) * dpiY / kScreenDpi;
        layout.rowHeights[r] = std::max(screenHeight, textHeight) + rowGap;
    }

    double fullWidth = 0;
    for (double width : layout.colWidths)
        fullWidth += width;
    // The scale comes from all columns together, so Shrink or Always can make the whole table one
    // band wide.
    layout.scale = scaleToFit(settings.fitToPage, fullWidth, layout.area.width());

    // The rooms are divided by scale because the widths and heights they are compared with are
    // unscaled.
    const auto bands =
        columnBands(grid, layout.colWidths, layout.tableWidth(), settings.repeatFixedCols);
    const auto pagesOfRows = rowPages(headerRows, body, settings.repeatFixedRows, layout.rowHeights,
                                      layout.tableHeight());
    // Bands are the outer loop, so every row page of the first band prints before the next band.
    // The page count is bands × row pages.
    for (const QVector<int>& cols : bands) {
        for (const QVector<int>& pageRows : pagesOfRows)
            layout.pages << TablePage{cols, pageRows};
    }
    return layout;
}
