#include "core/CurveTrace.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>

QPointF TraceFrame::coordinates(QPointF position) const {
    const QPointF d = position - origin;
    const double det = xAxis.x() * scan.y() - xAxis.y() * scan.x();
    return {(d.x() * scan.y() - d.y() * scan.x()) / det,
            (xAxis.x() * d.y() - xAxis.y() * d.x()) / det};
}

namespace {

// A run longer than this is taken as a filled area, not a line.
constexpr int longestRun = 4096;
// How far around the click the start of the curve is looked for, in samples.
constexpr int startSearchRadius = 8;
// A gap up to this many stations (dashes, a crossing line) is bridged at once; after a longer
// one, the curve must go on for confirmingStations near where it was heading before its points
// count, so that the end of a curve does not run on into a legend or a label.
constexpr int longestUnconfirmedGap = 8;
constexpr size_t confirmingStations = 6;
// Stations between progress reports.
constexpr int progressInterval = 128;

// A run of matching samples along one scan line, first and last sample included. Runs apart by a
// single sample, as noise leaves them, count as one.
struct Run {
    int begin = 0;
    int end = 0;
    bool cut = false; // reaches the area's edge or the longest run, so its centre is unknown

    int length() const { return end - begin + 1; }
    double middle() const { return 0.5 * (begin + end); }
};

// Whether two runs of neighbouring stations belong to one connected stroke.
bool touches(const Run& a, const Run& b) {
    return a.begin <= b.end + 1 && b.begin <= a.end + 1;
}

// A run's centre; how much of the chosen colour it holds in all, in samples; the distance from
// the colour of its sample nearest to it, and of the paper beside it.
struct RunMeasure {
    double centre = 0;
    double ink = 0;
    float nearest = 0;
    float paper = 0;
};

// The samples of one station's scan line that lie inside the area.
class ScanLine {
public:
    ScanLine(const PixelReader& pixels, const ColourMatch& match, const TraceFrame& frame,
             int station)
        : m_pixels(pixels), m_match(match), m_start(frame.position(station, 0)),
          m_scan(frame.scan) {
        // The samples inside the area, whose pixel centres span left..right and top..bottom.
        const QRect area = pixels.area();
        double lo = -std::numeric_limits<double>::infinity();
        double hi = std::numeric_limits<double>::infinity();
        bool misses = false;
        const auto clip = [&](double start, double step, double low, double high) {
            if (std::abs(step) < 1e-12) {
                misses = misses || start < low - 1e-9 || start > high + 1e-9;
                return;
            }
            const double a = (low - start) / step;
            const double b = (high - start) / step;
            lo = std::max(lo, std::min(a, b));
            hi = std::min(hi, std::max(a, b));
        };
        clip(m_start.x(), m_scan.x(), area.left(), area.right());
        clip(m_start.y(), m_scan.y(), area.top(), area.bottom());
        // The scan direction is a unit vector, so one of the two clips bounds both ends.
        if (!misses && lo <= hi) {
            m_first = int(std::ceil(lo - 1e-9));
            m_last = int(std::floor(hi + 1e-9));
        }
    }

    int first() const { return m_first; }
    int last() const { return m_last; }

    bool inside(int s) const { return s >= m_first && s <= m_last; }

    RgbF colour(int s) const {
        const QPointF p = m_start + s * m_scan;
        return m_pixels.colourAt(p.x(), p.y());
    }
    float distance(int s) const { return m_match.distance(colour(s)); }
    bool matches(int s) const { return inside(s) && distance(s) <= m_match.threshold(); }

    // The runs with a sample in lo..hi, each followed beyond that window to its ends.
    std::vector<Run> runs(int lo, int hi) const {
        std::vector<Run> found;
        lo = std::max(lo, m_first);
        hi = std::min(hi, m_last);
        for (int s = lo; s <= hi; ++s) {
            if (!matches(s))
                continue;
            if (!found.empty() && found.back().end >= s - 2)
                found.back().end = s;
            else
                found.push_back({s, s});
        }
        if (found.empty())
            return found;
        if (found.front().begin <= lo + 1)
            extend(found.front(), -1);
        if (found.back().end >= hi - 1)
            extend(found.back(), +1);
        for (Run& run : found)
            run.cut = run.cut || run.begin <= m_first || run.end >= m_last;
        return found;
    }

