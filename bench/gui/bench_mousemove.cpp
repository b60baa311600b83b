// The work of one mouse move over the picture (status texts, conversion, zoom copy and crosshair,
// the zoom window painted) for a small and a huge picture at each magnification.
#include "CalibratedProgram.h"
#include "forms/Zoom/Zoom.h"
#include "widgets/PictureView.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {
double microsecondsPerMove(int width, int height, QAction* magnification) {
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(QColor(200, 220, 240));
    Form1->Image1->setPicture(picture);
    Form1->OriginalImage = picture;
    Form1->state().imageFileName = QStringLiteral("/bench/plot.jpg");
    magnification->trigger();

    const int moves = 2000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < moves; ++i) {
        const int x = 50 + (i * 37) % (width - 100);
        const int y = 50 + (i * 53) % (height - 100);
        Form1->Image1MouseMove(x, y);
        ZoomForm->paintNow();
    }
    return timer.nsecsElapsed() / 1000.0 / moves;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    KurvexApplication app(argc, argv);
    startCalibratedProgram();
    ZoomForm->resize(193, 167);

    struct Size {
        const char* name;
        int width;
        int height;
    };
    const Size sizes[] = {{"small", 1000, 800}, {"large", 12000, 9000}};
    const std::pair<const char*, QAction*> factors[] = {{"2x", Form1->optionsMag2X},
                                                        {"4x", Form1->optionsMag4X},
                                                        {"8x", Form1->optionsMag8X},
                                                        {"16x", Form1->optionsMag16X}};
    for (const Size& size : sizes) {
        for (const auto& [factorName, action] : factors) {
            const double us = microsecondsPerMove(size.width, size.height, action);
            if (action == Form1->optionsMag16X)
                std::printf("move_us_%s: %.1f\n", size.name, us);
            else
                std::printf("move_us_%s_%s: %.1f\n", size.name, factorName, us);
        }
    }
    destroyForms();
    return 0;
}
