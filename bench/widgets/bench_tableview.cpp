// Times the table view taking in tables of many columns, as after reading a calibration file of
// the most columns a table takes: the view built over the table, then sized again after a reset.
// Prints `name: seconds` lines. Run with QT_QPA_PLATFORM=offscreen.

#include "widgets/TableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Builds a view over a table of `columns` columns and 2 rows, `otherWidths` of them narrower or
// wider than the default, resets it once, and prints the time both took.
void report(const char* name, int columns, int otherWidths) {
    TextTable grid(columns, 2);
    const int step = columns / otherWidths;
    for (int i = 0; i < otherWidths; ++i)
        grid.setColWidth(i * step, 30 + i % 50);
    QElapsedTimer timer;
    timer.start();
    TableView view(grid);
    {
        TextTable::BatchUpdate batch(grid);
        grid.setCell(1, 1, QStringLiteral("x"));
    }
    std::printf("%s: %.3f\n", name, double(timer.nsecsElapsed()) / 1e9);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    report("tableview_30k_columns_s", 30000, 3);
    report("tableview_100k_columns_s", 100000, 3);
    report("tableview_16k_columns_all_sized_s", 16384, 16384);
    return 0;
}
