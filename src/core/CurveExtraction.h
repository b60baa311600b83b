#pragma once

#include "core/CurveTrace.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QVector>
#include <functional>

// How far apart the extracted points lie along the X axis.
struct ExtractionSpacing {
    enum class Mode { PixelStep, DataXStep, EvenCount };
    Mode mode = Mode::PixelStep;
    double step = 1; // PixelStep: picture pixels along the X axis; DataXStep: data X
    int count = 0;   // EvenCount: the number of points
    std::function<double(QPointF)> dataX; // DataXStep: the data X of a picture position

    // Every `pixels` (at least 1) along the X axis, from the first point of the curve on.
    static ExtractionSpacing everyPixels(double pixels);
    // At the whole multiples of `step` in data X; positions whose data X is not finite are skipped.
    static ExtractionSpacing everyDataX(double step, std::function<double(QPointF)> dataX);
    // `count` stations (at least 2) evenly from the first to the last point of the curve.
    static ExtractionSpacing evenlySpread(int count);
};

// What to extract. Positions are picture pixels with pixel centres at whole numbers, the way the
// calibration takes them.
struct ExtractionRequest {
    QColor colour;
    double tolerance = 20; // 0..100, see ColourMatch
    QRect searchBox;       // clipped to the picture
    QPointF seed;          // where the user clicked the curve; the trace starts there
    QPointF xAxis{1, 0};   // the direction of growing data X on the picture
    QPointF scan{0, 1};    // the direction across it along which the curve is measured
    ExtractionSpacing spacing;
    // Stations along X without the colour where the curve leads after which the curve is taken
    // as ended, for a line of usual width; a wider line (a picture of higher resolution) is
    // given proportionally more.
    double maxGap = 30;
    // Whether the points go on across the gaps of the curve (dashes, crossings, stretches hidden
    // under a legend), on straight lines between the ends; otherwise gaps stay gaps.
    bool interpolateGaps = false;
};

struct ExtractionResult {
    QVector<QPointF> points; // in order along the X axis; gaps in the curve stay gaps
    bool cancelled = false;  // the progress callback asked to stop; no points then
    int gaps = 0;            // gaps in the curve that the trace bridged
    int leftOut = 0;         // stretches of the colour on the way not taken as the curve
    // Crossings with a curve of the colour where the trace ended, the branches being alike.
    int unresolvedCrossings = 0;
    // Evenly spread points whose place fell in a gap and that were moved to the nearest point
    // of the curve, and those for which no point was left there.
    int moved = 0;
    int missing = 0;
};

// The most points one extraction gives.
constexpr int maxExtractedPoints = 100000;

// Finds the curve of the request's colour through the seed and returns its points at the spacing
// asked for. Throws UserError, before any work, for a search box that misses the picture, a seed
// outside it, no colour or a tolerance outside 0..100, parallel directions, a negative longest gap
// or an unusable spacing; when no pixel of the colour lies near the seed (saying whether any lies
// in the search box at all), and when the colour there fills an area (the paper) rather than
// drawing a line. The picture is only read, so a worker thread may be given a
// copy of the one shown; `progress` is called from the thread that runs this.
ExtractionResult extractCurve(const QImage& picture, const ExtractionRequest& request,
                              const ExtractionProgress& progress = {});
