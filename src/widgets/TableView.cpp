/*
 * TableModel shows a TextTable through Qt's model interface, shifting every index by the grid's
 * fixed column and row counts, and turns the grid's cellsChanged and reset signals into header,
 * data and reset notifications. TableView owns that model, takes column widths and row heights
 * from the grid in applySizes, which runs again after each model reset, and converts selections
 * back to grid cells. Typed texts go from the delegate through setData to the editor; the table
 * shows a change only when the grid reports it.
 */
#include "widgets/TableView.h"

#include <QHeaderView>
#include <QItemSelection>
#include <algorithm>

namespace {
Qt::Alignment toQt(CellAlignment alignment) {
    switch (alignment) {
    case CellAlignment::Center:
        return Qt::AlignCenter;
    case CellAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}
} // namespace

TableModel::TableModel(const TextTable& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {
    connect(&grid_, &TextTable::cellsChanged, this, &TableModel::onCellsChanged);
    connect(&grid_, &TextTable::reset, this, &TableModel::onReset);
}

int TableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: items under a valid parent have no rows, and a grid no larger than its fixed
    // rows gives zero, not a negative count.
    return parent.isValid() ? 0 : std::max(grid_.rowCount() - grid_.fixedRows(), 0);
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(grid_.colCount() - grid_.fixedCols(), 0);
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    const int col = index.column() + grid_.fixedCols();
    // Model indexes start after the fixed cells: with one fixed row and column, item (0, 0) is
    // grid cell (1, 1); cell takes the column first.
    const int row = index.row() + grid_.fixedRows();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return grid_.cell(col, row);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(toQt(grid_.alignment(col, row)));
    return {};
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !editor_)
        return false;
    editor_(index.column() + grid_.fixedCols(), index.row() + grid_.fixedRows(), value.toString());
    // True tells the view the edit was taken, though the grid changes only through the editor.
    return true;
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Header texts come from grid row 0 for columns and grid column 0 for rows, shifted like the
    // items.
    const int col = orientation == Qt::Horizontal ? section + grid_.fixedCols() : 0;
    const int row = orientation == Qt::Horizontal ? 0 : section + grid_.fixedRows();
    if (role == Qt::DisplayRole)
        return grid_.cell(col, row);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(toQt(grid_.alignment(col, row)));
    return {};
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (editor_)
        flags |= Qt::ItemIsEditable;
    return flags;
}

void TableModel::onCellsChanged(const QRect& cells) {
    const int fc = grid_.fixedCols();
    const int fr = grid_.fixedRows();
    // Cells are in grid coordinates. With one fixed row and column, a change of QRect(0, 0, 3, 1)
    // touches the header row, so horizontal sections 0 to 1 refresh, and column 0, so vertical
    // section 0; no body cell is left, so no dataChanged follows.
    if (cells.top() < fr)
        emit headerDataChanged(Qt::Horizontal, std::max(cells.left() - fc, 0),
                               std::max(cells.right() - fc, 0));
    if (cells.left() < fc)
        emit headerDataChanged(Qt::Vertical, std::max(cells.top() - fr, 0),
                               std::max(cells.bottom() - fr, 0));
    // The intersection drops the fixed cells and anything past the grid's current size.
    const QRect body =
        cells.intersected(QRect(fc, fr, grid_.colCount() - fc, grid_.rowCount() - fr));
    if (!body.isEmpty())
        emit dataChanged(index(body.top() - fr, body.left() - fc),
                         index(body.bottom() - fr, body.right() - fc));
}

void TableModel::onReset() {
    // The grid has already changed when reset arrives, so nothing happens between the two calls;
    // views drop their indexes and read the counts again.
    beginResetModel();
    endResetModel();
}

TableView::TableView(const TextTable& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new TableModel(grid, this)) {
    setModel(model_);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: silver; }"));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    // Connected before the first applySizes so a later grid reset re-reads every width and height.
    connect(model_, &QAbstractItemModel::modelReset, this, &TableView::applySizes);
    applySizes();
}

