#include "core/ColourMatch.h"
#include "core/CurveExtraction.h"
#include "core/UserError.h"

#include "SyntheticPlots.h"

#include <QtTest>
#include <atomic>

using RequestChange = std::function<void(ExtractionRequest&)>;
Q_DECLARE_METATYPE(RequestChange)
Q_DECLARE_METATYPE(std::function<double(double)>)
Q_DECLARE_METATYPE(KnownCurve)

namespace {

const QColor blue(30, 60, 220);

// The stations along a curve where it is drawn, inside the picture and clear of the legend: where
// a full trace has its points.
int visibleStations(const SyntheticPlot& plot, int curve) {
    const KnownCurve& c = plot.curves[size_t(curve)];
    const QRectF inside = QRectF(plot.picture.rect()).adjusted(3, 3, -3, -3);
    const QRectF legend = plot.legend.adjusted(-3, -3, 3, 3);
    int count = 0;
    for (double x = std::ceil(c.from); x <= c.to; ++x) {
        const QPointF plotPoint(x, c.y(x));
        if (c.drawnAt(x) && inside.contains(plot.pictureAt(plotPoint)) &&
            !legend.contains(plotPoint))
            ++count;
    }
    return count;
}

// The picture in grey, stored with a palette of 256 greys.
QImage greyIndexed(const QImage& picture) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QImage indexed(grey.size(), QImage::Format_Indexed8);
    QVector<QRgb> greys;
    for (int i = 0; i < 256; ++i)
        greys.append(qRgb(i, i, i));
    indexed.setColorTable(greys);
    for (int y = 0; y < grey.height(); ++y)
        std::memcpy(indexed.scanLine(y), grey.constScanLine(y), size_t(grey.width()));
    return indexed;
}

// A gentle wave and, in the same colour, a straight line crossing it at x = 400 at the given
// angle.
std::vector<KnownCurve> crossingCurves(double angleDegrees) {
    const auto wave = [](double x) { return 300 + 30 * std::sin((x - 62) / 150); };
    const double waveSlope = 0.2 * std::cos((400.0 - 62) / 150);
    const double slope = std::tan(std::atan(waveSlope) + qDegreesToRadians(angleDegrees));
    const double y0 = wave(400);
    return {KnownCurve{blue, 2, 62, 738, wave},
            KnownCurve{blue, 2, 62, 738, [=](double x) { return y0 + slope * (x - 400); }}};
}

} // namespace

class TestCurveExtraction : public QObject {
    Q_OBJECT

private slots:
    void followsCurvesClosely_data();
    void followsCurvesClosely();
    void centresBetweenPixels_data();
    void centresBetweenPixels();
    void blackCurveAmongBlackTextInGrey_data();
    void blackCurveAmongBlackTextInGrey();
    void sameColourCrossingKeepsItsBranch_data();
    void sameColourCrossingKeepsItsBranch();
    void dashedLineLeavesGaps();
    void followsThroughGaps_data();
    void followsThroughGaps();
    void interpolatesAcrossGaps();
    void crossingsOnLargePicture_data();
    void crossingsOnLargePicture();
    void lineUnderOtherStrokeKeepsItsEdge_data();
    void lineUnderOtherStrokeKeepsItsEdge();
    void evenlySpreadGivesEveryPoint();
    void narrowCrossingEndsAndSaysSo();
    void endsStayOffFrameAndCorner_data();
    void endsStayOffFrameAndCorner();
    void endsAfterLongGap();
    void spacing_data();
    void spacing();
    void boxOneColumnWideGivesOnePoint_data();
    void boxOneColumnWideGivesOnePoint();
    void refusals_data();
    void refusals();
    void cancelStopsWithoutPoints();
    void progressRisesToTheEnd();
    void maskMarksMatchingPixels();
    void maskRefusesAreaOutsidePicture();
    void transparentPaperCountsAsWhite_data();
    void transparentPaperCountsAsWhite();
};

void TestCurveExtraction::followsCurvesClosely_data() {
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("noisyJpeg");
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QPointF>("clickOffset");
    QTest::addColumn<double>("rmsBound");

    const int rgb32 = QImage::Format_RGB32;
    QTest::newRow("clean") << 0.0 << false << rgb32 << 25.0 << QPointF() << 0.25;
    QTest::newRow("clean RGB888") << 0.0 << false << int(QImage::Format_RGB888) << 25.0 << QPointF()
                                  << 0.25;
    QTest::newRow("clean ARGB32") << 0.0 << false << int(QImage::Format_ARGB32) << 25.0 << QPointF()
                                  << 0.25;
    QTest::newRow("clean ARGB32 premultiplied")
        << 0.0 << false << int(QImage::Format_ARGB32_Premultiplied) << 25.0 << QPointF() << 0.25;
    QTest::newRow("clean RGB16, converted")
        << 0.0 << false << int(QImage::Format_RGB16) << 25.0 << QPointF() << 0.25;
    QTest::newRow("click 4 px beside the line")
        << 0.0 << false << rgb32 << 25.0 << QPointF(1, -4) << 0.25;
    QTest::newRow("noisy JPEG") << 0.0 << true << rgb32 << 30.0 << QPointF() << 0.6;
    QTest::newRow("axis turned 7 degrees") << 7.0 << false << rgb32 << 25.0 << QPointF() << 0.25;
    QTest::newRow("axis turned -20 degrees, noisy JPEG")
        << -20.0 << true << rgb32 << 30.0 << QPointF() << 0.6;
    QTest::newRow("axis upright on the picture")
        << 90.0 << false << rgb32 << 25.0 << QPointF() << 0.25;
}

