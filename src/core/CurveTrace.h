#pragma once

#include "core/ColourMatch.h"
#include "core/PixelReader.h"

#include <QPointF>
#include <functional>
#include <vector>

// Told how far the work has come (0..100), from the worker thread; returns false to cancel.
using ExtractionProgress = std::function<bool(int percent)>;

// The frame in which a curve is traced. Stations are whole steps along the X axis, samples whole
// steps along the scan direction across it; both directions are unit vectors in picture pixels.
struct TraceFrame {
    QPointF origin;
    QPointF xAxis;
    QPointF scan;

    QPointF position(double station, double offset) const {
        return origin + station * xAxis + offset * scan;
    }
    // The (station, offset) of a picture position.
    QPointF coordinates(QPointF position) const;
};

// A measured point of the curve: its centre lies `offset` samples along the scan line of the
// station.
struct TracePoint {
    int station = 0;
    double offset = 0;
};

struct Trace {
    enum class Outcome { Traced, NothingNearSeed, FilledArea, Cancelled };
    Outcome outcome = Outcome::Traced;
    std::vector<TracePoint> points; // one per station at most, stations ascending; gaps missing
    int leftOut = 0; // stretches of the colour met on the way that were not taken as the curve
    // Crossings with a stroke of the colour where the trace ended, the two branches parting there
    // running too much alike to tell which goes on the curve.
    int unresolvedCrossings = 0;
};

// Follows the curve of the chosen colour from the run of matching pixels nearest to `seed`, both
// ways along the X axis, one station per pixel, within the reader's area. At each station it takes
// the run of matching samples that touches the previous station's run, and its centre weighted by
// each sample's share of the curve's colour. A run holding more of the colour than the line does
// (a crossing, a marker, text) gives no point until the strokes part again or the run is the
// line's own again; where the strokes part, the branch whose slope goes on the curve's way before
// the crossing is taken, and the trace ends when the branches run too much alike. A run holding
// much less than the line (the square end of a dash) gives no point either. Stations without the
// colour stay gaps. A gap as long as a dash leaves, or as the longest bridged before,
// is bridged at once; after a longer one the curve must go on for a few stations (over dots and
// dashes) where it was heading before its points count. The trace ends after `maxGap` stations
// without the colour where the curve leads. Lengths along the curve grow with its line's width, so
// that a figure saved at a higher resolution is followed as at the usual one.
Trace traceCurve(const PixelReader& pixels, const ColourMatch& match, const TraceFrame& frame,
                 QPointF seed, double maxGap, const ExtractionProgress& progress);
