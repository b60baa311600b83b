#pragma once

#include "core/TextTable.h"

#include <QAbstractTableModel>
#include <QTableView>

// Shows the non-fixed cells of a TextTable as the model's items; the fixed first row and first
// column become the horizontal and vertical header texts, so they can be neither selected nor
// edited, as in the program's tables.
class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TableModel(TextTable& grid, bool editable, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void onCellsChanged(const QRect& cells);
    void onReset();

    TextTable& grid_;
    bool editable_;
};

// The table control over a TextTable: column widths and row heights from the grid, range
// selection, and the selection reported in grid cells.
class TableView : public QTableView {
    Q_OBJECT
public:
    TableView(TextTable& grid, bool editable, QWidget* parent = nullptr);

    TextTable& grid() const { return grid_; }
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

    TextTable& grid_;
    TableModel* model_;
    int minimumColumnWidth_ = 0;
};
