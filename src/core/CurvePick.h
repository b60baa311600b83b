#pragma once

#include <QImage>
#include <QPoint>

// Where a click meant to pick a curve lands on it. A click on a thin, smoothed line often hits a
// pixel blended with the paper; the pixel nearby that holds most of the clicked colour (measured
// from the paper, the middle colour of the neighbourhood, towards the clicked pixel) is the line's
// centre. A click on the paper itself stays where it is. `at` must lie in the picture.
QPoint strongestCurvePixel(const QImage& picture, QPoint at, int radius = 3);
