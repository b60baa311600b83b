// How close a point picked in the 16x magnifier comes to a line between pixels: anti-aliased
// lines are drawn at fractional heights, the pointer is put roughly on each, and the click goes
// where the magnified line is darkest, as a user aims at its middle. Prints the mean distance
// between the picked and the true line, in picture pixels (a click at 1:1 is off by up to 0.5).
// Then clicks every client pixel of one row and one column of a 193 x 167 magnifier at 16x and
// prints how far the largest pick lies outside the picture pixel whose block was under the click.
#include "CalibratedProgram.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr int kWidth = 800;
constexpr int kHeight = 700;

// The middle of the darkest band in one column of the magnifier, by darkness-weighted mean.
double darkestMiddle(const QImage& shown, int column) {
    double weight = 0;
    double sum = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const QColor colour = shown.pixelColor(column, y);
        // The blue line's ink shows as missing red and green; the red crosshair is passed over.
        if (colour.blue() < colour.red())
            continue;
        const double ink = 255 - colour.green();
        weight += ink;
        sum += ink * (y + 0.5);
    }
    return weight > 0 ? sum / weight : -1;
}

// How far a position lies outside the pixel [p - 0.5, p + 0.5].
double outsidePixel(double position, int p) {
    return std::max(0.0, std::abs(position - p) - 0.5);
}

// Clicks every client pixel of the middle row and column of the magnifier over a picture whose
// pixels tell their place by colour, and returns the largest distance between a pick and the
// pixel shown under the click.
double magnifierClickError(MainWindow& window, ZoomWindow& zoom) {
    QImage picture(600, 500, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x % 256, y % 256, x / 256 * 16 + y / 256));
    window.session().setPicture(picture, QStringLiteral("/bench/places.png"));
    zoom.resize(193, 167);
    window.onPictureMoved(QPointF(428, 290));
    const QImage shown = zoom.grab().toImage();
    QVector<QPoint> clicks;
    for (int x = 0; x < shown.width(); ++x)
        clicks << QPoint(x, shown.height() / 2 - 3);
    for (int y = 0; y < shown.height(); ++y)
        clicks << QPoint(shown.width() / 2 - 3, y);
    double worst = 0;
    for (const QPoint& at : clicks) {
        const QColor colour = shown.pixelColor(at);
        // The crosshair hides the block under it.
        if (colour == QColor(255, 0, 0))
            continue;
        const int px = colour.red() + 256 * (colour.blue() / 16);
        const int py = colour.green() + 256 * (colour.blue() % 16);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), zoom.mapToGlobal(QPointF(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&zoom, &press);
        const QPointF taken = window.session().pointPositions().constLast();
        window.session().takeBackPoint();
        worst = std::max({worst, outsidePixel(taken.x(), px), outsidePixel(taken.y(), py)});
    }
    return worst;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    KurvexApplication app(argc, argv);
    const std::unique_ptr<MainWindow> window = startCalibratedProgram();
    // Data equals picture positions.
    const char* rows[3][4] = {
        {"100", "600", "100", "600"}, {"700", "600", "700", "600"}, {"100", "100", "100", "100"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            window->session().setReferenceCell(c, r, QString::fromLatin1(rows[r - 1][c - 1]));
    window->session().solve();

    QImage picture(kWidth, kHeight, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 200), 1.5));
    QVector<double> lineHeights;
    for (int i = 0; i < 20; ++i) {
        const double y = 50 + i * 30 + 0.05 + 0.9 * ((i * 7) % 10) / 10.0;
        painter.drawLine(QPointF(20, y), QPointF(kWidth - 20, y));
        // Painter coordinates put pixel i between i and i + 1; picture positions at its centre.
        lineHeights << y - 0.5;
    }
    painter.end();
    window->session().setPicture(picture, QStringLiteral("/bench/lines.png"));
    auto* zoom = window->findChild<ZoomWindow*>();
    zoom->resize(192, 160);
    window->findChild<QAction*>(QStringLiteral("view_magnification_16"))->trigger();

    double total = 0;
    double totalAtOneToOne = 0;
    for (int i = 0; i < lineHeights.size(); ++i) {
        // The best a click at 1:1 can do: the nearest whole pixel.
        totalAtOneToOne += std::abs(std::round(lineHeights[i]) - lineHeights[i]);
        // The pointer is put on the nearest whole pixel, then the click is aimed in the magnifier.
        const int x = 200 + i * 17;
        window->onPictureMoved(QPointF(x, std::round(lineHeights[i]) - 1));
        const QImage shown = zoom->grab().toImage();
        const int column = shown.width() / 2 + 5;
        const double middle = darkestMiddle(shown, column);
        if (middle < 0) {
            std::fprintf(stderr, "line %d not found in the magnifier\n", i);
            continue;
        }
        const QPointF at(column, std::floor(middle));
        QMouseEvent press(QEvent::MouseButtonPress, at, zoom->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zoom, &press);
        const QPointF taken = window->session().pointPositions().constLast();
        total += std::abs(taken.y() - lineHeights[i]);
    }
    std::printf("subpixel_error_px: %.3f\n", total / lineHeights.size());
    std::printf("subpixel_error_px_1to1: %.3f\n", totalAtOneToOne / lineHeights.size());
    std::printf("magnifier_click_error_px: %.3f\n", magnifierClickError(*window, *zoom));
    return 0;
}
