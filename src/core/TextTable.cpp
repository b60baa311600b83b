/*
 * Keeps a table's texts in one row-major vector of colCount × rowCount strings and its cell
 * properties in a hash keyed by column (high 32 bits) and row (low 32 bits). Cell setters ignore
 * positions outside the table and announce changes, as cellsChanged for a cell or block or as
 * reset for sizes and bulk changes. While any BatchUpdate is alive, those announcements only set a
 * flag, and the outermost batch's end emits one reset.
 */
#include "core/TextTable.h"

#include <algorithm>

bool CellProperties::operator==(const CellProperties& o) const {
    return isBaseCell == o.isBaseCell && cellSpanX == o.cellSpanX && cellSpanY == o.cellSpanY &&
           ownerCol == o.ownerCol && ownerRow == o.ownerRow && alignment == o.alignment &&
           borderColor == o.borderColor && borderWidth == o.borderWidth &&
           brushColor == o.brushColor && brushStyle == o.brushStyle && fontColor == o.fontColor &&
           fontName == o.fontName && fontSize == o.fontSize && fontStyle == o.fontStyle &&
           editor == o.editor && readOnly == o.readOnly && vAlignment == o.vAlignment &&
           wordWrap == o.wordWrap && nodeLevel == o.nodeLevel;
}

// Negative counts become 0; the fixed counts are kept as given, and every cell starts as a null
// string with the default width and height.
TextTable::TextTable(int colCount, int rowCount, int fixedCols, int fixedRows, QObject* parent)
    : QObject(parent), colCount_(std::max(colCount, 0)), rowCount_(std::max(rowCount, 0)),
      fixedCols_(fixedCols), fixedRows_(fixedRows), cells_(qsizetype(colCount_) * rowCount_),
      colWidths_(colCount_, defaultColWidth_), rowHeights_(rowCount_, defaultRowHeight_) {}

bool TextTable::inRange(int col, int row) const {
    return col >= 0 && row >= 0 && col < colCount_ && row < rowCount_;
}

QString TextTable::cell(int col, int row) const {
    return inRange(col, row) ? cells_[index(col, row)] : QString();
}

void TextTable::setCell(int col, int row, const QString& text) {
    if (!inRange(col, row))
        return;
    QString& slot = cells_[index(col, row)];
    // Skipping needs both the same text and the same nullness: QString() and "" compare equal, yet
    // replacing one with the other is still stored and announced.
    if (slot == text && slot.isNull() == text.isNull())
        return;
    slot = text;
    announce(QRect(col, row, 1, 1));
}

bool TextTable::hasProperties(int col, int row) const {
    return properties_.contains(key(col, row));
}

std::optional<CellProperties> TextTable::properties(int col, int row) const {
    const auto it = properties_.constFind(key(col, row));
    if (it == properties_.constEnd())
        return std::nullopt;
    return *it;
}

void TextTable::setProperties(int col, int row, const CellProperties& properties) {
    if (!inRange(col, row))
        return;
    // The whole entry is replaced and announced even when it equals the properties already there.
    properties_.insert(key(col, row), properties);
    announce(QRect(col, row, 1, 1));
}

void TextTable::clearProperties(int col, int row) {
    // Only an actual removal is announced; a cell without properties changes nothing.
    if (properties_.remove(key(col, row)))
        announce(QRect(col, row, 1, 1));
}

CellAlignment TextTable::alignment(int col, int row) const {
    const auto it = properties_.constFind(key(col, row));
    return it == properties_.constEnd() ? CellAlignment::Left : it->alignment;
}

void TextTable::setAlignment(int col, int row, CellAlignment alignment) {
    CellProperties props = properties(col, row).value_or(CellProperties{});
    // A cell getting its first properties is made its own owner; one that had them keeps its owner
    // and only its alignment changes.
    if (!hasProperties(col, row)) {
        props.ownerCol = col;
        props.ownerRow = row;
    }
    props.alignment = alignment;
    setProperties(col, row, props);
}

int TextTable::colWidth(int col) const {
    return col >= 0 && col < colCount_ ? colWidths_[col] : defaultColWidth_;
}

void TextTable::setColWidth(int col, int width) {
    if (col >= 0 && col < colCount_) {
        colWidths_[col] = width;
        announceReset();
    }
}

int TextTable::rowHeight(int row) const {
    return row >= 0 && row < rowCount_ ? rowHeights_[row] : defaultRowHeight_;
}

void TextTable::setRowHeight(int row, int height) {
    if (row >= 0 && row < rowCount_) {
        rowHeights_[row] = height;
        announceReset();
    }
}

