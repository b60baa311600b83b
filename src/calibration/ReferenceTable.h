#pragma once

#include "platform/StringGrid.h"

// Sets up the reference table as the calibration dialog creates it: 5 x 4 with a fixed header row
// and column, headers "Pixel X", "Pixel Y", "Data X", "Data Y" and "1st Point", "2nd Point",
// "3rd Point", all seven centred; column widths 100, 60, 60, 60, 60 and rows 21 pixels high.
void initReferenceTable(StringGrid& grid);