// Every curve of a plot with a grid, labels and a legend is followed from a click on it: the
// points lie near the true curve, none on another curve, and they cover the curve where it shows.
void TestCurveExtraction::followsCurvesClosely() {
    QFETCH(double, rotation);
    QFETCH(bool, noisyJpeg);
    QFETCH(int, format);
    QFETCH(double, tolerance);
    QFETCH(QPointF, clickOffset);
    QFETCH(double, rmsBound);

    const SyntheticPlot plot = drawPlot(QSize(800, 600), threeCurves(), rotation);
    QImage picture = noisyJpeg ? ::noisyJpeg(plot.picture, 60, 6) : plot.picture;
    picture = picture.convertToFormat(QImage::Format(format));
    for (int curve = 0; curve < int(plot.curves.size()); ++curve) {
        ExtractionRequest request = requestFor(plot, picture, curve, tolerance);
        request.seed += clickOffset;
        const ExtractionResult result = extractCurve(picture, request);
        QVERIFY(!result.cancelled);
        const ExtractionError error = extractionError(plot, curve, result.points);
        const QByteArray what = QByteArray("curve ") + QByteArray::number(curve + 1) + ": rms " +
                                QByteArray::number(error.rms) + ", worst " +
                                QByteArray::number(error.worst) + ", points " +
                                QByteArray::number(result.points.size());
        QVERIFY2(error.rms <= rmsBound, what);
        QVERIFY2(error.worst <= 1.5, what);
        QVERIFY2(error.onOtherCurve == 0, what);
        QVERIFY2(result.points.size() >= 0.9 * visibleStations(plot, curve), what);
        for (int i = 1; i < result.points.size(); ++i)
            QVERIFY2(plot.plotAt(result.points[i]).x() > plot.plotAt(result.points[i - 1]).x(),
                     "points in order along X");
    }
}

void TestCurveExtraction::centresBetweenPixels_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("rotation");

    QTest::newRow("1.5 px line") << 1.5 << 0.0;
    QTest::newRow("2 px line") << 2.0 << 0.0;
    QTest::newRow("3 px line") << 3.0 << 0.0;
    QTest::newRow("2 px line, axis turned 30 degrees") << 2.0 << 30.0;
}

// A line rising by a pixel every 80 crosses every fraction of a pixel: the weighted centres
// follow it closely, where the middles of the matching runs would be off by up to half a pixel.
void TestCurveExtraction::centresBetweenPixels() {
    QFETCH(double, width);
    QFETCH(double, rotation);

    const KnownCurve line{blue, width, 62, 738, [](double x) { return 300.3 - (x - 62) / 80; }};
    const SyntheticPlot plot = drawPlot(QSize(800, 600), {line}, rotation, false);
    const ExtractionResult result =
        extractCurve(plot.picture, requestFor(plot, plot.picture, 0, 25));
    const ExtractionError error = extractionError(plot, 0, result.points);
    QVERIFY2(error.rms <= 0.1, QByteArray::number(error.rms));
    QVERIFY(result.points.size() >= 0.95 * visibleStations(plot, 0));
}

void TestCurveExtraction::blackCurveAmongBlackTextInGrey_data() {
    QTest::addColumn<bool>("palette");
    QTest::newRow("256 greys in a palette") << true;
    QTest::newRow("8-bit grey") << false;
}

// In a grey picture the curve and the labels share black: the trace keeps to the curve.
void TestCurveExtraction::blackCurveAmongBlackTextInGrey() {
    QFETCH(bool, palette);

    const KnownCurve curve{Qt::black, 1.5, 62, 738,
                           [](double x) { return 520 - 430 * std::pow((x - 62) / 676, 2); }};
    const SyntheticPlot plot = drawPlot(QSize(800, 600), {curve});
    const QImage picture = palette ? greyIndexed(plot.picture)
                                   : plot.picture.convertToFormat(QImage::Format_Grayscale8);
    const ExtractionResult result = extractCurve(picture, requestFor(plot, picture, 0, 30));
    const ExtractionError error = extractionError(plot, 0, result.points);
    QVERIFY2(error.rms <= 0.25, QByteArray::number(error.rms));
    QVERIFY2(error.worst <= 1.5, QByteArray::number(error.worst));
    QVERIFY(result.points.size() >= 0.9 * visibleStations(plot, 0));
}

void TestCurveExtraction::sameColourCrossingKeepsItsBranch_data() {
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("noisyJpeg");
    // Whether the crossing is clear enough for the trace to go on past it; at narrow angles the
    // two lines run as one for long and the trace may end there, but never on the other curve.
    QTest::addColumn<bool>("goesOn");

    QTest::newRow("crossing at 80 degrees") << 80.0 << false << true;
    QTest::newRow("crossing at 45 degrees") << 45.0 << false << true;
    QTest::newRow("crossing at 20 degrees") << 20.0 << false << true;
    QTest::newRow("crossing at -30 degrees") << -30.0 << false << true;
    QTest::newRow("crossing at 30 degrees, noisy JPEG") << 30.0 << true << true;
    QTest::newRow("crossing at 10 degrees") << 10.0 << false << false;
    QTest::newRow("crossing at 3 degrees") << 3.0 << false << false;
    QTest::newRow("crossing at -6 degrees, noisy JPEG") << -6.0 << true << false;
}

