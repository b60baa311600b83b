// Draws the plots with known axes that the Find Axes tests and benchmark use, into a folder: one
// picture per plot (PNG, or JPEG for the noisy ones) and axes-plots.txt, which gives for each
// picture its scales and its 20 curve points as data values with the pixel each was drawn at.
//   make_axes_plots FOLDER

#include "tests/core/AxesPlots.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: make_axes_plots FOLDER\n");
        return 2;
    }
    const QDir folder(app.arguments().at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    QFile index(folder.filePath(QStringLiteral("axes-plots.txt")));
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(index.fileName()));
        return 1;
    }
    QTextStream out(&index);
    const QVector<AxesPlotCase> cases = axesPlotCases();
    for (int i = 0; i < cases.size(); ++i) {
        const AxesPlotCase& plot = cases[i];
        const DrawnAxesPlot drawn = drawAxesPlot(plot);
        const QString name =
            QStringLiteral("axes-%1.%2")
                .arg(i + 1, 2, 10, QLatin1Char('0'))
                .arg(plot.jpegQuality > 0 ? QStringLiteral("jpg") : QStringLiteral("png"));
        // A noisy picture is kept at quality 100, so that it keeps the noise it was drawn with.
        if (!drawn.picture.save(folder.filePath(name), nullptr, plot.jpegQuality > 0 ? 100 : -1)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
        out << name << '\t' << plot.name << "\tlogX " << plot.logX << "\tlogY " << plot.logY
            << '\n';
        for (const QPointF& point : drawn.curvePoints) {
            const QPointF pixel = drawn.pixelOf(point.x(), point.y());
            out << "  " << QString::number(point.x(), 'g', 17) << ' '
                << QString::number(point.y(), 'g', 17) << " -> "
                << QString::number(pixel.x(), 'f', 4) << ' ' << QString::number(pixel.y(), 'f', 4)
                << '\n';
        }
    }
    std::printf("%d plots written to %s\n", int(cases.size()), qPrintable(folder.path()));
    return 0;
}
