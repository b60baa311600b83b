/*
 * Moves a click on a curve to the nearby pixel that shows the clicked colour most strongly. The
 * paper colour is taken as the per-channel median of a square window around the click. The clicked
 * pixel and every pixel in the window are expressed as offsets from that paper colour. The pixel
 * kept is the one whose offset projects furthest onto the clicked offset while pointing almost the
 * same way.
 */
#include "core/CurvePick.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <vector>

QPoint strongestCurvePixel(const QImage& picture, QPoint at, int radius) {
    // The window is a square 2 * radius + 1 pixels on a side, clipped to the picture. Radius 3
    // gives 49 pixels.
    const QRect window =
        QRect(at - QPoint(radius, radius), at + QPoint(radius, radius)).intersected(picture.rect());
    std::array<std::vector<int>, 3> channels;
    for (int y = window.top(); y <= window.bottom(); ++y) {
        for (int x = window.left(); x <= window.right(); ++x) {
            const QRgb rgb = picture.pixel(x, y);
            channels[0].push_back(qRed(rgb));
            channels[1].push_back(qGreen(rgb));
            channels[2].push_back(qBlue(rgb));
        }
    }
    int paper[3];
    for (int c = 0; c < 3; ++c) {
        auto middle = channels[c].begin() + channels[c].size() / 2;
        // nth_element puts the middle value in place without a full sort. With 49 samples that is
        // index 24, the median.
        std::nth_element(channels[c].begin(), middle, channels[c].end());
        paper[c] = *middle;
    }
    const auto fromPaper = [&](QPoint p, int d[3]) {
        const QRgb rgb = picture.pixel(p);
        d[0] = qRed(rgb) - paper[0];
        d[1] = qGreen(rgb) - paper[1];
        d[2] = qBlue(rgb) - paper[2];
    };
    int clicked[3];
    fromPaper(at, clicked);
    // A clicked pixel equal to the paper has no direction to compare against, so the click stays
    // where it is.
    if (clicked[0] == 0 && clicked[1] == 0 && clicked[2] == 0)
        return at;
    const double clickedSquared = double(clicked[0]) * clicked[0] +
                                  double(clicked[1]) * clicked[1] + double(clicked[2]) * clicked[2];
    QPoint best = at;
    double bestShare = 0;
    for (int y = window.top(); y <= window.bottom(); ++y) {
        for (int x = window.left(); x <= window.right(); ++x) {
            int d[3];
            fromPaper(QPoint(x, y), d);
            const double share =
                double(d[0]) * clicked[0] + double(d[1]) * clicked[1] + double(d[2]) * clicked[2];
            const double squared = double(d[0]) * d[0] + double(d[1]) * d[1] + double(d[2]) * d[2];
            // Only a pixel of the clicked pixel's hue, more of it, counts: a line of another
            // colour nearby (a darker frame, a grid line) does not win.
            constexpr double kSameHue = 0.95;
            // share is the dot product, and it must be positive. The second test asks for a cosine
            // of at least 0.95, squared so that no square root is needed. The clicked pixel itself
            // passes, so the result is at least as strong as the click.
            if (share > bestShare &&
                share * share >= kSameHue * kSameHue * squared * clickedSquared) {
                bestShare = share;
                best = QPoint(x, y);
            }
        }
    }
    return best;
}
