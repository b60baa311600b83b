#pragma once

// Plots drawn with known curves, for the curve extraction tests and benchmark. Every curve's centre
// line is known exactly, so the error of an extracted point is its distance from it.

#include "core/CurveExtraction.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

// A curve y(x) in the plot's own frame (QPainter units before any rotation of the plot).
struct KnownCurve {
    QColor colour;
    double penWidth = 2;
    double from = 0;
    double to = 0;
    std::function<double(double)> y;
    // When dash > 0, the curve is drawn only over x pieces `dash` long with `dashGap` between;
    // when dot > 0 too, a piece `dot` long and another gap follow each dash (dash-dot).
    double dash = 0;
    double dashGap = 0;
    double dot = 0;

    double period() const { return dash + dashGap + (dot > 0 ? dot + dashGap : 0); }
    bool drawnAt(double x) const {
        if (x < from || x > to)
            return false;
        if (dash <= 0)
            return true;
        const double into = std::fmod(x - from, period());
        return into <= dash || (dot > 0 && into >= dash + dashGap && into <= dash + dashGap + dot);
    }
    // The drawn pieces, as x ranges.
    std::vector<std::pair<double, double>> pieces() const {
        if (dash <= 0)
            return {{from, to}};
        std::vector<std::pair<double, double>> drawn;
        for (double start = from; start < to; start += period()) {
            drawn.emplace_back(start, std::min(start + dash, to));
            const double dotStart = start + dash + dashGap;
            if (dot > 0 && dotStart < to)
                drawn.emplace_back(dotStart, std::min(dotStart + dot, to));
        }
        return drawn;
    }
};

struct SyntheticPlot {
    QImage picture;
    std::vector<KnownCurve> curves;
    QTransform plotToPainter; // the plot frame onto the picture's QPainter coordinates
    QRectF frame;             // the axes' box, in the plot frame
    QRectF legend;            // the legend's box, in the plot frame
    double scale = 1;         // picture pixels per unit of the plot frame

    // QPainter puts pixel centres at half pixels; picture positions have them at whole numbers.
    QPointF pictureAt(QPointF plot) const { return plotToPainter.map(plot) - QPointF(0.5, 0.5); }
    QPointF plotAt(QPointF picturePosition) const {
        return plotToPainter.inverted().map(picturePosition + QPointF(0.5, 0.5));
    }
    QPointF curvePoint(int curve, double x) const {
        return pictureAt({x, curves[size_t(curve)].y(x)});
    }
    QPointF xAxis() const {
        return plotToPainter.map(QPointF(1, 0)) - plotToPainter.map(QPointF());
    }
    QPointF scan() const { return plotToPainter.map(QPointF(0, 1)) - plotToPainter.map(QPointF()); }

