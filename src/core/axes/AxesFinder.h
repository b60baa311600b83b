#pragma once

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <atomic>

// A tick label as Find Axes read it: its box on the picture, the text read and whether its value
// follows the scale fitted to its axis.
struct FoundTickLabel {
    QRectF box;
    QString text;
    bool onXAxis = true;
    bool fits = false;
};

// What Find Axes proposes: two points on the X axis and two on the Y axis with their values, the
// kind of each scale and how far the labels lie from it. When it is not confident, `found` is
// false and `message` says what it found; the labels read are there to show either way.
struct AxesProposal {
    bool found = false;
    // Found, but some labels do not fit the scales well: the message warns.
    bool doubtful = false;
    QString message;
    QPointF picks[4]; // X axis 1st and 2nd, Y axis 1st and 2nd, picture pixels
    double values[4] = {};
    bool logX = false;
    bool logY = false;
    double residualX = 0; // root mean square distance of the fitted labels from the scale, pixels
    double residualY = 0;
    QLineF xAxis, yAxis;
    QVector<FoundTickLabel> labels;
};

// Finds the axis lines (or the frame's lower and left sides) of a plot picture, the tick marks
// along them and the tick labels beside them, reads the labels with OCR and fits their values to
// the ticks. Axes turned by a few degrees are found. Returns early, not found, when `cancelled`
// becomes true. Throws UserError when the OCR engine cannot be loaded.
AxesProposal findAxes(const QImage& picture, const std::atomic<bool>* cancelled = nullptr);