    // The centre of a run, each sample weighted by its share of the chosen colour against the
    // paper beside the run. The paper on each side is the sample farthest from the colour among
    // the three next to the run; two samples beyond each end carry the edges that anti-aliasing
    // and JPEG softened below the tolerance.
    RunMeasure measure(const Run& run) const {
        float nearest = std::numeric_limits<float>::max();
        for (int s = run.begin; s <= run.end; ++s)
            nearest = std::min(nearest, distance(s));
        struct Paper {
            RgbF colour;
            float distance = -1;
        };
        const auto paperBeside = [&](int from, int step) {
            Paper paper;
            for (int s = from + step; s != from + 4 * step; s += step) {
                if (!inside(s))
                    continue;
                const RgbF c = colour(s);
                const float d = m_match.distance(c);
                if (d > paper.distance)
                    paper = {c, d};
            }
            return paper;
        };
        Paper before = paperBeside(run.begin, -1);
        Paper after = paperBeside(run.end, +1);
        const Paper paper = before.distance >= after.distance ? before : after;
        if (before.distance < 0)
            before = paper;
        if (after.distance < 0)
            after = paper;

        double weightSum = 0;
        double moment = 0;
        const auto add = [&](int s, const Paper& beside) {
            const double weight =
                beside.distance < 0 ? 1.0 : m_match.share(colour(s), beside.colour);
            weightSum += weight;
            moment += weight * s;
        };
        for (int s = run.begin; s <= run.end; ++s)
            add(s, paper);
        const auto addEdge = [&](int from, int step, const Paper& beside) {
            for (int s = from + step; s != from + 3 * step && inside(s) && !matches(s); s += step)
                add(s, beside);
        };
        addEdge(run.begin, -1, before);
        addEdge(run.end, +1, after);
        return {weightSum > 0 ? moment / weightSum : run.middle(), weightSum, nearest,
                std::max(paper.distance, 0.0f)};
    }

private:
    // Follows a run past the window, bridging single unmatched samples as the window does.
    void extend(Run& run, int step) const {
        int& edge = step < 0 ? run.begin : run.end;
        while (true) {
            if (run.length() >= longestRun) {
                run.cut = true;
                return;
            }
            if (matches(edge + step))
                edge += step;
            else if (matches(edge + 2 * step))
                edge += 2 * step;
            else
                return;
        }
    }

