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

void TrackedCurve::accept(TracePoint point, const RunMeasure& measure) {
    m_recent.push_back(point);
    if (m_recent.size() > 24)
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
    return median(m_widths);
}

double TrackedCurve::expectedWidth(int station) const {
    const double s = slope(station);
    const double slant = std::sqrt(1 + s * s);
    return knowsWidth() ? width() * slant : 3 * slant;
}

float TrackedCurve::usualNearest() const {
    return median(m_nearest);
}

double TrackedCurve::reach(int station) const {
    const double gap = std::abs(station - lastStation()) - 1;
    return expectedWidth(station) / 2 + 1.5 + std::min(0.04 * gap + 0.002 * gap * gap, 3.0);
}
