/*
 * AxesPlotCase describes one plot, drawAxesPlot paints it into a DrawnAxesPlot whose transform
 * maps data values to exact pixel positions, and axesPlotCases builds the fixed list of cases.
 * Painting and the stored transform share one frame transform from (u, v) to the plot area and one
 * turn about the picture centre, so the recorded positions match what is drawn, also after turning
 * and compression. Tick labels go through axesPlotNumber and drawAxesPlotLabel, which adds the
 * exponents of decade labels.
 */
#pragma once

// Plots drawn with known axes, for the Find Axes tests, its benchmark and tools/make_axes_plots:
// linear, semi-log, log-log and Log X scales, labels of several kinds in three fonts and sizes,
// negative values, frames with ticks inside or outside, turned pictures, a noisy JPEG and a large
// page drawn at 300 dpi. Each plot knows where every data point lies on it.

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <QVector>
#include <cmath>
#include <random>

// Decade labels read as 10 with a raised power; UnicodeMinus writes negatives with the sign U+2212
// instead of a hyphen.
enum class TickLabelStyle { Plain, Decimal, DecimalComma, Scientific, Decade, UnicodeMinus };

// Every tick list needs at least two different values, all positive on a log axis, because its
// first and last values fix the axis scale.
struct AxesPlotCase {
    QString name;
    QSize size{800, 600};
    bool logX = false, logY = false;
    QVector<double> xTicks, yTicks; // labelled tick values, first and last span the plot
    TickLabelStyle xStyle = TickLabelStyle::Plain, yStyle = TickLabelStyle::Plain;
    QString font = QStringLiteral("DejaVu Sans");
    double fontPixels = 14;
    bool frame = false; // a box round the plot instead of two axis lines
    bool ticksInside = false;
    double turn = 0;     // degrees, counter-clockwise
    int jpegQuality = 0; // 0: not compressed
    double scale = 1;    // line widths and fonts grow with it (a page drawn at 300 dpi)
};

struct DrawnAxesPlot {
    QImage picture;
    QTransform dataToPixel; // from (u, v) (logarithms on log axes) to pixel positions
    bool logX = false, logY = false;
    QVector<QPointF> curvePoints; // data values of 20 points of the plot's curve
    QPointF pixelOf(double x, double y) const {
        return dataToPixel.map(QPointF(logX ? std::log(x) : x, logY ? std::log(y) : y));
    }
};

