/*
 * Solves the calibration's affine map from three reference rows and inverts it for pixel lookup.
 * solveCalibration parses each complete row into pixels and (u, v) coordinates, refuses
 * non-positive data on a logarithmic axis, and refuses fewer than three rows or points on one
 * line. It then solves six coefficients by Cramer's rule, derives the two angles, and commits them
 * to the Calibration only at the end. checked and checkedDivide turn NaN, infinities and zero
 * divisors into UserError, so bad arithmetic stops with a message instead of spreading non-finite
 * values. pixelToData inverts the map, giving NaN with hasValue false when it cannot.
 */
#include "core/Calibration.h"

#include "core/NumberFormat.h"
#include "core/UserError.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

namespace {

// The context of these messages in the translation catalogues.
struct CalibrationText {
    Q_DECLARE_TR_FUNCTIONS(Calibration)
};

QString divisionByZeroText() {
    return CalibrationText::tr("Floating point division by zero");
}
QString invalidOperationText() {
    return CalibrationText::tr("Invalid floating point operation");
}
QString overflowText() {
    return CalibrationText::tr("Floating point overflow");
}

// A value that reached infinity or NaN in a sum or product counts as the platform's overflow or
// invalid operation.
double checked(double value) {
    if (std::isnan(value))
        throw UserError(invalidOperationText());
    if (std::isinf(value))
        throw UserError(overflowText());
    return value;
}

constexpr double kDegreesPerRadian = 180.0 / M_PI;

} // namespace

double checkedDivide(double numerator, double denominator) {
    // NaN in either operand counts as an invalid operation, before any other test.
    if (std::isnan(numerator) || std::isnan(denominator))
        throw UserError(invalidOperationText());
    // 0 / 0 is an invalid operation, any other number over zero a division by zero.
    if (denominator == 0.0)
        throw UserError(numerator == 0.0 ? invalidOperationText() : divisionByZeroText());
    // Infinity over infinity is invalid. A finite number over infinity gives 0, and infinity over
    // a finite divisor reaches checked as overflow.
    if (std::isinf(numerator) && std::isinf(denominator))
        throw UserError(invalidOperationText());
    return checked(numerator / denominator);
}

