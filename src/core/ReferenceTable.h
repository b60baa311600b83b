#pragma once

#include "core/TextTable.h"

// The reference table of the calibration dialog as the dialog creates it: 5 columns x 4 rows with
// the first row and column fixed, the headers "Pixel X", "Pixel Y", "Data X", "Data Y" over
// columns 1 to 4 and "1st Point", "2nd Point", "3rd Point" beside rows 1 to 3, all seven centred,
// column widths 100, 60, 60, 60, 60 and rows 21 high. Every other cell is empty.
inline constexpr int kReferenceTableCols = 5;
inline constexpr int kReferenceTableRows = 4;

void initReferenceTable(TextTable& grid);

// Whether any row of the table holds a pixel position, picked or typed.
bool holdsReferencePixels(const TextTable& grid);
