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
// After a gap longer than the curve bridges at once, the curve must go on for this many stations
// (times its scale) near where it was heading before its points count, so that the end of a curve
// does not run on into a legend or a label.
constexpr double confirmingStations = 6;
// Stations (times the curve's scale) over which the branches parting after a crossing are
// compared.
constexpr double branchStations = 10;
// Stations (times the curve's scale) after meeting another stroke within which the two parting is
// taken as the end of that crossing.
constexpr double crossingMemory = 150;
// Stations on either side of the start where the line's width is measured.
constexpr int widthStations = 3;
// A "line" wider than this across is an area of the colour, such as the paper.
constexpr double widestLine = 40;
// Stations between progress reports.
constexpr int progressInterval = 128;

// A point found after a long gap, with what the curve learns from it once it is confirmed.
struct HeldPoint {
    TracePoint point;
    RunMeasure measure;
    int runLength = 0;
    // Placed from the line's edge in a run cut short: a point of the curve, but one that tells
    // nothing of its width or colour.
    bool fromEdge = false;
    // The square end at the start of a stroke after a gap, where the prediction carried across
    // the gap may be too far off to tell the line's edge from the cut: placed again from the
    // stroke's first whole run once it comes.
    bool startOfStroke = false;
    Run run;
    bool closeToCourse = false; // within half a pixel of the prediction
};

// How far the centre placed from a run's edge may lie from the prediction, for a line `expected`
// samples wide along the scan line: less where the prediction comes from the whole runs right
// beside the station than across a gap or a crossing.
double edgeTolerance(double expected, bool nearWholeRuns) {
    return 0.5 + (nearWholeRuns ? 0.05 : 0.15) * expected;
}

