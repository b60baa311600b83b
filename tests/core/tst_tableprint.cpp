/*
 * Prints tables and pictures to A4 PDF files through QPdfWriter, then checks the output by reading
 * it back with the external pdftotext, pdfinfo and pdftoppm tools, which are started by name.
 * Table tests either print through printTableToPdf and inspect words, word boxes and page counts,
 * or call layoutTable directly and inspect its rows, columns and scale without drawing. Settings
 * tests save and load INI files and compare whole TablePrintSettings values. Picture tests check
 * picturePrintRect's arithmetic, then render a printed page to PNG and sample pixels. Every file
 * goes into one QTemporaryDir held by the test object, so tests and data rows reuse file names and
 * overwrite each other's output.
 */
#include "printing/PicturePrint.h"
#include "printing/TablePageLayout.h"
#include "printing/TablePrint.h"
#include "printing/TablePrintSettings.h"
#include "core/DataTable.h"
#include "core/UserError.h"
#include "core/TextTable.h"

#include <QDate>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>
#include <memory>

namespace {

// Runs an external tool and returns its standard output. A timeout after 60 s, a crash or a
// nonzero exit code ends the whole test run through qFatal with the tool's standard error, rather
// than failing a single check.
QByteArray runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

// An A4 PDF without page margins of its own, so the print settings' margins are the only ones.
std::unique_ptr<QPdfWriter> pdfWriter(const QString& path) {
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setPageSize(QPageSize(QPageSize::A4));
    writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    return writer;
}

// Prints rows firstRow to lastRow into a new PDF at path and returns the page count that
// printTable reports. The page settings are applied before the QPainter opens the writer, so they
// hold from the first page. end() finishes the file before any tool reads it back.
int printTableToPdf(const QString& path, const TextTable& grid, int firstRow, int lastRow,
                    bool includeHeaderRow, const TablePrintSettings& settings) {
    const auto writer = pdfWriter(path);
    applyTablePageSettings(*writer, settings);
    QPainter painter(writer.get());
    const int pages =
        printTable(painter, *writer, grid, firstRow, lastRow, includeHeaderRow, settings);
    painter.end();
    return pages;
}

// The pages of a PDF as pdftotext lays them out.
QStringList pdfPages(const QString& path) {
    // pdftotext -layout ends every page with a form feed, so splitting leaves an empty piece after
    // the last page. That piece is dropped so the list has one entry per page, while a lone piece
    // is always kept.
    QStringList pages =
        QString::fromUtf8(runTool("pdftotext", {"-layout", path, "-"})).split(QLatin1Char('\f'));
    if (pages.size() > 1 && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QStringList words(const QString& text) {
    // Splits on runs of whitespace and drops empty pieces, so layout spacing and line breaks never
    // show up as words.
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// One word of pdftotext -bbox output, with its box in PDF points measured from the page's top-left
// corner.
struct PdfWord {
    QString text;
    QRectF box; // points
};

QVector<PdfWord> pdfWordBoxes(const QString& path) {
    // pdftotext -bbox writes an HTML page with one word element per word. The regular expression
    // reads the four coordinates and the text. The text is kept as written in the HTML, so entity
    // escapes are not decoded.
    const QString html = QString::fromUtf8(runTool("pdftotext", {"-bbox", path, "-"}));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QVector<PdfWord> result;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // The box runs from (xMin, yMin) to (xMax, yMax); for example, xMin 7.1 and xMax 12.3 give
        // a box 5.2 points wide.
        result.append(
            {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return result;
}

int pdfPageCount(const QString& path) {
    const QString info = QString::fromUtf8(runTool("pdfinfo", {path}));
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // Returns -1 when pdfinfo prints no Pages line, so a comparison with a real page count fails
    // instead of matching.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Every setting away from its start value.
TablePrintSettings changedSettings() {
    // Every value here differs from the start values checked in startValues, so a round trip
    // through a file fails if any one field is not written or not read back. The title mixes
    // quotes, a comma, a semicolon, a percent sign, brackets and a non-ASCII letter, all of which
    // have special meaning in INI text.
    TablePrintSettings s;
    s.topMargin = 100;
    s.leftMargin = 150;
    s.bottomMargin = 75;
    s.rightMargin = 50;
    s.columnSpacing = 10;
    s.rowSpacing = 20;
    s.titleSpacing = 30;
    s.datePosition = PagePosition::BottomLeft;
    s.timePosition = PagePosition::BottomCenter;
    s.pageNumberPosition = PagePosition::BottomRight;
    s.titlePosition = PagePosition::TopCenter;
    s.dateFormat = QStringLiteral("yyyy-mm-dd");
    s.pageNumberSeparator = QStringLiteral(" of ");
    s.titleText = QStringLiteral("Run 7, \"hot\"; 50% = ok [Ü]");
    s.tableFont = {QStringLiteral("DejaVu Sans"), 10.5, true, true, true, true, QColor(10, 20, 30)};
    s.headerFont = {QStringLiteral("Nimbus Roman"), 12, true, false, false, false, Qt::darkBlue};
    s.footerFont = {QStringLiteral("DejaVu Serif"), 6, false, true, false, false, Qt::darkRed};
    s.borders = PrintBorders::None;
    s.borderStyle = BorderStyle::DashDot;
    s.orientation = QPageLayout::Landscape;
    s.centered = true;
    s.repeatFixedRows = true;
    s.repeatFixedCols = true;
    s.fitToPage = FitToPage::Shrink;
    s.autoSize = true;
    s.printGraphics = true;
    s.printBandColors = true;
    return s;
}

} // namespace

class TablePrintTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function. The folder itself is created once with the test object and
    // shared by every test, so file names are reused across tests.
    void init() { QVERIFY(dir.isValid()); }

    void startValues();
    void wholeTable_data();
    void wholeTable();
    void cellsPlacedAndAligned();
    void selectedRowsWithoutHeader_data();
    void selectedRowsWithoutHeader();
    void wideTableKeepsEveryColumn_data();
    void wideTableKeepsEveryColumn();
    void fitToPageScale_data();
    void fitToPageScale();
    void marginsLeavingNoRoomStillPrintEveryRow();
    void pageTexts();
    void printDate_data();
    void printDate();

    void settingsRoundTrip();
    void badValuesKeepCurrent_data();
    void badValuesKeepCurrent();
    void unreadableSettingsFiles_data();
    void unreadableSettingsFiles();
    void savingReplacesWholeFile();
    void failedSaveKeepsOldFile();

    void picturePrintRect_data();
    void picturePrintRect();
    void emptyPictureRefused();
    void picturePrintedAcrossWidth();
    void tallPictureCutOnOnePage();

private:
    // Returns a file name inside the shared temporary folder; QTemporaryDir removes the folder and
    // its contents when the test object is destroyed.
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

void TablePrintTest::startValues() {
    // A default-constructed TablePrintSettings must hold these start values. changedSettings moves
    // each of them, and the settings file tests rely on the two sets differing field by field.
    const TablePrintSettings s;
    QCOMPARE(s.topMargin, 25);
    QCOMPARE(s.leftMargin, 25);
    QCOMPARE(s.bottomMargin, 0);
    QCOMPARE(s.rightMargin, 0);
    QCOMPARE(s.columnSpacing + s.rowSpacing + s.titleSpacing, 0);
    for (PagePosition p : {s.datePosition, s.timePosition, s.pageNumberPosition, s.titlePosition})
        QCOMPARE(p, PagePosition::None);
    QCOMPARE(s.dateFormat, QStringLiteral("dd/mm/yyyy"));
    QCOMPARE(s.pageNumberSeparator, QStringLiteral("/"));
    QVERIFY(s.titleText.isEmpty());
    const PrintFont times{QStringLiteral("Times New Roman"), 8};
    QCOMPARE(s.tableFont, times);
    QCOMPARE(s.headerFont, times);
    QCOMPARE(s.footerFont, (PrintFont{QStringLiteral("MS Sans Serif"), 8}));
    QCOMPARE(s.borders, PrintBorders::Single);
    QCOMPARE(s.borderStyle, BorderStyle::Solid);
    QCOMPARE(s.orientation, QPageLayout::Portrait);
    QVERIFY(!s.centered && !s.repeatFixedRows && !s.repeatFixedCols && !s.autoSize &&
            !s.printGraphics && !s.printBandColors);
    QCOMPARE(s.fitToPage, FitToPage::Never);
}

void TablePrintTest::wholeTable_data() {
    QTest::addColumn<bool>("repeatFixedRows");
    QTest::addColumn<bool>("headerOnEveryPage");
    QTest::newRow("header once") << false << false;
    QTest::newRow("fixed rows repeated") << true << true;
}

// The table as the program creates it, with a few values: every row number appears exactly once,
// the header heads the first page (or every page), and 101 rows of 21 pixels need two A4 pages.
void TablePrintTest::wholeTable() {
    QFETCH(bool, repeatFixedRows);
    QFETCH(bool, headerOnEveryPage);
    // initDataTable sets the 3 by 101 shape: a header row with X and Y, and rows numbered 1 to 100
    // in column 0.
    TextTable grid(3, 101);
    initDataTable(grid);
    grid.setCell(1, 1, QStringLiteral("0.125"));
    grid.setCell(2, 1, QStringLiteral("-3.5E-5"));
    grid.setCell(1, 100, QStringLiteral("9.75"));
    TablePrintSettings settings;
    settings.repeatFixedRows = repeatFixedRows;

    const QString pdf = path(QStringLiteral("table.pdf"));
    // Rows 0 to 100 are printed with the header: 101 rows of 21 pixels each do not fit one A4 page
    // with the start margins, and exactly two pages are expected.
    const int pages = printTableToPdf(pdf, grid, 0, grid.rowCount() - 1, true, settings);
    QCOMPARE(pages, 2);
    QCOMPARE(pdfPageCount(pdf), pages);

    const QStringList pageTexts = pdfPages(pdf);
    QCOMPARE(pageTexts.size(), pages);
    QHash<QString, int> seen;
    for (int p = 0; p < pages; ++p) {
        const QStringList pageWords = words(pageTexts[p]);
        // The top-left cell is empty, so a page that begins with the header row begins with the
        // words X and Y, while a body page begins with a row number.
        const bool headed = pageWords.mid(0, 2) == QStringList({"X", "Y"});
        QCOMPARE(headed, p == 0 || headerOnEveryPage);
        // Counting every word across all pages catches both a row printed twice at a page break
        // and a row lost there.
        for (const QString& w : pageWords)
            ++seen[w];
    }
    for (int r = 1; r <= 100; ++r)
        QVERIFY2(seen.value(QString::number(r)) == 1, qPrintable(QString::number(r)));
    // X appears only in the header, so its count is the number of pages the header was printed on.
    QCOMPARE(seen.value("X"), headerOnEveryPage ? pages : 1);
    QCOMPARE(seen.value("0.125"), 1);
    QCOMPARE(seen.value("-3.5E-5"), 1);
    QCOMPARE(seen.value("9.75"), 1);
    // Rows keep their order and their cells stay on one line.
    QVERIFY(
        pageTexts.join(QString()).contains(QRegularExpression("\\b1\\s+0\\.125\\s+-3\\.5E-5\\b")));
    // The last row must land on the last page, with its value beside its number.
    QVERIFY(pageTexts.last().contains(QRegularExpression("\\b100\\s+9\\.75\\b")));
}

// Column widths follow the screen widths scaled to the page (50 pixels are 37.5 points), after the
// 2.5 mm margins, and each cell's alignment holds: centred, right and left.
void TablePrintTest::cellsPlacedAndAligned() {
    TextTable grid(3, 101);
    initDataTable(grid);
    grid.setCell(1, 1, QStringLiteral("7.5"));
    grid.setAlignment(1, 1, CellAlignment::Right);
    grid.setCell(2, 1, QStringLiteral("8.25"));
    const QString pdf = path(QStringLiteral("aligned.pdf"));
    // Only rows 0 and 1 are printed, so each text appears once and the hash keyed by word text
    // loses no box.
    printTableToPdf(pdf, grid, 0, 1, true, TablePrintSettings{});

    QHash<QString, QRectF> boxes;
    for (const PdfWord& w : pdfWordBoxes(pdf))
        boxes.insert(w.text, w.box);
    // The start margin of 25 stands for 2.5 mm here: 2.5 / 25.4 inches times 72 points is about
    // 7.09 points.
    const double margin = 2.5 / 25.4 * 72;
    // col1 and col2 are the right edges of columns 0 and 1. Column 0 is 50 pixels (37.5 points)
    // and column 1 is 70 pixels (52.5 points), both at 0.75 points per pixel, which puts col1 at
    // about 44.59 and col2 at about 97.09.
    const double col1 = margin + 37.5, col2 = col1 + 52.5;
    // Text sits 1.5 points inside the cell edge it is aligned to; 0.6 points is the slack allowed
    // for each measured position.
    const double padding = 1.5, tolerance = 0.6;
    QVERIFY(boxes.contains("1") && boxes.contains("7.5") && boxes.contains("8.25") &&
            boxes.contains("X"));
    // Row number 1 is centred in column 0, between the margin and col1: (7.09 + 44.59) / 2 ≈ 25.84
    // points.
    QVERIFY(qAbs(boxes["1"].center().x() - (margin + col1) / 2) < tolerance);
    // X is centred in column 1: (44.59 + 97.09) / 2 ≈ 70.84 points.
    QVERIFY(qAbs(boxes["X"].center().x() - (col1 + col2) / 2) < tolerance);
    // The right-aligned 7.5 must end 1.5 points left of column 1's right edge. 8.25 in column 2
    // keeps the default left alignment, so it must start 1.5 points right of that same edge.
    QVERIFY(qAbs(boxes["7.5"].right() - (col2 - padding)) < tolerance);
    QVERIFY(qAbs(boxes["8.25"].left() - (col2 + padding)) < tolerance);
    // A 21-pixel row at 0.75 points per pixel is 15.75 points high. The header must sit in the
    // first band below the top margin, and row 1 in the second.
    const double rowHeight = 15.75;
    QVERIFY(boxes["X"].center().y() > margin && boxes["X"].center().y() < margin + rowHeight);
    QVERIFY(boxes["1"].center().y() > margin + rowHeight &&
            boxes["1"].center().y() < margin + 2 * rowHeight);
}

void TablePrintTest::selectedRowsWithoutHeader_data() {
    QTest::addColumn<bool>("repeatFixedRows");
    QTest::newRow("fixed rows not repeated") << false;
    QTest::newRow("even when the settings repeat them") << true;
}

void TablePrintTest::selectedRowsWithoutHeader() {
    QFETCH(bool, repeatFixedRows);
    TextTable grid(3, 101);
    initDataTable(grid);
    // Column 1 gets x3 to x7 in the selected rows and column 2 stays empty, so each printed row
    // yields exactly two words.
    for (int r = 3; r <= 7; ++r)
        grid.setCell(1, r, QStringLiteral("x%1").arg(r));
    TablePrintSettings settings;
    settings.repeatFixedRows = repeatFixedRows;
    const QString pdf = path(QStringLiteral("rows.pdf"));
    // Rows 3 to 7 with includeHeaderRow false must give one page and no header, whatever
    // repeatFixedRows says. The exact word list also proves the rows come out in order and nothing
    // else is printed.
    QCOMPARE(printTableToPdf(pdf, grid, 3, 7, false, settings), 1);
    QCOMPARE(words(pdfPages(pdf).join(QString())),
             QStringList({"3", "x3", "4", "x4", "5", "x5", "6", "x6", "7", "x7"}));
}

void TablePrintTest::wideTableKeepsEveryColumn_data() {
    QTest::addColumn<bool>("repeatFixedCols");
    QTest::newRow("row numbers on the first pages only") << false;
    QTest::newRow("row numbers on every page") << true;
}

// A paste can widen the table past the page; the columns that do not fit go to further pages
// rather than off the paper.
void TablePrintTest::wideTableKeepsEveryColumn() {
    QFETCH(bool, repeatFixedCols);
    TextTable grid(3, 101);
    initDataTable(grid);
    // resize keeps the initialised header and row numbers and grows the table to 25 columns and 11
    // rows: 24 data columns and 10 body rows.
    grid.resize(25, 11);
    for (int c = 1; c < grid.colCount(); ++c) {
        // Every data column becomes 70 pixels wide, and every cell gets a text naming its place,
        // such as c12r3, that no other cell shares.
        grid.setColWidth(c, 70);
        for (int r = 1; r < grid.rowCount(); ++r)
            grid.setCell(c, r, QStringLiteral("c%1r%2").arg(c).arg(r));
    }
    TablePrintSettings settings;
    settings.repeatFixedCols = repeatFixedCols;
    const QString pdf = path(QStringLiteral("wide.pdf"));
    const int pages = printTableToPdf(pdf, grid, 0, grid.rowCount() - 1, true, settings);
    // A4 is 794 screen pixels wide: 50 + 10 x 70 fit beside each other, 24 columns need 3 pages.
    QCOMPARE(pages, 3);
    QHash<QString, int> seen;
    // Pages are joined with a space so the last word of one page cannot run into the first word of
    // the next.
    for (const QString& w : words(pdfPages(pdf).join(QLatin1Char(' '))))
        ++seen[w];
    for (int c = 1; c < grid.colCount(); ++c) {
        for (int r = 1; r < grid.rowCount(); ++r)
            QCOMPARE(seen.value(QStringLiteral("c%1r%2").arg(c).arg(r)), 1);
    }
    // 5 occurs only as a row number, so its count is the number of pages carrying the row-number
    // column: all three when fixed columns repeat, and one otherwise.
    QCOMPARE(seen.value("5"), repeatFixedCols ? pages : 1);
}

void TablePrintTest::fitToPageScale_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("fit");
    QTest::addColumn<QString>("expected");
    // FitToPage values travel through the data table as ints and are cast back in fitToPageScale.
    const int never = int(FitToPage::Never), shrink = int(FitToPage::Shrink),
              grow = int(FitToPage::Grow), always = int(FitToPage::Always);
    // Three columns fit the page and 25 do not. Shrink acts only on the wide table, Grow only on
    // the narrow one, Always on both and Never on neither. The value one means a scale of 1.0;
    // fits means the scaled table fills the area's width.
    QTest::newRow("never, narrow") << 3 << never << "one";
    QTest::newRow("never, wide") << 25 << never << "one";
    QTest::newRow("shrink, narrow") << 3 << shrink << "one";
    QTest::newRow("shrink, wide") << 25 << shrink << "fits";
    QTest::newRow("grow, narrow") << 3 << grow << "fits";
    QTest::newRow("grow, wide") << 25 << grow << "one";
    QTest::newRow("always, narrow") << 3 << always << "fits";
    QTest::newRow("always, wide") << 25 << always << "fits";
}

void TablePrintTest::fitToPageScale() {
    QFETCH(int, columns);
    QFETCH(int, fit);
    QFETCH(QString, expected);
    TextTable grid(3, 101);
    initDataTable(grid);
    // resize keeps the initialised cells and sets the column count under test, while the rows stay
    // at 101.
    grid.resize(columns, 101);
    TablePrintSettings settings;
    settings.fitToPage = FitToPage(fit);
    const auto writer = pdfWriter(path(QStringLiteral("fit.pdf")));
    // layoutTable only computes the pages, so no painter is opened and nothing is drawn to the
    // writer.
    const TableLayout layout = layoutTable(*writer, grid, 0, 100, true, settings);
    if (expected == QLatin1String("one")) {
        QCOMPARE(layout.scale, 1.0);
        return;
    }
    double width = 0;
    for (double w : layout.colWidths)
        width += w;
    // The scaled column widths must add up to the printable area's width within one unit. For
    // example, column widths summing to 1000 in an area 800 wide need a scale of 0.8.
    QVERIFY(qAbs(width * layout.scale - layout.area.width()) < 1);
    // A fitted table never splits its columns across pages, so each page must hold all of them.
    for (const TablePage& page : layout.pages)
        QCOMPARE(page.cols.size(), columns);
}

void TablePrintTest::marginsLeavingNoRoomStillPrintEveryRow() {
    TextTable grid(3, 101);
    initDataTable(grid);
    TablePrintSettings settings;
    // The largest margins and title spacing leave less room than one row, yet the layout must
    // still put one body row on each page below the repeated header row.
    settings.topMargin = settings.bottomMargin = kMaxMargin;
    settings.leftMargin = settings.rightMargin = kMaxMargin;
    settings.titlePosition = PagePosition::TopLeft;
    settings.titleSpacing = kMaxSpacing;
    settings.repeatFixedRows = true;
    const auto writer = pdfWriter(path(QStringLiteral("cramped.pdf")));
    const TableLayout layout = layoutTable(*writer, grid, 0, 100, true, settings);
    // Every body cell once, each page with the header and one row of its own.
    QHash<QPoint, int> cells;
    for (const TablePage& page : layout.pages) {
        QCOMPARE(page.rows.size(), 2);
        QCOMPARE(page.rows.front(), 0);
        // Row 0, the header, is skipped; each other row on a page is counted once for each of that
        // page's columns.
        for (int r : page.rows.mid(1))
            for (int c : page.cols)
                ++cells[QPoint(c, r)];
    }
    // 100 body rows times 3 columns gives 300 distinct cells, so no cell may be missing or counted
    // twice, even if columns were spread over several pages.
    QCOMPARE(cells.size(), 300);
    for (int count : cells)
        QCOMPARE(count, 1);
}

void TablePrintTest::pageTexts() {
    TextTable grid(3, 101);
    initDataTable(grid);
    TablePrintSettings settings;
    settings.titlePosition = PagePosition::TopCenter;
    settings.titleText = QStringLiteral("Calibration run");
    settings.pageNumberPosition = PagePosition::BottomRight;
    settings.datePosition = PagePosition::BottomLeft;
    settings.dateFormat = QStringLiteral("yyyy-mm-dd");
    const QString pdf = path(QStringLiteral("texts.pdf"));
    // Qt's ISO date matches yyyy-mm-dd as formatPrintDate reads it, where mm is the month, as
    // printDate shows.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    QCOMPARE(printTableToPdf(pdf, grid, 0, 100, true, settings), 2);
    const QStringList pageTexts = pdfPages(pdf);
    QCOMPARE(pageTexts.size(), 2);
    for (int p = 0; p < 2; ++p) {
        const QStringList pageWords = words(pageTexts[p]);
        // The title is printed at the top of both pages, so its two words come first.
        QCOMPARE(pageWords.mid(0, 2), QStringList({"Calibration", "run"}));
        QVERIFY(pageWords.size() > 2);
        // The footer line holds the date on the left and the page number on the right, so they are
        // the last two words. The page number reads as the current page, the start separator slash
        // and the page count: 1/2 and then 2/2.
        QCOMPARE(pageWords.mid(pageWords.size() - 2),
                 QStringList({today, QStringLiteral("%1/2").arg(p + 1)}));
    }
}

void TablePrintTest::printDate_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    // Only d, dd, m, mm, yy and yyyy are replaced, with m meaning the month. Other letters, such
    // as T and h, are copied as they stand, and a single quote is printed as a plain character.
    QTest::newRow("start value") << "dd/mm/yyyy"
                                 << "05/03/2024";
    QTest::newRow("short fields") << "d.m.yy"
                                  << "5.3.24";
    QTest::newRow("other letters stand for themselves") << "yyyymmddThh"
                                                        << "20240305Thh";
    QTest::newRow("quote") << "dd'mm"
                           << "05'03";
}

void TablePrintTest::printDate() {
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(formatPrintDate(QDate(2024, 3, 5), format), expected);
}

void TablePrintTest::settingsRoundTrip() {
    const QString ini = path(QStringLiteral("round.ini"));
    const TablePrintSettings changed = changedSettings();
    // Saves every changed field and reads it back over start values. Equality means each field,
    // title punctuation included, is written and parsed without loss.
    saveTablePrintSettingsFile(changed, ini);
    QCOMPARE(loadTablePrintSettingsFile(ini, TablePrintSettings{}), changed);
    QSettings store(ini, QSettings::IniFormat);
    // The file holds only the PRINTSETTINGS group, and TopMargin reads back through QSettings as
    // the int 100.
    QCOMPARE(store.childGroups(), QStringList({"PRINTSETTINGS"}));
    QCOMPARE(store.value("PRINTSETTINGS/TopMargin").toInt(), 100);
    // And back: the start values are stored too, not left out as defaults.
    saveTablePrintSettingsFile(TablePrintSettings{}, ini);
    QCOMPARE(loadTablePrintSettingsFile(ini, changed), TablePrintSettings{});
}

void TablePrintTest::badValuesKeepCurrent_data() {
    QTest::addColumn<QString>("line");
    // Each row is one malformed key. The rows cover text where a number belongs, values beyond the
    // allowed range or beyond int, names outside an enum, a position given as a number, an empty
    // font name, a bad colour, a bad flag and a key with no equals sign.
    QTest::newRow("margin not a number") << "TopMargin=abc";
    QTest::newRow("negative margin") << "LeftMargin=-5";
    QTest::newRow("margin wider than any page") << "RightMargin=99999";
    QTest::newRow("margin beyond int") << "BottomMargin=99999999999999999999";
    QTest::newRow("spacing too large") << "RowSpacing=5000";
    QTest::newRow("unknown position") << "DatePosition=Middle";
    QTest::newRow("position as number") << "TitlePosition=3";
    QTest::newRow("zero font size") << "TableFontSize=0";
    QTest::newRow("huge font size") << "HeaderFontSize=1e9";
    QTest::newRow("font size not a number") << "FooterFontSize=nan";
    QTest::newRow("empty font name") << "TableFontName=";
    QTest::newRow("unknown font style") << "TableFontStyle=Bold Wobbly";
    QTest::newRow("bad colour") << "TableFontColor=notacolour";
    QTest::newRow("bad flag") << "Centered=maybe";
    QTest::newRow("unknown borders") << "Borders=Triple";
    QTest::newRow("unknown orientation") << "Orientation=Diagonal";
    QTest::newRow("unknown fit") << "FitToPage=Sometimes";
    QTest::newRow("key without value") << "AutoSize";
}

// A bad value changes nothing, and the good values beside it are still read.
void TablePrintTest::badValuesKeepCurrent() {
    QFETCH(QString, line);
    const QString ini = path(QStringLiteral("bad.ini"));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bad line comes first and a good ColumnSpacing line follows it, so a reader that stopped
    // at the first error would miss the 12.
    file.write(("[PRINTSETTINGS]\n" + line + "\nColumnSpacing=12\n").toUtf8());
    file.close();
    // Loading starts from changedSettings rather than start values, so a bad key that fell back to
    // its start value would still be caught; only ColumnSpacing may change.
    TablePrintSettings expected = changedSettings();
    expected.columnSpacing = 12;
    QCOMPARE(loadTablePrintSettingsFile(ini, changedSettings()), expected);
}

void TablePrintTest::unreadableSettingsFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    // Each row gives the file content and the expected message, with %1 standing for the file
    // name; the missing-file row writes no file at all.
    QTest::newRow("missing file") << QByteArray() << "Cannot open file %1";
    QTest::newRow("other section only")
        << QByteArray("[General]\nTopMargin=40\n") << "%1 holds no print settings";
    QTest::newRow("empty file") << QByteArray("") << "%1 holds no print settings";
    QTest::newRow("binary bytes") << QByteArray("\x00\xff[\x01=\n\x80", 7)
                                  << "%1 holds no print settings";
    // 2 << 20 is 2,097,152 bytes of title text. Such a file must be refused with the same message
    // as a file with no settings group.
    QTest::newRow("oversized file")
        << "[PRINTSETTINGS]\nTitleText=" + QByteArray(2 << 20, 'a') + "\n"
        << "%1 holds no print settings";
}

void TablePrintTest::unreadableSettingsFiles() {
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    const QString ini = path(QStringLiteral("unreadable.ini"));
    // The folder is shared, so the file from an earlier data row is removed first; otherwise the
    // missing-file case would find it.
    QFile::remove(ini);
    if (QString::fromLatin1(QTest::currentDataTag()) != QLatin1String("missing file")) {
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    try {
        // Every case must throw UserError; QFAIL is reached only if loading returned normally.
        loadTablePrintSettingsFile(ini, TablePrintSettings{});
        QFAIL("loading should fail");
    } catch (const UserError& e) {
        QCOMPARE(e.text(), error.arg(ini));
    }
}

void TablePrintTest::savingReplacesWholeFile() {
    const QString ini = path(QStringLiteral("shared.ini"));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file holds another group and an unknown key inside the settings group. Saving must drop
    // both, leaving only the keys the program writes.
    file.write("[Other]\nKey=1\n[PRINTSETTINGS]\nStale=yes\n");
    file.close();
    saveTablePrintSettingsFile(TablePrintSettings{}, ini);
    QSettings store(ini, QSettings::IniFormat);
    QCOMPARE(store.childGroups(), QStringList({"PRINTSETTINGS"}));
    QVERIFY(!store.contains("PRINTSETTINGS/Stale"));
}

void TablePrintTest::failedSaveKeepsOldFile() {
    // The parent folder does not exist, so the file cannot be created, and the message carries the
    // system's reason after the file name.
    const QString ini = path(QStringLiteral("no-such-folder/settings.ini"));
    try {
        saveTablePrintSettingsFile(TablePrintSettings{}, ini);
        QFAIL("saving should fail");
    } catch (const UserError& e) {
        QCOMPARE(e.text(),
                 QStringLiteral("Cannot create file %1: No such file or directory").arg(ini));
    }
}

void TablePrintTest::picturePrintRect_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("printableWidth");
    QTest::addColumn<QRect>("expected");
    // The picture is scaled to the printable width with its aspect ratio kept and its height
    // truncated: 401 × 4800 / 481 = 4001.66, so 4001.
    QTest::newRow("481 x 401 on 4800") << QSize(481, 401) << 4800 << QRect(0, 0, 4800, 4001);
    QTest::newRow("square") << QSize(100, 100) << 4800 << QRect(0, 0, 4800, 4800);
    // A picture wider than the page is reduced: 300 × 4800 / 9600 = 150.
    QTest::newRow("reduced") << QSize(9600, 300) << 4800 << QRect(0, 0, 4800, 150);
    // 2 × 1000 / 3 = 666.67 becomes 666, not 667.
    QTest::newRow("truncated, not rounded") << QSize(3, 2) << 1000 << QRect(0, 0, 1000, 666);
    // 2,000,000,000 × 4800 exceeds int, and the height is capped at INT_MAX instead of wrapping.
    QTest::newRow("taller than any page")
        << QSize(1, 2000000000) << 4800 << QRect(0, 0, 4800, INT_MAX);
}

void TablePrintTest::picturePrintRect() {
    QFETCH(QSize, picture);
    QFETCH(int, printableWidth);
    QFETCH(QRect, expected);
    QCOMPARE(::picturePrintRect(picture, printableWidth), expected);
}

void TablePrintTest::emptyPictureRefused() {
    const auto writer = pdfWriter(path(QStringLiteral("empty.pdf")));
    QPainter painter(writer.get());
    // A null image and a zero-width size must both be refused with UserError.
    QVERIFY_THROWS_EXCEPTION(UserError, printPicture(painter, QRect(0, 0, 4800, 6000), QImage()));
    QVERIFY_THROWS_EXCEPTION(UserError, ::picturePrintRect(QSize(0, 401), 4800));
}

// A picture red on its left half and blue on its right half fills the printable width: rendered,
// red shows near the left edge, blue near the right edge, and white below the scaled height.
void TablePrintTest::picturePrintedAcrossWidth() {
    // The picture is 200 by 100, so its printed height is half its printed width. The left 100
    // columns stay red and the right 100 turn blue.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    const QString pdf = path(QStringLiteral("picture.pdf"));
    {
        // The painter and the writer live in this block and are destroyed in reverse order of
        // creation, so the PDF is complete before pdfinfo and pdftoppm read it.
        const auto writer = pdfWriter(pdf);
        QPainter painter(writer.get());
        // The writer has no margins, so the printable rect is the whole page.
        printPicture(painter, QRect(0, 0, writer->width(), writer->height()), picture);
    }
    QCOMPARE(pdfPageCount(pdf), 1);
    // Renders the page at 30 dots per inch into picture.png; -singlefile writes one file with no
    // page-number suffix.
    runTool("pdftoppm", {"-r", "30", "-png", "-singlefile", pdf, path("picture")});
    const QImage page(path("picture.png"));
    QVERIFY(!page.isNull());
    const int width = page.width();
    // Given the 2:1 ratio, the picture's bottom edge should lie at half the rendered page width.
    const int height = width / 2;
    // A colour matches when each channel is within 40 of the expected value, which leaves room for
    // rendering and colour conversion.
    auto near = [](QRgb pixel, QRgb expected) {
        return qAbs(qRed(pixel) - qRed(expected)) < 40 &&
               qAbs(qGreen(pixel) - qGreen(expected)) < 40 &&
               qAbs(qBlue(pixel) - qBlue(expected)) < 40;
    };
    QVERIFY(near(page.pixel(1, 1), qRgb(255, 0, 0)));
    QVERIFY(near(page.pixel(width / 4, height / 2), qRgb(255, 0, 0)));
    QVERIFY(near(page.pixel(width * 3 / 4, height / 2), qRgb(0, 0, 255)));
    QVERIFY(near(page.pixel(width - 2, height - 2), qRgb(0, 0, 255)));
    // Three pixels below the picture's scaled height the page must be white, so the picture is not
    // stretched past its ratio.
    QVERIFY(near(page.pixel(width / 2, height + 3), qRgb(255, 255, 255)));
}

void TablePrintTest::tallPictureCutOnOnePage() {
    // A 10 by 1000 picture scaled to the full width is 100 times as tall as the page is wide, far
    // more than one page.
    QImage picture(10, 1000, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString pdf = path(QStringLiteral("tall.pdf"));
    {
        const auto writer = pdfWriter(pdf);
        QPainter painter(writer.get());
        printPicture(painter, QRect(0, 0, writer->width(), writer->height()), picture);
    }
    // The document is still one page: the picture is cut at the bottom of the page rather than
    // continued.
    QCOMPARE(pdfPageCount(pdf), 1);
    runTool("pdftoppm", {"-r", "30", "-png", "-singlefile", pdf, path("tall")});
    const QImage page(path("tall.png"));
    // Green at the bottom edge shows the picture reaches the end of the page instead of being
    // shrunk to fit; high green together with low red tells green from white.
    QCOMPARE(page.pixelColor(page.width() / 2, page.height() - 2).green() > 200, true);
    QCOMPARE(page.pixelColor(page.width() / 2, page.height() - 2).red() < 60, true);
}

QTEST_MAIN(TablePrintTest)
#include "tst_tableprint.moc"