// A second curve of the same colour crossing the traced one does not capture the trace: the
// points stay on the clicked curve, on both sides of a clear crossing.
void TestCurveExtraction::sameColourCrossingKeepsItsBranch() {
    QFETCH(double, angle);
    QFETCH(bool, noisyJpeg);
    QFETCH(bool, goesOn);

    const SyntheticPlot plot = drawPlot(QSize(800, 600), crossingCurves(angle), 0, false);
    const QImage picture = noisyJpeg ? ::noisyJpeg(plot.picture, 60, 6) : plot.picture;
    const ExtractionResult result = extractCurve(picture, requestFor(plot, picture, 0, 30));
    int beyond = 0;
    for (const QPointF& p : result.points) {
        QVERIFY2(plot.distanceTo(0, p) <= 1.0,
                 qPrintable(QStringLiteral("point (%1, %2) is %3 px off the clicked curve")
                                .arg(p.x())
                                .arg(p.y())
                                .arg(plot.distanceTo(0, p))));
        if (plot.plotAt(p).x() > 420)
            ++beyond;
    }
    QVERIFY(result.points.size() >= 200);
    // All but the crossing itself is taken on the far side.
    if (goesOn)
        QVERIFY2(beyond >= 0.95 * (738 - 420), QByteArray::number(beyond));
}

// A dashed curve gives points on its dashes only, and every dash gives points.
void TestCurveExtraction::dashedLineLeavesGaps() {
    KnownCurve dashed = threeCurves()[0];
    dashed.dash = 12;
    dashed.dashGap = 8;
    const SyntheticPlot plot = drawPlot(QSize(800, 600), {dashed, threeCurves()[1]});
    const ExtractionResult result =
        extractCurve(plot.picture, requestFor(plot, plot.picture, 0, 25));
    std::vector<int> pointsPerDash(size_t((dashed.to - dashed.from) / 20) + 1);
    for (const QPointF& p : result.points) {
        const double x = plot.plotAt(p).x();
        const double intoPeriod = std::fmod(x - dashed.from, 20);
        QVERIFY2(intoPeriod <= 12 + 1 || intoPeriod >= 20 - 1,
                 qPrintable(QStringLiteral("a point at x = %1, in a gap").arg(x)));
        if (intoPeriod <= 12)
            ++pointsPerDash[size_t((x - dashed.from) / 20)];
    }
    QVERIFY(extractionError(plot, 0, result.points).worst <= 1.5);
    for (size_t dash = 0; dash + 1 < pointsPerDash.size(); ++dash)
        QVERIFY2(
            pointsPerDash[dash] >= 8,
            qPrintable(QStringLiteral("dash %1 has %2 points").arg(dash).arg(pointsPerDash[dash])));
}

void TestCurveExtraction::followsThroughGaps_data() {
    QTest::addColumn<int>("curve");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("noisyJpeg");
    QTest::addColumn<double>("leastCoverage");

    QTest::newRow("dashed, crossed twice") << 0 << 1.0 << false << 0.95;
    QTest::newRow("dotted") << 1 << 1.0 << false << 0.95;
    QTest::newRow("dash-dot, under the legend at the end") << 2 << 1.0 << false << 0.95;
    QTest::newRow("dashed, noisy JPEG") << 0 << 1.0 << true << 0.9;
    QTest::newRow("dotted, noisy JPEG") << 1 << 1.0 << true << 0.9;
    QTest::newRow("dash-dot, noisy JPEG") << 2 << 1.0 << true << 0.9;
    // Drawn at 6000 x 4500: the gaps are 60 pixels, the square ends of the dashes long; their
    // points come from the line's edge that is still whole, as far as the line's middle goes.
    QTest::newRow("dashed, 7.5 times larger") << 0 << 7.5 << false << 0.95;
    QTest::newRow("dashed, 7.5 times larger, noisy JPEG") << 0 << 7.5 << true << 0.93;
    QTest::newRow("dash-dot, 7.5 times larger") << 2 << 7.5 << false << 0.97;
    QTest::newRow("dash-dot, 7.5 times larger, noisy JPEG") << 2 << 7.5 << true << 0.97;
}

// A dashed, dotted or dash-dot curve is followed from one click across all its gaps, and the
// gaps stay gaps: every point lies on a drawn piece, within a pixel of the curve, and the square
// ends of the dashes give no points off the line.
void TestCurveExtraction::followsThroughGaps() {
    QFETCH(int, curve);
    QFETCH(double, scale);
    QFETCH(bool, noisyJpeg);
    QFETCH(double, leastCoverage);

    const SyntheticPlot plot = drawPlot(QSize(800, 600), dashedCurves(), 0, true, scale);
    const QImage picture = noisyJpeg ? ::noisyJpeg(plot.picture, 60, 6) : plot.picture;
    const ExtractionResult result =
        extractCurve(picture, requestFor(plot, picture, curve, noisyJpeg ? 30 : 25));
    const KnownCurve& drawn = plot.curves[size_t(curve)];
    for (const QPointF& p : result.points) {
        const double x = plot.plotAt(p).x();
        QVERIFY2(drawn.drawnAt(x - 1 / scale) || drawn.drawnAt(x + 1 / scale),
                 qPrintable(QStringLiteral("a point at x = %1, in a gap").arg(x)));
        QVERIFY2(plot.distanceTo(curve, p) <= (noisyJpeg ? 1.5 : 1.0),
                 qPrintable(QStringLiteral("a point at x = %1 lies %2 px off the curve")
                                .arg(x)
                                .arg(plot.distanceTo(curve, p))));
    }
    const double covered = coverage(plot, curve, result.points);
    QVERIFY2(covered >= leastCoverage, QByteArray::number(covered));
    QVERIFY(result.gaps >= 20);
}

