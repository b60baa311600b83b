#pragma once

#include "core/Calibration.h"

#include <QPointF>

// The directions an extraction follows on the picture under a calibration: the X axis is the way
// data X grows; the scan runs across it, along the part of the data-Y direction square to it, so
// that a rotated or skewed calibration is followed as drawn.
struct ExtractionDirections {
    QPointF xAxis;
    QPointF scan;
};

ExtractionDirections extractionDirections(const Calibration& calibration);
