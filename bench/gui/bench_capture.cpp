// Capture and undo through the main window's mouse handler: the time per click for a small and a
// huge picture. The first capture on a freshly opened picture is reported on its own.
#include "CalibratedProgram.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {
struct ClickTimes {
    double firstCaptureMs = 0;
    double captureUs = 0;
    double undoUs = 0;
};

// The picture is handed to the session first. The press after one move is timed as the first
// capture, then 99 presses at spread positions are timed alone, each after its own untimed move.
// Last come 99 right presses, and each mean is in microseconds.
ClickTimes timeClicks(MainWindow& window, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(QColor(230, 240, 250));
    window.session().setPicture(picture, QStringLiteral("/bench/plot.bmp"));
    picture = QImage();

    ClickTimes times;
    QElapsedTimer timer;
    timer.start();
    window.onPictureMoved(QPointF(200, 200));
    window.onPicturePressed(Qt::LeftButton, QPointF(200, 200));
    times.firstCaptureMs = timer.nsecsElapsed() / 1e6;

    const int clicks = 99;
    qint64 captureNs = 0;
    for (int i = 0; i < clicks; ++i) {
        // The modulo keeps clicks at least 100 px inside each edge. For width 1000 and i = 9, this
        // gives x = 100 + 873 % 800 = 173.
        const int x = 100 + (i * 97) % (width - 200);
        const int y = 100 + (i * 61) % (height - 200);
        window.onPictureMoved(QPointF(x, y));
        timer.restart();
        window.onPicturePressed(Qt::LeftButton, QPointF(x, y));
        captureNs += timer.nsecsElapsed();
    }
    timer.restart();
    for (int i = 0; i < clicks; ++i)
        window.onPicturePressed(Qt::RightButton, QPointF(0, 0));
    times.undoUs = timer.nsecsElapsed() / 1000.0 / clicks;
    times.captureUs = captureNs / 1000.0 / clicks;
    return times;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    KurvexApplication app(argc, argv);
    const std::unique_ptr<MainWindow> window = startCalibratedProgram();

    const ClickTimes small = timeClicks(*window, 1000, 800);
    // The large run reuses the same window, so its picture replaces the small one. Only the large
    // first capture is printed.
    const ClickTimes large = timeClicks(*window, 12000, 9000);
    std::printf("capture_us_small: %.1f\n", small.captureUs);
    std::printf("capture_us_large: %.1f\n", large.captureUs);
    std::printf("undo_us_small: %.1f\n", small.undoUs);
    std::printf("undo_us_large: %.1f\n", large.undoUs);
    std::printf("first_capture_ms_large: %.1f\n", large.firstCaptureMs);
    return 0;
}
