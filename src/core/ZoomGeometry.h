#pragma once

#include "core/PixelRect.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QSize>

// The zoom window's view of the picture: the cursor's neighbourhood magnified into the window's
// client area, with a crosshair through the client centre.

// Where one cursor position's zoom copy comes from and goes to.
struct ZoomGeometry {
    double halfWidth = 0;  // picture pixels shown left and right of the centre
    double halfHeight = 0; // picture pixels shown above and below the centre
    bool copies = false;   // false when the centre lies right of or below the picture
    // Part of the source lies outside the picture, so the client area must show the background
    // before the copy.
    bool clearsFirst = false;
    // Only meaningful when `copies` is set; otherwise the last copy's rectangles stay in force.
    PixelRect sourceRect;
    PixelRect destRect;
};

// The zoom geometry for the cursor at picture pixel (x, y). The zoom centre lies one pixel right of
// and below the cursor.
ZoomGeometry zoomGeometry(int x, int y, QSize clientSize, double magnification, QSize pictureSize);

// The picture pixels of a zoom source rectangle that lie inside the picture, converted to a 32-bit
// format for painting, and where they sit in the source rectangle.
struct ZoomPatch {
    QImage pixels;
    QPoint offsetInSource;
};

// Converts only the source rectangle's part of the picture; empty when none of it is inside.
ZoomPatch zoomSourcePatch(const QImage& picture, const PixelRect& sourceRect);

// Paints the zoom window's client area: the background, then the patch stretched from
// `sourceRect` onto `destRect` with every picture pixel as a sharp block of about magnification x
// magnification pixels (destination whose source lies outside the picture keeps the background),
// then the crosshair in the pen's colour and width. Empty rectangles paint no copy.
void paintZoom(QPainter& painter, const ZoomPatch& patch, const PixelRect& sourceRect,
               const PixelRect& destRect, QColor background, const QPen& crosshairPen,
               QSize clientSize);
