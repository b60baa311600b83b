#include "core/CurveTrace.h"

#include "core/ScanLine.h"
#include "core/TrackedCurve.h"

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

// How far around the click the start of the curve is looked for, in samples.
constexpr int startSearchRadius = 8;
// A gap up to this many stations (dashes, a crossing line) is bridged at once; after a longer
// one, the curve must go on for confirmingStations near where it was heading before its points
// count, so that the end of a curve does not run on into a legend or a label.
constexpr int longestUnconfirmedGap = 8;
constexpr size_t confirmingStations = 6;
// A "line" wider than this across is an area of the colour, such as the paper.
constexpr double widestLine = 40;
// Stations between progress reports.
constexpr int progressInterval = 128;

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
        bool sawArea = false;
        const std::optional<Start> start = findStart(m_frame.coordinates(seed), sawArea);
        if (!start) {
            result.outcome = sawArea ? Trace::Outcome::FilledArea : Trace::Outcome::NothingNearSeed;
            return result;
        }
        std::vector<TracePoint> backward;
        std::vector<TracePoint> forward;
        result.outcome = follow(*start, -1, backward);
        if (result.outcome == Trace::Outcome::Traced)
            result.outcome = follow(*start, +1, forward);
        if (result.outcome != Trace::Outcome::Traced)
            return result;
        result.points.assign(backward.rbegin(), backward.rend());
        result.points.push_back({start->station, start->measure.centre});
        result.points.insert(result.points.end(), forward.begin(), forward.end());
        return result;
    }

private:
    ScanLine scanLine(int station) const { return ScanLine(m_pixels, m_match, m_frame, station); }

    // The run nearest to the seed among the stations and samples around it; `sawArea` tells
    // whether a run too long to be a line was passed over.
    std::optional<Start> findStart(QPointF seed, bool& sawArea) const {
        std::optional<Start> best;
        double bestDistance = std::numeric_limits<double>::infinity();
        const int seedStation = int(std::lround(seed.x()));
        const int seedOffset = int(std::lround(seed.y()));
        for (int station = std::max(m_firstStation, seedStation - startSearchRadius);
             station <= std::min(m_lastStation, seedStation + startSearchRadius); ++station) {
            const ScanLine line = scanLine(station);
            for (const Run& run :
                 line.runs(seedOffset - startSearchRadius, seedOffset + startSearchRadius)) {
                sawArea = sawArea || run.cut;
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

    // Traces from the start in one direction.
    Trace::Outcome follow(const Start& start, int direction, std::vector<TracePoint>& points) {
        TrackedCurve curve({start.station, start.measure.centre}, start.measure);
        // The curve's run at the station before, while the trace holds on to the curve.
        bool hasPrevious = true;
        Run previous = start.run;
        // Points found after a long gap, held back until the curve shows it goes on there.
        std::vector<HeldPoint> pending;
        for (int station = start.station + direction;
             station >= m_firstStation && station <= m_lastStation; station += direction) {
            if (!reportProgress())
                return Trace::Outcome::Cancelled;
            const int sinceLast = std::abs(station - curve.lastStation());
            if (sinceLast > m_maxGap)
                break;
            const ScanLine line = scanLine(station);
            const double predicted = curve.predict(station);
            const double reach = curve.reach(station);
            const double expected = curve.expectedWidth(station);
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
                    curve.singleStreak = 0;
                }
            } else if (single && branches >= 2) {
                take = true; // the strokes part again: the branch nearest the prediction is ours
            } else if (single && std::abs(chosen->middle() - predicted) <= reach) {
                take = ++curve.singleStreak >= 3;
            } else {
                curve.singleStreak = 0;
            }
            hasPrevious = true;
            previous = *chosen;
            if (!take)
                continue;

            curve.merged = false;
            curve.singleStreak = 0;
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
                if (curve.knowsWidth() && curve.width() > widestLine)
                    return Trace::Outcome::FilledArea;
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
        return Trace::Outcome::Traced;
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