    // The distance in picture pixels from a picture position to a curve's centre line, where it
    // is drawn; anything beyond 10 units of the plot frame reads as that or more.
    double distanceTo(int curve, QPointF picturePosition) const {
        const KnownCurve& c = curves[size_t(curve)];
        const QPointF p = plotAt(picturePosition);
        double best = std::numeric_limits<double>::infinity();
        const double step = 0.05;
        QPointF before;
        bool haveBefore = false;
        for (double x = std::max(c.from, p.x() - 10); x <= std::min(c.to, p.x() + 10); x += step) {
            const QPointF here(x, c.y(x));
            if (haveBefore && c.drawnAt(x - step / 2)) {
                const QPointF d = here - before;
                const double along = std::clamp(
                    QPointF::dotProduct(p - before, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
                const QPointF nearest = before + along * d;
                best = std::min(best, std::hypot(p.x() - nearest.x(), p.y() - nearest.y()));
            }
            before = here;
            haveBefore = true;
        }
        return scale *
               std::min(best, 10.0 + std::abs(p.y() - c.y(std::clamp(p.x(), c.from, c.to))));
    }

    // The curve nearest to a picture position.
    int nearestCurve(QPointF picturePosition) const {
        int nearest = -1;
        double best = std::numeric_limits<double>::infinity();
        for (int i = 0; i < int(curves.size()); ++i) {
            const double d = distanceTo(i, picturePosition);
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        return nearest;
    }
};

// Draws the curves anti-aliased in a plot of the given size: white paper, a light grey grid every
// 50 pixels, a black frame with numbered ticks, and a legend box over the top right corner that
// hides what lies under it, holding a line of each curve's colour and its name. The whole plot is
// turned by `rotationDegrees` (clockwise on the screen) about the picture's centre. With a `scale`
// above 1 the same plot is drawn that many times larger, lines, labels and all, as a figure saved
// at a higher resolution.
inline SyntheticPlot drawPlot(QSize size, const std::vector<KnownCurve>& curves,
                              double rotationDegrees = 0, bool withLegend = true,
                              double scale = 1) {
    SyntheticPlot plot;
    plot.curves = curves;
    plot.scale = scale;
    plot.frame = QRectF(60, 30, size.width() - 80, size.height() - 80);
    plot.legend =
        QRectF(plot.frame.right() - 170, plot.frame.top() + 15, 150, 20.0 * curves.size() + 10);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    plot.plotToPainter.scale(scale, scale);
    plot.plotToPainter.translate(centre.x(), centre.y());
    plot.plotToPainter.rotate(rotationDegrees);
    plot.plotToPainter.translate(-centre.x(), -centre.y());

    plot.picture = QImage((QSizeF(size) * scale).toSize(), QImage::Format_RGB32);
    plot.picture.fill(Qt::white);
    QPainter painter(&plot.picture);
    painter.setTransform(plot.plotToPainter);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);

    painter.setRenderHint(QPainter::Antialiasing, rotationDegrees != 0 || scale != 1);
    painter.setPen(QPen(QColor(200, 200, 200), 1));
    for (double x = plot.frame.left() + 50; x < plot.frame.right(); x += 50)
        painter.drawLine(QPointF(x + 0.5, plot.frame.top()), QPointF(x + 0.5, plot.frame.bottom()));
    for (double y = plot.frame.bottom() - 50; y > plot.frame.top(); y -= 50)
        painter.drawLine(QPointF(plot.frame.left(), y + 0.5), QPointF(plot.frame.right(), y + 0.5));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(plot.frame);
    for (int i = 0; i * 50 <= plot.frame.width(); ++i)
        painter.drawText(QPointF(plot.frame.left() + i * 50 - 6, plot.frame.bottom() + 18),
                         QString::number(i));
    for (int i = 0; i * 50 <= plot.frame.height(); ++i)
        painter.drawText(QPointF(plot.frame.left() - 30, plot.frame.bottom() - i * 50 + 4),
                         QString::number(i * 10));

    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const KnownCurve& curve : curves) {
        painter.setPen(QPen(curve.colour, curve.penWidth, Qt::SolidLine, Qt::FlatCap));
        for (const auto& [start, end] : curve.pieces()) {
            QPainterPath path(QPointF(start, curve.y(start)));
            for (double x = start + 0.25; x < end; x += 0.25)
                path.lineTo(x, curve.y(x));
            path.lineTo(end, curve.y(end));
            painter.drawPath(path);
        }
    }

    if (withLegend) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(plot.legend);
        for (size_t i = 0; i < curves.size(); ++i) {
            const double y = plot.legend.top() + 15 + 20.0 * i;
            painter.setPen(QPen(curves[i].colour, curves[i].penWidth));
            painter.drawLine(QPointF(plot.legend.left() + 10, y),
                             QPointF(plot.legend.left() + 50, y));
            painter.setPen(Qt::black);
            painter.drawText(QPointF(plot.legend.left() + 60, y + 4),
                             QStringLiteral("curve %1").arg(i + 1));
        }
    }
    return plot;
}

// Three curves of different colours and widths that cross each other: a sine, a parabola and a
// decay, over the frame of an 800 x 600 plot.
inline std::vector<KnownCurve> threeCurves() {
    KnownCurve sine{QColor(30, 60, 220), 2, 62, 738,
                    [](double x) { return 290 + 150 * std::sin((x - 62) / 70); }};
    KnownCurve parabola{QColor(220, 40, 40), 1.5, 62, 738,
                        [](double x) { return 525 - 0.0009 * (x - 62) * (x - 62); }};
    KnownCurve decay{QColor(20, 150, 60), 2.5, 62, 738,
                     [](double x) { return 100 + 380 * std::exp(-(x - 62) / 150); }};
    return {sine, parabola, decay};
}

// The picture with Gaussian noise of `sigma` levels added to every channel, saved as a JPEG of the
// given quality and read back.
inline QImage noisyJpeg(const QImage& picture, int quality, double sigma, unsigned seed = 1) {
    QImage noisy = picture.convertToFormat(QImage::Format_RGB888);
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0, sigma);
    for (int y = 0; y < noisy.height(); ++y) {
        uchar* line = noisy.scanLine(y);
        for (int i = 0; i < noisy.width() * 3; ++i)
            line[i] = uchar(std::clamp(std::lround(line[i] + noise(random)), 0L, 255L));
    }
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    noisy.save(&out, "JPEG", quality);
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QImageReader reader(&in, "JPEG");
    return reader.read();
}

struct ExtractionError {
    double rms = 0;
    double worst = 0;
    int onOtherCurve = 0; // points more than a pixel off their curve and nearer another one
};

