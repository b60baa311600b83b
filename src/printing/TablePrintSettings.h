#pragma once

#include <QColor>
#include <QPageLayout>
#include <QString>

class QSettings;

// Where a page text (title, date, time, page number) goes on every page; None leaves it out.
enum class PagePosition {
    None,
    TopLeft,
    TopCenter,
    TopRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// Lines drawn around the printed cells.
enum class PrintBorders { None, Single };
enum class BorderStyle { Solid, Dash, Dot, DashDot, DashDotDot };

// Whether the table is scaled to the width of the page: never, only when it is too wide (Shrink),
// only when it is narrower (Grow), or always.
enum class FitToPage { Never, Shrink, Grow, Always };

struct PrintFont {
    QString family;
    double pointSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color = Qt::black;

    bool operator==(const PrintFont& other) const;
    bool operator!=(const PrintFont& other) const { return !(*this == other); }
};

// How the data table is printed. Lengths are in tenths of a millimetre. Texts at a top position
// use the header font, texts at a bottom position the footer font; cells use the table font.
// Colours default to the window-text colour as it shows on paper: black.
struct TablePrintSettings {
    int topMargin = 25;
    int leftMargin = 25;
    int bottomMargin = 0;
    int rightMargin = 0;
    int columnSpacing = 0;
    int rowSpacing = 0;
    int titleSpacing = 0;

    PagePosition datePosition = PagePosition::None;
    PagePosition timePosition = PagePosition::None;
    PagePosition pageNumberPosition = PagePosition::None;
    PagePosition titlePosition = PagePosition::None;
    // Day, month and year as d/dd, m/mm (mmm, mmmm for names), yy/yyyy.
    QString dateFormat = QStringLiteral("dd/mm/yyyy");
    // Between the page number and the page count; empty prints the page number alone.
    QString pageNumberSeparator = QStringLiteral("/");
    QString titleText;

    PrintFont tableFont{QStringLiteral("Times New Roman")};
    PrintFont headerFont{QStringLiteral("Times New Roman")};
    PrintFont footerFont{QStringLiteral("MS Sans Serif")};

    PrintBorders borders = PrintBorders::Single;
    BorderStyle borderStyle = BorderStyle::Solid;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    bool centered = false;
    bool repeatFixedRows = false;
    bool repeatFixedCols = false;
    FitToPage fitToPage = FitToPage::Never;
    // Columns as wide as their widest text and rows as high as the font, instead of the
    // on-screen sizes.
    bool autoSize = false;
    // Cells with a background colour of their own are filled with it.
    bool printGraphics = false;
    // Every other row of the table body is shaded.
    bool printBandColors = false;

    bool operator==(const TablePrintSettings& other) const;
    bool operator!=(const TablePrintSettings& other) const { return !(*this == other); }
};

// Limits that loading and the settings dialog keep lengths and font sizes within, so that no
// stored value can leave the page without room for the table.
constexpr int kMaxMargin = 2000;
constexpr int kMaxSpacing = 200;
constexpr double kMinFontSize = 1;
constexpr double kMaxFontSize = 200;

// Writes every setting as one key of the section PRINTSETTINGS.
void saveTablePrintSettings(const TablePrintSettings& settings, QSettings& store);
// Reads the section PRINTSETTINGS; a key that is missing or holds a value out of range keeps the
// setting of `current`.
TablePrintSettings loadTablePrintSettings(QSettings& store, const TablePrintSettings& current = {});

// Writes an INI file holding only the PRINTSETTINGS section; the file is replaced as a whole and
// a failed write leaves the old file in place.
void saveTablePrintSettingsFile(const TablePrintSettings& settings, const QString& path);
// Reads the settings of an INI file; fails when it cannot be read or holds no print settings.
TablePrintSettings loadTablePrintSettingsFile(const QString& path,
                                              const TablePrintSettings& current);
