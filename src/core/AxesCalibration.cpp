/*
 * Builds the four-pick axes table and turns it into a three-point reference table. initAxesTable
 * lays out the headers. referenceFromAxes first checks that every cell is filled. It then parses
 * each pick and turns each value into a calibration coordinate, taking its logarithm on a
 * logarithmic axis, and refuses degenerate input. Next it solves for the affine map whose X axis
 * carries u and whose Y axis carries v, and writes the pixels of three data corners into the
 * reference table for the ordinary three-point solve. Foreseen problems come back as refusals in
 * the outcome, not as exceptions.
 */
#include "core/AxesCalibration.h"

#include "core/NumberFormat.h"
#include "core/ReferenceTable.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// The messages, in one context of the translation catalogues.
struct AxesCalibrationText {
    Q_DECLARE_TR_FUNCTIONS(AxesCalibration)
};

// Every refusal from this file carries the same caption, translated in the AxesCalibration
// context.
SolveRefusal refusal(const QString& text) {
    return {text, QCoreApplication::translate("AxesCalibration", "Calibration Error")};
}

// Enough digits that the three points give back the axes' map to far below a pixel.
constexpr int kPixelDigits = 10;

} // namespace

void initAxesTable(TextTable& table) {
    // The headers are only marked for extraction here and are translated when used, by tr in the
    // same context; kColumnHeaders[col - 1] lines up because column 0 holds the row headers.
    static const char* const kColumnHeaders[] = {QT_TRANSLATE_NOOP("AxesCalibration", "Pixel X"),
                                                 QT_TRANSLATE_NOOP("AxesCalibration", "Pixel Y"),
                                                 QT_TRANSLATE_NOOP("AxesCalibration", "Value")};
    static const char* const kRowHeaders[] = {QT_TRANSLATE_NOOP("AxesCalibration", "X axis, 1st"),
                                              QT_TRANSLATE_NOOP("AxesCalibration", "X axis, 2nd"),
                                              QT_TRANSLATE_NOOP("AxesCalibration", "Y axis, 1st"),
                                              QT_TRANSLATE_NOOP("AxesCalibration", "Y axis, 2nd")};

    TextTable::BatchUpdate batch(table);
    table.resize(kAxesTableCols, kAxesTableRows);
    // Clears every cell after the resize, so picks left from an earlier use do not survive the new
    // layout.
    table.clearAll();
    table.setColWidth(0, 100);
    for (int col = 1; col < kAxesTableCols; ++col)
        table.setColWidth(col, 80);
    for (int row = 0; row < kAxesTableRows; ++row)
        table.setRowHeight(row, 21);
    for (int col = 1; col < kAxesTableCols; ++col) {
        table.setCell(col, 0, AxesCalibrationText::tr(kColumnHeaders[col - 1]));
        table.setAlignment(col, 0, CellAlignment::Center);
    }
    for (int row = 1; row < kAxesTableRows; ++row) {
        table.setCell(0, row, AxesCalibrationText::tr(kRowHeaders[row - 1]));
        table.setAlignment(0, row, CellAlignment::Center);
    }
}

