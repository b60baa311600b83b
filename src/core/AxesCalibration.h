#pragma once

#include "core/Calibration.h"
#include "core/TextTable.h"

// The four-point axes table of the calibration dialog: two points picked on the X axis with their
// X values and two on the Y axis with their Y values. 4 columns x 5 rows, the first row and column
// fixed: "Pixel X", "Pixel Y", "Value" over columns 1 to 3, rows 1 and 2 on the X axis, rows 3
// and 4 on the Y axis.
inline constexpr int kAxesTableCols = 4;
inline constexpr int kAxesTableRows = 5;
enum AxesColumn { AxesPixelXColumn = 1, AxesPixelYColumn = 2, AxesValueColumn = 3 };

void initAxesTable(TextTable& table);

// Outcome of turning the axes table into three reference points.
struct AxesOutcome {
    bool solved = false;
    SolveRefusal refusal;
};

// Finds the affine map that sends the X values along the line through the two X-axis picks and
// the Y values along the line through the two Y-axis picks; the axes need not meet on the
// picture nor be square to each other. On success `reference` becomes the reference table of three
// points that gives the same calibration: data (X1, Y1), (X2, Y1) and (X1, Y2), values as typed,
// at the pixels the axes place them. A table that cannot give one (incomplete, equal values or
// picks on one axis, parallel axes, values not positive on a logarithmic axis) is refused with a
// message; a value that is not a number throws UserError.
AxesOutcome referenceFromAxes(const TextTable& axes, PlotType plotType, QChar decimalSeparator,
                              TextTable& reference);