// Asked to, the points go on across the gaps, near the curve hidden there.
void TestCurveExtraction::interpolatesAcrossGaps() {
    const SyntheticPlot plot = drawPlot(QSize(800, 600), dashedCurves());
    ExtractionRequest request = requestFor(plot, plot.picture, 0, 25);
    request.interpolateGaps = true;
    const ExtractionResult result = extractCurve(plot.picture, request);
    // Distances to the whole sine, gaps included.
    SyntheticPlot whole = plot;
    whole.curves[0].dash = 0;
    int inGaps = 0;
    for (const QPointF& p : result.points) {
        if (!plot.curves[0].drawnAt(plot.plotAt(p).x()))
            ++inGaps;
        QVERIFY2(whole.distanceTo(0, p) <= 1.0, qPrintable(QStringLiteral("%1 px off at x = %2")
                                                               .arg(whole.distanceTo(0, p))
                                                               .arg(plot.plotAt(p).x())));
    }
    QVERIFY2(inGaps >= 200, QByteArray::number(inGaps));
    QVERIFY(result.points.size() >= 0.97 * (738 - 62));
    QVERIFY(result.gaps >= 30);
}

void TestCurveExtraction::crossingsOnLargePicture_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("noisyJpeg");
    QTest::addColumn<double>("leastCoverage");

    QTest::newRow("800 x 600") << 1.0 << false << 0.975;
    QTest::newRow("800 x 600, noisy JPEG") << 1.0 << true << 0.945;
    QTest::newRow("6000 x 4500") << 7.5 << false << 0.975;
    QTest::newRow("6000 x 4500, noisy JPEG") << 7.5 << true << 0.95;
}

// A curve crossed by curves of another colour and of a similar one is followed past every
// crossing at any size of the picture, and no point before a crossing swings toward the other
// curve.
void TestCurveExtraction::crossingsOnLargePicture() {
    QFETCH(double, scale);
    QFETCH(bool, noisyJpeg);
    QFETCH(double, leastCoverage);

    const SyntheticPlot plot = drawPlot(QSize(800, 600), crossedCurves(), 0, true, scale);
    const QImage picture = noisyJpeg ? ::noisyJpeg(plot.picture, 60, 6) : plot.picture;
    const ExtractionResult result =
        extractCurve(picture, requestFor(plot, picture, 0, noisyJpeg ? 25 : 20));
    const ExtractionError error = extractionError(plot, 0, result.points);
    QVERIFY2(error.worst <= 1.0, QByteArray::number(error.worst));
    QVERIFY2(error.rms <= (noisyJpeg ? 0.6 : 0.25), QByteArray::number(error.rms));
    const double covered = coverage(plot, 0, result.points);
    QVERIFY2(covered >= leastCoverage, QByteArray::number(covered));
    QVERIFY(plot.plotAt(result.points.first()).x() <= 66);
    QVERIFY(plot.plotAt(result.points.last()).x() >= 734);
}

void TestCurveExtraction::lineUnderOtherStrokeKeepsItsEdge_data() {
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("angle");

    QTest::newRow("green over it at 15 degrees") << QColor(20, 150, 60) << 15.0;
    QTest::newRow("green over it at 25 degrees") << QColor(20, 150, 60) << 25.0;
}

// A line 8 pixels wide crossed at a narrow angle by another as wide, drawn over it in another
// colour, keeps its points on the way into the crossing where only a quarter to five eighths of
// it still shows beside the other: each is placed half the line's width inside the edge that is
// still whole, on the line's middle although the middle itself may be hidden.
void TestCurveExtraction::lineUnderOtherStrokeKeepsItsEdge() {
    QFETCH(QColor, other);
    QFETCH(double, angle);

    const double slope = std::tan(qDegreesToRadians(angle));
    const KnownCurve line{blue, 8, 62, 738, [](double x) { return 300 + 0.1 * (x - 62); }};
    const KnownCurve crossing{other, 8, 62, 738,
                              [=](double x) { return 300 + 0.1 * (400 - 62) + slope * (x - 400); }};
    const SyntheticPlot plot = drawPlot(QSize(800, 600), {line, crossing}, 0, false);
    const ExtractionResult result =
        extractCurve(plot.picture, requestFor(plot, plot.picture, 0, 20));
    int nearCrossing = 0;
    for (const QPointF& p : result.points) {
        const double x = plot.plotAt(p).x();
        // Where the other stroke hides three eighths to three quarters of the line.
        const double apart = (400 - x) * (slope - 0.1);
        if (apart < 2 || apart > 5)
            continue;
        QVERIFY2(plot.distanceTo(0, p) <= 1.0,
                 qPrintable(QStringLiteral("a point at x = %1 lies %2 px off the line")
                                .arg(x)
                                .arg(plot.distanceTo(0, p))));
        ++nearCrossing;
    }
    const double stations = (5 - 2) / (slope - 0.1);
    QVERIFY2(nearCrossing >= 0.8 * stations,
             qPrintable(QStringLiteral("%1 of %2").arg(nearCrossing).arg(stations)));
}

