#pragma once

#include <QVector>

// A tick label read along an axis: where its tick sits along the axis, in pixels, and its value.
struct AxisReading {
    double position = 0;
    double value = 0;
};

// The scale that the readings of one axis follow: w = offset + slope * position, where w is the
// value on a linear axis and its natural logarithm on a logarithmic one.
struct ScaleFit {
    bool found = false;
    bool logarithmic = false;
    double offset = 0;
    double slope = 0;
    QVector<int> inliers; // indexes of the readings that follow the scale
    double residual = 0;  // root mean square distance of the inliers from the scale, pixels
};

// Fits a linear and a logarithmic scale to the readings by trying every pair of them (the readings
// of one axis are few) and keeping the scale that most readings follow within `tolerance` pixels,
// then refitting it by least squares over those. Misread labels and ticks matched to the wrong
// label fall out as outliers. At least three readings must follow the scale.
ScaleFit fitScale(const QVector<AxisReading>& readings, double tolerance);
