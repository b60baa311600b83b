#pragma once

#include "core/TextTable.h"

#include <QString>

// Log X reads data X on a logarithmic axis and data Y on a linear one.
enum class PlotType { Linear, SemiLog, LogLog, LogX };

// Whether the plot type reads data X, or data Y, on a logarithmic axis.
inline bool isLogX(PlotType type) {
    return type == PlotType::LogLog || type == PlotType::LogX;
}
inline bool isLogY(PlotType type) {
    return type == PlotType::SemiLog || type == PlotType::LogLog;
}
inline PlotType plotTypeFor(bool logX, bool logY) {
    if (logX)
        return logY ? PlotType::LogLog : PlotType::LogX;
    return logY ? PlotType::SemiLog : PlotType::Linear;
}

// The calibration: an affine map from calibration coordinates (u, v) to pixels, where u and v are
// the data X and Y, each replaced by its natural logarithm on a logarithmic axis.
//   pixel X = coefA u + coefB v + coefC,  pixel Y = coefD u + coefE v + coefF
struct Calibration {
    double refPixelX[4] = {};
    double refPixelY[4] = {};
    double refU[4] = {};
    double refV[4] = {};
    double theta = 0;     // rotation of the picture's X axis, radians, counter-clockwise on screen
    double axisAngle = 0; // angle between the picture's X and Y axes, radians
    double coefA = 0, coefB = 0, coefC = 0;
    double coefD = 0, coefE = 0, coefF = 0;
    bool calibrated = false;
    bool collinear = false;
};

// A refusal the solve foresees; the caller shows text and caption in a box with flags 48.
struct SolveRefusal {
    QString text;
    QString caption;
};

// Outcome of solveCalibration: either a refusal or the two angle texts for the toolbar.
struct SolveOutcome {
    bool solved = false;
    SolveRefusal refusal;
    QString thetaText;     // "θ = " and the X axis rotation in degrees
    QString axisAngleText; // "Axis Angle = " and the angle between the axes in degrees
};

// Reference table layout: rows 1..3 are the points, columns 1..4 Pixel X, Pixel Y, Data X, Data Y.
enum CalibrationColumn { PixelXColumn = 1, PixelYColumn = 2, DataXColumn = 3, DataYColumn = 4 };

// Solves the calibration from rows 1 to 3 of the reference table. Writes the reference fields and
// `collinear` into `state` as it goes; the coefficients and angles change, and `calibrated` is
// set, only when the solve succeeds. A foreseen refusal comes back in the outcome; a cell that is
// not a number, or a division by zero, invalid operation or overflow throws UserError with the
// matching message.
SolveOutcome solveCalibration(Calibration& state, const TextTable& table, PlotType plotType,
                              QChar decimalSeparator);

// The data position of a pixel. `hasValue` is false when the calibration cannot be inverted (its
// reference pixels lie on one line) or a logarithmic axis overflows: the point then has no data
// value, dataX and dataY are NaN, and nothing may show or store them as numbers.
struct DataPoint {
    double numerator = 0;
    double denominator = 0;
    double dataX = 0;
    double dataY = 0;
    bool hasValue = false;
};

DataPoint pixelToData(const Calibration& state, PlotType plotType, double x, double y);

// Divides as the calibration needs it: a zero divisor, NaN or a result out of the double range
// throw UserError with "Floating point division by zero", "Invalid floating point operation" or
// "Floating point overflow" instead of producing infinities or NaNs.
double checkedDivide(double numerator, double denominator);