// The centre of the curve's line in a run that is not the line's alone (cut short across, or
// joined by another stroke), from whichever edge of the run lies where the line's edge was
// expected; none when neither does, as when both ends are cut. Where another stroke lies over
// the line without reaching beyond it (`overlapCentre` given) and both edges fit, neither edge
// is the line's alone, and the run's centre is taken.
std::optional<double> centreFromEdges(const ScanLine& line, const Run& run,
                                      const RunMeasure& measure, double predicted, double expected,
                                      double tolerance,
                                      std::optional<double> overlapCentre = std::nullopt) {
    const double fromBegin = line.centreFromEdge(run, -1, expected);
    const double fromEnd = line.centreFromEdge(run, +1, expected);
    if (overlapCentre && std::abs(fromBegin - predicted) <= tolerance &&
        std::abs(fromEnd - predicted) <= tolerance)
        return overlapCentre;
    const bool beginFits = std::abs(fromBegin - predicted) <= tolerance;
    const bool endFits = std::abs(fromEnd - predicted) <= tolerance;
    // Two edges that both fit but tell different centres leave it open which one is the line's.
    if ((!beginFits && !endFits) ||
        (beginFits && endFits && std::abs(fromBegin - fromEnd) > tolerance))
        return std::nullopt;
    const double nearer =
        std::abs(fromBegin - predicted) <= std::abs(fromEnd - predicted) ? fromBegin : fromEnd;
    // A run holding less than half the line ends before the line's middle: the curve itself has
    // ended there, unless a stroke of another colour covers where the rest of the line would lie.
    // A sliver of less than a quarter tells its edge too poorly even then.
    if (measure.ink < 0.25 * expected)
        return std::nullopt;
    if (measure.ink < 0.5 * expected) {
        const int cutSide = nearer > measure.centre ? +1 : -1;
        if (!line.coveredBeyond(run, cutSide, nearer + cutSide * expected / 2))
            return std::nullopt;
    }
    return nearer;
}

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
    double width = 0; // the line's width across, measured around the start; 0 when unknown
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
        Start measured = *start;
        measured.width = widthAround(*start);
        std::vector<TracePoint> backward;
        std::vector<TracePoint> forward;
        result.outcome = follow(measured, -1, backward);
        if (result.outcome == Trace::Outcome::Traced)
            result.outcome = follow(measured, +1, forward);
        if (result.outcome != Trace::Outcome::Traced)
            return result;
        result.points.assign(backward.rbegin(), backward.rend());
        result.points.push_back({start->station, start->measure.centre});
        result.points.insert(result.points.end(), forward.begin(), forward.end());
        result.leftOut = m_leftOut;
        result.unresolvedCrossings = m_unresolvedCrossings;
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

    // The line's width across at the start, from the stations around it: the widest, since the
    // square end of a dash or of the curve only holds less. Both ways of the trace learn from it,
    // so that a start near the end of a dash does not take the end's width for the line's.
    double widthAround(const Start& start) const {
        std::deque<TracePoint> centres;
        std::vector<double> inks;
        for (int station = start.station - widthStations; station <= start.station + widthStations;
             ++station) {
            if (station < m_firstStation || station > m_lastStation)
                continue;
            const ScanLine line = scanLine(station);
            const int reach = start.run.length() + 2;
            for (const Run& run : line.runs(start.run.begin - reach, start.run.end + reach)) {
                if (run.cut || !touches(run, Run{start.run.begin - reach, start.run.end + reach}))
                    continue;
                const RunMeasure measure = line.measure(run);
                centres.push_back({station, measure.centre});
                inks.push_back(measure.ink);
                break;
            }
        }
        if (centres.size() < 3)
            return 0;
        const double slope = CurveFit(centres, 1, start.station).slope(start.station);
        return *std::max_element(inks.begin(), inks.end()) / std::sqrt(1 + slope * slope);
    }

    // Among the runs touching `previous` at a station, the one that starts the branch whose slope
    // over the next stations comes nearest the curve's slope there; `nearest` when only one
    // branch can be followed, and none when two come about as near (the curve cannot be told).
    const Run* branchOnCourse(const std::vector<Run>& runs, const Run& previous, int station,
                              int direction, const TrackedCurve& curve, const Run* nearest) const {
        const int length = int(branchStations * curve.scale());
        const double expectedSlope = curve.slope(station);
        const Run* best = nullptr;
        double bestMiss = std::numeric_limits<double>::infinity();
        double secondMiss = bestMiss;
        for (const Run& run : runs) {
            if (!touches(run, previous))
                continue;
            const std::optional<double> slope = branchSlope(run, station, direction, length);
            if (!slope)
                continue;
            const double miss = std::abs(*slope - expectedSlope);
            if (miss < bestMiss) {
                secondMiss = bestMiss;
                bestMiss = miss;
                best = &run;
            } else {
                secondMiss = std::min(secondMiss, miss);
            }
        }
        if (!best || !std::isfinite(secondMiss))
            return nearest;
        return bestMiss <= 0.5 * secondMiss ? best : nullptr;
    }

    // The slope of the stroke that `run` starts at a station, followed for `length` stations on
    // while it goes on alone.
    std::optional<double> branchSlope(Run run, int station, int direction, int length) const {
        std::deque<TracePoint> centres;
        for (int i = 1; i <= length; ++i) {
            const int next = station + i * direction;
            if (next < m_firstStation || next > m_lastStation)
                break;
            const ScanLine line = scanLine(next);
            const Run* follows = nullptr;
            int touching = 0;
            const std::vector<Run> runs = line.runs(run.begin - 1, run.end + 1);
            for (const Run& candidate : runs)
                if (touches(candidate, run)) {
                    follows = &candidate;
                    ++touching;
                }
            if (touching != 1 || follows->cut)
                break;
            run = *follows;
            centres.push_back({next, line.measure(run).centre});
        }
        if (centres.size() < 3)
            return std::nullopt;
        return CurveFit(centres, 1, station).slope(station);
    }

    // Traces from the start in one direction.
    Trace::Outcome follow(const Start& start, int direction, std::vector<TracePoint>& points) {
        TrackedCurve curve({start.station, start.measure.centre}, start.measure, start.run.length(),
                           start.width);
        // The curve's run at the station before, while the trace holds on to the curve.
        bool hasPrevious = true;
        Run previous = start.run;
        // Points found after a long gap, held back until the curve shows it goes on there.
        std::vector<HeldPoint> pending;
        // The station from which held points are being left out one by one, if they are.
        int leftOutFrom = std::numeric_limits<int>::min();
        // Within a stroke a run may hold less of the colour than the line, as noise leaves it;
        // at its ends (a dash's, the curve's) the points holding less are its square end.
        // They are held until a full one follows.
        bool inStroke = false;
        std::vector<HeldPoint> partial;
        // Where a stroke ends, the points of its square end placed from the line's edge are the
        // curve's; the others are left out. A stroke without a whole run (a dot) has both ends
        // cut, and its points count only where they lie close to where the curve leads.
        const auto flushEdgePoints = [&] {
            for (const HeldPoint& held : partial)
                if (held.fromEdge && (!held.startOfStroke || held.closeToCourse))
                    points.push_back(held.point);
            partial.clear();
        };
        // The last station where the curve's colour lay where the curve leads.
        int lastSeen = start.station;
        // The curve as it was where it met another stroke, until the two part again.
        std::optional<TrackedCurve> beforeCrossing;
        // Points placed from the line's edge while the strokes run as one, given only once the
        // trace comes out of the crossing on the curve.
        std::vector<TracePoint> inCrossing;
        int crossingStation = 0;
        const auto endStroke = [&] {
            flushEdgePoints();
            inStroke = false;
        };
        const auto dropPending = [&] {
            if (!pending.empty())
                ++m_leftOut;
            pending.clear();
        };
        for (int station = start.station + direction;
             station >= m_firstStation && station <= m_lastStation; station += direction) {
            if (!reportProgress())
                return Trace::Outcome::Cancelled;
            const int sinceLast = std::abs(station - curve.lastStation());
            if (std::abs(station - lastSeen) > m_maxGap * curve.scale())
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
                if (hasPrevious)
                    endStroke();
                hasPrevious = false;
                continue;
            }

            lastSeen = station;
            const bool continues = hasPrevious;
            // Where the strokes of a crossing part, the branch that goes on the way the curve
            // went before the crossing is the curve's, whichever lies nearer the prediction: two
            // lines crossing at a narrow angle run as one for a while, and what the trace takes
            // there lies between them.
            if (beforeCrossing &&
                std::abs(station - crossingStation) > crossingMemory * curve.scale())
                beforeCrossing.reset();
            if (hasPrevious && branches >= 2 && (curve.merged || beforeCrossing)) {
                chosen = branchOnCourse(runs, previous, station, direction,
                                        beforeCrossing ? *beforeCrossing : curve, chosen);
                beforeCrossing.reset();
                if (!chosen) {
                    ++m_unresolvedCrossings;
                    break;
                }
            }

            // A run holding more of the colour than the line does holds something else too (a
            // crossing curve, a marker, text), and its centre is not the curve's. The colour
            // held, summed over the samples, tells even two lines overlapping within a pixel; a
            // run reaching farther than the line is wide touches another stroke, whose edge
            // would pull the centre toward it before the two meet. A run holding much less is
            // the end of a stroke (a dash, the curve's own end) cut square across the line,
            // whose centre lies off the line's middle.
            const RunMeasure measure = line.measure(*chosen);
            // Until the trace has seen how much the line's runs stray, they may stray by a tenth.
            const double spread = curve.inkSpread() >= 0 ? curve.inkSpread() : 0.1 * expected;
            // After a long gap in the line (not a crossing) the predicted slope, and with it the
            // width along the scan line, may be off by more: a run may hold more of the colour
            // then, and the held points must still show the curve's course.
            const double slopeDoubt =
                !curve.merged && sinceLast > curve.bridgeableGap() ? 0.15 * expected : 0;
            const double allowance = std::max(
                {0.6, std::min(0.3 * expected, 1.5), std::min(3 * spread, 0.5 * expected)});
            const bool single =
                !chosen->cut &&
                (!curve.knowsWidth() || (measure.ink <= expected + allowance + slopeDoubt &&
                                         chosen->length() <= expected + curve.usualRunExcess() + 1 +
                                                                 2 * (allowance + slopeDoubt)));
            const bool full = !curve.knowsWidth() || measure.ink >= expected - allowance;
            const bool wholeWidth = full || (inStroke && measure.ink >= 0.65 * expected - 0.3);
            // A run cut short across (the square end of a dash, a stroke drawn over the line) or
            // joined by another stroke still shows one edge of the line, and the line's centre
            // lies half its width inside that edge.
            // Beside a line under one and a half pixels wide, the edge of another stroke
            // joining it is too near its own to tell them apart.
            const bool edgeShows =
                curve.knowsWidth() && !chosen->cut && (single ? !full : curve.width() >= 1.5);
            const std::optional<double> fromEdge =
                edgeShows ? centreFromEdges(
                                line, *chosen, measure, predicted, expected,
                                edgeTolerance(expected, !curve.merged &&
                                                            sinceLast <= 1 + int(partial.size())),
                                curve.merged && single ? std::optional<double>(measure.centre)
                                                       : std::nullopt)
                          : std::nullopt;
            // A run whose best sample holds a quarter less of the colour than the line's usually
            // do is the soft edge of something else, such as a label, a frame or a legend.
            const bool ourColour = measure.nearest <= curve.usualNearest() + 0.25f * measure.paper;
            bool take = false;
            if (!curve.merged) {
                take = single;
                if (!single) {
                    if (!beforeCrossing) {
                        beforeCrossing = curve;
                        crossingStation = station;
                    }
                    curve.merged = true;
                    curve.singleStreak = 0;
                }
            } else if (single && branches >= 2) {
                take = true; // the strokes part again: the branch nearest the prediction is ours
            } else if (single && std::abs(chosen->middle() - predicted) <= reach) {
                take = ++curve.singleStreak >= 3 * curve.scale();
            } else {
                curve.singleStreak = 0;
            }
            hasPrevious = true;
            previous = *chosen;
            if (!take) {
                // While the strokes run as one, the edge of the line away from the other stroke
                // still shows where the curve lies; the curve does not learn from it, so that a
                // wrong edge cannot lead it onto the other stroke.
                if (curve.merged && continues && fromEdge && ourColour && pending.empty()) {
                    flushEdgePoints();
                    inCrossing.push_back({station, *fromEdge});
                }
                continue;
            }
            if (!wholeWidth && !fromEdge && !(edgeShows && !inStroke))
                continue;

            curve.merged = false;
            curve.singleStreak = 0;
            points.insert(points.end(), inCrossing.begin(), inCrossing.end());
            inCrossing.clear();
            const TracePoint point{station, full || !fromEdge ? measure.centre : *fromEdge};
            const double bridgeable = std::min(curve.bridgeableGap(), m_maxGap * curve.scale());
            if (!ourColour) {
                dropPending();
                hasPrevious = false;
            } else if (pending.empty() && sinceLast - 1 <= bridgeable + partial.size()) {
                if (!full) {
                    // At the start of a stroke they are its square end, and a long stretch of
                    // them is the line half hidden under another; placed from the line's edge,
                    // both are the curve's. Where a stroke starts beside another one, whether
                    // the line goes on hidden under it cannot be told: the start takes only runs
                    // reaching the line's middle.
                    if (!inStroke) {
                        if (edgeShows && measure.ink >= 0.5 * expected)
                            partial.push_back({point, measure, chosen->length(), bool(fromEdge),
                                               true, *chosen,
                                               fromEdge && std::abs(*fromEdge - predicted) <= 0.5});
                    } else if (fromEdge) {
                        partial.push_back(
                            {point, measure, chosen->length(), true, false, {}, false});
                    } else if (partial.size() < 2 * expected) {
                        partial.push_back(
                            {point, measure, chosen->length(), false, false, {}, false});
                    } else {
                        endStroke();
                    }
                    continue;
                }
                const int gap =
                    std::abs((partial.empty() ? station : partial.front().point.station) -
                             curve.lastStation()) -
                    1;
                for (const HeldPoint& held : partial) {
                    if (held.startOfStroke) {
                        // Near the whole run the line's course is known far better than
                        // across the gap.
                        const int at = held.point.station;
                        const double width = curve.expectedWidth(at);
                        const std::optional<double> centre =
                            centreFromEdges(scanLine(at), held.run, held.measure,
                                            measure.centre + curve.slope(station) * (at - station),
                                            width, edgeTolerance(width, true));
                        if (centre)
                            points.push_back({at, *centre});
                        continue;
                    }
                    points.push_back(held.point);
                    if (!held.fromEdge)
                        curve.accept(held.point, held.measure, held.runLength);
                }
                partial.clear();
                points.push_back(point);
                curve.accept(point, measure, chosen->length());
                inStroke = true;
                if (gap > 0)
                    curve.bridged(gap);
                if (curve.knowsWidth() && curve.width() > widestLine)
                    return Trace::Outcome::FilledArea;
            } else if (std::abs(point.offset - predicted) > reach) {
                dropPending();
                hasPrevious = false;
            } else if (!wholeWidth) {
                // After a long gap the prediction is too far off to tell a line's edge from
                // where it is cut.
                continue;
            } else {
                // Dots and short dashes show that the curve goes on over several pieces.
                if (!pending.empty() &&
                    std::abs(station - pending.back().point.station) - 1 > bridgeable)
                    dropPending();
                pending.push_back({point, measure, chosen->length(), false, false, {}, false});
                // Held points that do not run the curve's way (the soft edge of a crossing
                // stroke) are left out, oldest first, while the later ones may still show it.
                if (pending.size() >= confirmingStations * curve.scale()) {
                    if (heldSlopeAgrees(pending, curve)) {
                        curve.bridged(
                            std::abs(pending.front().point.station - curve.lastStation()) - 1);
                        for (const HeldPoint& held : pending) {
                            points.push_back(held.point);
                            if (!held.fromEdge)
                                curve.accept(held.point, held.measure, held.runLength);
                        }
                        pending.clear();
                        inStroke = true;
                    } else {
                        if (pending.front().point.station != leftOutFrom)
                            ++m_leftOut;
                        leftOutFrom = pending[1].point.station;
                        pending.erase(pending.begin());
                    }
                }
            }
        }
        if (!pending.empty())
            ++m_leftOut;
        endStroke();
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
    // Stretches of the colour met on the way that were not taken as the curve.
    int m_leftOut = 0;
    // Crossings where the trace ended, the branches parting there being alike.
    int m_unresolvedCrossings = 0;
};

} // namespace

Trace traceCurve(const PixelReader& pixels, const ColourMatch& match, const TraceFrame& frame,
                 QPointF seed, double maxGap, const ExtractionProgress& progress) {
    return Tracer(pixels, match, frame, maxGap, progress).trace(seed);
}