SolveOutcome solveCalibration(Calibration& s, const TextTable& table, PlotType plotType,
                              QChar sep) {
    SolveOutcome outcome;
    const auto number = [&](int col, int row) { return parseFloat(table.cell(col, row), sep); };

    int complete = 0;
    for (int r = 1; r <= 3; ++r) {
        // Cells are tested untrimmed, so a cell of spaces counts as filled and then goes to
        // parseFloat.
        if (table.cell(PixelXColumn, r).isEmpty() || table.cell(DataXColumn, r).isEmpty() ||
            table.cell(DataYColumn, r).isEmpty())
            continue;
        // The reference fields are written as each row is read, so a refusal or throw on a later
        // row leaves them partly updated; the coefficients stay as they were.
        s.refPixelX[r] = number(PixelXColumn, r);
        s.refPixelY[r] = number(PixelYColumn, r);
        switch (plotType) {
        case PlotType::Linear:
            s.refU[r] = number(DataXColumn, r);
            s.refV[r] = number(DataYColumn, r);
            break;
        case PlotType::SemiLog: {
            s.refU[r] = number(DataXColumn, r);
            const double dataY = number(DataYColumn, r);
            // Written as !(dataY > 0) so that zero, negatives and NaN are all refused before
            // std::log.
            if (!(dataY > 0)) {
                outcome.refusal = {
                    CalibrationText::tr("Data must be positive for a semi-log plot!"),
                    CalibrationText::tr("Error")};
                return outcome;
            }
            s.refV[r] = std::log(dataY);
            break;
        }
        case PlotType::LogX: {
            const double dataX = number(DataXColumn, r);
            if (!(dataX > 0)) {
                outcome.refusal = {QCoreApplication::translate(
                                       "Calibration", "Data X must be positive for a Log X plot!"),
                                   QStringLiteral("Error")};
                return outcome;
            }
            s.refU[r] = std::log(dataX);
            s.refV[r] = number(DataYColumn, r);
            break;
        }
        case PlotType::LogLog: {
            // One refusal serves both data X and data Y.
            const SolveRefusal refusal{
                CalibrationText::tr("Data must be positive for a log-log plot!"),
                CalibrationText::tr("Error")};
            const double dataX = number(DataXColumn, r);
            if (!(dataX > 0)) {
                outcome.refusal = refusal;
                return outcome;
            }
            const double dataY = number(DataYColumn, r);
            if (!(dataY > 0)) {
                outcome.refusal = refusal;
                return outcome;
            }
            s.refU[r] = std::log(dataX);
            s.refV[r] = std::log(dataY);
            break;
        }
        }
        ++complete;
    }
    // Any of rows 1 to 3 left incomplete refuses the solve.
    if (complete < 3) {
        outcome.refusal = {CalibrationText::tr("Calibration grid is incomplete"),
                           CalibrationText::tr("Oops !")};
        return outcome;
    }

    const double u1 = s.refU[1], u2 = s.refU[2], u3 = s.refU[3];
    const double v1 = s.refV[1], v2 = s.refV[2], v3 = s.refV[3];
    const double x1 = s.refPixelX[1], x2 = s.refPixelX[2], x3 = s.refPixelX[3];
    const double y1 = s.refPixelY[1], y2 = s.refPixelY[2], y3 = s.refPixelY[3];

    // Exact collinearity test; slope and prediction are each rounded to a double before use.
    s.collinear = false;
    if (u1 != u2) {
        // volatile forces slope and prediction through memory as doubles, so extended-precision
        // registers cannot sway the equality test. For (0, 0), (1, 1), (2, 2): slope 1, predicted
        // 2 equals v3, so the points count as collinear.
        const volatile double slope = checkedDivide(v2 - v1, u2 - u1);
        const volatile double predicted = (u3 - u1) * slope + v1;
        s.collinear = (predicted == v3);
    } else if (u1 != u3) {
        const volatile double slope = checkedDivide(v3 - v1, u3 - u1);
        const volatile double predicted = (u2 - u1) * slope + v1;
        s.collinear = (predicted == v2);
    } else {
        // All three u equal: the points stand on one vertical line in (u, v).
        s.collinear = true;
    }
    if (s.collinear) {
        outcome.refusal = {
            CalibrationText::tr("You cannot calibrate with all 3 points along the same line."),
            CalibrationText::tr("Calibration Error")};
        return outcome;
    }

    // The determinant of the rows [u v 1], twice the signed area of the reference triangle in (u,
    // v). If rounding still makes it zero, the divisions below throw division by zero.
    const double det = checked(v3 * u2 - v3 * u1 - v1 * u2 - v2 * u3 + v1 * u3 + v2 * u1);

    // The coefficients and angles are computed aside and replace the calibration's only when all
    // of them are valid, so a failed solve never leaves a calibration in force with broken values.
    const double nA = checked(v2 * x3 - v1 * x3 + v1 * x2 + v3 * x1 - v2 * x1 - v3 * x2);
    // Cramer's rule. nA is the determinant with x in place of u, written with its sign reversed,
    // hence the minus. Example: (u, v) = (0, 0), (1, 0), (0, 1) at pixels (10, 20), (12, 20), (10,
    // 17) give det 1, nA -2 and coefA 2, with coefB 0, coefC 10, coefD 0, coefE -3 and coefF 20.
    const double coefA = -checkedDivide(nA, det);
    const double nB = checked(-u2 * x1 - u1 * x3 + u3 * x1 + u1 * x2 + u2 * x3 - u3 * x2);
    const double coefB = checkedDivide(nB, det);
    const double nC = checked(v2 * u1 * x3 - v3 * u1 * x2 - v1 * u2 * x3 + v1 * u3 * x2 +
                              v3 * u2 * x1 - v2 * u3 * x1);
    const double coefC = checkedDivide(nC, det);
    const double nD = checked(v2 * y3 - v1 * y3 + v1 * y2 + v3 * y1 - v2 * y1 - v3 * y2);
    const double coefD = -checkedDivide(nD, det);
    const double nE = checked(-u2 * y1 - u1 * y3 + u3 * y1 + u1 * y2 + u2 * y3 - u3 * y2);
    const double coefE = checkedDivide(nE, det);
    const double nF = checked(v2 * u1 * y3 - v3 * u1 * y2 - v1 * u2 * y3 + v1 * u3 * y2 +
                              v3 * u2 * y1 - v2 * u3 * y1);
    const double coefF = checkedDivide(nF, det);

    // The u direction on the picture is (coefA, coefD); the negated asin turns picture Y, which
    // grows downward, into a counter-clockwise angle. When coefA and coefD are both zero,
    // checkedDivide throws. In the example coefD = 0 gives theta 0.
    const double theta = -std::asin(
        checkedDivide(coefD, checked(std::sqrt(checked(coefA * coefA + coefD * coefD)))));
    // The angle of the v direction (coefB, coefE), less theta. In the example acos(0 / 3) = pi /
    // 2, so the axes stand 90 degrees apart.
    const double axisAngle =
        std::acos(
            checkedDivide(coefB, checked(std::sqrt(checked(coefE * coefE + coefB * coefB))))) -
        theta;

    // The solved values are committed only after every checked step above has passed.
    s.coefA = coefA;
    s.coefB = coefB;
    s.coefC = coefC;
    s.coefD = coefD;
    s.coefE = coefE;
    s.coefF = coefF;
    s.theta = theta;
    s.axisAngle = axisAngle;
    outcome.solved = true;
    outcome.thetaText = QStringLiteral("θ = ") + formatGeneral(s.theta * kDegreesPerRadian, 3, sep);
    outcome.axisAngleText = CalibrationText::tr("Axis Angle = %1")
                                .arg(formatGeneral(s.axisAngle * kDegreesPerRadian, 3, sep));
    // Set last, once the coefficients and angles are in place.
    s.calibrated = true;
    return outcome;
}