    const PixelReader& m_pixels;
    const ColourMatch& m_match;
    QPointF m_start;
    QPointF m_scan;
    int m_first = 0;
    int m_last = -1;
};

// A least-squares polynomial of degree 1 or 2 through points, in stations from `origin`.
class CurveFit {
public:
    CurveFit() = default;
    CurveFit(const std::deque<TracePoint>& points, int degree, int origin) : m_origin(origin) {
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

// What the trace knows of the curve behind it, in one direction.
class TrackedCurve {
public:
    TrackedCurve(TracePoint start, const RunMeasure& measure) { accept(start, measure); }

    void accept(TracePoint point, const RunMeasure& measure) {
        m_recent.push_back(point);
        if (m_recent.size() > 24)
            m_recent.pop_front();
        // A parabola follows a bending curve across a gap, once enough points hold it still
        // against noise; before that, a straight line through the few there are.
        if (m_recent.size() >= 12)
            m_fit = CurveFit(m_recent, 2, point.station);
        else if (m_recent.size() >= 2)
            m_fit = CurveFit(m_recent, 1, point.station);
        else
            m_fit = CurveFit(m_recent, 0, point.station);
        // Widths across the line need the slope, so they are learnt from the third point on.
        if (m_recent.size() >= 3) {
            const double slope = m_fit.slope(point.station);
            m_widths.push_back(measure.ink / std::sqrt(1 + slope * slope));
            if (m_widths.size() > 25)
                m_widths.pop_front();
        }
        m_nearest.push_back(measure.nearest);
        if (m_nearest.size() > 9)
            m_nearest.pop_front();
    }

    int lastStation() const { return m_recent.back().station; }
    double predict(int station) const { return m_fit.value(station); }
    double slope(double station) const { return m_fit.slope(station); }
    bool knowsWidth() const { return !m_widths.empty(); }
    // How much of the colour a scan line crossing this line should hold at a station: the line's
    // width along the scan line.
    double expectedLength(int station) const {
        const double s = slope(station);
        const double slant = std::sqrt(1 + s * s);
        return knowsWidth() ? median(m_widths) * slant : 3 * slant;
    }
    // How near the chosen colour the best sample of the line's runs usually comes.
    float usualNearest() const { return median(m_nearest); }
    // How far from the prediction the curve may lie at a station: half the line, and what a gap
    // since the last point may add through the error of the fit.
    double reach(int station) const {
        const double gap = std::abs(station - lastStation()) - 1;
        return expectedLength(station) / 2 + 1.5 + std::min(0.04 * gap + 0.002 * gap * gap, 3.0);
    }

    bool merged = false; // the run is shared with another stroke, so its centre is not ours
    int cleanStreak = 0; // clean stations in a row while merged

private:
    template <typename T> static T median(const std::deque<T>& values) {
        std::vector<T> sorted(values.begin(), values.end());
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        return sorted[sorted.size() / 2];
    }

    std::deque<TracePoint> m_recent;
    CurveFit m_fit;
    std::deque<double> m_widths;
    std::deque<float> m_nearest;
};

// A point found after a long gap, with what the curve learns from it once it is confirmed.
struct HeldPoint {
    TracePoint point;
    RunMeasure measure;
};

// Whether the held points run in the direction the curve was heading.
bool heldSlopeAgrees(const std::vector<HeldPoint>& held, const TrackedCurve& curve) {
    std::deque<TracePoint> points;
    for (const HeldPoint& h : held)
        points.push_back(h.point);
    const double middle = 0.5 * (points.front().station + points.back().station);
    const double expected = curve.slope(middle);
    return std::abs(CurveFit(points, 1, int(middle)).slope(middle) - expected) <=
           0.2 + 0.2 * std::abs(expected);
}

struct Start {
    int station = 0;
    Run run;
    RunMeasure measure;
};

class Tracer {
public:
    Tracer(const PixelReader& pixels, const ColourMatch& match, const TraceFrame& frame,
           double maxGap, const ExtractionProgress& progress)
        : m_pixels(pixels), m_match(match), m_frame(frame), m_maxGap(maxGap), m_progress(progress) {
        const QRect area = pixels.area();
        double lo = std::numeric_limits<double>::infinity();
        double hi = -lo;
        for (const QPointF corner : {QPointF(area.topLeft()), QPointF(area.topRight()),
                                     QPointF(area.bottomLeft()), QPointF(area.bottomRight())}) {
            const double t = frame.coordinates(corner).x();
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        }
        m_firstStation = int(std::ceil(lo - 1e-9));
        m_lastStation = int(std::floor(hi + 1e-9));
    }

    Trace trace(QPointF seed) {
        Trace result;
        const std::optional<Start> start = findStart(m_frame.coordinates(seed));
        if (!start) {
            result.outcome = Trace::Outcome::NothingNearSeed;
            return result;
        }
        std::vector<TracePoint> backward;
        std::vector<TracePoint> forward;
        if (!follow(*start, -1, backward) || !follow(*start, +1, forward)) {
            result.outcome = Trace::Outcome::Cancelled;
            return result;
        }
        result.points.assign(backward.rbegin(), backward.rend());
        result.points.push_back({start->station, start->measure.centre});
        result.points.insert(result.points.end(), forward.begin(), forward.end());
        return result;
    }

private:
    ScanLine scanLine(int station) const { return ScanLine(m_pixels, m_match, m_frame, station); }

    // The run nearest to the seed among the stations and samples around it.
    std::optional<Start> findStart(QPointF seed) const {
        std::optional<Start> best;
        double bestDistance = std::numeric_limits<double>::infinity();
        const int seedStation = int(std::lround(seed.x()));
        const int seedOffset = int(std::lround(seed.y()));
        for (int station = std::max(m_firstStation, seedStation - startSearchRadius);
             station <= std::min(m_lastStation, seedStation + startSearchRadius); ++station) {
            const ScanLine line = scanLine(station);
            for (const Run& run :
                 line.runs(seedOffset - startSearchRadius, seedOffset + startSearchRadius)) {
                if (run.cut)
                    continue;
                const double across = std::clamp(seed.y(), double(run.begin), double(run.end));
                const double distance = std::hypot(station - seed.x(), across - seed.y());
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = Start{station, run, line.measure(run)};
                }
            }
        }
        return best;
    }

    // Traces from the start in one direction; false when cancelled.
    bool follow(const Start& start, int direction, std::vector<TracePoint>& points) {
        TrackedCurve curve({start.station, start.measure.centre}, start.measure);
        // The curve's run at the station before, while the trace holds on to the curve.
        bool hasPrevious = true;
        Run previous = start.run;
        // Points found after a long gap, held back until the curve shows it goes on there.
        std::vector<HeldPoint> pending;
        for (int station = start.station + direction;
             station >= m_firstStation && station <= m_lastStation; station += direction) {
            if (!reportProgress())
                return false;
            const int sinceLast = std::abs(station - curve.lastStation());
            if (sinceLast > m_maxGap)
                break;
            const ScanLine line = scanLine(station);
            const double predicted = curve.predict(station);
            const double reach = curve.reach(station);
            const double expected = curve.expectedLength(station);
            // A few samples beyond what the curve may reach show the strokes next to it. A
            // prediction far off the line (a parabola run wild across a long gap) only finds
            // nothing.
            const auto onLine = [&line](double s) {
                return int(std::clamp(s, line.first() - 8.0, line.last() + 8.0));
            };
            int lo = onLine(std::floor(predicted - reach) - 4);
            int hi = onLine(std::ceil(predicted + reach) + 4);
            if (hasPrevious) {
                lo = std::min(lo, previous.begin - 1);
                hi = std::max(hi, previous.end + 1);
            }
            std::vector<Run> runs = line.runs(lo, hi);

            // The run that continues the stroke, or after a gap the one the curve leads to.
            const Run* chosen = nullptr;
            int branches = 0;
            for (const Run& run : runs) {
                const double miss = std::abs(run.middle() - predicted);
                if (hasPrevious ? !touches(run, previous) : miss > reach)
                    continue;
                ++branches;
                if (!chosen || miss < std::abs(chosen->middle() - predicted))
                    chosen = &run;
            }
            if (!chosen || chosen->begin > predicted + reach || chosen->end < predicted - reach) {
                hasPrevious = false;
                pending.clear();
                continue;
            }

            // A run holding more of the colour than the line does holds something else too (a
            // crossing curve, a marker, text), and its centre is not the curve's. The colour
            // held, summed over the samples, tells even two lines overlapping within a pixel.
            const RunMeasure measure = line.measure(*chosen);
            const bool single =
                !chosen->cut &&
                (!curve.knowsWidth() || measure.ink <= expected + std::max(0.6, 0.3 * expected));
            bool take = false;
            if (!curve.merged) {
                take = single;
                if (!single) {
                    curve.merged = true;
                    curve.cleanStreak = 0;
                }
            } else if (single && branches >= 2) {
                take = true; // the strokes part again: the branch nearest the prediction is ours
            } else if (single && std::abs(chosen->middle() - predicted) <= reach) {
                take = ++curve.cleanStreak >= 3;
            } else {
                curve.cleanStreak = 0;
            }
            const Run run = *chosen;
            hasPrevious = true;
            previous = run;
            if (!take)
                continue;

            curve.merged = false;
            curve.cleanStreak = 0;
            // A run whose best sample holds a quarter less of the colour than the line's usually
            // do is the soft edge of something else, such as a label, a frame or a legend.
            const bool ourColour = measure.nearest <= curve.usualNearest() + 0.25f * measure.paper;
            const TracePoint point{station, measure.centre};
            if (!ourColour) {
                pending.clear();
                hasPrevious = false;
            } else if (pending.empty() && sinceLast - 1 <= longestUnconfirmedGap) {
                points.push_back(point);
                curve.accept(point, measure);
            } else if (std::abs(point.offset - predicted) > reach) {
                pending.clear();
                hasPrevious = false;
            } else {
                pending.push_back({point, measure});
                if (pending.size() >= confirmingStations) {
                    if (heldSlopeAgrees(pending, curve))
                        for (const HeldPoint& held : pending) {
                            points.push_back(held.point);
                            curve.accept(held.point, held.measure);
                        }
                    else
                        hasPrevious = false;
                    pending.clear();
                }
            }
        }
        return true;
    }

    bool reportProgress() {
        const qint64 done = m_stationsDone++;
        if (!m_progress || done % progressInterval != 0)
            return true;
        const qint64 total = std::max(qint64(1), qint64(m_lastStation) - m_firstStation + 1);
        return m_progress(int(std::min<qint64>(99, done * 100 / total)));
    }

    const PixelReader& m_pixels;
    const ColourMatch& m_match;
    const TraceFrame& m_frame;
    double m_maxGap;
    const ExtractionProgress& m_progress;
    int m_firstStation = 0;
    int m_lastStation = -1;
    qint64 m_stationsDone = 0;
};

} // namespace

Trace traceCurve(const PixelReader& pixels, const ColourMatch& match, const TraceFrame& frame,
                 QPointF seed, double maxGap, const ExtractionProgress& progress) {
    return Tracer(pixels, match, frame, maxGap, progress).trace(seed);
}
