/*
 * Takes the X axis from coefA and coefD, and the scan from coefB and coefE with their part along X
 * removed.
 */
#include "core/ExtractionDirections.h"

ExtractionDirections extractionDirections(const Calibration& calibration) {
    const QPointF xAxis(calibration.coefA, calibration.coefD);
    const QPointF yAxis(calibration.coefB, calibration.coefE);
    const double lengthSquared = QPointF::dotProduct(xAxis, xAxis);
    // With a zero-length X axis the projection below would divide by zero, so Y is returned
    // unchanged.
    if (lengthSquared <= 0)
        return {xAxis, yAxis};
    const QPointF across = yAxis - QPointF::dotProduct(yAxis, xAxis) / lengthSquared * xAxis;
    return {xAxis, across};
}
