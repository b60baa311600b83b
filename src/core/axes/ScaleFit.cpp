/*
 * Fits one axis's scale, w = offset + slope × position, to its tick readings, where w is the value
 * or its natural logarithm. bestPairFit proposes a line through each pair of readings and counts
 * the readings lying within `tolerance` pixels of it, once for a linear and once for a logarithmic
 * w. fitScale keeps the better of the two, refits it by least squares over its inliers, then drops
 * standout readings one at a time. A default ScaleFit, with `found` false, comes back when fewer
 * than three readings follow or the fit is not finite.
 */
#include "core/axes/ScaleFit.h"

#include <algorithm>
#include <cmath>

namespace {

// The axis value as the scale measures it; NaN where a logarithmic scale has none.
double scaled(double value, bool logarithmic) {
    if (!logarithmic)
        return value;
    return value > 0 ? std::log(value) : std::nan("");
}

struct Candidate {
    ScaleFit fit;
    double sumSquares = 0;
};

Candidate bestPairFit(const QVector<AxisReading>& readings, bool logarithmic, double tolerance) {
    Candidate best;
    const int n = int(readings.size());
    for (int i = 0; i < n; ++i) {
        const double wi = scaled(readings[i].value, logarithmic);
        for (int j = i + 1; j < n; ++j) {
            const double wj = scaled(readings[j].value, logarithmic);
            const double dp = readings[j].position - readings[i].position;
            // Pairs are skipped when a value has no logarithm, when equal values would give a zero
            // slope, or when the positions lie under a pixel apart.
            if (std::isnan(wi) || std::isnan(wj) || wi == wj || std::abs(dp) < 1)
                continue;
            const double slope = (wj - wi) / dp;
            Candidate candidate;
            for (int k = 0; k < n; ++k) {
                const double wk = scaled(readings[k].value, logarithmic);
                if (std::isnan(wk))
                    continue;
                const double predicted = readings[i].position + (wk - wi) / slope;
                const double error = predicted - readings[k].position;
                if (std::abs(error) <= tolerance) {
                    candidate.fit.inliers.append(k);
                    candidate.sumSquares += error * error;
                }
            }
            // More inliers win, and equal counts go to the smaller sum of squared errors. Readings
            // i and j always fit their own line, so any pair that is tried beats the empty start.
            if (candidate.fit.inliers.size() > best.fit.inliers.size() ||
                (candidate.fit.inliers.size() == best.fit.inliers.size() &&
                 candidate.sumSquares < best.sumSquares)) {
                candidate.fit.found = true;
                candidate.fit.logarithmic = logarithmic;
                best = candidate;
            }
        }
    }
    return best;
}

// How far a reading lies from where the scale puts its value, in pixels.
double positionError(const ScaleFit& fit, const AxisReading& reading) {
    return (scaled(reading.value, fit.logarithmic) - fit.offset) / fit.slope - reading.position;
}

// Least squares of w over position on the inliers.
void refit(ScaleFit& fit, const QVector<AxisReading>& readings) {
    double sp = 0, sw = 0, spp = 0, spw = 0;
    const double n = fit.inliers.size();
    for (const int k : fit.inliers) {
        const double p = readings[k].position;
        const double w = scaled(readings[k].value, fit.logarithmic);
        sp += p;
        sw += w;
        spp += p * p;
        spw += p * w;
    }
    const double denominator = n * spp - sp * sp;
    fit.slope = (n * spw - sp * sw) / denominator;
    fit.offset = (sw - fit.slope * sp) / n;
    double squares = 0;
    for (const int k : fit.inliers) {
        const double w = scaled(readings[k].value, fit.logarithmic);
        const double error = (w - fit.offset) / fit.slope - readings[k].position;
        squares += error * error;
    }
    fit.residual = std::sqrt(squares / n);
}

} // namespace

ScaleFit fitScale(const QVector<AxisReading>& readings, double tolerance) {
    const Candidate linear = bestPairFit(readings, false, tolerance);
    const Candidate logarithmic = bestPairFit(readings, true, tolerance);
    // The logarithmic scale is chosen only with strictly more inliers; a tie goes to linear.
    const Candidate& best =
        logarithmic.fit.inliers.size() > linear.fit.inliers.size() ? logarithmic : linear;
    ScaleFit fit = best.fit;
    if (fit.inliers.size() < 3)
        return ScaleFit();
    // refit is needed before the loop because positionError reads offset and slope, which
    // bestPairFit leaves at zero.
    refit(fit, readings);
    // A tick that something else touches (a curve crossing the axis beside it) is measured off
    // its place by a pixel or so: while one reading stands out from the rest, it goes.
    while (fit.inliers.size() > 3) {
        // Each reading against the scale the others give.
        int worst = -1;
        double worstError = 0, othersResidual = 0;
        // Each inlier is left out in turn, and its error is measured against the scale refitted on
        // the rest, so a bad reading cannot pull the scale toward itself.
        for (int i = 0; i < fit.inliers.size(); ++i) {
            ScaleFit others = fit;
            others.inliers.remove(i);
            refit(others, readings);
            const double error = std::abs(positionError(others, readings[fit.inliers[i]]));
            if (error > worstError) {
                worstError = error;
                worst = i;
                othersResidual = others.residual;
            }
        }
        // The worst reading goes only if it lies beyond max(1 px, 5 × the others' residual). For
        // example, with the others at 0.3 px the limit is 1.5 px, so a reading 2 px off is
        // dropped.
        if (worst < 0 || worstError <= std::max(1.0, 5 * othersResidual))
            break;
        fit.inliers.remove(worst);
        refit(fit, readings);
    }
    // The least-squares step can still give an infinite or zero slope, for which positions could
    // not be computed.
    if (!std::isfinite(fit.slope) || !std::isfinite(fit.offset) || fit.slope == 0)
        return ScaleFit();
    return fit;
}
