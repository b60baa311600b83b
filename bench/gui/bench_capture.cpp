// Capture and undo through the main window's mouse handler: the time per click for a small and a
// huge picture. The first marker on a freshly opened picture unshares it from its unmarked copy
// once; that one-off is left out of the per-click figures and reported on its own.
#include "CalibratedProgram.h"
#include "widgets/PictureView.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {
struct ClickTimes {
    double firstCaptureMs = 0;
    double captureUs = 0;
    double undoUs = 0;
};

ClickTimes timeClicks(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(QColor(230, 240, 250));
    Form1->Image1->setPicture(picture);
    Form1->OriginalImage = picture;
    Form1->copyImage.clear();
    Form1->state().pointCount = 0;
    Form1->state().stripOffset = 0;
    Form1->state().imageFileName = QStringLiteral("/bench/plot.bmp");

    ClickTimes times;
    QElapsedTimer timer;
    timer.start();
    Form1->Image1MouseMove(200, 200);
    Form1->Image1MouseDown(Qt::LeftButton, 200, 200);
    times.firstCaptureMs = timer.nsecsElapsed() / 1e6;

    const int clicks = 99;
    qint64 captureNs = 0;
    for (int i = 0; i < clicks; ++i) {
        const int x = 100 + (i * 97) % (width - 200);
        const int y = 100 + (i * 61) % (height - 200);
        Form1->Image1MouseMove(x, y);
        timer.restart();
        Form1->Image1MouseDown(Qt::LeftButton, x, y);
        captureNs += timer.nsecsElapsed();
    }
    timer.restart();
    for (int i = 0; i < clicks; ++i)
        Form1->Image1MouseDown(Qt::RightButton, 0, 0);
    times.undoUs = timer.nsecsElapsed() / 1000.0 / clicks;
    times.captureUs = captureNs / 1000.0 / clicks;
    return times;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    KurvexApplication app(argc, argv);
    startCalibratedProgram();

    const ClickTimes small = timeClicks(1000, 800);
    const ClickTimes large = timeClicks(12000, 9000);
    std::printf("capture_us_small: %.1f\n", small.captureUs);
    std::printf("capture_us_large: %.1f\n", large.captureUs);
    std::printf("undo_us_small: %.1f\n", small.undoUs);
    std::printf("undo_us_large: %.1f\n", large.undoUs);
    std::printf("first_capture_ms_large: %.1f\n", large.firstCaptureMs);
    destroyForms();
    return 0;
}
