/*
 * Checks an extraction request, traces the curve through the seed with traceCurve, then samples
 * the traced points at the spacing the request asks for. extractCurve rejects a bad request before
 * any tracing starts. It turns the trace's outcome into a result or a UserError and counts the
 * gaps between measured stations. It then hands the trace to one of three samplers, chosen by the
 * spacing mode. The samplers share offsetAt, which interpolates between measured stations, and
 * each turns stations and offsets back into picture positions through the trace frame.
 */
#include "core/CurveExtraction.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

// Each factory sets only the fields its mode reads; the others keep their defaults.
ExtractionSpacing ExtractionSpacing::everyPixels(double pixels) {
    ExtractionSpacing spacing;
    spacing.mode = Mode::PixelStep;
    spacing.step = pixels;
    return spacing;
}

ExtractionSpacing ExtractionSpacing::everyDataX(double step, std::function<double(QPointF)> dataX) {
    ExtractionSpacing spacing;
    spacing.mode = Mode::DataXStep;
    spacing.step = step;
    spacing.dataX = std::move(dataX);
    return spacing;
}

ExtractionSpacing ExtractionSpacing::evenlySpread(int count) {
    ExtractionSpacing spacing;
    spacing.mode = Mode::EvenCount;
    spacing.count = count;
    return spacing;
}

