// How close a point picked in the 16x magnifier comes to a line between pixels: anti-aliased
// lines are drawn at fractional heights, the pointer is put roughly on each, and the click goes
// where the magnified line is darkest, as a user aims at its middle. Prints the mean distance
// between the picked and the true line, in picture pixels (a click at 1:1 is off by up to 0.5).
#include "CalibratedProgram.h"

#include <QMouseEvent>
#include <QPainter>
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
    return 0;
}