AxesOutcome referenceFromAxes(const TextTable& axes, PlotType plotType, QChar sep,
                              TextTable& reference) {
    AxesOutcome outcome;
    // All twelve data cells, rows 1 to 4 and columns 1 to 3, must hold text; a cell of spaces
    // counts as empty.
    for (int row = 1; row < kAxesTableRows; ++row)
        for (int col = 1; col < kAxesTableCols; ++col)
            if (axes.cell(col, row).trimmed().isEmpty()) {
                outcome.refusal = refusal(AxesCalibrationText::tr("Pick two points on the X axis and two on the Y "
                                             "axis, and type the value of each."));
                return outcome;
            }

    const bool logX = isLogX(plotType);
    const bool logY = isLogY(plotType);
    // Sized 5 so that rows 1 to 4 index directly; index 0 is never used.
    double px[5], py[5], w[5];
    for (int row = 1; row < kAxesTableRows; ++row) {
        px[row] = parseFloat(axes.cell(AxesPixelXColumn, row), sep);
        py[row] = parseFloat(axes.cell(AxesPixelYColumn, row), sep);
        const double value = parseFloat(axes.cell(AxesValueColumn, row), sep);
        // Rows 1 and 2 carry X values and rows 3 and 4 Y values, so each value is checked and
        // transformed by its own axis's scale.
        const bool logAxis = row <= 2 ? logX : logY;
        // Written as !(value > 0) so that zero, negatives and NaN are all refused before std::log.
        if (logAxis && !(value > 0)) {
            outcome.refusal =
                refusal(row <= 2 ? AxesCalibrationText::tr("The X values must be positive on a logarithmic X axis.")
                                 : AxesCalibrationText::tr("The Y values must be positive on a logarithmic Y axis."));
            return outcome;
        }
        w[row] = logAxis ? std::log(value) : value;
    }
    // Equal values on one axis would make the per-unit slopes below divide by zero.
    if (w[1] == w[2]) {
        outcome.refusal = refusal(AxesCalibrationText::tr("The two points on the X axis need different X values."));
        return outcome;
    }
    if (w[3] == w[4]) {
        outcome.refusal = refusal(AxesCalibrationText::tr("The two points on the Y axis need different Y values."));
        return outcome;
    }
    // Two identical picks give the axis no direction on the picture.
    if (px[1] == px[2] && py[1] == py[2]) {
        outcome.refusal = refusal(AxesCalibrationText::tr("The two points on the X axis are the same pixel."));
        return outcome;
    }
    if (px[3] == px[4] && py[3] == py[4]) {
        outcome.refusal = refusal(AxesCalibrationText::tr("The two points on the Y axis are the same pixel."));
        return outcome;
    }

    // Pixels per unit of u along the X axis (a) and per unit of v along the Y axis (b).
    const double ax = (px[2] - px[1]) / (w[2] - w[1]), ay = (py[2] - py[1]) / (w[2] - w[1]);
    const double bx = (px[4] - px[3]) / (w[4] - w[3]), by = (py[4] - py[3]) / (w[4] - w[3]);
    // The cross product of a and b: zero when the two axes run parallel on the picture.
    const double det = ax * by - ay * bx;
    // Makes the parallel test relative to the axes' lengths: for a = (10, 0) and b = (0, -10), det
    // = -100 and scale = 100, far above the 1e-7 limit. The isfinite test catches overflow from
    // extreme picks.
    const double scale = std::hypot(ax, ay) * std::hypot(bx, by);
    if (!std::isfinite(det) || std::abs(det) <= 1e-9 * scale) {
        outcome.refusal = refusal(AxesCalibrationText::tr("The X axis and the Y axis are parallel on the picture. "
                                     "Pick points on two axes that cross."));
        return outcome;
    }
    // The X axis is the line of constant v = v0 and the Y axis that of constant u = u0:
    // pixel(u, v) = c + u a + v b. From P1 - P3 = (u1 - u0) a + (v0 - v3) b, solve for v0.
    const double dx = px[1] - px[3], dy = py[1] - py[3];
    // Crossing a with P1 - P3 removes the a term, since a x (P1 - P3) = (v0 - v3) det, so u0 never
    // has to be found.
    const double t = (ax * dy - ay * dx) / det; // v0 - v3
    const double v0 = w[3] + t;
    // P1 lies on the X axis, where v = v0, so P1 = c + u1 a + v0 b gives the offset c.
    const double cx = px[1] - w[1] * ax - v0 * bx;
    const double cy = py[1] - w[1] * ay - v0 * by;
    const auto pixelAt = [&](double u, double v) {
        return std::pair<double, double>(cx + u * ax + v * bx, cy + u * ay + v * by);
    };

    initReferenceTable(reference);
    // Index pairs into w: {1, 3} is (X1, Y1), {2, 3} is (X2, Y1) and {1, 4} is (X1, Y2). Because
    // X1 differs from X2 and Y1 from Y2, the three points never lie on one line in (u, v).
    const struct { int x, y; } corners[] = {{1, 3}, {2, 3}, {1, 4}};
    for (int row = 1; row <= 3; ++row) {
        const auto [x, y] = pixelAt(w[corners[row - 1].x], w[corners[row - 1].y]);
        // Extreme values can still overflow here even after the parallel test has passed.
        if (!std::isfinite(x) || !std::isfinite(y)) {
            outcome.refusal = refusal(AxesCalibrationText::tr("These axis points give no usable calibration."));
            return outcome;
        }
        reference.setCell(PixelXColumn, row, formatGeneral(x, kPixelDigits, sep));
        reference.setCell(PixelYColumn, row, formatGeneral(y, kPixelDigits, sep));
        // The data cells take the typed text, not the parsed value, so the reference table shows
        // the values as written; the solve takes the logarithm again on a logarithmic axis.
        reference.setCell(DataXColumn, row,
                          axes.cell(AxesValueColumn, corners[row - 1].x).trimmed());
        reference.setCell(DataYColumn, row,
                          axes.cell(AxesValueColumn, corners[row - 1].y).trimmed());
    }
    outcome.solved = true;
    return outcome;
}