// N points evenly spread are N points: one whose place falls on a crossing moves to the nearest
// point of the curve, and the result says so; only where a gap is longer than the points lie
// apart may one be missing, and the result counts it.
void TestCurveExtraction::evenlySpreadGivesEveryPoint() {
    const SyntheticPlot plot = drawPlot(QSize(800, 600), crossedCurves());
    for (int count : {20, 47, 200}) {
        ExtractionRequest request = requestFor(plot, plot.picture, 0, 20);
        request.spacing = ExtractionSpacing::evenlySpread(count);
        const ExtractionResult result = extractCurve(plot.picture, request);
        QCOMPARE(result.points.size() + result.missing, count);
        QVERIFY(count == 200 || result.missing == 0);
        // At 200 points some places fall on the crossings.
        QVERIFY(count < 200 || result.moved >= 1);
        QVERIFY(extractionError(plot, 0, result.points).worst <= 1.0);
        for (int i = 1; i < result.points.size(); ++i)
            QVERIFY(plot.plotAt(result.points[i]).x() > plot.plotAt(result.points[i - 1]).x());
    }
}

// Two lines of one colour crossing at 3 degrees run as one for long: the trace cannot tell which
// branch goes on the clicked curve, so it ends there and says so.
void TestCurveExtraction::narrowCrossingEndsAndSaysSo() {
    const SyntheticPlot plot = drawPlot(QSize(800, 600), crossingCurves(3), 0, false);
    const ExtractionResult result =
        extractCurve(plot.picture, requestFor(plot, plot.picture, 0, 30));
    QCOMPARE(result.unresolvedCrossings, 1);
    QVERIFY(extractionError(plot, 0, result.points).worst <= 1.0);
}

void TestCurveExtraction::endsStayOffFrameAndCorner_data() {
    QTest::addColumn<KnownCurve>("curve");
    QTest::addColumn<bool>("noisyJpeg");
    QTest::addColumn<double>("tolerance");

    // From the frame's top left corner steeply down, then flat.
    const KnownCurve descent{QColor(30, 60, 220), 2, 61, 739,
                             [](double x) { return 31 + 480 * (1 - std::exp(-(x - 61) / 40)); }};
    // Dark grey inside the black frame, from its left edge to its right one, ending near the
    // bottom axis.
    const KnownCurve dark{QColor(40, 40, 40), 2, 61, 739,
                          [](double x) { return 515 - 380 * std::exp(-(x - 61) / 120); }};
    QTest::newRow("steep descent from a corner") << descent << false << 25.0;
    QTest::newRow("steep descent from a corner, noisy JPEG") << descent << true << 30.0;
    QTest::newRow("dark curve in a black frame") << dark << false << 20.0;
    QTest::newRow("dark curve in a black frame, noisy JPEG") << dark << true << 20.0;
}

// A curve drawn from the frame's edge to its other edge is taken over its whole run, its steep
// start included, and its first and last points do not run onto the axis lines.
void TestCurveExtraction::endsStayOffFrameAndCorner() {
    QFETCH(KnownCurve, curve);
    QFETCH(bool, noisyJpeg);
    QFETCH(double, tolerance);

    const SyntheticPlot plot = drawPlot(QSize(800, 600), {curve}, 0, false);
    const QImage picture = noisyJpeg ? ::noisyJpeg(plot.picture, 60, 6) : plot.picture;
    const ExtractionResult result = extractCurve(picture, requestFor(plot, picture, 0, tolerance));
    const ExtractionError error = extractionError(plot, 0, result.points);
    QVERIFY2(error.worst <= 1.0, QByteArray::number(error.worst));
    const double covered = coverage(plot, 0, result.points);
    QVERIFY2(covered >= 0.95, QByteArray::number(covered));
}

// Past the longest gap the curve is taken as ended, and a stroke of its colour beyond is not
// joined to it.
void TestCurveExtraction::endsAfterLongGap() {
    KnownCurve left{blue, 2, 62, 300, [](double x) { return 300 + 0.2 * (x - 62); }};
    KnownCurve right = left;
    right.from = 300 + 40;
    right.to = 738;
    const SyntheticPlot plot = drawPlot(QSize(800, 600), {left, right}, 0, false);
    ExtractionRequest request = requestFor(plot, plot.picture, 0, 25);
    request.maxGap = 30;
    const QVector<QPointF> shortGap = extractCurve(plot.picture, request).points;
    QVERIFY(!shortGap.isEmpty());
    QVERIFY(plot.plotAt(shortGap.last()).x() <= 301);
    request.maxGap = 50;
    const QVector<QPointF> longGap = extractCurve(plot.picture, request).points;
    QVERIFY(plot.plotAt(longGap.last()).x() >= 737);
}

