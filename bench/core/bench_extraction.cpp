// Accuracy and speed of curve extraction on plots drawn with known curves: the RMS distance in
// pixels between the extracted points and the true curves, on a clean anti-aliased plot, on the
// same plot with noise saved as a quality-60 JPEG and on a turned one, with the count of points
// and of points on a wrong curve; the time to extract one curve across a 4000 x 3000 picture, and
// to compute the mask of matching pixels over all of it. Then, at 800 x 600 and drawn 7.5 times
// larger at 6000 x 4500, as PNG and as noisy quality-60 JPEG: the share of dashed, dotted and
// dash-dot curves covered by points within a pixel, the share of a curve crossed by a curve of
// another colour and one of a similar colour, the RMS error there, and the time to extract the
// crossed curve on the large picture; and the scatter markers of four shapes (50, six pairs
// touching or overlapping) found from one click per shape: the share found, the RMS error of
// their centres, the points on no marker, and the time for one search on the large picture.
// With --missed, the stretches of X (in units of the 800 x 600 plot) that a coverage figure
// misses are written to the error output, to show where it is lost.
#include "core/ColourMatch.h"
#include "core/CurveExtraction.h"
#include "core/ScatterMarkerSearch.h"
#include "core/UserError.h"

#include "../../tests/core/SyntheticPlots.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <tuple>

namespace {

struct Figures {
    double rms = 0;
    int points = 0;
    int onOtherCurve = 0;
};

// Extracts every curve of the plot from a click at x = 150 on it, a point per pixel.
Figures extractAll(const SyntheticPlot& plot, const QImage& picture, double tolerance) {
    double sumSquares = 0;
    Figures figures;
    for (int curve = 0; curve < int(plot.curves.size()); ++curve) {
        const QVector<QPointF> points =
            extractCurve(picture, requestFor(plot, picture, curve, tolerance)).points;
        const ExtractionError error = extractionError(plot, curve, points);
        sumSquares += error.rms * error.rms * points.size();
        figures.points += points.size();
        figures.onOtherCurve += error.onOtherCurve;
    }
    figures.rms = figures.points > 0 ? std::sqrt(sumSquares / figures.points) : 0;
    return figures;
}

void print(const char* name, const Figures& figures) {
    std::printf("extract_error_px_%s: %.3f\n", name, figures.rms);
    std::printf("extract_points_%s: %d\n", name, figures.points);
    std::printf("extract_wrong_curve_points_%s: %d\n", name, figures.onOtherCurve);
}

const KnownCurve largeWave{QColor(30, 60, 220), 3, 62, 3938,
                           [](double x) { return 1500 + 1100 * std::sin((x - 62) / 400); }};

double largePictureMilliseconds(const SyntheticPlot& plot) {
    const KnownCurve& wave = plot.curves[0];
    ExtractionRequest request;
    request.colour = wave.colour;
    request.tolerance = 25;
    request.searchBox = plot.picture.rect();
    request.seed = plot.curvePoint(0, 2000);
    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        const ExtractionResult result = extractCurve(plot.picture, request);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        if (result.points.size() < 3000)
            std::fprintf(stderr, "only %d points on the large picture\n",
                         int(result.points.size()));
    }
    return best;
}

