#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

// A point of the data table as it was taken on the picture: where, how (by hand or by an
// extraction) and with which marker. The marker's look is kept from the moment the point was
// taken, so changing the marker options later changes only the points taken after.
struct TakenPoint {
    QPointF position;
    // 0 for a point taken by hand; otherwise the number of the extraction that took it.
    int extraction = 0;
    // Whether a numbered marker shows the point (hand picks while point markers are on).
    bool marked = false;
    QRgb markerColor = 0xff000000;
    // The X and Y texts an extracted point's row held before, given back when the extraction is
    // taken back.
    QString replacedX;
    QString replacedY;

    bool operator==(const TakenPoint& other) const {
        return position == other.position && extraction == other.extraction &&
               marked == other.marked && markerColor == other.markerColor &&
               replacedX == other.replacedX && replacedY == other.replacedY;
    }
    bool operator!=(const TakenPoint& other) const { return !(*this == other); }
};
