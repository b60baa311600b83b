#include "core/ZoomGeometry.h"

#include <QRect>
#include <vector>

namespace {

QRect toQRect(const PixelRect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

// Source pixel i of a source span of `sourceLength` pixels starts at this destination offset.
int blockStart(int i, int destLength, int sourceLength) {
    return int(qint64(i) * destLength / sourceLength);
}

// The patch stretched by pixel replication onto the destination span of the whole source
// rectangle; `destOffset` receives where the result starts in that span. Costs the size of the
// result, which lies within the destination.
QImage stretchBlocks(const ZoomPatch& patch, QSize sourceSize, QSize destSize, QPoint& destOffset) {
    const QImage pixels = patch.pixels.depth() == 32
                              ? patch.pixels
                              : patch.pixels.convertToFormat(QImage::Format_ARGB32);
    const QPoint first = patch.offsetInSource;
    const QPoint end = first + QPoint(pixels.width(), pixels.height());
    const int x0 = blockStart(first.x(), destSize.width(), sourceSize.width());
    const int x1 = blockStart(end.x(), destSize.width(), sourceSize.width());
    const int y0 = blockStart(first.y(), destSize.height(), sourceSize.height());
    const int y1 = blockStart(end.y(), destSize.height(), sourceSize.height());
    destOffset = QPoint(x0, y0);
    if (x1 <= x0 || y1 <= y0)
        return QImage();

    std::vector<int> patchColumn(size_t(x1 - x0));
    for (int x = x0, i = first.x(); x < x1; ++x) {
        while (blockStart(i + 1, destSize.width(), sourceSize.width()) <= x)
            ++i;
        patchColumn[size_t(x - x0)] = i - first.x();
    }

    QImage stretched(x1 - x0, y1 - y0, pixels.format());
    for (int y = y0, j = first.y(); y < y1; ++y) {
        while (blockStart(j + 1, destSize.height(), sourceSize.height()) <= y)
            ++j;
        const QRgb* from = reinterpret_cast<const QRgb*>(pixels.constScanLine(j - first.y()));
        QRgb* to = reinterpret_cast<QRgb*>(stretched.scanLine(y - y0));
        for (int x = 0; x < x1 - x0; ++x)
            to[x] = from[patchColumn[size_t(x)]];
    }
    return stretched;
}

// A crosshair arm as the pen draws it: `width` pixels across, centred on the line, from the start
// point up to but not including the end point.
void drawCrosshair(QPainter& painter, const QPen& pen, QSize clientSize) {
    const int width = qMax(1, pen.width());
    const int before = width / 2;
    const int cx = clientSize.width() / 2;
    const int cy = clientSize.height() / 2;
    painter.fillRect(QRect(cx - 50, cy - before, 100, width), pen.brush());
    painter.fillRect(QRect(cx - before, cy - 50, width, 100), pen.brush());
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
    return geometry;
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

void paintZoom(QPainter& painter, const ZoomPatch& patch, const PixelRect& sourceRect,
               const PixelRect& destRect, QColor background, const QPen& crosshairPen,
               QSize clientSize) {
    const QSize sourceSize(sourceRect.width(), sourceRect.height());
    const QSize destSize(destRect.width(), destRect.height());
    const QRect client(QPoint(0, 0), clientSize);
    QImage stretched;
    QPoint at;
    if (!patch.pixels.isNull() && !sourceSize.isEmpty() && !destSize.isEmpty()) {
        stretched = stretchBlocks(patch, sourceSize, destSize, at);
        at += QPoint(destRect.left, destRect.top);
    }
    // The background shows only where the copy leaves part of the client area; an opaque copy
    // over all of it needs none.
    if (stretched.isNull() || stretched.hasAlphaChannel() ||
        !QRect(at, stretched.size()).contains(client))
        painter.fillRect(client, background);
    if (!stretched.isNull())
        painter.drawImage(at, stretched);
    drawCrosshair(painter, crosshairPen, clientSize);
}