void TestCurveExtraction::spacing_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("count");
    // Data X of a plot x, for the data X steps.
    QTest::addColumn<std::function<double(double)>>("dataX");
    // Data X grows to the left on the picture, so the X axis points left.
    QTest::addColumn<bool>("leftwards");
    QTest::addColumn<int>("leastPoints");

    const int pixels = int(ExtractionSpacing::Mode::PixelStep);
    const int data = int(ExtractionSpacing::Mode::DataXStep);
    const int even = int(ExtractionSpacing::Mode::EvenCount);
    // 0 at the frame's left edge and 1 every 50 pixels; and a logarithmic axis, 1 at the left
    // edge and ten times more every 200 pixels.
    const std::function<double(double)> linearX = [](double x) { return (x - 62) / 50; };
    const std::function<double(double)> logX = [](double x) {
        return std::pow(10, (x - 62) / 200);
    };
    const std::function<double(double)> leftwardsX = [](double x) { return (738 - x) / 50; };
    const std::function<double(double)> none;

    QTest::newRow("every 10 pixels") << pixels << 10.0 << 0 << none << false << 66;
    QTest::newRow("every 2.5 pixels") << pixels << 2.5 << 0 << none << false << 265;
    QTest::newRow("every 10 pixels leftwards") << pixels << 10.0 << 0 << none << true << 66;
    QTest::newRow("every 0.5 in linear data X") << data << 0.5 << 0 << linearX << false << 26;
    QTest::newRow("every 0.01 in linear data X, finer than a pixel")
        << data << 0.01 << 0 << linearX << false << 1300;
    QTest::newRow("every 100 in logarithmic data X") << data << 100.0 << 0 << logX << false << 23;
    QTest::newRow("every 0.5 in data X growing leftwards")
        << data << 0.5 << 0 << leftwardsX << true << 26;
    QTest::newRow("25 evenly spread") << even << 0.0 << 25 << none << false << 24;
}

// Each spacing puts the points where it says, measured along the X axis of a turned plot.
void TestCurveExtraction::spacing() {
    QFETCH(int, mode);
    QFETCH(double, step);
    QFETCH(int, count);
    QFETCH(std::function<double(double)>, dataX);
    QFETCH(bool, leftwards);
    QFETCH(int, leastPoints);

    // The parabola crosses no curve of its colour; the plot is turned so no station meets a
    // pixel centre exactly.
    const SyntheticPlot plot = drawPlot(QSize(800, 600), {threeCurves()[1]}, 3, false);
    const auto dataXAt = [&plot, dataX](QPointF p) { return dataX(plot.plotAt(p).x()); };
    ExtractionRequest request = requestFor(plot, plot.picture, 0, 25);
    if (leftwards)
        request.xAxis = -request.xAxis;
    switch (ExtractionSpacing::Mode(mode)) {
    case ExtractionSpacing::Mode::PixelStep:
        request.spacing = ExtractionSpacing::everyPixels(step);
        break;
    case ExtractionSpacing::Mode::DataXStep:
        request.spacing = ExtractionSpacing::everyDataX(step, dataXAt);
        break;
    case ExtractionSpacing::Mode::EvenCount:
        request.spacing = ExtractionSpacing::evenlySpread(count);
        break;
    }
    const QVector<QPointF> points = extractCurve(plot.picture, request).points;
    QVERIFY2(points.size() >= leastPoints, QByteArray::number(points.size()));

    std::vector<double> along;
    for (const QPointF& p : points)
        along.push_back(dataX ? dataXAt(p) : plot.plotAt(p).x());
    if (count > 0) {
        QVERIFY(points.size() <= count);
        step = (along.back() - along.front()) / (count - 1);
    }
    // Pixel steps count from the curve's first point, data steps from data X = 0.
    const double origin = dataX ? 0 : along.front();
    for (size_t i = 0; i < along.size(); ++i) {
        const double steps = (along[i] - origin) / step;
        QVERIFY2(std::abs(steps - std::round(steps)) < 1e-4,
                 qPrintable(QStringLiteral("point %1 at %2 is off the steps")
                                .arg(i)
                                .arg(along[i], 0, 'g', 12)));
        if (i > 0)
            QVERIFY2((along[i] > along[i - 1]) != (leftwards && !dataX),
                     "points in order of growing data X");
    }
    QVERIFY(extractionError(plot, 0, points).worst <= 1.0);
}

void TestCurveExtraction::boxOneColumnWideGivesOnePoint_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("every pixel") << int(ExtractionSpacing::Mode::PixelStep);
    QTest::newRow("25 evenly spread") << int(ExtractionSpacing::Mode::EvenCount);
}

// A curve seen over one station only has one point to give, whatever the spacing asks.
void TestCurveExtraction::boxOneColumnWideGivesOnePoint() {
    QFETCH(int, mode);

    const SyntheticPlot plot = drawPlot(QSize(800, 600), threeCurves());
    ExtractionRequest request = requestFor(plot, plot.picture, 0, 25);
    request.seed = QPointF(150, std::round(request.seed.y()));
    request.searchBox = QRect(150, 0, 1, 600);
    request.spacing = mode == int(ExtractionSpacing::Mode::EvenCount)
                          ? ExtractionSpacing::evenlySpread(25)
                          : ExtractionSpacing::everyPixels(1);
    const QVector<QPointF> points = extractCurve(plot.picture, request).points;
    QCOMPARE(points.size(), 1);
    QCOMPARE(points[0].x(), 150.0);
    QVERIFY(plot.distanceTo(0, points[0]) <= 0.5);
}

