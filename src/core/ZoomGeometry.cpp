#include "core/ZoomGeometry.h"

#include <QRect>

namespace {

QRect toQRect(const PixelRect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

// Rounds a quotient toward minus infinity, also for a negative numerator.
int floorDiv(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    return quotient * denominator > numerator ? quotient - 1 : quotient;
}

// Where the block of picture column or row `pixel` starts in the client area.
int blockStart(int pixel, int centrePixel, int crosshair, int blockSize) {
    return crosshair - blockSize / 2 + (pixel - centrePixel) * blockSize;
}

// The patch with every pixel repeated into a block of blockSize x blockSize.
QImage magnifiedBlocks(const ZoomPatch& patch, int blockSize) {
    const QImage pixels = patch.pixels.depth() == 32
                              ? patch.pixels
                              : patch.pixels.convertToFormat(QImage::Format_ARGB32);
    QImage blocks(pixels.width() * blockSize, pixels.height() * blockSize, pixels.format());
    for (int y = 0; y < blocks.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(pixels.constScanLine(y / blockSize));
        QRgb* to = reinterpret_cast<QRgb*>(blocks.scanLine(y));
        for (int x = 0; x < blocks.width(); ++x)
            to[x] = from[x / blockSize];
    }
    return blocks;
}

// A crosshair arm as the pen draws it: `width` pixels across, centred on the line, from the start
// point up to but not including the end point.
void drawCrosshair(QPainter& painter, const QPen& pen, QSize clientSize) {
    const int width = qMax(1, pen.width());
    const int before = width / 2;
    const QPoint centre = crosshairCentre(clientSize);
    painter.fillRect(QRect(centre.x() - 50, centre.y() - before, 100, width), pen.brush());
    painter.fillRect(QRect(centre.x() - before, centre.y() - 50, width, 100), pen.brush());
}

} // namespace

ZoomGeometry zoomGeometry(int x, int y, QSize clientSize, double magnification, QSize pictureSize) {
    ZoomGeometry geometry;
    const int cw = clientSize.width();
    const int ch = clientSize.height();
    geometry.halfWidth = (cw / 2) / magnification;
    geometry.halfHeight = (ch / 2) / magnification;

    const double cx = double(x) + 1;
    const double cy = double(y) + 1;
    const double hw = geometry.halfWidth;
    const double hh = geometry.halfHeight;
    if (!(cx < pictureSize.width() && cy < pictureSize.height()))
        return geometry;

    geometry.copies = true;
    geometry.clearsFirst = cx - hw < 0 || cy - hh < 0 || cx + hw > pictureSize.width() ||
                           cy + hh > pictureSize.height();
    // Conversion to int truncates toward zero: -38.5 becomes -38.
    geometry.sourceRect = {int(cx - hw), int(cy - hh), int(cx + hw), int(cy + hh)};
    geometry.destRect = {0, 0, cw, ch};
    geometry.centrePixel = QPoint(x, y);
    geometry.blockSize = qMax(1, qRound(magnification));
    return geometry;
}

QPoint crosshairCentre(QSize clientSize) {
    return QPoint(clientSize.width() / 2, clientSize.height() / 2);
}

PixelRect zoomShownPixels(const ZoomGeometry& geometry, QSize clientSize) {
    const int n = geometry.blockSize;
    if (n <= 0 || clientSize.isEmpty())
        return {};
    const QPoint centre = crosshairCentre(clientSize);
    const QPoint pixel = geometry.centrePixel;
    // The pixels whose blocks hold the client's first and last columns and rows.
    const int firstX = blockStart(pixel.x(), pixel.x(), centre.x(), n);
    const int firstY = blockStart(pixel.y(), pixel.y(), centre.y(), n);
    return {pixel.x() + floorDiv(0 - firstX, n), pixel.y() + floorDiv(0 - firstY, n),
            pixel.x() + floorDiv(clientSize.width() - 1 - firstX, n) + 1,
            pixel.y() + floorDiv(clientSize.height() - 1 - firstY, n) + 1};
}

QPointF zoomPicturePosition(const ZoomGeometry& geometry, QSize clientSize, QPoint clientPixel) {
    const QPoint centre = crosshairCentre(clientSize);
    const double n = geometry.blockSize;
    return QPointF(geometry.centrePixel.x() + (clientPixel.x() - centre.x()) / n,
                   geometry.centrePixel.y() + (clientPixel.y() - centre.y()) / n);
}

ZoomPatch zoomSourcePatch(const QImage& picture, const PixelRect& sourceRect) {
    if (sourceRect.width() <= 0 || sourceRect.height() <= 0)
        return {};
    const QRect source = toQRect(sourceRect);
    const QRect inside = source.intersected(picture.rect());
    if (inside.isEmpty())
        return {};
    const QImage::Format format =
        picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QPoint offset = inside.topLeft() - source.topLeft();
    if (picture.depth() < 8)
        return {picture.copy(inside).convertToFormat(format), offset};
    // A view of the part's rows inside the picture, so that only the part is converted and no
    // rows are copied first.
    const int bytesPerPixel = picture.depth() / 8;
    QImage part(picture.constScanLine(inside.top()) + qsizetype(inside.left()) * bytesPerPixel,
                inside.width(), inside.height(), picture.bytesPerLine(), picture.format());
    part.setColorTable(picture.colorTable());
    return {part.convertToFormat(format), offset};
}

void paintZoom(QPainter& painter, const ZoomPatch& patch, const ZoomGeometry& geometry,
               QColor background, const QPen& crosshairPen, QSize clientSize) {
    const QRect client(QPoint(0, 0), clientSize);
    const PixelRect shown = zoomShownPixels(geometry, clientSize);
    QImage blocks;
    QPoint at;
    if (!patch.pixels.isNull() && shown.width() > 0 && shown.height() > 0) {
        const int n = geometry.blockSize;
        const QPoint centre = crosshairCentre(clientSize);
        const QPoint first(shown.left + patch.offsetInSource.x(),
                           shown.top + patch.offsetInSource.y());
        at = QPoint(blockStart(first.x(), geometry.centrePixel.x(), centre.x(), n),
                    blockStart(first.y(), geometry.centrePixel.y(), centre.y(), n));
        blocks = magnifiedBlocks(patch, n);
    }
    // The background shows only where the copy leaves part of the client area; an opaque copy
    // over all of it needs none.
    if (blocks.isNull() || blocks.hasAlphaChannel() || !QRect(at, blocks.size()).contains(client))
        painter.fillRect(client, background);
    if (!blocks.isNull())
        painter.drawImage(at, blocks);
    drawCrosshair(painter, crosshairPen, clientSize);
}
