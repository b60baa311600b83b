#pragma once

#include "core/TextTable.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>

// Takes a text typed into a cell (column and row of the grid, fixed ones counted) to the document
// that owns the grid.
using CellEditor = std::function<void(int col, int row, const QString& text)>;

// Shows the non-fixed cells of a TextTable as the model's items; the fixed first row and first
// column become the horizontal and vertical header texts, so they can be neither selected nor
// edited, as in the program's tables. Cells are editable only with an editor, which changes the
// grid; the model never writes it.
class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TableModel(const TextTable& grid, QObject* parent = nullptr);
    void setCellEditor(CellEditor editor) { editor_ = std::move(editor); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void onCellsChanged(const QRect& cells);
    void onReset();

    const TextTable& grid_;
    CellEditor editor_;
};

// The table control over a TextTable: column widths and row heights from the grid, range
// selection, and the selection reported in grid cells.
class TableView : public QTableView {
    Q_OBJECT
public:
    explicit TableView(const TextTable& grid, QWidget* parent = nullptr);

    const TextTable& grid() const { return grid_; }
    // Makes the cells editable in place; typed texts go to the editor.
    void setCellEditor(CellEditor editor);
    // The selected block in grid cells (fixed row and column counted), or an empty rectangle.
    QRect selectedCells() const;
    // Selects one grid cell and makes it current.
    void selectCell(int col, int row);
    // Selects a block of grid cells.
    void selectCells(const QRect& cells);
    // Shows the normal columns at least this wide, whatever width the grid gives them.
    void setMinimumColumnWidth(int width);

protected:
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void applySizes();
    // True when the current cell is the last one (next) or the first one (previous).
    bool isAtEdge(bool next) const;

    const TextTable& grid_;
    TableModel* model_;
    int minimumColumnWidth_ = 0;
};
