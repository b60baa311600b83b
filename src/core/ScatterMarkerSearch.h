#pragma once

#include "core/CurveTrace.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QVector>

// What to look for in a scatter plot: the markers like the one clicked. Positions are picture
// pixels with pixel centres at whole numbers.
struct MarkerSearchRequest {
    QColor colour;
    double tolerance = 20; // 0..100, see ColourMatch
    QRect searchBox;       // clipped to the picture
    QPointF seed;          // where the user clicked one marker
    QPointF xAxis{1, 0};   // the direction of growing data X, which orders the markers
};

struct MarkerSearchResult {
    QVector<QPointF> centres; // one per marker, in order along the X axis
    int split = 0;            // blobs of touching or overlapping markers that were split
    int leftOut = 0;          // blobs of the colour of another size or shape (text, lines)
    bool cancelled = false;   // the progress callback asked to stop; no centres then
};

// Finds the scatter markers of the clicked one's colour, size and shape (circle, square,
// triangle, cross; filled or hollow) in the search box. Each blob of matching pixels that has
// about the clicked marker's extent and area is a marker; a blob holding the area of several,
// with their extent, is split into that many; any other blob (text, a line, a legend) is left out.
// A marker's centre is the centre of its colour, each pixel weighted by its share of the colour
// against the paper, so that anti-aliased edges place it between pixels. Throws UserError, before
// any work, for a box that misses the picture, a seed outside it, no colour or a tolerance
// outside 0..100; when no pixel of the colour lies at the click, and when the colour there fills
// an area rather than drawing a marker.
MarkerSearchResult findScatterMarkers(const QImage& picture, const MarkerSearchRequest& request,
                                      const ExtractionProgress& progress = {});
