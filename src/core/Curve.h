#pragma once

#include "core/TakenPoint.h"

#include <QColor>
#include <QString>
#include <QVector>

// A named series of points taken on the picture, with the colour its markers are drawn in.
struct Curve {
    QString name;
    QColor colour;
    QVector<TakenPoint> points;
};
