// Figures of the points' markers and their undo, and per mouse move of the zoom view, on a small
// and a very large picture: repainting a view full of markers, undoing a point, the memory the
// undo stack holds, and the zoom view's copy. None of them may grow with the picture.
#include "core/Markers.h"
#include "core/Session.h"
#include "core/ZoomGeometry.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <malloc.h>

namespace {

constexpr int rounds = 20;

// Click n of a round, spread over the whole picture.
QPoint clickPosition(QSize size, int round, int n) {
    const int step = round * 100 + n;
    return QPoint(int(qint64(step) * 7919 % size.width()),
                  int(qint64(step) * 104729 % size.height()));
}

// A session with a picture of that size, calibrated so that data equals picture positions.
void calibrate(Session& session, QSize size) {
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(QColor(250, 245, 230));
    session.setPicture(picture, QStringLiteral("/bench/plot.bmp"));
    const QPointF picks[3] = {{0, 0}, {1000, 0}, {0, 800}};
    const char* values[3][2] = {{"0", "0"}, {"1000", "0"}, {"0", "800"}};
    for (int r = 0; r < 3; ++r) {
        session.addReferencePoint(picks[r]);
        session.setReferenceCell(DataXColumn, r + 1, QLatin1String(values[r][0]));
        session.setReferenceCell(DataYColumn, r + 1, QLatin1String(values[r][1]));
    }
    session.solve();
}

double heapMegabytes() {
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

struct OverlayFigures {
    double firstPaintMilliseconds;
    double repaintMilliseconds;
};

// The first paint of a 1600 x 1000 view showing 1000 markers, and each repaint after it, in
// milliseconds.
OverlayFigures overlayPaintFigures() {
    const QSize view(1600, 1000);
    QVector<TakenPoint> points;
    for (int n = 0; n < 1000; ++n)
        points.append({QPointF(clickPosition(view, 0, n)), 0, true, qRgb(0, 0, 0), {}, {}});
    QImage client(view, QImage::Format_RGB32);
    client.fill(Qt::white);
    const auto toView = [](QPointF position) { return position; };
    QElapsedTimer timer;
    timer.start();
    {
        QPainter painter(&client);
        paintPointMarkers(painter, points, toView, client.rect());
    }
    const double first = double(timer.nsecsElapsed()) / 1e6;
    timer.start();
    for (int round = 0; round < rounds; ++round) {
        QPainter painter(&client);
        paintPointMarkers(painter, points, toView, client.rect());
    }
    return {first, double(timer.nsecsElapsed()) / rounds / 1e6};
}

struct UndoFigures {
    double undoPointMicroseconds;
    double stackMegabytes;
};

// Undo of one point clicked by hand, and the heap the undo stack holds after 10,000 edits: points
// clicked and extractions of ten points, in turn.
UndoFigures undoFigures(QSize size) {
    Session session;
    calibrate(session, size);
    for (int n = 0; n < 10000; ++n) {
        const QPoint at = clickPosition(size, 0, n);
        if (n % 2 == 0) {
            session.addPoint(at);
        } else {
            QVector<QPointF> positions;
            for (int i = 0; i < 10; ++i)
                positions.append(QPointF(at.x() + i, at.y()));
            session.addExtraction(positions);
        }
    }
    for (int n = 0; n < 200; ++n)
        session.addPoint(clickPosition(size, 1, n));
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < 200; ++n)
        session.undoStack().undo();
    const double undoMicroseconds = double(timer.nsecsElapsed()) / 200 / 1000.0;
    // What the stack holds is what clearing it gives back; the table and the points stay.
    const double heapWithStack = heapMegabytes();
    session.undoStack().clear();
    return {undoMicroseconds, heapWithStack - heapMegabytes()};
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
    const OverlayFigures overlay = overlayPaintFigures();
    std::printf("overlay_first_paint_ms_1000: %.2f\n", overlay.firstPaintMilliseconds);
    std::printf("overlay_paint_ms_1000: %.2f\n", overlay.repaintMilliseconds);
    const UndoFigures largeUndo = undoFigures(large);
    std::printf("undo_point_us_large: %.1f\n", largeUndo.undoPointMicroseconds);
    std::printf("undo_stack_mb_10k: %.1f\n", largeUndo.stackMegabytes);
    std::printf("zoom_us_small: %.1f\n", timeZoom(small));
    std::printf("zoom_us_large: %.1f\n", timeZoom(large));
    return 0;
}
