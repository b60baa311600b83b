// Find Axes over the drawn plots with known axes: the share of plots whose proposal places 20
// curve points within 0.5 px of where they were drawn (find_axes_success, percent), the proposals
// wrong by more than 2 px that carry no warning (find_axes_wrong_without_warning), the time for a
// 2000 x 1500 picture (find_axes_ms_2000, median of five) and the figures per kind of plot.

#include "../../tests/core/AxesPlotCheck.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <algorithm>
#include <cstdio>

namespace {

QString kindOf(const AxesPlotCase& plot) {
    if (plot.scale > 1)
        return QStringLiteral("300 dpi page");
    if (plot.jpegQuality > 0)
        return QStringLiteral("JPEG 60");
    if (plot.turn != 0)
        return QStringLiteral("turned");
    if (plot.logX && plot.logY)
        return QStringLiteral("log-log");
    if (plot.logX)
        return QStringLiteral("log X");
    if (plot.logY)
        return QStringLiteral("semi-log");
    return QStringLiteral("linear");
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool verbose = app.arguments().contains(QStringLiteral("-v"));
    int successes = 0, wrongUnwarned = 0, total = 0;
    QMap<QString, std::pair<int, int>> kinds; // successes, plots
    QVector<qint64> times2000;
    for (const AxesPlotCase& plot : axesPlotCases()) {
        const DrawnAxesPlot drawn = drawAxesPlot(plot);
        QElapsedTimer timer;
        timer.start();
        const AxesProposal proposal = findAxes(drawn.picture);
        const qint64 ms = timer.elapsed();
        if (plot.size == QSize(2000, 1500))
            times2000.append(ms);
        const double error = proposalError(proposal, drawn);
        const bool success = error <= 0.5;
        ++total;
        successes += success;
        if (proposal.found && error > 2 && !proposal.doubtful)
            ++wrongUnwarned;
        auto& kind = kinds[kindOf(plot)];
        kind.first += success;
        ++kind.second;
        if (verbose) {
            QStringList texts;
            for (const FoundTickLabel& label : proposal.labels)
                texts << label.text + (label.fits ? QString() : QStringLiteral("*"));
            std::printf("%-40s %s %8.3f px %4lld ms  %s | %s\n", qPrintable(plot.name),
                        success ? "ok  " : "FAIL", error, ms, qPrintable(proposal.message),
                        qPrintable(texts.join(QLatin1Char(' '))));
        }
    }
    for (int run = 0; run < 4 && !times2000.isEmpty(); ++run) {
        const DrawnAxesPlot drawn = drawAxesPlot(axesPlotCases().last());
        QElapsedTimer timer;
        timer.start();
        findAxes(drawn.picture);
        times2000.append(timer.elapsed());
    }
    std::sort(times2000.begin(), times2000.end());
    for (auto it = kinds.begin(); it != kinds.end(); ++it)
        std::printf("find_axes_success_%s: %d/%d\n",
                    qPrintable(QString(it.key()).replace(QLatin1Char(' '), QLatin1Char('_'))),
                    it->first, it->second);
    std::printf("find_axes_plots: %d\n", total);
    std::printf("find_axes_success: %.1f\n", 100.0 * successes / std::max(1, total));
    std::printf("find_axes_wrong_without_warning: %d\n", wrongUnwarned);
    if (!times2000.isEmpty())
        std::printf("find_axes_ms_2000: %lld\n", times2000[times2000.size() / 2]);
    return 0;
}