namespace {

// The context of these messages in the translation catalogues.
struct CurveExtractionText {
    Q_DECLARE_TR_FUNCTIONS(CurveExtraction)
};

bool isFinite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// A zero-length direction gives (0, 0). frameFor then rejects it, because the sine it computes
// from such a vector is 0.
QPointF unit(QPointF direction) {
    const double length = std::hypot(direction.x(), direction.y());
    return length > 0 ? direction / length : QPointF();
}

// The frame of the trace, its origin on the pixel nearest the seed so that an upright axis samples
// pixel centres exactly.
TraceFrame frameFor(const ExtractionRequest& request) {
    const QPointF xAxis = unit(request.xAxis);
    const QPointF scan = unit(request.scan);
    // For unit vectors the cross product is the sine of the angle between them, so anything below
    // 0.1 (about 5.7 degrees) is refused. The isFinite checks are needed too, since a NaN sine
    // fails the `< 0.1` test and would slip through.
    const double sine = xAxis.x() * scan.y() - xAxis.y() * scan.x();
    if (!isFinite(xAxis) || !isFinite(scan) || std::abs(sine) < 0.1)
        throw UserError(
            CurveExtractionText::tr("The X axis and the scan direction must not be parallel."));
    return {QPointF(std::round(request.seed.x()), std::round(request.seed.y())), xAxis, scan};
}

void checkSpacing(const ExtractionSpacing& spacing) {
    switch (spacing.mode) {
    case ExtractionSpacing::Mode::PixelStep:
        // The test is written as a negated comparison so that a NaN step, for which every
        // comparison is false, is refused as well.
        if (!(spacing.step >= 1 && std::isfinite(spacing.step)))
            throw UserError(CurveExtractionText::tr("The spacing in pixels must be at least 1."));
        return;
    case ExtractionSpacing::Mode::DataXStep:
        if (!(spacing.step > 0 && std::isfinite(spacing.step)) || !spacing.dataX)
            throw UserError(CurveExtractionText::tr("The spacing in X must be a number above 0."));
        return;
    case ExtractionSpacing::Mode::EvenCount:
        if (spacing.count < 2 || spacing.count > maxExtractedPoints)
            throw UserError(
                CurveExtractionText::tr("The number of points must lie between 2 and %1.")
                    .arg(maxExtractedPoints));
        return;
    }
}

// The slope of the trace at point i, from the points up to three stations before it (`step` -1)
// or after it (+1) on the same stretch; 0 when it has no neighbour there.
double slopeAt(const std::vector<TracePoint>& points, size_t i, int step) {
    // With `step` -1, `j + size_t(step)` wraps to j - 1. At the first point it wraps past the end
    // and is stopped by the size check.
    size_t j = i;
    for (int k = 0; k < 3; ++k) {
        const size_t next = j + size_t(step);
        // The walk stops at the first neighbour more than one station away, so the slope never
        // spans a gap. For example, stations 10..13 from i at 10 going +1 give (offset13 -
        // offset10) / 3.
        if (next >= points.size() || std::abs(points[next].station - points[j].station) != 1)
            break;
        j = next;
    }
    return j == i ? 0
                  : (points[j].offset - points[i].offset) / (points[j].station - points[i].station);
}

// The curve's offset at a fractional station, between the two measured stations around it; none
// inside a gap unless gaps are interpolated, on the cubic that meets both ends of the gap with the
// curve's slopes there.
std::optional<double> offsetAt(const std::vector<TracePoint>& points, double station,
                               bool acrossGaps) {
    // This binary search needs the points in ascending station order, which is how traceCurve
    // assembles them.
    const auto after =
        std::lower_bound(points.begin(), points.end(), station,
                         [](const TracePoint& p, double s) { return p.station < s; });
    if (after == points.end())
        return std::nullopt;
    if (after->station == station)
        return after->offset;
    if (after == points.begin())
        return std::nullopt;
    const TracePoint& before = *(after - 1);
    const double length = after->station - before.station;
    const double t = (station - before.station) / length;
    // Stations one apart are joined linearly. For example, offsets 4 and 6 at stations 10 and 11
    // give 5 at station 10.5.
    if (length == 1)
        return before.offset + t * (after->offset - before.offset);
    if (!acrossGaps)
        return std::nullopt;
    const size_t i = size_t(after - points.begin());
    // The slopes are per station. Scaling them by the gap's length makes them the tangents of the
    // cubic over t running from 0 to 1.
    const double slopeBefore = slopeAt(points, i - 1, -1) * length;
    const double slopeAfter = slopeAt(points, i, +1) * length;
    const double t2 = t * t;
    const double t3 = t2 * t;
    // Hermite form: at t = 0 it gives before.offset and at t = 1 it gives after.offset, so the
    // cubic meets the measured points at both ends of the gap.
    return (2 * t3 - 3 * t2 + 1) * before.offset + (t3 - 2 * t2 + t) * slopeBefore +
           (-2 * t3 + 3 * t2) * after->offset + (t3 - t2) * slopeAfter;
}

QVector<QPointF> everyPixels(const TraceFrame& frame, const std::vector<TracePoint>& trace,
                             double step, bool acrossGaps) {
    QVector<QPointF> points;
    // The trace is never empty here, since a traced curve always holds its start point.
    const int first = trace.front().station;
    const int last = trace.back().station;
    // The sampled stations are first, first + step, and so on up to last. For example, first 3,
    // last 10 and step 2.5 give 3, 5.5 and 8. A station inside a gap that is not bridged adds no
    // point.
    for (qint64 i = 0; first + i * step <= last; ++i) {
        const double station = first + i * step;
        if (const std::optional<double> offset = offsetAt(trace, station, acrossGaps))
            points.append(frame.position(station, *offset));
    }
    return points;
}

// `count` points evenly spread over the curve's stations. A place that falls in a gap takes the
// measured point nearest to it instead, as long as that keeps the points in order; `moved` and
// `missing` count those moved and those left without a point.
QVector<QPointF> evenlySpread(const TraceFrame& frame, const std::vector<TracePoint>& trace,
                              int count, bool acrossGaps, int& moved, int& missing) {
    QVector<QPointF> points;
    const int first = trace.front().station;
    const double span = trace.back().station - first;
    // A curve of a single station has room for one point only.
    if (span == 0)
        count = 1;
    // This starts below every station so that the first moved point has no lower bound.
    double lastStation = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < count; ++i) {
        // Station i lies at first + span * i / (count - 1). For first 10, span 100 and count 5,
        // that gives 10, 35, 60, 85 and 110. Handling i == 0 apart keeps count 1 from dividing 0
        // by 0.
        const double station = i == 0 ? first : first + span * i / (count - 1);
        if (const std::optional<double> offset = offsetAt(trace, station, acrossGaps)) {
            points.append(frame.position(station, *offset));
            lastStation = station;
            continue;
        }
        // A moved point must lie strictly after the last point placed and before the next place.
        // This keeps the points in order and never uses the same station twice.
        const double nextStation = first + span * (i + 1) / (count - 1);
        const size_t after =
            size_t(std::lower_bound(trace.begin(), trace.end(), station,
                                    [](const TracePoint& p, double s) { return p.station < s; }) -
                   trace.begin());
        const TracePoint* nearest = nullptr;
        // The only candidates are the measured points just before and just after the place.
        for (const size_t candidate : {after - 1, after}) {
            // after - 1 wraps round past the end when `after` is the first point.
            if (candidate >= trace.size() || trace[candidate].station <= lastStation ||
                trace[candidate].station >= nextStation)
                continue;
            const TracePoint& p = trace[candidate];
            if (!nearest || std::abs(p.station - station) < std::abs(nearest->station - station))
                nearest = &p;
        }
        if (!nearest) {
            ++missing;
            continue;
        }
        points.append(frame.position(nearest->station, nearest->offset));
        lastStation = nearest->station;
        ++moved;
    }
    return points;
}