inline ExtractionError extractionError(const SyntheticPlot& plot, int curve,
                                       const QVector<QPointF>& points) {
    ExtractionError error;
    double sumSquares = 0;
    for (const QPointF& p : points) {
        const double d = plot.distanceTo(curve, p);
        sumSquares += d * d;
        error.worst = std::max(error.worst, d);
        if (d > 1 && plot.nearestCurve(p) != curve)
            ++error.onOtherCurve;
    }
    error.rms = points.isEmpty() ? 0 : std::sqrt(sumSquares / points.size());
    return error;
}

// A request for one curve of the plot over the whole picture, seeded on the curve near x = 150,
// in the middle of a dash of a dashed one.
inline ExtractionRequest requestFor(const SyntheticPlot& plot, const QImage& picture, int curve,
                                    double tolerance) {
    double seedX = 150;
    for (const auto& [start, end] : plot.curves[size_t(curve)].pieces())
        if (end >= 150) {
            seedX = start <= 150 ? 150 : (start + end) / 2;
            break;
        }
    ExtractionRequest request;
    request.colour = plot.curves[size_t(curve)].colour;
    request.tolerance = tolerance;
    request.searchBox = picture.rect();
    request.seed = plot.curvePoint(curve, seedX);
    request.xAxis = plot.xAxis();
    request.scan = plot.scan();
    return request;
}

// The share of a curve's stations, one per picture pixel along X where the curve is drawn inside
// the picture and clear of the legend, that an extracted point covers: one lies within a pixel of
// the station along X and within a pixel of the curve.
inline double coverage(const SyntheticPlot& plot, int curve, const QVector<QPointF>& points) {
    const KnownCurve& c = plot.curves[size_t(curve)];
    std::vector<double> onCurve; // plot X of the points near the curve, ascending
    for (const QPointF& p : points)
        if (plot.distanceTo(curve, p) <= 1)
            onCurve.push_back(plot.plotAt(p).x());
    std::sort(onCurve.begin(), onCurve.end());
    const QRectF inside = QRectF(plot.picture.rect()).adjusted(3, 3, -3, -3);
    const QRectF legend = plot.legend.adjusted(-3, -3, 3, 3);
    const double step = 1 / plot.scale;
    int stations = 0;
    int covered = 0;
    for (double x = c.from; x <= c.to; x += step) {
        const QPointF plotPoint(x, c.y(x));
        if (!c.drawnAt(x) || !inside.contains(plot.pictureAt(plotPoint)) ||
            legend.contains(plotPoint))
            continue;
        ++stations;
        const auto after = std::lower_bound(onCurve.begin(), onCurve.end(), x - step);
        if (after != onCurve.end() && *after <= x + step)
            ++covered;
    }
    return stations > 0 ? double(covered) / stations : 0;
}

// A dashed sine, a dotted parabola (dots as long as the line is wide) and a dash-dot decay, the
// colours of threeCurves().
inline std::vector<KnownCurve> dashedCurves() {
    std::vector<KnownCurve> curves = threeCurves();
    curves[0].dash = 12;
    curves[0].dashGap = 8;
    curves[1].penWidth = 2.5;
    curves[1].dash = 2.5;
    curves[1].dashGap = 5;
    curves[2].dash = 15;
    curves[2].dashGap = 5;
    curves[2].dot = 2;
    return curves;
}

// The sine of threeCurves() crossed by the green decay and by a straight line of a blue close
// enough to match the sine's colour at the usual tolerances.
inline std::vector<KnownCurve> crossedCurves() {
    std::vector<KnownCurve> curves = threeCurves();
    curves[1] =
        KnownCurve{QColor(50, 90, 235), 2, 62, 738, [](double x) { return 470 - 0.5 * (x - 62); }};
    return curves;
}

// The markers of a scatter plot.
enum class MarkerShape { FilledCircle, HollowSquare, FilledTriangle, Cross };

struct ScatterSeries {
    QColor colour;
    MarkerShape shape;
    double size = 10;             // across, in units of the plot frame
    std::vector<QPointF> centres; // in the plot frame; a triangle's is its centroid
};

struct ScatterPlot {
    QImage picture;
    std::vector<ScatterSeries> series;
    double scale = 1;

    QPointF pictureAt(QPointF plot) const { return plot * scale - QPointF(0.5, 0.5); }
};

