#pragma once

#include "platform/StringGrid.h"

// Sets up the data table as the main window creates it: 3 columns x 101 rows with a fixed header
// row and row-number column, headers "", "X", "Y" (X and Y centred), rows numbered 1..100 and
// centred, column widths 50, 70, 70 and rows 21 pixels high.
void initDataTable(StringGrid& grid);
