#pragma once

#include "core/PixelReader.h"

#include <QColor>
#include <QImage>
#include <QRect>

// Which colours count as the chosen one. The tolerance runs from 0 (only the colour itself) to 100
// (every colour): it is the largest distance in red, green and blue accepted, as a percentage of
// the distance from black to white. The distance is a straight line in RGB, so a pixel that blends
// the chosen colour with the paper lies at a distance in proportion to the paper's share.
class ColourMatch {
public:
    // Throws UserError for an invalid colour or a tolerance outside 0..100.
    ColourMatch(QColor target, double tolerance);

    float distance(RgbF colour) const;
    // How much of the chosen colour a pixel holds as a blend of it with `paper`: 1 for the colour
    // itself, 0 for the paper, in proportion between. A pixel off that blend, where a third colour
    // is mixed in (a neighbouring curve), counts the less the farther off it lies.
    float share(RgbF colour, RgbF paper) const;
    float threshold() const { return m_threshold; }
    bool matches(RgbF colour) const { return squaredDistance(colour) <= m_threshold * m_threshold; }
    bool matches(QRgb rgb) const {
        return matches(RgbF{float(qRed(rgb)), float(qGreen(rgb)), float(qBlue(rgb))});
    }

private:
    float squaredDistance(RgbF colour) const {
        const float dr = colour.red - m_target.red;
        const float dg = colour.green - m_target.green;
        const float db = colour.blue - m_target.blue;
        return dr * dr + dg * dg + db * db;
    }

    RgbF m_target;
    float m_threshold = 0;
};

// The pixels of `area` (clipped to the picture) that match, as a Format_Alpha8 picture of the
// clipped area: 255 where a pixel matches, 0 elsewhere; its offset() is the clipped area's top
// left corner in picture pixels. Throws UserError when the area misses the picture, and as
// ColourMatch does.
QImage colourMatchMask(const QImage& picture, QColor colour, double tolerance, QRect area);

// Whether any pixel of the reader's area matches.
bool anyPixelMatches(const PixelReader& pixels, const ColourMatch& match);
