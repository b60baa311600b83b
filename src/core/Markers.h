#pragma once

#include "core/PixelRect.h"

#include <QImage>
#include <QPoint>

// The numbered cross that marks a captured point on the picture: a cross of 1-pixel lines in the
// marker colour through the click, and the point's number on an opaque white box whose top-left
// corner lies 2 pixels right of and below the click.

// Every picture pixel the marker for point `number` at `click` may change, united with the 25 x 25
// patch around the click (10 pixels left of and above it, 14 right of and below it). Known before
// drawing, so the pixels under the marker can be saved first. Not clipped to the picture.
PixelRect markerArea(QPoint click, int number);

// Draws the marker into the picture's own pixels, clipped to the picture, changing nothing outside
// markerArea(click, number). Every changed pixel becomes exactly the marker colour or white; on a
// palette picture they become the palette entries nearest to those colours.
void drawMarker(QImage& picture, QPoint click, int number, QRgb markerColor);
