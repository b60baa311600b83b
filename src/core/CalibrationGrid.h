#pragma once

#include "core/Calibration.h"

#include <QLineF>
#include <QRectF>
#include <QVector>

// The data grid of a calibration drawn over the picture, to check the calibration at a glance: a
// misplaced reference point shows as grid lines that miss the plot's own.
struct GridLine {
    enum class Axis { X, Y };
    Axis axis = Axis::X;
    double value = 0; // the data value all along the line
    QLineF line;      // in picture positions, across the whole area asked for
};

// The lines of constant data X and constant data Y at round values across `area` (picture
// positions): 1-2-5 steps on a linear axis, decades and their 2 and 5 on a logarithmic one (only
// decades where those would be too many). Lines follow rotation and skew; a calibration that
// cannot be inverted gives none. At most kMaxGridLinesPerAxis lines per axis.
QVector<GridLine> calibrationGrid(const Calibration& calibration, PlotType plotType,
                                  const QRectF& area);

inline constexpr int kMaxGridLinesPerAxis = 200;
