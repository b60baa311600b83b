// Time per click of the point markers and their undo, and per mouse move of the zoom view, on a
// small and a very large picture. The figures must not grow with the picture.
#include "core/MarkerUndo.h"
#include "core/Markers.h"
#include "core/ZoomGeometry.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

constexpr int rounds = 20;

// Click n of a round, spread over the whole picture.
QPoint clickPosition(QSize size, int round, int n) {
    const int step = round * MarkerUndo::capacity + n;
    return QPoint(int(qint64(step) * 7919 % size.width()),
                  int(qint64(step) * 104729 % size.height()));
}

struct MarkerTimes {
    double markerMicroseconds;
    double undoMicroseconds;
};

MarkerTimes timeMarkers(QSize size) {
    QImage unmarked(size, QImage::Format_RGB888);
    unmarked.fill(QColor(250, 245, 230));
    QImage picture = unmarked;
    MarkerUndo patches;
    // The first marker detaches the picture from its unmarked copy: one whole copy, not timed.
    patches.push(picture, markerArea(QPoint(5, 5), 1));
    drawMarker(picture, QPoint(5, 5), 1, qRgb(0, 0, 0));
    patches.pop(picture);

    qint64 markerNanoseconds = 0;
    qint64 undoNanoseconds = 0;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        timer.start();
        for (int n = 1; n <= MarkerUndo::capacity; ++n) {
            const QPoint click = clickPosition(size, round, n);
            patches.push(picture, markerArea(click, n));
            drawMarker(picture, click, n, qRgb(0, 0, 0));
        }
        markerNanoseconds += timer.nsecsElapsed();
        timer.start();
        while (patches.size() > 0)
            patches.pop(picture);
        undoNanoseconds += timer.nsecsElapsed();
    }
    const double clicks = double(rounds) * MarkerUndo::capacity;
    return {double(markerNanoseconds) / clicks / 1000.0, double(undoNanoseconds) / clicks / 1000.0};
}

double timeZoom(QSize size) {
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(QColor(250, 245, 230));
    QImage client(201, 201, QImage::Format_ARGB32);
    const QPen crosshair(QColor(255, 0, 0), 1);
    const int moves = 2000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < moves; ++i) {
        const QPoint cursor = clickPosition(size, 0, i);
        const ZoomGeometry g = zoomGeometry(cursor.x(), cursor.y(), client.size(), 16.0, size);
        QPainter painter(&client);
        paintZoom(painter, zoomSourcePatch(picture, zoomShownPixels(g, client.size())), g,
                  QColor(240, 240, 240), crosshair, client.size());
    }
    return double(timer.nsecsElapsed()) / moves / 1000.0;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing text needs the font system of a GUI application, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QSize small(1000, 800);
    const QSize large(12000, 9000);
    const MarkerTimes smallMarkers = timeMarkers(small);
    const MarkerTimes largeMarkers = timeMarkers(large);
    std::printf("marker_us_small: %.1f\n", smallMarkers.markerMicroseconds);
    std::printf("marker_us_large: %.1f\n", largeMarkers.markerMicroseconds);
    std::printf("patch_undo_us_small: %.1f\n", smallMarkers.undoMicroseconds);
    std::printf("patch_undo_us_large: %.1f\n", largeMarkers.undoMicroseconds);
    std::printf("zoom_us_small: %.1f\n", timeZoom(small));
    std::printf("zoom_us_large: %.1f\n", timeZoom(large));
    return 0;
}