// The live mask of matching pixels over the whole large picture, as a view showing all of it asks.
double largeMaskMilliseconds(const SyntheticPlot& plot) {
    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        colourMatchMask(plot.picture, plot.curves[0].colour, 25, plot.picture.rect());
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

bool showMissed = false;

// Writes the stretches of a curve's X range, where it is drawn, that no extracted point covers
// as coverage() counts them.
void printMissed(const char* figure, const SyntheticPlot& plot, int curve,
                 const QVector<QPointF>& points) {
    if (!showMissed)
        return;
    const KnownCurve& c = plot.curves[size_t(curve)];
    std::vector<double> onCurve;
    for (const QPointF& p : points)
        if (plot.distanceTo(curve, p) <= 1)
            onCurve.push_back(plot.plotAt(p).x());
    std::sort(onCurve.begin(), onCurve.end());
    const QRectF inside = QRectF(plot.picture.rect()).adjusted(3, 3, -3, -3);
    const QRectF legend = plot.legend.adjusted(-3, -3, 3, 3);
    const double step = 1 / plot.scale;
    double from = -1;
    double to = -1;
    int stations = 0;
    const auto flush = [&] {
        if (stations > 0)
            std::fprintf(stderr, "%s curve %d misses x %.2f to %.2f (%d stations)\n", figure,
                         curve + 1, from, to, stations);
        stations = 0;
    };
    for (double x = c.from; x <= c.to; x += step) {
        const QPointF plotPoint(x, c.y(x));
        if (!c.drawnAt(x) || !inside.contains(plot.pictureAt(plotPoint)) ||
            legend.contains(plotPoint))
            continue;
        const auto after = std::lower_bound(onCurve.begin(), onCurve.end(), x - step);
        if (after != onCurve.end() && *after <= x + step) {
            flush();
            continue;
        }
        if (stations++ == 0)
            from = x;
        to = x;
    }
    flush();
}

// The mean coverage of the curves given, each extracted from a click at x = 150 on it.
double meanCoverage(const char* figure, const SyntheticPlot& plot, const QImage& picture,
                    double tolerance, const std::vector<int>& curves) {
    double sum = 0;
    for (int curve : curves) {
        try {
            const QVector<QPointF> points =
                extractCurve(picture, requestFor(plot, picture, curve, tolerance)).points;
            sum += coverage(plot, curve, points);
            printMissed(figure, plot, curve, points);
        } catch (const UserError& error) {
            std::fprintf(stderr, "curve %d: %s\n", curve + 1, qPrintable(error.text()));
        }
    }
    return sum / curves.size();
}

// Finds every series of the scatter plot from a click on the outline of its first marker.
void printMarkers(const ScatterPlot& plot, const QImage& picture, double tolerance,
                  const QString& name) {
    int found = 0;
    int total = 0;
    int falses = 0;
    double sumSquares = 0;
    double slowest = 0;
    for (int series = 0; series < int(plot.series.size()); ++series) {
        const ScatterSeries& s = plot.series[size_t(series)];
        MarkerSearchRequest request;
        request.colour = s.colour;
        request.tolerance = tolerance;
        request.searchBox = picture.rect();
        const double outline = s.shape == MarkerShape::HollowSquare ? s.size / 2 : 0;
        request.seed = plot.pictureAt(s.centres.front() + QPointF(outline, 0));
        QElapsedTimer timer;
        timer.start();
        const MarkerSearchResult result = findScatterMarkers(picture, request);
        slowest = std::max(slowest, timer.nsecsElapsed() / 1e6);
        const MarkerFigures figures = markerFigures(plot, series, result.centres);
        found += figures.found;
        total += int(s.centres.size());
        falses += figures.falses;
        sumSquares += figures.rms * figures.rms * figures.found;
    }
    const QByteArray n = name.toLatin1();
    std::printf("markers_found_%s: %.3f\n", n.constData(), double(found) / total);
    std::printf("markers_error_px_%s: %.3f\n", n.constData(),
                found > 0 ? std::sqrt(sumSquares / found) : 0.0);
    std::printf("markers_false_points_%s: %d\n", n.constData(), falses);
    std::printf("markers_ms_%s: %.1f\n", n.constData(), slowest);
}

void printAtSize(double scale, const char* size) {
    const SyntheticPlot dashed = drawPlot(QSize(800, 600), dashedCurves(), 0, true, scale);
    const QImage dashedJpeg = noisyJpeg(dashed.picture, 60, 6);
    std::printf("extract_dashed_coverage_%s_png: %.3f\n", size,
                meanCoverage("dashed png", dashed, dashed.picture, 25, {0, 1, 2}));
    std::printf("extract_dashed_coverage_%s_jpeg: %.3f\n", size,
                meanCoverage("dashed jpeg", dashed, dashedJpeg, 30, {0, 1, 2}));

    const SyntheticPlot crossed = drawPlot(QSize(800, 600), crossedCurves(), 0, true, scale);
    const QImage crossedJpeg = noisyJpeg(crossed.picture, 60, 6);
    for (const auto& [picture, kind, tolerance] :
         {std::tuple(&crossed.picture, "png", 20.0), std::tuple(&crossedJpeg, "jpeg", 25.0)}) {
        const QVector<QPointF> points =
            extractCurve(*picture, requestFor(crossed, *picture, 0, tolerance)).points;
        const ExtractionError error = extractionError(crossed, 0, points);
        std::printf("extract_crossing_coverage_%s_%s: %.3f\n", size, kind,
                    coverage(crossed, 0, points));
        printMissed(QByteArray("crossing ").append(kind).constData(), crossed, 0, points);
        std::printf("extract_crossing_error_px_%s_%s: %.3f\n", size, kind, error.rms);
        std::printf("extract_crossing_worst_px_%s_%s: %.3f\n", size, kind, error.worst);
    }
    const ScatterPlot scatter = drawScatter(scale);
    printMarkers(scatter, scatter.picture, 25, QStringLiteral("%1_png").arg(size));
    printMarkers(scatter, noisyJpeg(scatter.picture, 60, 6), 30,
                 QStringLiteral("%1_jpeg").arg(size));
    if (scale > 1) {
        double best = std::numeric_limits<double>::infinity();
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer timer;
            timer.start();
            extractCurve(crossed.picture, requestFor(crossed, crossed.picture, 0, 20));
            best = std::min(best, timer.nsecsElapsed() / 1e6);
        }
        std::printf("extract_ms_%s: %.1f\n", size, best);
        const SyntheticPlot large = drawPlot(QSize(800, 600), threeCurves(), 0, true, scale);
        print("clean_6000x4500", extractAll(large, large.picture, 25));
        print("noisy_6000x4500", extractAll(large, noisyJpeg(large.picture, 60, 6), 30));
    }
}

} // namespace

int main(int argc, char** argv) {
    // Drawing text needs the font system of a GUI application, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    showMissed = app.arguments().contains(QStringLiteral("--missed"));

    const SyntheticPlot plot = drawPlot(QSize(800, 600), threeCurves());
    print("clean", extractAll(plot, plot.picture, 25));
    print("noisy", extractAll(plot, noisyJpeg(plot.picture, 60, 6), 30));
    const SyntheticPlot turned = drawPlot(QSize(800, 600), threeCurves(), 7);
    print("rotated", extractAll(turned, turned.picture, 25));
    const SyntheticPlot large = drawPlot(QSize(4000, 3000), {largeWave});
    std::printf("extract_ms_4000x3000: %.1f\n", largePictureMilliseconds(large));
    std::printf("mask_ms_4000x3000: %.1f\n", largeMaskMilliseconds(large));
    printAtSize(1, "800x600");
    if (!app.arguments().contains(QStringLiteral("--small")))
        printAtSize(7.5, "6000x4500");
    return 0;
}
