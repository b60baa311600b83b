// The longest the window waits while unsaved work is kept for recovery: 100,000 points in the
// table, the event loop ticking every millisecond, the longest gap between ticks measured over the
// seconds around an autosave, and over a second without one; and the time the snapshot itself takes
// in the window's thread.
#include "CalibratedProgram.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {
// The longest gap between ticks of a 1 ms timer while the event loop runs for `milliseconds`.
double longestGapMs(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start(1);
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return longest / 1e6;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    KurvexApplication app(argc, argv);
    const std::unique_ptr<MainWindow> window = startCalibratedProgram();
    QImage picture(1000, 800, QImage::Format_RGB888);
    picture.fill(Qt::white);
    window->session().setPicture(picture, QStringLiteral("/bench/plot.png"));
    window->session().solve();

    QVector<QPointF> positions;
    const int points = 100000;
    for (int i = 0; i < points; ++i)
        positions.append(QPointF(100 + 800.0 * i / points, 400 + 200 * std::sin(i * 0.001)));
    window->session().addExtraction(positions);

    // What the window itself spends on a snapshot: the session's share of it, the rest being a
    // few settings.
    QElapsedTimer snapshotClock;
    snapshotClock.start();
    SharedTableCells dataCells;
    const ProjectData shell = window->session().project(&dataCells);
    const double snapshotMs = snapshotClock.nsecsElapsed() / 1e6;

    // The autosave comes three seconds after the change: the repaint of the new points comes
    // first and is left out; the window is watched from then till past the autosave.
    longestGapMs(2500);
    const double withAutosave = longestGapMs(3500);
    const double without = longestGapMs(1000);
    std::printf("autosave_block_ms: %.1f\n", withAutosave);
    std::printf("idle_block_ms: %.1f\n", without);
    std::printf("autosave_snapshot_ms: %.2f\n", snapshotMs);
    return 0;
}
