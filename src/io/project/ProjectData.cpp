/*
 * Builds table rows from shared cells and gives the project types an exact equality. Doubles
 * compare by their bit patterns and colours by validity and ARGB value. Every other member uses
 * its own operator==. Project equality chains curve and extraction equality, so one differing bit
 * in any point position, spacing value or zoom makes two projects unequal.
 */
#include "io/project/ProjectData.h"

#include <algorithm>
#include <cstring>

namespace {

// Comparing bytes makes 0.0 and -0.0 unequal, while two NaNs with identical bits compare equal.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool samePoint(const TakenPoint& a, const TakenPoint& b) {
    // The bit checks on the position come before TakenPoint's own operator== runs, so positions
    // must match bit for bit as well as by that operator.
    return sameBits(a.position.x(), b.position.x()) && sameBits(a.position.y(), b.position.y()) &&
           a == b;
}

// Colours are kept as 8-bit ARGB, whatever model they were made in.
bool sameColour(const QColor& a, const QColor& b) {
    // Two invalid colours are equal whatever else they hold. Valid colours compare by their 8-bit
    // ARGB value only.
    return a.isValid() == b.isValid() && (!a.isValid() || a.rgba() == b.rgba());
}

} // namespace

TableTexts SharedTableCells::texts() const {
    TableTexts rows;
    // A zero or negative column count gives no rows, which also keeps the division below from
    // dividing by zero.
    if (colCount <= 0)
        return rows;
    // Integer division drops a trailing partial row. For example, 7 cells with colCount 3 give 2
    // rows, and the seventh cell is left out.
    const qsizetype rowCount = cells.size() / colCount;
    rows.reserve(rowCount);
    for (qsizetype row = 0; row < rowCount; ++row)
        rows.append(cells.mid(row * colCount, colCount));
    return rows;
}

bool operator==(const ProjectCurve& a, const ProjectCurve& b) {
    return a.name == b.name && sameColour(a.colour, b.colour) &&
           a.points.size() == b.points.size() &&
           std::equal(a.points.begin(), a.points.end(), b.points.begin(), samePoint);
}

bool operator!=(const ProjectCurve& a, const ProjectCurve& b) {
    return !(a == b);
}

bool operator==(const ProjectExtraction& a, const ProjectExtraction& b) {
    return sameColour(a.colour, b.colour) && a.tolerance == b.tolerance &&
           a.spacingMode == b.spacingMode && sameBits(a.spacingValue, b.spacingValue);
}

bool operator!=(const ProjectExtraction& a, const ProjectExtraction& b) {
    return !(a == b);
}

bool operator==(const ProjectData& a, const ProjectData& b) {
    return a.picturePath == b.picturePath && a.pictureRelativePath == b.pictureRelativePath &&
           a.embeddedPng == b.embeddedPng && a.plotType == b.plotType &&
           a.referenceTable == b.referenceTable && a.referencePointCount == b.referencePointCount &&
           a.axesMode == b.axesMode && a.axesTable == b.axesTable &&
           a.axesPointCount == b.axesPointCount && a.calibrated == b.calibrated &&
           a.dataTable == b.dataTable && a.curves == b.curves && a.currentCurve == b.currentCurve &&
           a.extraction == b.extraction && sameBits(a.viewZoom, b.viewZoom) &&
           a.calibrationGridShown == b.calibrationGridShown &&
           sameColour(a.gridColour, b.gridColour) && a.markersOn == b.markersOn &&
           sameColour(a.markerColour, b.markerColour);
}

bool operator!=(const ProjectData& a, const ProjectData& b) {
    return !(a == b);
}