// Where between two neighbouring stations (0 and 1) data X reaches `target`, given its values
// there: a few steps of false position, since data X on a logarithmic axis bends between them.
double fractionReaching(double target, double atStart, double atEnd,
                        const std::function<double(double)>& dataXAt) {
    // The bracket [lo, hi] always keeps its data X on either side of the target. Each step
    // interpolates linearly inside it and replaces the end on the same side as the estimate. For
    // example, target 5 with end values 4 and 8 first tries fraction 0.25.
    double lo = 0, hi = 1;
    double xLo = atStart, xHi = atEnd;
    double fraction = 0;
    for (int step = 0; step < 4; ++step) {
        // Equal values at both ends would divide by zero.
        if (xLo == xHi)
            return lo;
        fraction = std::clamp(lo + (hi - lo) * (target - xLo) / (xHi - xLo), lo, hi);
        const double x = dataXAt(fraction);
        // A non-finite value cannot narrow the bracket, so the estimate so far is returned.
        if (!std::isfinite(x) || x == target)
            return fraction;
        if ((x < target) == (xLo < target)) {
            lo = fraction;
            xLo = x;
        } else {
            hi = fraction;
            xHi = x;
        }
    }
    // After four steps the last estimate is returned, even when it does not meet the target
    // exactly.
    return fraction;
}

// The stations where the curve's data X passes a whole multiple of the step, found between
// neighbouring measured stations; a multiple met again within the same stretch of curve (data X
// wavering within a pixel) is taken once.
QVector<QPointF> everyDataX(const TraceFrame& frame, const std::vector<TracePoint>& trace,
                            const ExtractionSpacing& spacing, bool acrossGaps) {
    std::vector<double> dataX;
    dataX.reserve(trace.size());
    for (const TracePoint& p : trace)
        dataX.push_back(spacing.dataX(frame.position(p.station, p.offset)));
    // Two neighbouring points form a stretch when they lie one station apart (or across a gap when
    // gaps are interpolated) and both their data X values are finite.
    const auto joined = [&](size_t i) {
        return (trace[i + 1].station - trace[i].station == 1 || acrossGaps) &&
               std::isfinite(dataX[i]) && std::isfinite(dataX[i + 1]);
    };

    // The number of points is bounded before any are made. Each stretch can hold at most |b - a| /
    // step + 1 multiples. For example, 0.3 to 2.7 with step 1 adds 3.4 for the multiples 1 and 2.
    double expected = 0;
    for (size_t i = 0; i + 1 < trace.size(); ++i)
        if (joined(i))
            expected += std::abs(dataX[i + 1] - dataX[i]) / spacing.step + 1;
    if (expected > maxExtractedPoints)
        throw UserError(CurveExtractionText::tr("This spacing in X would give more than %1 points.")
                            .arg(maxExtractedPoints));

    QVector<QPointF> points;
    bool stretchHasPoint = false;
    double lastMultiple = 0;
    for (size_t i = 0; i + 1 < trace.size(); ++i) {
        if (!joined(i)) {
            // A break in the curve lets the next stretch take its first multiple again.
            stretchHasPoint = false;
            continue;
        }
        const double a = dataX[i];
        const double b = dataX[i + 1];
        // These are the multiples inside [min, max], walked the way data X runs. For example, a =
        // 2.7, b = 0.3 and step 1 give highest 2 and lowest 1, visited as 2 then 1.
        const double lowest = std::ceil(std::min(a, b) / spacing.step);
        const double highest = std::floor(std::max(a, b) / spacing.step);
        // When no multiple lies in the stretch, highest is below lowest and the loop does not run.
        for (int j = 0; j <= highest - lowest; ++j) {
            const double multiple = a <= b ? lowest + j : highest - j;
            // Only the previous multiple is compared, so a value that lands exactly on a shared
            // stretch end is taken once, not twice.
            if (stretchHasPoint && lastMultiple == multiple)
                continue;
            stretchHasPoint = true;
            lastMultiple = multiple;
            // Positions lie on the straight segment between the two measured points, so fractions
            // 0 and 1 are the points themselves.
            const auto at = [&](double fraction) {
                return frame.position(
                    trace[i].station + fraction * (trace[i + 1].station - trace[i].station),
                    trace[i].offset + fraction * (trace[i + 1].offset - trace[i].offset));
            };
            points.append(at(fractionReaching(multiple * spacing.step, a, b,
                                              [&](double f) { return spacing.dataX(at(f)); })));
        }
    }
    return points;
}

} // namespace

