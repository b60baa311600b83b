#pragma once

#include "core/PixelRect.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>

// The main window's own state: the picture, the digitized points' bookkeeping, the last converted
// cursor position and the view settings. Colours are 0x00BBGGRR values.
struct MainWindowState {
    QString imageFileName;
    QString calFileName;
    int pointCount = 0;
    int calPointCount = 0;
    QPoint pointPixels[101];
    int stripOffset = 0;
    double zoomHalfWidth = 0;
    double zoomHalfHeight = 0;
    double magnification = 0;
    double convNumerator = 0;
    double convDenominator = 0;
    double cursorDataY = 0;
    double cursorDataX = 0;
    // False when the last converted position had no data value (a calibration that cannot be
    // inverted there); a click then captures nothing.
    bool cursorHasValue = true;
    PixelRect zoomDestRect;
    PixelRect zoomSourceRect;
    PixelRect markerRect;
    PixelRect stripRect;
    quint32 crossHairColor = 0;
    quint32 markerColor = 0;
};

// The most points the data table takes: the entries of pointPixels and the saved patches.
constexpr int kMaxPoints = 100;