void TableView::setCellEditor(CellEditor editor) {
    model_->setCellEditor(std::move(editor));
    // No editor on a click into the selected cell: its delayed start would drop the keys typed
    // meanwhile. Typing into a selected cell opens the editor with the key typed.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
}

void TableView::applySizes() {
    const int fc = grid_.fixedCols();
    const int fr = grid_.fixedRows();
    verticalHeader()->setDefaultSectionSize(grid_.defaultRowHeight());
    verticalHeader()->setMinimumSectionSize(1);
    if (fc > 0)
        verticalHeader()->setFixedWidth(grid_.colWidth(0));
    if (fr > 0)
        horizontalHeader()->setFixedHeight(grid_.rowHeight(0));
    // Columns and rows keep one size unless the grid says otherwise: only the sizes that differ
    // are set. A header that updates its look after each section it sizes takes time quadratic in
    // their number, so it updates once, after all of them.
    horizontalHeader()->setDefaultSectionSize(
        std::max(grid_.defaultColWidth(), minimumColumnWidth_));
    const int defaultWidth = horizontalHeader()->defaultSectionSize();
    horizontalHeader()->setUpdatesEnabled(false);
    for (int c = fc; c < grid_.colCount(); ++c) {
        const int width = std::max(grid_.colWidth(c), minimumColumnWidth_);
        if (width != defaultWidth)
            setColumnWidth(c - fc, width);
    }
    horizontalHeader()->setUpdatesEnabled(true);
    for (int r = fr; r < grid_.rowCount() && r < 1000; ++r) {
        if (grid_.rowHeight(r) != grid_.defaultRowHeight())
            setRowHeight(r - fr, grid_.rowHeight(r));
    }
}

void TableView::setMinimumColumnWidth(int width) {
    minimumColumnWidth_ = width;
    applySizes();
}

bool TableView::isAtEdge(bool next) const {
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return false;
    if (next)
        return current.row() == model_->rowCount() - 1 &&
               current.column() == model_->columnCount() - 1;
    return current.row() == 0 && current.column() == 0;
}

bool TableView::focusNextPrevChild(bool next) {
    // Tab moves from cell to cell, and past the last cell on to the next control instead of
    // wrapping to the first.
    if (tabKeyNavigation() && state() != EditingState && isAtEdge(next))
        return QWidget::focusNextPrevChild(next);
    // Otherwise, and always while a cell is being edited, the view's own Tab handling moves the
    // current cell.
    return QTableView::focusNextPrevChild(next);
}

void TableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool leaves = (hint == QAbstractItemDelegate::EditNextItem && isAtEdge(true)) ||
                        (hint == QAbstractItemDelegate::EditPreviousItem && isAtEdge(false));
    if (!leaves) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // Tab in the editor of the last cell, or Shift+Tab in the first: the editor closes with no
    // hint, so the view opens no editor elsewhere, and focus then leaves the table.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    QWidget::focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}

QRect TableView::selectedCells() const {
    // Ranges, not indexes: a selection of a whole large table has millions of indexes.
    QRect bounds;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        const QRect block(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom()));
        // The bounding box of all ranges. Model rows 0 to 2 and columns 1 to 3, with one fixed row
        // and column, become grid cells (2, 1) to (4, 3).
        bounds = bounds.isNull() ? block : bounds.united(block);
    }
    if (bounds.isNull())
        return {};
    return bounds.translated(grid_.fixedCols(), grid_.fixedRows());
}

void TableView::selectCell(int col, int row) {
    const QModelIndex index = model_->index(row - grid_.fixedRows(), col - grid_.fixedCols());
    setCurrentIndex(index);
    // ClearAndSelect after setCurrentIndex leaves exactly this one cell selected.
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
}

void TableView::selectCells(const QRect& cells) {
    const QModelIndex topLeft =
        model_->index(cells.top() - grid_.fixedRows(), cells.left() - grid_.fixedCols());
    const QModelIndex bottomRight =
        model_->index(cells.bottom() - grid_.fixedRows(), cells.right() - grid_.fixedCols());
    setCurrentIndex(topLeft);
    selectionModel()->select(QItemSelection(topLeft, bottomRight),
                             QItemSelectionModel::ClearAndSelect);
}
