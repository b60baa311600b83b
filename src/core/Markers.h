#pragma once

#include "core/TakenPoint.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QVector>
#include <functional>

class QPainter;

// The numbered cross that marks a captured point on the picture: a cross of 1-pixel lines in the
// marker colour through the click, and the point's number on an opaque white box whose top-left
// corner lies 2 pixels right of and below the click.

// Every pixel the marker for point `number` at `click` covers: the cross and the number's box.
// Not clipped to the picture.
QRect markerArea(QPoint click, int number);

// Paints the marker for point `number` at `click` with a painter whose unit is one pixel: the
// number on its white box, then the cross, both in `ink`. Views paint markers over the picture
// with it, at the same size whatever the zoom.
void paintMarker(QPainter& painter, QPoint click, int number, const QColor& ink);

// Draws the marker into the picture's own pixels, clipped to the picture, changing nothing outside
// markerArea(click, number). Every changed pixel becomes exactly the marker colour or white; on a
// palette picture they become the palette entries nearest to those colours.
void drawMarker(QImage& picture, QPoint click, int number, QRgb markerColor);

// Paints the markers of the marked points over a view, each at its own size whatever the view's
// zoom: `toView` maps a picture position to the view, and only markers that reach into `exposed`
// (in view pixels) are painted.
void paintPointMarkers(QPainter& painter, const QVector<TakenPoint>& points,
                       const std::function<QPointF(QPointF)>& toView, const QRect& exposed);

// Where the marker of point `index` (from 0) shows in a view, in view pixels.
QRect pointMarkerArea(const TakenPoint& point, int index,
                      const std::function<QPointF(QPointF)>& toView);

// The picture with the markers of the points burnt in, in order, as it is saved and printed. A
// palette picture whose palette has nothing near a marker's colour is drawn on in RGB888 from that
// marker on. Throws UserError("Out of memory") when the copy cannot be made.
QImage markedPicture(const QImage& picture, const QVector<TakenPoint>& points);
