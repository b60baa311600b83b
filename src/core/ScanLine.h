#pragma once

#include "core/ColourMatch.h"
#include "core/CurveTrace.h"
#include "core/PixelReader.h"

#include <vector>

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
inline bool touches(const Run& a, const Run& b) {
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

// The samples of one station's scan line that lie inside the area: sample s lies at the
// station's position plus s steps along the scan direction.
class ScanLine {
public:
    ScanLine(const PixelReader& pixels, const ColourMatch& match, const TraceFrame& frame,
             int station);

    // The first and last sample inside the area; last < first when the line misses it.
    int first() const { return m_first; }
    int last() const { return m_last; }
    bool inside(int s) const { return s >= m_first && s <= m_last; }

    RgbF colour(int s) const {
        const QPointF p = m_start + s * m_scan;
        return m_pixels.colourAt(p.x(), p.y());
    }
    float distance(int s) const { return m_match.distance(colour(s)); }
    bool matches(int s) const { return inside(s) && m_match.matches(colour(s)); }

    // The runs with a sample in lo..hi, each followed beyond that window to its ends.
    std::vector<Run> runs(int lo, int hi) const;

    // The centre of a run, each sample weighted by its share of the chosen colour against the
    // paper beside the run. The paper on each side is the sample farthest from the colour among
    // the three next to the run; two samples beyond each end carry the edges that anti-aliasing
    // and JPEG softened below the tolerance.
    RunMeasure measure(const Run& run) const;

    // The centre of a line `width` samples wide whose edge on `side` (-1 the run's first sample,
    // +1 its last) is the run's own edge: the centroid of the first `width` of the colour from
    // that edge inward. The rest of a longer run (another stroke joining it) is left aside; a run
    // holding less (the line cut short across by a dash's end or by a stroke drawn over it) has
    // its centroid moved inward by half of what is missing.
    double centreFromEdge(const Run& run, int side, double width) const;
    // Whether every sample from the end of the run on `side` up to `until` holds neither the
    // chosen colour nor the paper beside the run's other end, but a colour at least half as far
    // from that paper as the chosen one is: another stroke laid over where the run would go on,
    // not a light grid line under it.
    bool coveredBeyond(const Run& run, int side, double until) const;

private:
    struct Paper {
        RgbF colour;
        float distance = -1; // -1 when no sample lies there
    };
    // The paper beside a run's end sample `from` on its `step` side: the sample farthest from the
    // colour among the three next to it.
    Paper paperBeside(int from, int step) const;
    // The share of the chosen colour a sample holds against the paper beside it.
    double share(int s, const Paper& paper) const {
        return paper.distance < 0 ? 1.0 : m_match.share(colour(s), paper.colour);
    }

    // Follows a run past the window, bridging single unmatched samples as the window does.
    void extend(Run& run, int step) const;

    const PixelReader& m_pixels;
    const ColourMatch& m_match;
    QPointF m_start;
    QPointF m_scan;
    int m_first = 0;
    int m_last = -1;
};
