#pragma once

// A scanned plot for the benchmarks: slightly noisy paper, a grid, axes and a few curves. Its axes
// and grid lie on known pixels, so that a calibration can name them.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>

// Where the axes and grid of a scanned plot of `size` lie. All lengths scale with the width; a
// 12000 pixel wide plot has its grid lines 500 pixels apart.
struct ScannedPlotGeometry {
    explicit ScannedPlotGeometry(QSize pictureSize)
        : size(pictureSize), gridStep(qMax(10, pictureSize.width() / 24)),
          left(qMax(20, pictureSize.width() / 20)), top(qMax(10, pictureSize.height() / 30)),
          right(pictureSize.width() - qMax(10, pictureSize.width() / 40)),
          bottom(pictureSize.height() - qMax(20, pictureSize.height() / 15)) {}

    QSize size;
    int gridStep; // pixels between grid lines; one grid step is one unit on both axes
    int left;     // the y axis, at data x = 0
    int top;      // the top of the y axis
    int right;    // the right end of the x axis
    int bottom;   // the x axis, at data y = 0
};

inline QImage scannedPlot(QSize size) {
    const ScannedPlotGeometry plot(size);
    const double scale = size.width() / 12000.0;
    QImage picture(size, QImage::Format_RGB888);
    QRandomGenerator random(1234);
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < 3 * size.width(); x += 3) {
            const uchar paper = uchar(238 + random.bounded(12));
            line[x] = paper;
            line[x + 1] = paper;
            line[x + 2] = uchar(paper - 6);
        }
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(170, 190, 210), qMax(1.0, 3 * scale)));
    for (int x = plot.left + plot.gridStep; x < plot.right; x += plot.gridStep)
        painter.drawLine(x, plot.top, x, plot.bottom);
    for (int y = plot.bottom - plot.gridStep; y > plot.top; y -= plot.gridStep)
        painter.drawLine(plot.left, y, plot.right, y);
    painter.setPen(QPen(Qt::black, qMax(1.0, 9 * scale)));
    painter.drawLine(plot.left, plot.bottom, plot.right, plot.bottom);
    painter.drawLine(plot.left, plot.top, plot.left, plot.bottom);
    const QColor curveColours[] = {Qt::darkBlue, Qt::darkRed, Qt::darkGreen};
    const double height = plot.bottom - plot.top;
    for (int c = 0; c < 3; ++c) {
        QPainterPath curve;
        const double base = plot.bottom - height * (0.05 + 0.1 * c);
        curve.moveTo(plot.left, base);
        for (double x = plot.left; x < plot.right; x += qMax(1.0, 40 * scale))
            curve.lineTo(x, base - height * 0.3 *
                                       std::sin((x - plot.left) / ((1500.0 + 400 * c) * scale)));
        painter.setPen(QPen(curveColours[c], qMax(1.0, 12 * scale)));
        painter.drawPath(curve);
    }
    return picture;
}