void TestCurveExtraction::refusals_data() {
    QTest::addColumn<RequestChange>("change");
    QTest::addColumn<QString>("message");

    const QString nothingInArea =
        QStringLiteral("No pixels of the chosen colour were found in the search area.");
    const QString outsidePicture = QStringLiteral("The search area lies outside the picture.");
    const QString notParallel =
        QStringLiteral("The X axis and the scan direction must not be parallel.");
    QTest::newRow("colour nowhere in the picture")
        << RequestChange([](ExtractionRequest& r) { r.colour = QColor(255, 0, 255); })
        << nothingInArea;
    QTest::newRow("colour only outside the search box") << RequestChange([](ExtractionRequest& r) {
        r.searchBox = QRect(0, 0, 60, 30);
        r.seed = QPointF(20, 10);
    }) << nothingInArea;
    QTest::newRow("click far from the colour")
        << RequestChange([](ExtractionRequest& r) { r.seed = QPointF(40, 580); })
        << QStringLiteral("No pixels of the chosen colour were found near the starting point.");
    const QString area = QStringLiteral(
        "The chosen colour fills an area there, not a line: choose the curve's colour or a "
        "smaller tolerance.");
    QTest::newRow("paper between grid lines") << RequestChange([](ExtractionRequest& r) {
        r.colour = Qt::white;
        r.seed = QPointF(300, 335);
    }) << area;
    QTest::newRow("paper of the margin") << RequestChange([](ExtractionRequest& r) {
        r.colour = Qt::white;
        r.seed = QPointF(20, 300);
    }) << area;
    QTest::newRow("box outside the picture")
        << RequestChange([](ExtractionRequest& r) { r.searchBox = QRect(900, 100, 50, 50); })
        << outsidePicture;
    QTest::newRow("box left of the picture")
        << RequestChange([](ExtractionRequest& r) { r.searchBox = QRect(-60, 0, 60, 600); })
        << outsidePicture;
    QTest::newRow("empty box") << RequestChange([](ExtractionRequest& r) {
        r.searchBox = QRect(100, 100, 0, 40);
    }) << outsidePicture;
    QTest::newRow("click outside the box")
        << RequestChange([](ExtractionRequest& r) { r.searchBox = QRect(400, 0, 400, 600); })
        << QStringLiteral("The starting point lies outside the search area.");
    QTest::newRow("click not a number")
        << RequestChange([](ExtractionRequest& r) { r.seed = QPointF(qQNaN(), 10); })
        << QStringLiteral("The starting point lies outside the search area.");
    QTest::newRow("scan along the X axis")
        << RequestChange([](ExtractionRequest& r) { r.scan = QPointF(-2, 0); }) << notParallel;
    QTest::newRow("no X axis") << RequestChange([](ExtractionRequest& r) { r.xAxis = QPointF(); })
                               << notParallel;
    QTest::newRow("X axis not a number")
        << RequestChange([](ExtractionRequest& r) { r.xAxis = QPointF(qInf(), 1); }) << notParallel;
    QTest::newRow("no colour") << RequestChange([](ExtractionRequest& r) { r.colour = QColor(); })
                               << QStringLiteral("Choose the colour of the curve first.");
    QTest::newRow("tolerance above 100")
        << RequestChange([](ExtractionRequest& r) { r.tolerance = 101; })
        << QStringLiteral("The colour tolerance must lie between 0 and 100.");
    QTest::newRow("tolerance not a number")
        << RequestChange([](ExtractionRequest& r) { r.tolerance = qQNaN(); })
        << QStringLiteral("The colour tolerance must lie between 0 and 100.");
    QTest::newRow("pixel step below 1") << RequestChange([](ExtractionRequest& r) {
        r.spacing = ExtractionSpacing::everyPixels(0.5);
    }) << QStringLiteral("The spacing in pixels must be at least 1.");
    QTest::newRow("data X step of 0") << RequestChange([](ExtractionRequest& r) {
        r.spacing = ExtractionSpacing::everyDataX(0, [](QPointF p) { return p.x(); });
    }) << QStringLiteral("The spacing in X must be a number above 0.");
    QTest::newRow("data X step without data X") << RequestChange([](ExtractionRequest& r) {
        r.spacing = ExtractionSpacing::everyDataX(1, {});
    }) << QStringLiteral("The spacing in X must be a number above 0.");
    QTest::newRow("data X step giving millions of points")
        << RequestChange([](ExtractionRequest& r) {
               r.spacing = ExtractionSpacing::everyDataX(1e-3, [](QPointF p) { return p.x(); });
           })
        << QStringLiteral("This spacing in X would give more than 100000 points.");
    QTest::newRow("one point evenly spread") << RequestChange([](ExtractionRequest& r) {
        r.spacing = ExtractionSpacing::evenlySpread(1);
    }) << QStringLiteral("The number of points must lie between 2 and 100000.");
    QTest::newRow("negative longest gap")
        << RequestChange([](ExtractionRequest& r) { r.maxGap = -1; })
        << QStringLiteral("The longest gap must not be negative.");
}