// Four series of 50 markers in all, one shape and colour each, their centres at fractions of a
// pixel: filled circles, hollow squares, filled triangles and crosses, with six pairs touching
// or overlapping; a black frame, and a legend naming each series in its colour with a line of
// it, drawn `scale` times larger than 800 x 600.
inline ScatterPlot drawScatter(double scale = 1) {
    ScatterPlot plot;
    plot.scale = scale;
    const struct {
        QColor colour;
        MarkerShape shape;
        double size;
        int count;
        double top;
        // The markers that get a partner: at `gap` times the size to their right.
        std::vector<int> paired;
        double gap;
    } layouts[] = {
        {QColor(30, 60, 220), MarkerShape::FilledCircle, 10, 14, 80, {2, 7}, 1.0},
        {QColor(200, 30, 30), MarkerShape::HollowSquare, 11, 12, 200, {3, 8}, 1.0},
        {QColor(20, 140, 50), MarkerShape::FilledTriangle, 12, 12, 320, {5}, 0.85},
        {QColor(140, 40, 160), MarkerShape::Cross, 10, 12, 440, {4}, 1.0},
    };
    for (const auto& layout : layouts) {
        ScatterSeries series{layout.colour, layout.shape, layout.size, {}};
        int placed = 0;
        for (int i = 0; placed < layout.count; ++i) {
            const QPointF centre(100 + 45 * i + 0.37 * i - std::floor(0.37 * i),
                                 layout.top + 40 + 35 * std::sin(i * 1.3) + 0.23 * i -
                                     std::floor(0.23 * i));
            series.centres.push_back(centre);
            ++placed;
            if (std::find(layout.paired.begin(), layout.paired.end(), i) != layout.paired.end()) {
                series.centres.push_back(centre + QPointF(layout.gap * layout.size, 0.4));
                ++placed;
            }
        }
        plot.series.push_back(series);
    }

    plot.picture = QImage((QSizeF(800, 600) * scale).toSize(), QImage::Format_RGB32);
    plot.picture.fill(Qt::white);
    QPainter painter(&plot.picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRectF(60, 30, 720, 540));
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    for (size_t s = 0; s < plot.series.size(); ++s) {
        const ScatterSeries& series = plot.series[s];
        const double r = series.size / 2;
        for (const QPointF& c : series.centres) {
            switch (series.shape) {
            case MarkerShape::FilledCircle:
                painter.setPen(Qt::NoPen);
                painter.setBrush(series.colour);
                painter.drawEllipse(c, r, r);
                break;
            case MarkerShape::HollowSquare:
                painter.setPen(QPen(series.colour, 1.5));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(QRectF(c - QPointF(r, r), QSizeF(2 * r, 2 * r)));
                break;
            case MarkerShape::FilledTriangle: {
                // Apex up, the centroid a third of the height above the base.
                const double h = series.size;
                painter.setPen(Qt::NoPen);
                painter.setBrush(series.colour);
                const QPointF points[3] = {c + QPointF(0, -2 * h / 3), c + QPointF(-r, h / 3),
                                           c + QPointF(r, h / 3)};
                painter.drawPolygon(points, 3);
                break;
            }
            case MarkerShape::Cross:
                painter.setPen(QPen(series.colour, 2, Qt::SolidLine, Qt::FlatCap));
                painter.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
                painter.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
                break;
            }
        }
        const double y = 540 + 0.0 * s;
        const double x = 90 + 170 * s;
        painter.setPen(QPen(series.colour, 2));
        painter.drawLine(QPointF(x, y), QPointF(x + 30, y));
        painter.drawText(QPointF(x + 36, y + 4), QStringLiteral("series %1").arg(s + 1));
    }
    return plot;
}

struct MarkerFigures {
    int found = 0;  // true markers with a point within half their size
    int falses = 0; // points near no true marker
    double rms = 0; // of the found ones, in picture pixels
};

// How the points found match a series' markers.
inline MarkerFigures markerFigures(const ScatterPlot& plot, int series,
                                   const QVector<QPointF>& points) {
    const ScatterSeries& s = plot.series[size_t(series)];
    MarkerFigures figures;
    std::vector<bool> used(size_t(points.size()), false);
    double sumSquares = 0;
    for (const QPointF& centre : s.centres) {
        const QPointF truth = plot.pictureAt(centre);
        int nearest = -1;
        double best = s.size * plot.scale / 2;
        for (int i = 0; i < points.size(); ++i) {
            const double d = std::hypot(points[i].x() - truth.x(), points[i].y() - truth.y());
            if (!used[size_t(i)] && d < best) {
                best = d;
                nearest = i;
            }
        }
        if (nearest < 0)
            continue;
        used[size_t(nearest)] = true;
        ++figures.found;
        sumSquares += best * best;
    }
    figures.falses = int(std::count(used.begin(), used.end(), false));
    figures.rms = figures.found > 0 ? std::sqrt(sumSquares / figures.found) : 0;
    return figures;
}