ExtractionResult extractCurve(const QImage& picture, const ExtractionRequest& request,
                              const ExtractionProgress& progress) {
    // The search box is clipped to the picture first. A null picture or a box that misses the
    // picture leaves nothing to search.
    const QRect area = request.searchBox.intersected(picture.rect());
    if (picture.isNull() || area.isEmpty())
        throw UserError(CurveExtractionText::tr("The search area lies outside the picture."));
    if (!isFinite(request.seed) ||
        !QRectF(area).adjusted(-0.5, -0.5, 0.5, 0.5).contains(request.seed))
        throw UserError(
            CurveExtractionText::tr("The starting point lies outside the search area."));
    // The test is negated so that a NaN gap is refused as well.
    if (!(request.maxGap >= 0))
        throw UserError(CurveExtractionText::tr("The longest gap must not be negative."));
    checkSpacing(request.spacing);
    // These are built only after every check has passed. frameFor may still throw, for parallel
    // directions.
    const ColourMatch match(request.colour, request.tolerance);
    const TraceFrame frame = frameFor(request);
    const PixelReader pixels(picture, area);

    const Trace trace = traceCurve(pixels, match, frame, request.seed, request.maxGap, progress);
    ExtractionResult result;
    result.leftOut = trace.leftOut;
    result.unresolvedCrossings = trace.unresolvedCrossings;
    switch (trace.outcome) {
    case Trace::Outcome::Cancelled:
        result.cancelled = true;
        return result;
    case Trace::Outcome::NothingNearSeed:
        // Whether any pixel in the whole area matches decides which of the two messages is thrown.
        if (anyPixelMatches(pixels, match))
            throw UserError(CurveExtractionText::tr(
                "No pixels of the chosen colour were found near the starting "
                "point."));
        throw UserError(CurveExtractionText::tr(
            "No pixels of the chosen colour were found in the search area."));
    case Trace::Outcome::FilledArea:
        throw UserError(CurveExtractionText::tr(
            "The chosen colour fills an area there, not a line: choose the curve's "
            "colour or a smaller tolerance."));
    case Trace::Outcome::Traced:
        break;
    }

    // Every jump of more than one station between measured points counts as a gap, whether or not
    // a sampler later bridges it. For example, stations 4, 5, 9 and 10 hold one gap.
    for (size_t i = 1; i < trace.points.size(); ++i)
        if (trace.points[i].station - trace.points[i - 1].station > 1)
            ++result.gaps;
    const bool acrossGaps = request.interpolateGaps;
    switch (request.spacing.mode) {
    case ExtractionSpacing::Mode::PixelStep:
        result.points = everyPixels(frame, trace.points, request.spacing.step, acrossGaps);
        break;
    case ExtractionSpacing::Mode::DataXStep:
        result.points = everyDataX(frame, trace.points, request.spacing, acrossGaps);
        break;
    case ExtractionSpacing::Mode::EvenCount:
        result.points = evenlySpread(frame, trace.points, request.spacing.count, acrossGaps,
                                     result.moved, result.missing);
        break;
    }
    // The closing 100 is reported only after sampling, since the trace's own reports stop at 99.
    if (progress)
        progress(100);
    return result;
}