// A request that cannot be served is refused with the user's message, not answered with no
// points or a crash.
void TestCurveExtraction::refusals() {
    QFETCH(RequestChange, change);
    QFETCH(QString, message);

    const SyntheticPlot plot = drawPlot(QSize(800, 600), threeCurves());
    ExtractionRequest request = requestFor(plot, plot.picture, 0, 25);
    change(request);
    QString refusal;
    try {
        extractCurve(plot.picture, request);
    } catch (const UserError& error) {
        refusal = error.text();
    }
    QCOMPARE(refusal, message);
}

void TestCurveExtraction::cancelStopsWithoutPoints() {
    const KnownCurve wave{blue, 3, 62, 3938,
                          [](double x) { return 1500 + 1100 * std::sin((x - 62) / 400); }};
    const SyntheticPlot plot = drawPlot(QSize(4000, 3000), {wave});
    ExtractionRequest request = requestFor(plot, plot.picture, 0, 25);
    // A cancel button sets the flag while the work runs; the worker reads it when it reports.
    std::atomic<bool> cancelRequested{false};
    int reports = 0;
    const ExtractionResult result =
        extractCurve(plot.picture, request, [&cancelRequested, &reports](int) {
            if (++reports == 3)
                cancelRequested = true;
            return !cancelRequested;
        });
    QVERIFY(result.cancelled);
    QVERIFY(result.points.isEmpty());
    QCOMPARE(reports, 3);
}

void TestCurveExtraction::progressRisesToTheEnd() {
    const SyntheticPlot plot = drawPlot(QSize(800, 600), threeCurves());
    QVector<int> reported;
    const ExtractionResult result =
        extractCurve(plot.picture, requestFor(plot, plot.picture, 0, 25), [&reported](int percent) {
            reported.append(percent);
            return true;
        });
    QVERIFY(!result.cancelled);
    QVERIFY(!result.points.isEmpty());
    QVERIFY(reported.size() >= 2);
    QVERIFY(std::is_sorted(reported.begin(), reported.end()));
    QCOMPARE(reported.last(), 100);
    QVERIFY(reported.first() >= 0);
}

void TestCurveExtraction::maskMarksMatchingPixels() {
    const SyntheticPlot plot = drawPlot(QSize(800, 600), threeCurves());
    // Half the area lies beyond the picture's right edge.
    const QRect area(700, 100, 200, 400);
    const QImage mask = colourMatchMask(plot.picture, blue, 25, area);
    QCOMPARE(mask.format(), QImage::Format_Alpha8);
    QCOMPARE(mask.offset(), QPoint(700, 100));
    QCOMPARE(mask.size(), QSize(100, 400));
    const auto maskAt = [&mask](QPointF picturePosition) {
        const QPoint p = picturePosition.toPoint() - mask.offset();
        return int(mask.constScanLine(p.y())[p.x()]);
    };
    for (double x = 702; x < 738; x += 5)
        QCOMPARE(maskAt(plot.curvePoint(0, x + 0.5)), 255);
    QCOMPARE(maskAt(QPointF(705, 150)), 0);       // paper
    QCOMPARE(maskAt(QPointF(710, 130)), 0);       // a grid line
    QCOMPARE(maskAt(plot.curvePoint(1, 720)), 0); // the red curve
    // Only the blue curve's pixels match.
    int matching = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.constScanLine(y)[x] == 255) {
                ++matching;
                QVERIFY(plot.distanceTo(0, mask.offset() + QPointF(x, y)) <= 1.5);
            }
    QVERIFY(matching >= 36 * 2);
}

void TestCurveExtraction::maskRefusesAreaOutsidePicture() {
    const SyntheticPlot plot = drawPlot(QSize(800, 600), threeCurves());
    QString refusal;
    try {
        colourMatchMask(plot.picture, blue, 25, QRect(-100, -100, 50, 50));
    } catch (const UserError& error) {
        refusal = error.text();
    }
    QCOMPARE(refusal, QStringLiteral("The search area lies outside the picture."));
}

void TestCurveExtraction::transparentPaperCountsAsWhite_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("ARGB32") << int(QImage::Format_ARGB32);
    QTest::newRow("ARGB32 premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
}

// A picture whose paper is fully transparent black shows white paper, so black matches only the
// frame and the labels, and the curves are found as on white.
void TestCurveExtraction::transparentPaperCountsAsWhite() {
    QFETCH(int, format);

    const SyntheticPlot plot = drawPlot(QSize(800, 600), threeCurves());
    QImage picture = plot.picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] == qRgb(255, 255, 255))
                line[x] = qRgba(0, 0, 0, 0);
    }
    picture = picture.convertToFormat(QImage::Format(format));

    const QImage mask = colourMatchMask(picture, Qt::black, 10, QRect(300, 200, 100, 100));
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            QCOMPARE(int(mask.constScanLine(y)[x]), 0);
    const ExtractionResult result = extractCurve(picture, requestFor(plot, picture, 0, 25));
    const ExtractionError error = extractionError(plot, 0, result.points);
    QVERIFY2(error.rms <= 0.25, QByteArray::number(error.rms));
    QVERIFY(result.points.size() >= 0.9 * visibleStations(plot, 0));
}

QTEST_MAIN(TestCurveExtraction)
#include "tst_curveextraction.moc"
