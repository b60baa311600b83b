// The work of one mouse move over the picture (status texts, conversion, zoom copy and crosshair,
// the zoom window painted) for a small and a huge picture at each magnification.
#include "CalibratedProgram.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {
// Installs a picture and triggers the magnification action, then times 2000 moves. Each move is
// followed by a repaint of the zoom window. Setting up the picture lies outside the timer.
double microsecondsPerMove(MainWindow& window, int width, int height, QAction* magnification) {
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(QColor(200, 220, 240));
    window.session().setPicture(picture, QStringLiteral("/bench/plot.jpg"));
    magnification->trigger();
    auto* zoom = window.findChild<ZoomWindow*>();

    const int moves = 2000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < moves; ++i) {
        // The offsets stay 50 px inside each edge. For width 1000 and i = 30, this gives x = 50 +
        // 1110 % 900 = 260.
        const int x = 50 + (i * 37) % (width - 100);
        const int y = 50 + (i * 53) % (height - 100);
        window.onPictureMoved(QPointF(x, y));
        // `repaint()` paints right away instead of queueing, so the zoom painting is counted in
        // each move's time.
        zoom->repaint();
    }
    return timer.nsecsElapsed() / 1000.0 / moves;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    KurvexApplication app(argc, argv);
    const std::unique_ptr<MainWindow> window = startCalibratedProgram();
    // The zoom window gets one fixed size for every run, so sizes and factors are measured alike.
    window->findChild<ZoomWindow*>()->resize(193, 167);
    const auto magnification = [&](const char* name) {
        return window->findChild<QAction*>(QLatin1String(name));
    };

    struct Size {
        const char* name;
        int width;
        int height;
    };
    const Size sizes[] = {{"small", 1000, 800}, {"large", 12000, 9000}};
    const std::pair<const char*, QAction*> factors[] = {
        {"2x", magnification("view_magnification_2")},
        {"4x", magnification("view_magnification_4")},
        {"8x", magnification("view_magnification_8")},
        {"16x", magnification("view_magnification_16")}};
    // Every picture size runs all four factors, and each run installs a fresh picture.
    for (const Size& size : sizes) {
        for (const auto& [factorName, action] : factors) {
            const double us = microsecondsPerMove(*window, size.width, size.height, action);
            // The 16x result is printed without a factor suffix (`move_us_small`), while the
            // others carry one (`move_us_small_2x`).
            if (action == factors[3].second)
                std::printf("move_us_%s: %.1f\n", size.name, us);
            else
                std::printf("move_us_%s_%s: %.1f\n", size.name, factorName, us);
        }
    }
    return 0;
}
