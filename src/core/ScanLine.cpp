/*
 * Samples a picture along one scan line of a trace frame and finds runs of pixels matching a
 * colour. The constructor clips the line's sample indices to the reader's area as m_first..m_last.
 * runs() groups matching samples into runs, and measure() and centreFromEdge() turn a run into a
 * position by weighting samples with share() against the paper colour found beside it.
 */
#include "core/ScanLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A run longer than this is taken as a filled area, not a line.
constexpr int longestRun = 4096;

} // namespace

ScanLine::ScanLine(const PixelReader& pixels, const ColourMatch& match, const TraceFrame& frame,
                   int station)
    : m_pixels(pixels), m_match(match), m_start(frame.position(station, 0)), m_scan(frame.scan) {
    // The samples inside the area, whose pixel centres span left..right and top..bottom.
    const QRect area = pixels.area();
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    bool misses = false;
    // Solves start + t·step within [low, high] for t and narrows lo..hi to it. A zero step leaves
    // the range open, but marks a miss when start lies outside. For example, start −2.5 with step
    // 1 over 0..99 gives t in 2.5..101.5.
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
        // The 1e-9 tolerance keeps a sample that lands exactly on the area's edge inside, despite
        // rounding.
        m_first = int(std::ceil(lo - 1e-9));
        m_last = int(std::floor(hi + 1e-9));
    }
}

std::vector<Run> ScanLine::runs(int lo, int hi) const {
    std::vector<Run> found;
    lo = std::max(lo, m_first);
    hi = std::min(hi, m_last);
    for (int s = lo; s <= hi; ++s) {
        if (!matches(s))
            continue;
        // A matching sample within two of the last run's end joins it, so single-sample gaps are
        // bridged: matches at 5, 7 and 10 give runs 5..7 and 10..10.
        if (!found.empty() && found.back().end >= s - 2)
            found.back().end = s;
        else
            found.push_back({s, s});
    }
    if (found.empty())
        return found;
    // Runs touching either end of the requested range may continue past it, so extend() grows them
    // outward to their full length.
    if (found.front().begin <= lo + 1)
        extend(found.front(), -1);
    if (found.back().end >= hi - 1)
        extend(found.back(), +1);
    // A run reaching the first or last sample inside the area may go on beyond the picture, so it
    // is marked cut.
    for (Run& run : found)
        run.cut = run.cut || run.begin <= m_first || run.end >= m_last;
    return found;
}

ScanLine::Paper ScanLine::paperBeside(int from, int step) const {
    Paper paper;
    // Checks the three samples beyond `from` and keeps the one farthest from the matched colour as
    // the paper; samples outside the area are skipped.
    for (int s = from + step; s != from + 4 * step; s += step) {
        if (!inside(s))
            continue;
        const RgbF c = colour(s);
        const float d = m_match.distance(c);
        if (d > paper.distance)
            paper = {c, d};
    }
    return paper;
}

RunMeasure ScanLine::measure(const Run& run) const {
    float nearest = std::numeric_limits<float>::max();
    for (int s = run.begin; s <= run.end; ++s)
        nearest = std::min(nearest, distance(s));
    Paper before = paperBeside(run.begin, -1);
    Paper after = paperBeside(run.end, +1);
    const Paper paper = before.distance >= after.distance ? before : after;
    if (before.distance < 0)
        before = paper;
    if (after.distance < 0)
        after = paper;

    // The position is the share-weighted mean of the run's sample indices plus up to two unmatched
    // soft-edge samples on each side, each edge weighed against its own side's paper. With no
    // weight at all it falls back to run.middle().
    double weightSum = 0;
    double moment = 0;
    const auto add = [&](int s, const Paper& beside) {
        const double weight = share(s, beside);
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

double ScanLine::centreFromEdge(const Run& run, int side, double width) const {
    const int outer = side < 0 ? run.begin : run.end;
    const int inner = side < 0 ? run.end : run.begin;
    const int inward = -side;
    const Paper paper = paperBeside(outer, side);
    // The soft edges beyond both ends that anti-aliasing and JPEG left below the tolerance, as
    // measure() takes them.
    int from = outer;
    while (std::abs(from - outer) < 2 && inside(from + side) && !matches(from + side))
        from += side;
    int to = inner;
    while (std::abs(to - inner) < 2 && inside(to + inward) && !matches(to + inward))
        to += inward;
    double ink = 0;
    double moment = 0;
    for (int s = from;; s += inward) {
        const double weight = share(s, paper);
        // With width 2.5 and shares 1, 1, 1 at samples 10, 11, 12 going inward (+1), the third
        // sample is half used and centred at 11.75. That gives (10 + 11 + 0.5 × 11.75) / 2.5 =
        // 10.75.
        if (weight > 0 && ink + weight >= width) {
            // Only the part of this sample nearest the edge belongs to the line.
            const double part = (width - ink) / weight;
            moment += (width - ink) * (s + inward * (part - 1) / 2);
            return moment / width;
        }
        ink += weight;
        moment += weight * s;
        if (s == to)
            break;
    }
    // If the run holds less ink than `width`, the centroid moves inward by half the shortfall.
    const double centroid = ink > 0 ? moment / ink : outer;
    return centroid + inward * (width - ink) / 2;
}

// True only when every sample past the run's `side` end up to `until` is inside, unmatched, and
// farther from the paper on the opposite side than half that paper's distance.
bool ScanLine::coveredBeyond(const Run& run, int side, double until) const {
    const Paper paper = side < 0 ? paperBeside(run.end, +1) : paperBeside(run.begin, -1);
    if (paper.distance < 0)
        return false;
    const float difference = 0.5f * paper.distance;
    const int last = int(side < 0 ? std::floor(until) : std::ceil(until));
    for (int s = side < 0 ? run.begin - 1 : run.end + 1; side * (last - s) >= 0; s += side) {
        if (!inside(s) || matches(s))
            return false;
        const RgbF c = colour(s);
        const float dr = c.red - paper.colour.red;
        const float dg = c.green - paper.colour.green;
        const float db = c.blue - paper.colour.blue;
        if (dr * dr + dg * dg + db * db <= difference * difference)
            return false;
    }
    return true;
}

// Grows one end while the next sample or the one after matches, crossing single gaps as runs()
// does. Growth stops, with the run marked cut, once it reaches longestRun.
void ScanLine::extend(Run& run, int step) const {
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
