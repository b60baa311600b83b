#pragma once

#include "core/CurveTrace.h"
#include "core/ScanLine.h"

#include <deque>

// A least-squares polynomial of degree 0, 1 or 2 through points, in stations from `origin`.
class CurveFit {
public:
    CurveFit() = default;
    CurveFit(const std::deque<TracePoint>& points, int degree, int origin);

    double value(double station) const {
        const double t = station - m_origin;
        return m_coefficients[0] + t * (m_coefficients[1] + t * m_coefficients[2]);
    }
    double slope(double station) const {
        return m_coefficients[1] + 2 * m_coefficients[2] * (station - m_origin);
    }

private:
    int m_origin = 0;
    double m_coefficients[3] = {};
};

// What a trace knows of the curve behind it, in one direction: where it heads, how wide the line
// is and how close to the chosen colour its pixels come.
class TrackedCurve {
public:
    TrackedCurve(TracePoint start, const RunMeasure& measure) { accept(start, measure); }

    void accept(TracePoint point, const RunMeasure& measure);

    int lastStation() const { return m_recent.back().station; }
    double predict(int station) const { return m_fit.value(station); }
    double slope(double station) const { return m_fit.slope(station); }
    bool knowsWidth() const { return !m_widths.empty(); }
    // The line's width across, once known.
    double width() const;
    // The line's width along the scan line at a station: how much of the colour a scan line
    // crossing it holds.
    double expectedWidth(int station) const;
    // How near the chosen colour the best sample of the line's runs usually comes.
    float usualNearest() const;
    // How far from the prediction the curve may lie at a station: half the line, and what a gap
    // since the last point may add through the error of the fit.
    double reach(int station) const;

    bool merged = false;  // the run is shared with another stroke, so its centre is not ours
    int singleStreak = 0; // stations in a row, while merged, whose run is the line's alone

private:
    std::deque<TracePoint> m_recent;
    CurveFit m_fit;
    std::deque<double> m_widths;
    std::deque<float> m_nearest;
};
