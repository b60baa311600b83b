// Accuracy and speed of curve extraction on plots drawn with known curves: the RMS distance in
// pixels between the extracted points and the true curves, on a clean anti-aliased plot, on the
// same plot with noise saved as a quality-60 JPEG and on a turned one, with the count of points
// and of points on a wrong curve; the time to extract one curve across a 4000 x 3000 picture, and
// to compute the mask of matching pixels over all of it.
#include "core/ColourMatch.h"
#include "core/CurveExtraction.h"

#include "../../tests/core/SyntheticPlots.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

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

} // namespace

int main(int argc, char** argv) {
    // Drawing text needs the font system of a GUI application, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const SyntheticPlot plot = drawPlot(QSize(800, 600), threeCurves());
    print("clean", extractAll(plot, plot.picture, 25));
    print("noisy", extractAll(plot, noisyJpeg(plot.picture, 60, 6), 30));
    const SyntheticPlot turned = drawPlot(QSize(800, 600), threeCurves(), 7);
    print("rotated", extractAll(turned, turned.picture, 25));
    const SyntheticPlot large = drawPlot(QSize(4000, 3000), {largeWave});
    std::printf("extract_ms_4000x3000: %.1f\n", largePictureMilliseconds(large));
    std::printf("mask_ms_4000x3000: %.1f\n", largeMaskMilliseconds(large));
    return 0;
}