void TextTable::setDefaultSizes(int colWidth, int rowHeight) {
    defaultColWidth_ = colWidth;
    defaultRowHeight_ = rowHeight;
    // Existing columns and rows take the new defaults too, not only those added later.
    std::fill(colWidths_.begin(), colWidths_.end(), colWidth);
    std::fill(rowHeights_.begin(), rowHeights_.end(), rowHeight);
    announceReset();
}

void TextTable::resize(int colCount, int rowCount) {
    colCount = std::max(colCount, 0);
    rowCount = std::max(rowCount, 0);
    if (colCount == colCount_ && rowCount == rowCount_)
        return;
    // With the column count unchanged, row-major storage keeps the surviving rows in place, so a
    // plain resize adds or drops whole rows at the end. Otherwise each kept cell moves to its new
    // index: going from 3×2 to 2×2, cell (1,1) moves from index 4 to index 3.
    if (colCount == colCount_) {
        cells_.resize(qsizetype(colCount) * rowCount);
    } else {
        QVector<QString> cells(qsizetype(colCount) * rowCount);
        const int keepCols = std::min(colCount, colCount_);
        const int keepRows = std::min(rowCount, rowCount_);
        for (int r = 0; r < keepRows; ++r)
            for (int c = 0; c < keepCols; ++c)
                cells[qsizetype(r) * colCount + c] = std::move(cells_[index(c, r)]);
        cells_ = std::move(cells);
    }
    // Properties of cells that fall outside go: when only rows are cut off, found by their keys
    // (a table that loses its last row stays cheap however long it is), else by a look at all.
    if (colCount == colCount_ && rowCount < rowCount_ &&
        qint64(rowCount_ - rowCount) * colCount_ < properties_.size()) {
        for (int r = rowCount; r < rowCount_; ++r)
            for (int c = 0; c < colCount_; ++c)
                properties_.remove(key(c, r));
    } else if (colCount < colCount_ || rowCount < rowCount_) {
        for (auto it = properties_.begin(); it != properties_.end();) {
            const int c = int(it.key() >> 32);
            const int r = int(it.key() & 0xFFFFFFFFu);
            it = (c < colCount && r < rowCount) ? std::next(it) : properties_.erase(it);
        }
    }
    colWidths_.resize(colCount);
    // New columns and rows take the default sizes; the sizes of kept ones stay.
    for (int c = colCount_; c < colCount; ++c)
        colWidths_[c] = defaultColWidth_;
    rowHeights_.resize(rowCount);
    for (int r = rowCount_; r < rowCount; ++r)
        rowHeights_[r] = defaultRowHeight_;
    colCount_ = colCount;
    rowCount_ = rowCount;
    announceReset();
}

void TextTable::clearNormalCells() {
    clearRect(QRect(fixedCols_, fixedRows_, colCount_ - fixedCols_, rowCount_ - fixedRows_));
}

void TextTable::clearAll() {
    for (QString& text : cells_)
        text.clear();
    properties_.clear();
    announceReset();
}

void TextTable::clearRect(const QRect& cells) {
    // The rectangle is clipped to the table; one wholly outside it announces nothing. Properties
    // of the cleared cells stay.
    const QRect area = cells.intersected(QRect(0, 0, colCount_, rowCount_));
    if (area.isEmpty())
        return;
    for (int r = area.top(); r <= area.bottom(); ++r)
        for (int c = area.left(); c <= area.right(); ++c)
            cells_[index(c, r)].clear();
    announce(area);
}

void TextTable::assign(const TextTable& other) {
    // Everything is replaced, fixed counts included, but the default sizes stay. No setter runs,
    // so batchChanged_ is set by hand to make the batch's end emit the reset.
    BatchUpdate batch(*this);
    colCount_ = other.colCount_;
    rowCount_ = other.rowCount_;
    fixedCols_ = other.fixedCols_;
    fixedRows_ = other.fixedRows_;
    cells_ = other.cells_;
    properties_ = other.properties_;
    colWidths_ = other.colWidths_;
    rowHeights_ = other.rowHeights_;
    batchChanged_ = true;
}

void TextTable::announce(const QRect& cells) {
    // Inside a batch only the flag is set; the views learn of the change from the reset at the
    // batch's end.
    if (batchDepth_ > 0)
        batchChanged_ = true;
    else
        emit cellsChanged(cells);
}

void TextTable::announceReset() {
    if (batchDepth_ > 0)
        batchChanged_ = true;
    else
        emit reset();
}

TextTable::BatchUpdate::BatchUpdate(TextTable& grid) : grid_(grid) {
    ++grid_.batchDepth_;
}

TextTable::BatchUpdate::~BatchUpdate() {
    // Only the outermost batch, the one bringing the depth back to 0, emits the reset, and only
    // when something changed; nested batches just count.
    if (--grid_.batchDepth_ == 0 && grid_.batchChanged_) {
        grid_.batchChanged_ = false;
        emit grid_.reset();
    }
}
