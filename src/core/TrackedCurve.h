#pragma once

#include "core/CurveTrace.h"
#include "core/ScanLine.h"

#include <algorithm>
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
    // `startWidth`, when above 0, is the line's width across measured around the start, which
    // the curve holds to until its own points have shown more.
    TrackedCurve(TracePoint start, const RunMeasure& measure, int runLength, double startWidth);

    // `runLength` is the length of the point's run of matching samples.
    void accept(TracePoint point, const RunMeasure& measure, int runLength);

    int lastStation() const { return m_recent.back().station; }
    double predict(int station) const { return m_fit.value(station); }
    double slope(double station) const { return m_fit.slope(station); }
    // Whether the line's width is known, and its slope well enough to tell its width along the
    // scan line.
    bool knowsWidth() const { return !m_widths.empty() && m_recent.size() >= 3; }
    // The line's width across, once known.
    double width() const;
    // The line's width along the scan line at a station: how much of the colour a scan line
    // crossing it holds.
    double expectedWidth(int station) const;
    // How much the colour held by the line's runs strays from what its width tells, as noise
    // and compression leave it: a spread of about one standard deviation; -1 until known.
    double inkSpread() const;
    // How much longer than the line's width along the scan line its runs of matching samples
    // usually are: soft or noisy edges that still match.
    double usualRunExcess() const;
    // How near the chosen colour the best sample of the line's runs usually comes.
    float usualNearest() const;
    // How far from the prediction the curve may lie at a station: half the line, and what a gap
    // since the last point may add through the error of the fit, in proportion to the line's
    // width on a large picture.
    double reach(int station) const;
    // How many times wider than a usual line (up to 3 pixels) the curve is drawn, at least 1:
    // a picture saved at a higher resolution shows the same figure, gaps and all, that much
    // larger.
    double scale() const;
    // Learns the length of a gap in the curve that was bridged.
    void bridged(int gapStations) { m_longestGap = std::max(m_longestGap, gapStations); }
    // The longest gap bridged at once, without the curve having to show first that it goes on:
    // what a dash of the usual size leaves, or more once longer gaps were seen in the curve.
    double bridgeableGap() const;

    bool merged = false;  // the run is shared with another stroke, so its centre is not ours
    int singleStreak = 0; // stations in a row, while merged, whose run is the line's alone

private:
    std::deque<TracePoint> m_recent;
    CurveFit m_fit;
    std::deque<double> m_widths;
    std::deque<float> m_nearest;
    std::deque<double> m_inkMisses;
    std::deque<double> m_runExcess;
    int m_longestGap = 0;
    double m_startWidth = 0;
};
