#pragma once

#include <QHash>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

enum class CellAlignment { Left, Right, Center };
enum class CellVAlignment { Top, Center, Bottom };

// The most columns a table may take in: the columns of a worksheet, so that every table can still
// be exported, and far more than a table of reference points or data uses. Pastes and calibration
// files are held to it.
constexpr qint64 tableColLimit = 16384;

// The per-cell properties a table keeps for formatted cells (alignment, colours, fonts...). The
// members follow what calibration files store for a cell; colours are 0x00BBGGRR values, with
// kColorNone for "no colour of its own".
struct CellProperties {
    static constexpr qint64 kColorNone = 0x1FFFFFFF;

    bool isBaseCell = true;
    int cellSpanX = -1;
    int cellSpanY = -1;
    int ownerCol = 0;
    int ownerRow = 0;
    CellAlignment alignment = CellAlignment::Left;
    qint64 borderColor = 0;
    int borderWidth = 0;
    qint64 brushColor = kColorNone;
    QString brushStyle = QStringLiteral("bsSolid");
    qint64 fontColor = kColorNone;
    QString fontName;
    int fontSize = 0;
    QStringList fontStyle; // members of {fsBold, fsItalic, fsUnderline, fsStrikeOut}
    QString editor = QStringLiteral("edNormal");
    bool readOnly = false;
    CellVAlignment vAlignment = CellVAlignment::Top;
    bool wordWrap = false;
    int nodeLevel = 0;

    bool operator==(const CellProperties& other) const;
    bool operator!=(const CellProperties& other) const { return !(*this == other); }
};

// A table of texts addressed as (column, row) from 0, with fixed header rows and columns, column
// widths, row heights and optional per-cell properties. It is the one copy of a table's data: the
// windows show it through a view, the file and export code read and write it directly.
//
// Changes are announced with cellsChanged (a block of cells) or reset (size or everything). Bulk
// operations run inside a BatchUpdate, which announces a single reset at its end.
class TextTable : public QObject {
    Q_OBJECT
public:
    TextTable(int colCount, int rowCount, int fixedCols = 1, int fixedRows = 1,
               QObject* parent = nullptr);

    int colCount() const { return colCount_; }
    int rowCount() const { return rowCount_; }
    int fixedCols() const { return fixedCols_; }
    int fixedRows() const { return fixedRows_; }

    QString cell(int col, int row) const;
    // Every cell's text, row by row, colCount() to a row: a shared copy, made in constant time.
    QVector<QString> cellTexts() const { return cells_; }
    void setCell(int col, int row, const QString& text);

    bool hasProperties(int col, int row) const;
    std::optional<CellProperties> properties(int col, int row) const;
    void setProperties(int col, int row, const CellProperties& properties);
    void clearProperties(int col, int row);
    // Left for cells without properties.
    CellAlignment alignment(int col, int row) const;
    // Gives the cell properties (owner set to the cell) when it had none.
    void setAlignment(int col, int row, CellAlignment alignment);

    int colWidth(int col) const;
    void setColWidth(int col, int width);
    int rowHeight(int row) const;
    void setRowHeight(int row, int height);
    int defaultColWidth() const { return defaultColWidth_; }
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultSizes(int colWidth, int rowHeight);

    // New cells are empty and without properties; cells that fall outside are dropped.
    void resize(int colCount, int rowCount);
    // Empties the cells outside the fixed rows and columns; properties stay.
    void clearNormalCells();
    // Empties every cell, fixed ones included, and drops all per-cell properties.
    void clearAll();
    void clearRect(const QRect& cells);
    // Copies texts, properties and sizes from another grid of any shape.
    void assign(const TextTable& other);

    // Groups many changes into one reset announcement.
    class BatchUpdate {
    public:
        explicit BatchUpdate(TextTable& grid);
        ~BatchUpdate();
        BatchUpdate(const BatchUpdate&) = delete;
        BatchUpdate& operator=(const BatchUpdate&) = delete;

    private:
        TextTable& grid_;
    };

signals:
    void cellsChanged(const QRect& cells);
    void reset();

private:
    bool inRange(int col, int row) const;
    qsizetype index(int col, int row) const { return qsizetype(row) * colCount_ + col; }
    static quint64 key(int col, int row) { return (quint64(quint32(col)) << 32) | quint32(row); }
    void announce(const QRect& cells);
    void announceReset();

    int colCount_;
    int rowCount_;
    int fixedCols_;
    int fixedRows_;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 21;
    QVector<QString> cells_;
    QHash<quint64, CellProperties> properties_;
    QVector<int> colWidths_;
    QVector<int> rowHeights_;
    int batchDepth_ = 0;
    bool batchChanged_ = false;
};
