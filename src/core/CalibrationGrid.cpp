/*
 * Computes grid lines at round data values across a picture area. calibrationGrid inverts the
 * calibration at the area's four corners to find the (u, v) range the area shows. It takes round
 * values on each axis from linearValues or logarithmicValues, and maps each value's line, from one
 * end of the other coordinate's range to the other, back into picture positions. Either helper
 * gives an empty list instead of an excessive number of values, and a calibration without an
 * inverse gives no lines at all.
 */
#include "core/CalibrationGrid.h"

#include <algorithm>
#include <cmath>

namespace {

struct Range {
    double low = 0;
    double high = 0;
};

// A round step of 1, 2 or 5 times a power of ten that gives about eight lines over the range.
double roundStep(double span) {
    // Example: span 37 gives raw 4.625 and magnitude 1; factors 1 and 2 fall short, so the step is
    // 5, for about 7 lines.
    const double raw = span / 8;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * magnitude >= raw)
            return factor * magnitude;
    }
    return 10 * magnitude;
}

QVector<double> linearValues(Range range) {
    QVector<double> values;
    const double span = range.high - range.low;
    // Written as !(span > 0) so that a zero, negative or NaN span gives no lines.
    if (!(span > 0) || !std::isfinite(span))
        return values;
    const double step = roundStep(span);
    // A value at the very edge of the area stays in despite rounding.
    constexpr double kEdge = 1e-9;
    // The edge allowance is measured in steps. For 0 to 37 with step 5, first is 0 and last is 7,
    // giving 0, 5, ..., 35.
    const double first = std::ceil(range.low / step - kEdge);
    const double last = std::floor(range.high / step + kEdge);
    // The count is checked before anything is appended, so an overlong list is never built.
    if (last - first + 1 > kMaxGridLinesPerAxis)
        return values;
    // Each value is computed as k * step rather than by repeated addition, so rounding does not
    // drift along the axis.
    for (double k = first; k <= last; ++k)
        values.append(k * step);
    return values;
}

// Values on a logarithmic axis, given the range of their natural logarithms.
QVector<double> logarithmicValues(Range logRange) {
    QVector<double> values;
    // Decade indices in base 10, from natural logarithms. For ln 3 to ln 400: 0 to 3, three
    // decades, with 2 and 5 included; the candidates 1 to 1000 filtered to the range leave 5, 10,
    // 20, 50, 100 and 200.
    const double lowDecade = std::floor(logRange.low / std::log(10.0));
    const double highDecade = std::ceil(logRange.high / std::log(10.0));
    // An infinite log range gives an infinite decade and no lines.
    if (!std::isfinite(lowDecade) || !std::isfinite(highDecade))
        return values;
    const double decades = highDecade - lowDecade;
    if (decades > kMaxGridLinesPerAxis)
        return values;
    const bool withTwoAndFive = decades * 3 <= kMaxGridLinesPerAxis && decades <= 12;
    for (double d = lowDecade; d <= highDecade; ++d) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            if (factor != 1.0 && !withTwoAndFive)
                continue;
            const double value = factor * std::pow(10.0, d);
            const double logValue = std::log(value);
            // The tolerance scales with the logarithm's size, so that a decade at the range's edge
            // stays in despite rounding.
            const double edge = 1e-9 * std::max(1.0, std::abs(logValue));
            if (logValue >= logRange.low - edge && logValue <= logRange.high + edge)
                values.append(value);
        }
    }
    return values;
}

} // namespace

QVector<GridLine> calibrationGrid(const Calibration& c, PlotType plotType, const QRectF& area) {
    QVector<GridLine> lines;
    // A zero or non-finite determinant leaves no inverse, so no lines are drawn.
    const double det = c.coefA * c.coefE - c.coefB * c.coefD;
    if (det == 0 || !std::isfinite(det) || area.isEmpty())
        return lines;

    // The calibration coordinates (u, v) of the area's corners bound what the area shows: the
    // map is affine, so its extremes lie at the corners.
    Range u{INFINITY, -INFINITY};
    Range v{INFINITY, -INFINITY};
    for (const QPointF corner :
         {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
        const double dx = corner.x() - c.coefC;
        const double dy = corner.y() - c.coefF;
        // The same inverse as pixelToData: Cramer's rule after removing the offsets.
        const double cu = (dx * c.coefE - dy * c.coefB) / det;
        const double cv = (dy * c.coefA - dx * c.coefD) / det;
        u = {std::min(u.low, cu), std::max(u.high, cu)};
        v = {std::min(v.low, cv), std::max(v.high, cv)};
    }
    const auto pixelAt = [&](double cu, double cv) {
        return QPointF(c.coefA * cu + c.coefB * cv + c.coefC,
                       c.coefD * cu + c.coefE * cv + c.coefF);
    };

    const bool logX = isLogX(plotType);
    const bool logY = isLogY(plotType);
    for (const double x : logX ? logarithmicValues(u) : linearValues(u)) {
        const double cu = logX ? std::log(x) : x;
        // Each X line runs across the whole v range of the area, so on a rotated or skewed map it
        // can reach past the area's edges.
        lines.append({GridLine::Axis::X, x, QLineF(pixelAt(cu, v.low), pixelAt(cu, v.high))});
    }
    for (const double y : logY ? logarithmicValues(v) : linearValues(v)) {
        const double cv = logY ? std::log(y) : y;
        lines.append({GridLine::Axis::Y, y, QLineF(pixelAt(u.low, cv), pixelAt(u.high, cv))});
    }
    return lines;
}