DataPoint pixelToData(const Calibration& s, PlotType plotType, double X, double Y) {
    DataPoint point;
    // Cramer's rule on the 2 x 2 system, after removing the offsets; denominator is the map's
    // determinant.
    point.numerator = (Y - s.coefF) * s.coefA - (X - s.coefC) * s.coefD;
    point.denominator = s.coefE * s.coefA - s.coefD * s.coefB;
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    point.dataX = nan;
    point.dataY = nan;
    // A zero or non-finite determinant leaves NaN and hasValue false.
    if (point.denominator == 0.0 || !std::isfinite(point.denominator))
        return point;

    // The exact inverse of the 2 x 2 map: dividing by its determinant also serves an X axis that
    // stands exactly vertical on the picture, where coefA is zero.
    const double v = point.numerator / point.denominator;
    // With the example coefficients, pixel (14, 14) gives denominator -6, numerator -12, so v = 2
    // and u = (4 * -3 - (-6) * 0) / -6 = 2.
    const double u = ((X - s.coefC) * s.coefE - (Y - s.coefF) * s.coefB) / point.denominator;
    double dataX = u;
    double dataY = v;
    // exp undoes the logarithm that the solve took on a logarithmic axis.
    if (isLogX(plotType))
        dataX = std::exp(u);
    if (isLogY(plotType))
        dataY = std::exp(v);
    // exp can overflow to infinity for a pixel far outside the reference points.
    if (!std::isfinite(dataX) || !std::isfinite(dataY))
        return point;
    point.dataX = dataX;
    point.dataY = dataY;
    point.hasValue = true;
    return point;
}
