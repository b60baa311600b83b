/*
 * Matches pixels against a target colour within a radius in RGB, and runs the two scans that use
 * it. colourMatchMask writes a 0 or 255 alpha mask of the clipped area, and anyPixelMatches
 * returns at the first row holding a match. Both read the picture row by row through PixelReader
 * into one reused buffer. share scores a pixel by where it lies on the segment from the target to
 * the paper colour.
 */
#include "core/ColourMatch.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The distance from black to white.
const float largestDistance = 255.0f * std::sqrt(3.0f);

// The context of these messages in the translation catalogues.
struct ColourMatchText {
    Q_DECLARE_TR_FUNCTIONS(ColourMatch)
};

} // namespace

// The tolerance, given as a percentage, becomes a radius: 50 gives 0.5 x 441.67, about 220.8. The
// range test, written negated, also refuses NaN.
ColourMatch::ColourMatch(QColor target, double tolerance) {
    if (!target.isValid())
        throw UserError(ColourMatchText::tr("Choose the colour of the curve first."));
    if (!(tolerance >= 0 && tolerance <= 100))
        throw UserError(ColourMatchText::tr("The colour tolerance must lie between 0 and 100."));
    // Converts first, so a colour given in another model still yields red, green and blue
    // channels.
    const QColor rgb = target.toRgb();
    m_target = {float(rgb.red()), float(rgb.green()), float(rgb.blue())};
    m_threshold = float(tolerance / 100.0) * largestDistance;
}

float ColourMatch::distance(RgbF colour) const {
    return std::sqrt(squaredDistance(colour));
}

float ColourMatch::share(RgbF colour, RgbF paper) const {
    // v runs from the target to the paper and d from the target to the pixel.
    const float vr = paper.red - m_target.red;
    const float vg = paper.green - m_target.green;
    const float vb = paper.blue - m_target.blue;
    const float dr = colour.red - m_target.red;
    const float dg = colour.green - m_target.green;
    const float db = colour.blue - m_target.blue;
    // Kept at least 1, so a paper equal to the target does not divide by zero.
    const float length2 = std::max(vr * vr + vg * vg + vb * vb, 1.0f);
    // The projection of d on v in units of v: 0 at the target, 1 at the paper.
    const float paperPart = (dr * vr + dg * vg + db * vb) / length2;
    // The part of d that lies off the line from the target to the paper.
    const float or_ = dr - paperPart * vr;
    const float og = dg - paperPart * vg;
    const float ob = db - paperPart * vb;
    const float offBlend = std::sqrt(or_ * or_ + og * og + ob * ob);
    // Example: a black target on white paper with pixel (128, 128, 128) gives paperPart about
    // 0.502 and offBlend 0, so the share is about 0.498. A threshold of at least 1 keeps a zero
    // tolerance from dividing by zero.
    return std::clamp(1 - paperPart, 0.0f, 1.0f) *
           std::clamp(1 - offBlend / std::max(m_threshold, 1.0f), 0.0f, 1.0f);
}

QImage colourMatchMask(const QImage& picture, QColor colour, double tolerance, QRect area) {
    const ColourMatch match(colour, tolerance);
    // Clipped before reading, so rows and columns outside the picture are never read.
    const QRect clipped = area.intersected(picture.rect());
    if (clipped.isEmpty())
        throw UserError(ColourMatchText::tr("The search area lies outside the picture."));
    const PixelReader pixels(picture, clipped);
    QImage mask(clipped.size(), QImage::Format_Alpha8);
    // A null mask means it could not be allocated.
    if (mask.isNull())
        throw UserError(
            ColourMatchText::tr("There is not enough memory to show the matching pixels."));
    // The offset records where the mask sits in the picture.
    mask.setOffset(clipped.topLeft());
    // One row buffer, reused for every row.
    std::vector<QRgb> row(size_t(clipped.width()));
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        pixels.readRow(y, clipped.left(), clipped.width(), row.data());
        uchar* line = mask.scanLine(y - clipped.top());
        for (int i = 0; i < clipped.width(); ++i)
            line[i] = match.matches(row[size_t(i)]) ? 255 : 0;
    }
    return mask;
}

bool anyPixelMatches(const PixelReader& pixels, const ColourMatch& match) {
    const QRect area = pixels.area();
    std::vector<QRgb> row(size_t(area.width()));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        pixels.readRow(y, area.left(), area.width(), row.data());
        // any_of stops at the first match, and the scan returns without reading the rows below.
        if (std::any_of(row.begin(), row.end(), [&match](QRgb rgb) { return match.matches(rgb); }))
            return true;
    }
    return false;
}
