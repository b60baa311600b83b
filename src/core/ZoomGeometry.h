#pragma once

#include "core/PixelRect.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QSize>

// The zoom window's view of the picture: the cursor's neighbourhood magnified into the window's
// client area, with a crosshair through the client centre. Every picture pixel is a block of
// exactly magnification x magnification screen pixels, and the block of the pixel under the
// pointer is centred on the crosshair, so that the crosshair marks the middle of that pixel.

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
    // The pixel under the pointer, drawn as the block under the crosshair, and the size of a
    // block in screen pixels; set with the rectangles.
    QPoint centrePixel;
    int blockSize = 0;
};

// The zoom geometry for the cursor at picture pixel (x, y). The zoom centre lies one pixel right of
// and below the cursor.
ZoomGeometry zoomGeometry(int x, int y, QSize clientSize, double magnification, QSize pictureSize);

// The client pixel where the crosshair's lines cross: the middle of the client area.
QPoint crosshairCentre(QSize clientSize);

// The picture pixels whose blocks show in the client area, whether inside the picture or not.
// Empty before the first copy.
PixelRect zoomShownPixels(const ZoomGeometry& geometry, QSize clientSize);

// The picture position that a click on a client pixel picks, to 1/blockSize of a pixel: the
// crosshair's pixel picks the centre pixel exactly, and every pixel of a block picks a position
// inside the picture pixel that block shows.
QPointF zoomPicturePosition(const ZoomGeometry& geometry, QSize clientSize, QPoint clientPixel);

// The picture pixels of a zoom source rectangle that lie inside the picture, converted to a 32-bit
// format for painting, and where they sit in the source rectangle.
struct ZoomPatch {
    QImage pixels;
    QPoint offsetInSource;
};

// Converts only the source rectangle's part of the picture; empty when none of it is inside.
ZoomPatch zoomSourcePatch(const QImage& picture, const PixelRect& sourceRect);

// Paints the zoom window's client area: the background, then the patch of zoomShownPixels with
// every picture pixel as a sharp block of blockSize x blockSize pixels (blocks of pixels outside
// the picture keep the background), then the crosshair in the pen's colour and width. A geometry
// without a copy paints the background and the crosshair only.
void paintZoom(QPainter& painter, const ZoomPatch& patch, const ZoomGeometry& geometry,
               QColor background, const QPen& crosshairPen, QSize clientSize);
