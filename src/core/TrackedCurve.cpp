#include "core/TrackedCurve.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

template <typename T> T median(const std::deque<T>& values) {
    std::vector<T> sorted(values.begin(), values.end());
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    return sorted[sorted.size() / 2];
}

} // namespace

CurveFit::CurveFit(const std::deque<TracePoint>& points, int degree, int origin)
    : m_origin(origin) {
    // Normal equations, solved by elimination; distinct stations keep them regular.
    const int n = degree + 1;
    double m[3][4] = {};
    for (const TracePoint& p : points) {
        const double t = p.station - origin;
        const double powers[3] = {1, t, t * t};
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c)
                m[r][c] += powers[r] * powers[c];
            m[r][3] += powers[r] * p.offset;
        }
    }
    for (int pivot = 0; pivot < n; ++pivot)
        for (int r = pivot + 1; r < n; ++r) {
            const double factor = m[r][pivot] / m[pivot][pivot];
            for (int c = pivot; c < 4; ++c)
                m[r][c] -= factor * m[pivot][c];
        }
    for (int r = n - 1; r >= 0; --r) {
        double sum = m[r][3];
        for (int c = r + 1; c < n; ++c)
            sum -= m[r][c] * m_coefficients[c];
        m_coefficients[r] = sum / m[r][r];
    }
}

TrackedCurve::TrackedCurve(TracePoint start, const RunMeasure& measure, int runLength,
                           double startWidth) {
    if (startWidth > 0)
        m_widths.assign(5, startWidth);
    m_startWidth = startWidth;
    accept(start, measure, runLength);
}

void TrackedCurve::accept(TracePoint point, const RunMeasure& measure, int runLength) {
    if (knowsWidth()) {
        const double expected = expectedWidth(point.station);
        m_inkMisses.push_back(std::abs(measure.ink - expected));
        if (m_inkMisses.size() > 25)
            m_inkMisses.pop_front();
        m_runExcess.push_back(runLength - expected);
        if (m_runExcess.size() > 25)
            m_runExcess.pop_front();
    }
    m_recent.push_back(point);
    // The fit spans the same stretch of the figure on a picture of any size.
    while (m_recent.size() > size_t(24 * scale()))
        m_recent.pop_front();
    // A parabola follows a bending curve across a gap, once enough points hold it still against
    // noise; before that, a straight line through the few there are.
    const int degree = m_recent.size() >= 12 ? 2 : m_recent.size() >= 2 ? 1 : 0;
    m_fit = CurveFit(m_recent, degree, point.station);
    // Widths across the line need the slope, so they are learnt from the third point on.
    if (m_recent.size() >= 3) {
        const double s = slope(point.station);
        m_widths.push_back(measure.ink / std::sqrt(1 + s * s));
        if (m_widths.size() > 25)
            m_widths.pop_front();
    }
    m_nearest.push_back(measure.nearest);
    if (m_nearest.size() > 9)
        m_nearest.pop_front();
}

double TrackedCurve::width() const {
    // A line keeps its width: a slow drift of what the runs hold is another stroke joining.
    const double learnt = median(m_widths);
    return m_startWidth > 0 ? std::clamp(learnt, 0.8 * m_startWidth, 1.2 * m_startWidth) : learnt;
}

double TrackedCurve::expectedWidth(int station) const {
    const double s = slope(station);
    const double slant = std::sqrt(1 + s * s);
    return knowsWidth() ? width() * slant : 3 * slant;
}

double TrackedCurve::inkSpread() const {
    // The median distance from the middle of a normal spread is about two thirds of its
    // standard deviation.
    return m_inkMisses.size() < 5 ? -1 : 1.48 * median(m_inkMisses);
}

double TrackedCurve::usualRunExcess() const {
    return m_runExcess.size() < 5 ? 1 : std::max(1.0, median(m_runExcess));
}

float TrackedCurve::usualNearest() const {
    return median(m_nearest);
}

double TrackedCurve::reach(int station) const {
    const double s = scale();
    const double gap = (std::abs(station - lastStation()) - 1) / s;
    return expectedWidth(station) / 2 + 1.5 + s * std::min(0.04 * gap + 0.002 * gap * gap, 3.0);
}

double TrackedCurve::scale() const {
    return knowsWidth() ? std::clamp(width() / 3, 1.0, 20.0) : 1.0;
}

double TrackedCurve::bridgeableGap() const {
    constexpr double usualDashGap = 8;
    return std::max(usualDashGap * scale(), 1.5 * m_longestGap);
}
