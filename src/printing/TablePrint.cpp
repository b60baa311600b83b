/*
 * Draws a table laid out by layoutTable onto a paged device. printTable needs a painter already
 * active on that device. It starts a new device page for each page after the first and draws the
 * title, date, time and page number in the unscaled area. It then draws the cells shifted below
 * the header band and scaled by layout.scale. drawCells fills backgrounds, writes text inside
 * padded cells and strokes the grid lines. formatPrintDate converts the settings' date pattern
 * into a Qt format for the system locale.
 */
#include "printing/TablePrint.h"

#include "core/TextTable.h"
#include "core/UserError.h"
#include "printing/TablePageLayout.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// The context of these messages in the translation catalogues.
struct PrintingText {
    Q_DECLARE_TR_FUNCTIONS(Printing)
};
// The shade of every other body row when band colours are printed.
const QColor kBandColor(232, 232, 232);

// Left, and any value the switch does not list, falls through to left alignment. Every alignment
// is centred vertically.
Qt::Alignment textAlignment(CellAlignment alignment) {
    switch (alignment) {
    case CellAlignment::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case CellAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Solid, and any value the switch does not list, draws a solid line.
Qt::PenStyle penStyle(BorderStyle style) {
    switch (style) {
    case BorderStyle::Dash:
        return Qt::DashLine;
    case BorderStyle::Dot:
        return Qt::DotLine;
    case BorderStyle::DashDot:
        return Qt::DashDotLine;
    case BorderStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case BorderStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

// A cell's own background colour, stored as 0x00BBGGRR; system colours and "none" give nothing.
std::optional<QColor> cellBackground(const TextTable& grid, int col, int row) {
    // A cell without properties, or with a value outside 0..0xFFFFFF, gives nothing. Example:
    // 0x00FF8000 yields red 0x00, green 0x80 and blue 0xFF.
    const auto props = grid.properties(col, row);
    if (!props || props->brushColor < 0 || props->brushColor > 0xFFFFFF)
        return std::nullopt;
    const auto bgr = quint32(props->brushColor);
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The title, date, time and page number, drawn where their positions put them.
void drawPageTexts(QPainter& painter, const TableLayout& layout, const TablePrintSettings& s,
                   int pageNumber, int pageCount, const QDateTime& now) {
    // With separator "/" on page 3 of 12 this gives "3/12". With an empty separator it gives just
    // "3".
    QString pageText = QString::number(pageNumber);
    if (!s.pageNumberSeparator.isEmpty())
        pageText += s.pageNumberSeparator + QString::number(pageCount);
    // The order of this array sets the order of texts that share one position.
    const std::pair<PagePosition, QString> texts[] = {
        {s.titlePosition, s.titleText},
        {s.datePosition, formatPrintDate(now.date(), s.dateFormat)},
        {s.timePosition, QLocale::system().toString(now.time(), QLocale::ShortFormat)},
        {s.pageNumberPosition, pageText}};
    const std::pair<PagePosition, Qt::Alignment> places[] = {
        {PagePosition::TopLeft, Qt::AlignTop | Qt::AlignLeft},
        {PagePosition::TopCenter, Qt::AlignTop | Qt::AlignHCenter},
        {PagePosition::TopRight, Qt::AlignTop | Qt::AlignRight},
        {PagePosition::BottomLeft, Qt::AlignBottom | Qt::AlignLeft},
        {PagePosition::BottomCenter, Qt::AlignBottom | Qt::AlignHCenter},
        {PagePosition::BottomRight, Qt::AlignBottom | Qt::AlignRight}};
    // Texts at the same position are joined with two spaces on one line. Texts at None match no
    // entry and are not drawn.
    for (const auto& [position, alignment] : places) {
        QStringList line;
        for (const auto& [where, text] : texts) {
            if (where == position)
                line << text;
        }
        if (line.isEmpty())
            continue;
        // Texts are drawn in the whole area, aligned to its top or bottom edge, which falls inside
        // the heights layoutTable reserved.
        const PrintFont& font = (alignment & Qt::AlignTop) ? s.headerFont : s.footerFont;
        painter.setFont(fontOf(font));
        painter.setPen(font.color);
        painter.drawText(layout.area, int(alignment | Qt::TextSingleLine),
                         line.join(QStringLiteral("  ")));
    }
}

void drawCells(QPainter& painter, const TextTable& grid, const TableLayout& layout,
               const TablePage& page, const TablePrintSettings& s) {
    // These are the cumulative edges of the page's columns and rows, each with one more entry than
    // there are cells. Widths 50 and 70 give 0, 50, 120.
    QVector<double> xs{0};
    for (int c : page.cols)
        xs << xs.back() + layout.colWidths[c];
    QVector<double> ys{0};
    for (int r : page.rows)
        ys << ys.back() + layout.rowHeights[r];

    painter.setFont(fontOf(s.tableFont));
    for (qsizetype i = 0; i < page.rows.size(); ++i) {
        const int row = page.rows[i];
        // Shading counts from the first row after the fixed rows, so the second, fourth and later
        // body rows are shaded. Fixed rows are never shaded.
        const bool banded =
            s.printBandColors && row >= grid.fixedRows() && (row - grid.fixedRows()) % 2 == 1;
        for (qsizetype j = 0; j < page.cols.size(); ++j) {
            const int col = page.cols[j];
            const QRectF cell(xs[j], ys[i], xs[j + 1] - xs[j], ys[i + 1] - ys[i]);
            // A cell's own colour is used only when printGraphics is set, and it takes precedence
            // over band shading.
            const auto background = s.printGraphics ? cellBackground(grid, col, row) : std::nullopt;
            if (background)
                painter.fillRect(cell, *background);
            else if (banded)
                painter.fillRect(cell, kBandColor);
            painter.setPen(s.tableFont.color);
            const double pad = layout.cellPadding;
            // Padding is applied only horizontally; vertical centring uses the full row height.
            painter.drawText(cell.adjusted(pad, 0, -pad, 0),
                             int(textAlignment(grid.alignment(col, row)) | Qt::TextSingleLine),
                             grid.cell(col, row));
        }
    }

    if (s.borders == PrintBorders::None || page.rows.isEmpty() || page.cols.isEmpty())
        return;
    // One screen pixel wide; lines shared by neighbouring cells are drawn once.
    QPen pen(Qt::black, painter.device()->logicalDpiX() / 96.0, penStyle(s.borderStyle));
    // Flat caps end the lines exactly at the table's outer edges instead of half a pen width
    // beyond them.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // Each horizontal edge spans the full table width and each vertical edge the full height,
    // which closes the grid.
    for (double y : ys)
        painter.drawLine(QPointF(0, y), QPointF(xs.back(), y));
    for (double x : xs)
        painter.drawLine(QPointF(x, 0), QPointF(x, ys.back()));
}

// The scaled width of this page's columns, used for centring.
double bandWidth(const TableLayout& layout, const TablePage& page) {
    double width = 0;
    for (int c : page.cols)
        width += layout.colWidths[c];
    return width * layout.scale;
}
} // namespace

// Only orientation is set on the device; margins act later as drawing offsets in layoutTable.
void applyTablePageSettings(QPagedPaintDevice& device, const TablePrintSettings& settings) {
    device.setPageOrientation(settings.orientation);
}

int printTable(QPainter& painter, QPagedPaintDevice& device, const TextTable& grid, int firstRow,
               int lastRow, bool includeHeaderRow, const TablePrintSettings& settings) {
    if (!painter.isActive())
        throw UserError(PrintingText::tr("Printing has not started"));
    const TableLayout layout =
        layoutTable(device, grid, firstRow, lastRow, includeHeaderRow, settings);
    // The time is read once, so every page shows the same date and time.
    const QDateTime now = QDateTime::currentDateTime();
    const int pageCount = int(layout.pages.size());
    for (int i = 0; i < pageCount; ++i) {
        // The first page needs no newPage. A failure stops printing with an error and leaves
        // earlier pages drawn.
        if (i > 0 && !device.newPage())
            throw UserError(PrintingText::tr("The printer could not start a new page"));
        const TablePage& page = layout.pages[i];
        drawPageTexts(painter, layout, settings, i + 1, pageCount, now);
        double left = layout.area.left();
        // Centring is only horizontal. A band wider than the area gets no offset and starts at the
        // left margin.
        if (settings.centered)
            left += std::max((layout.area.width() - bandWidth(layout, page)) / 2, 0.0);
        // save/restore keeps the translate and scale from building up across pages and leaves the
        // next page's texts unscaled.
        painter.save();
        painter.translate(left, layout.area.top() + layout.headerHeight);
        painter.scale(layout.scale, layout.scale);
        drawCells(painter, grid, layout, page, settings);
        painter.restore();
    }
    return pageCount;
}

QString formatPrintDate(const QDate& date, const QString& format) {
    // The locale's date format marks months with M and takes other letters only inside quotes,
    // where a doubled quote is a quote.
    QString qtFormat;
    QString literal;
    // Wraps the collected letters in single quotes so that Qt prints them as text.
    const auto flushLiteral = [&] {
        if (!literal.isEmpty())
            qtFormat += QLatin1Char('\'') + literal + QLatin1Char('\'');
        literal.clear();
    };
    for (const QChar ch : format) {
        const QChar lower = ch.toLower();
        // d, m and y become Qt field letters in either case. m becomes M because lowercase m means
        // minutes in Qt, so "DD-mmm-YYYY" becomes "dd-MMM-yyyy".
        if (lower == QLatin1Char('d') || lower == QLatin1Char('m') || lower == QLatin1Char('y')) {
            flushLiteral();
            qtFormat += lower == QLatin1Char('m') ? QLatin1Char('M') : lower;
        } else if (ch.isLetter()) {
            literal += ch;
        } else {
            flushLiteral();
            // Non-letters pass through unchanged, except that a single quote is doubled so Qt
            // prints it instead of opening a literal.
            qtFormat += ch == QLatin1Char('\'') ? QStringLiteral("''") : QString(ch);
        }
    }
    flushLiteral();
    // The system locale supplies the month names and the language.
    return QLocale::system().toString(date, qtFormat);
}
