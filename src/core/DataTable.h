#pragma once

#include "core/TextTable.h"

// Makes `grid` the data table as the program starts with it: 3 columns by 101 rows, the first
// column and row fixed; headers "", "X" and "Y" with "X" and "Y" centred; the row numbers "1" to
// "100" in column 0, centred; column widths 50, 70 and 70, row height 21, and the sizes of columns
// and rows added later 64 and 21. Everything the grid held before is replaced.
void initDataTable(TextTable& grid);