inline QString axesPlotNumber(double value, TickLabelStyle style) {
    QString text;
    switch (style) {
    case TickLabelStyle::Plain:
    case TickLabelStyle::UnicodeMinus:
        // Ten significant digits: 0.5 gives 0.5 and 2000 gives 2000, with no trailing zeros.
        text = QString::number(value, 'g', 10);
        if (style == TickLabelStyle::UnicodeMinus)
            text.replace(QLatin1Char('-'), QChar(0x2212));
        break;
    case TickLabelStyle::Decimal:
        text = QString::number(value, 'f', 1);
        break;
    case TickLabelStyle::DecimalComma:
        // One decimal with a comma: 1.5 becomes 1,5 and 0 becomes 0,0.
        text = QString::number(value, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
        break;
    case TickLabelStyle::Scientific:
        // One significant digit with a short exponent: 1000 gives 1e+03, then 1e3; 0.001 gives
        // 1e-03, then 1e-3.
        text = QString::number(value, 'e', 0)
                   .replace(QLatin1String("e+0"), QLatin1String("e"))
                   .replace(QLatin1String("e-0"), QLatin1String("e-"));
        break;
    case TickLabelStyle::Decade:
        break;
    }
    return text;
}

// Draws a tick label centred on `anchor` horizontally (below an X axis) or vertically (left of a
// Y axis, ending at anchor.x()).
inline void drawAxesPlotLabel(QPainter& painter, double value, TickLabelStyle style, QPointF anchor,
                              bool xAxis) {
    const QFont base = painter.font();
    QString main = axesPlotNumber(value, style);
    QString exponent;
    if (style == TickLabelStyle::Decade) {
        main = QStringLiteral("10");
        // The power is the rounded decade: 0.001 gives 10 with exponent -3.
        exponent = QString::number(int(std::lround(std::log10(value))));
    }
    QFont small = base;
    // The exponent font is 70 % of the label's, at least 6 pixels: 14 pixels give 9.
    small.setPixelSize(std::max(6, int(base.pixelSize() * 0.7)));
    const QFontMetricsF big(base), little(small);
    const double width = big.horizontalAdvance(main) +
                         (exponent.isEmpty() ? 0 : little.horizontalAdvance(exponent) + 1);
    // The width includes the exponent and its one-pixel gap, so a decade label is centred as a
    // whole.
    const double left = xAxis ? anchor.x() - width / 2 : anchor.x() - width;
    // Below an X axis the text's top sits at the anchor; beside a Y axis the middle of its
    // ascent-to-descent span sits on the anchor.
    const double baseline =
        xAxis ? anchor.y() + big.ascent() : anchor.y() + (big.ascent() - big.descent()) / 2;
    painter.drawText(QPointF(left, baseline), main);
    if (!exponent.isEmpty()) {
        painter.setFont(small);
        // The exponent is raised by 55 % of the main text's ascent, and the painter's font is
        // restored afterwards.
        painter.drawText(
            QPointF(left + big.horizontalAdvance(main) + 1, baseline - big.ascent() * 0.55),
            exponent);
        painter.setFont(base);
    }
}

inline DrawnAxesPlot drawAxesPlot(const AxesPlotCase& plot) {
    DrawnAxesPlot drawn;
    drawn.logX = plot.logX;
    drawn.logY = plot.logY;
    const double s = plot.scale;
    // Margins are 110 left, 40 top, 40 right and 70 bottom, times the scale: an 800 × 600 plot
    // gets the area at 110, 40, sized 650 × 490.
    const QRectF area(110 * s, 40 * s, plot.size.width() - 150 * s, plot.size.height() - 110 * s);
    const auto u = [&](double x) { return plot.logX ? std::log(x) : x; };
    const auto v = [&](double y) { return plot.logY ? std::log(y) : y; };
    // The first and last ticks map to the area's edges; on a log axis u and v are natural
    // logarithms.
    const double u0 = u(plot.xTicks.first()), u1 = u(plot.xTicks.last());
    const double v0 = v(plot.yTicks.first()), v1 = v(plot.yTicks.last());
    // Plot frame coordinates of (u, v), before the picture is turned.
    QTransform frame(area.width() / (u1 - u0), 0, 0, -area.height() / (v1 - v0),
                     area.left() - u0 * area.width() / (u1 - u0),
                     area.bottom() + v0 * area.height() / (v1 - v0));
    // Rotates about the picture centre; Qt turns positive angles clockwise on a y-down picture,
    // hence the sign. dataToPixel applies frame, then turn, then the half-pixel shift that puts
    // pixel centres on whole numbers.
    QTransform turn;
    turn.translate(plot.size.width() / 2.0, plot.size.height() / 2.0);
    turn.rotate(-plot.turn);
    turn.translate(-plot.size.width() / 2.0, -plot.size.height() / 2.0);
    // Pixel (i, j) covers [i, i + 1) x [j, j + 1) of the painter's plane.
    drawn.dataToPixel = frame * turn * QTransform::fromTranslate(-0.5, -0.5);

    QImage image(plot.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(turn);
    // With linear tens on X and fives on Y in an 800 × 600 plot, at(20, 5) is (110 + 20 × 13, 530
    // − 5 × 24.5) = (370, 407.5).
    const auto at = [&](double x, double y) { return frame.map(QPointF(u(x), v(y))); };

    // A light grid, the curve, then the axes in black.
    painter.setPen(QPen(QColor(225, 225, 225), 1 * s));
    // Grid lines run only at the X ticks, from the bottom to the top of the area.
    for (const double x : plot.xTicks)
        painter.drawLine(at(x, plot.yTicks.first()), at(x, plot.yTicks.last()));
    QPolygonF curve;
    // Seeded from a hash of the name, so each plot's points depend only on its name.
    std::mt19937 random(uint32_t(qHash(plot.name)));
    std::uniform_real_distribution<double> unit(0.05, 0.95);
    // 201 points of a wave through the middle of the value range, covering 15 % to 85 % of it.
    for (int i = 0; i <= 200; ++i) {
        const double f = i / 200.0;
        const double cu = u0 + f * (u1 - u0);
        const double cv = v0 + (0.5 + 0.35 * std::sin(6 * f + 1)) * (v1 - v0);
        curve << frame.map(QPointF(cu, cv));
    }
    // The 20 checked points are random (u, v) pairs within 5 % to 95 % of each range, turned back
    // into data values with exp on log axes.
    for (int i = 0; i < 20; ++i) {
        const double fu = unit(random), fv = unit(random);
        const double cu = u0 + fu * (u1 - u0), cv = v0 + fv * (v1 - v0);
        drawn.curvePoints.append(
            QPointF(plot.logX ? std::exp(cu) : cu, plot.logY ? std::exp(cv) : cv));
    }
    painter.setPen(QPen(QColor(30, 60, 200), 2 * s));
    painter.drawPolyline(curve);

    // Flat caps keep the axis lines from reaching past the area's corners.
    painter.setPen(QPen(Qt::black, 1.2 * s, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    if (plot.frame) {
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topRight(), area.bottomRight());
    }
    // Negative for inside ticks: X ticks then point up into the plot and Y ticks to the right.
    const double tick = (plot.ticksInside ? -7 : 7) * s;
    QFont font(plot.font);
    font.setPixelSize(int(std::lround(plot.fontPixels * s)));
    painter.setFont(font);
    // Labels start 4 units past an outside tick's end, or 4 from the axis when ticks point inside.
    const double gap = std::max(0.0, tick) + 4 * s;
    for (const double x : plot.xTicks) {
        const QPointF p = at(x, plot.yTicks.first());
        painter.drawLine(p, p + QPointF(0, tick));
        drawAxesPlotLabel(painter, x, plot.xStyle, p + QPointF(0, gap), true);
    }
    for (const double y : plot.yTicks) {
        const QPointF p = at(plot.xTicks.first(), y);
        painter.drawLine(p, p - QPointF(tick, 0));
        drawAxesPlotLabel(painter, y, plot.yStyle, p - QPointF(gap, 0), false);
    }
    painter.end();

    // The picture is saved as JPEG and read back, so it carries the compression noise while
    // dataToPixel stays as computed.
    if (plot.jpegQuality > 0) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", plot.jpegQuality);
        image = QImage::fromData(bytes, "JPEG");
    }
    drawn.picture = image;
    return drawn;
}

// The set of plots: at least 40, each kind several times.
inline QVector<AxesPlotCase> axesPlotCases() {
    using S = TickLabelStyle;
    const QString fonts[3] = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"),
                              QStringLiteral("DejaVu Sans Mono")};
    const double pixels[3] = {13, 15, 18};
    QVector<AxesPlotCase> cases;
    // add overwrites each case's font and size by its position: fonts cycle with every case and
    // sizes every three cases, so case 4 gets DejaVu Serif at 15 pixels.
    const auto add = [&](AxesPlotCase c) {
        const int k = int(cases.size());
        c.font = fonts[k % 3];
        c.fontPixels = pixels[(k / 3) % 3];
        cases.append(c);
    };
    // All lists used on log axes are positive; halves starts at 0 and is used only on linear axes.
    const QVector<double> tens = {0, 10, 20, 30, 40, 50};
    const QVector<double> fives = {0, 5, 10, 15, 20};
    const QVector<double> negatives = {-40, -20, 0, 20, 40};
    const QVector<double> halves = {0, 0.5, 1, 1.5, 2, 2.5};
    const QVector<double> decades = {0.001, 0.01, 0.1, 1, 10, 100};
    const QVector<double> bigDecades = {1, 10, 100, 1000, 10000};
    const QVector<double> thousands = {0, 2000, 4000, 6000, 8000};
    // Each of the 12 kinds comes unframed and framed, giving cases 0 to 23.
    for (int variant = 0; variant < 2; ++variant) {
        const bool frame = variant == 1;
        const QString kind = frame ? QStringLiteral(" framed") : QString();
        // Fields in declaration order: name, size, logX, logY, X and Y ticks, X and Y styles, font
        // and font size (both replaced by add), frame, ticksInside.
        add({QStringLiteral("linear integers") + kind,
             {800, 600},
             false,
             false,
             tens,
             fives,
             S::Plain,
             S::Plain,
             {},
             0,
             frame,
             frame});
        add({QStringLiteral("linear decimals") + kind,
             {900, 650},
             false,
             false,
             halves,
             tens,
             S::Decimal,
             S::Plain,
             {},
             0,
             frame,
             !frame});
        add({QStringLiteral("linear negatives") + kind,
             {800, 600},
             false,
             false,
             negatives,
             negatives,
             S::Plain,
             S::UnicodeMinus,
             {},
             0,
             frame,
             frame});
        add({QStringLiteral("linear decimal commas") + kind,
             {850, 600},
             false,
             false,
             halves,
             halves,
             S::DecimalComma,
             S::DecimalComma,
             {},
             0,
             frame,
             false});
        add({QStringLiteral("linear thousands") + kind,
             {1000, 700},
             false,
             false,
             thousands,
             negatives,
             S::Plain,
             S::Plain,
             {},
             0,
             frame,
             frame});
        add({QStringLiteral("semi-log decades") + kind,
             {800, 600},
             false,
             true,
             tens,
             decades,
             S::Plain,
             S::Decade,
             {},
             0,
             frame,
             frame});
        add({QStringLiteral("semi-log scientific") + kind,
             {800, 650},
             false,
             true,
             fives,
             decades,
             S::Plain,
             S::Scientific,
             {},
             0,
             frame,
             false});
        add({QStringLiteral("semi-log decimals") + kind,
             {850, 600},
             false,
             true,
             halves,
             {0.01, 0.1, 1, 10, 100},
             S::Decimal,
             S::Plain,
             {},
             0,
             frame,
             frame});
        add({QStringLiteral("log-log decades") + kind,
             {800, 700},
             true,
             true,
             bigDecades,
             decades,
             S::Decade,
             S::Decade,
             {},
             0,
             frame,
             frame});
        add({QStringLiteral("log-log plain") + kind,
             {900, 650},
             true,
             true,
             bigDecades,
             {0.01, 0.1, 1, 10, 100},
             S::Plain,
             S::Plain,
             {},
             0,
             frame,
             false});
        add({QStringLiteral("log X decades") + kind,
             {800, 600},
             true,
             false,
             bigDecades,
             tens,
             S::Decade,
             S::Plain,
             {},
             0,
             frame,
             frame});
        add({QStringLiteral("log X scientific") + kind,
             {850, 600},
             true,
             false,
             decades,
             negatives,
             S::Scientific,
             S::Plain,
             {},
             0,
             frame,
             false});
    }
    // Turned pictures.
    const double turns[] = {1, -1.5, 2, -2.5, 3, -3, 1.5, -2};
    for (int i = 0; i < 8; ++i) {
        // Every third basic case, 0 to 21, turned by 1 to 3 degrees either way; add gives the copy
        // a new font and size.
        AxesPlotCase c = cases[i * 3];
        c.name += QStringLiteral(" turned %1°").arg(turns[i]);
        c.turn = turns[i];
        add(c);
    }
    // Noisy JPEG pictures.
    for (const int i : {0, 5, 8, 10, 16}) {
        // Copies of linear integers, semi-log decades, log-log decades, log X decades and framed
        // linear thousands at JPEG quality 60.
        AxesPlotCase c = cases[i];
        c.name += QStringLiteral(" JPEG 60");
        c.jpegQuality = 60;
        add(c);
    }
    // Pages at 300 dpi: everything three times as large.
    for (const int i : {1, 6, 9}) {
        AxesPlotCase c = cases[i];
        c.name += QStringLiteral(" 300 dpi page");
        // Copies of cases 1, 6 and 9 on a 2000 × 1500 picture, with margins, lines and fonts
        // scaled by 2.5.
        c.size = QSize(2000, 1500);
        c.scale = 2.5;
        add(c);
    }
    // 24 basic, 8 turned, 5 JPEG and 3 page cases: 40 in all.
    return cases;
}
