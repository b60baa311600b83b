// The table view over a TextTable, alone: no window around it.

#include "widgets/TableView.h"

#include <QHeaderView>
#include <QtTest>
#include <algorithm>

class TableViewTest : public QObject {
    Q_OBJECT

private slots:
    void columnsTakeTheGridsWidths();
    void manyColumnsTakeTheGridsWidths_data();
    void manyColumnsTakeTheGridsWidths();
};

namespace {

// The columns whose width in the view differs from the grid's (or for columns narrower than a
// header section can be, from the header's minimum).
QList<int> wronglySizedColumns(const TableView& view, const TextTable& grid) {
    QList<int> wrong;
    for (int c = grid.fixedCols(); c < grid.colCount(); ++c) {
        const int shown = std::max(grid.colWidth(c), view.horizontalHeader()->minimumSectionSize());
        if (view.columnWidth(c - grid.fixedCols()) != shown)
            wrong << c;
    }
    return wrong;
}

} // namespace

void TableViewTest::columnsTakeTheGridsWidths() {
    TextTable grid(6, 4);
    grid.setDefaultSizes(64, 21);
    grid.setColWidth(0, 50);
    grid.setColWidth(2, 120);
    grid.setColWidth(4, 3);
    TableView view(grid);
    view.setCellEditor(
        [&grid](int col, int row, const QString& text) { grid.setCell(col, row, text); });
    QCOMPARE(view.horizontalHeader()->defaultSectionSize(), 64);
    QCOMPARE(view.verticalHeader()->width(), 50);
    QCOMPARE(wronglySizedColumns(view, grid), QList<int>());

    // A reset (a new size, a file read) sizes the columns again, the new ones at the default.
    {
        TextTable::BatchUpdate batch(grid);
        grid.resize(9, 4);
        grid.setColWidth(2, 64);
        grid.setColWidth(7, 200);
    }
    QCOMPARE(view.model()->columnCount(), 8);
    QCOMPARE(wronglySizedColumns(view, grid), QList<int>());
}

// Columns at the default width are left at the header's default, as rows are, and only the others
// are sized one by one (which takes time quadratic in their number; bench_tableview times it): a
// table of many columns, a few or all of them of other widths, is shown at its widths, also after
// a reset.
void TableViewTest::manyColumnsTakeTheGridsWidths_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("otherWidths");
    QTest::newRow("100,000 columns, 3 of another width") << 100000 << 3;
    QTest::newRow("16,384 columns, all of other widths") << 16384 << 16384;
}

void TableViewTest::manyColumnsTakeTheGridsWidths() {
    QFETCH(int, columns);
    QFETCH(int, otherWidths);
    TextTable grid(columns, 2);
    const int step = columns / otherWidths;
    for (int i = 0; i < otherWidths; ++i)
        grid.setColWidth(i * step, 30 + i % 50);

    TableView view(grid);
    QCOMPARE(wronglySizedColumns(view, grid), QList<int>());
    {
        TextTable::BatchUpdate batch(grid);
        grid.setColWidth(1, 64);
        grid.setColWidth(2, 90);
    }
    QCOMPARE(wronglySizedColumns(view, grid), QList<int>());
}

QTEST_MAIN(TableViewTest)
#include "tst_tableview.moc"
