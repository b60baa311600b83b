#pragma once

// How far a Find Axes proposal lands from a drawn plot's known axes: the proposal is entered as
// the user would confirm it (four points, their values, the plot type), solved, and the plot's 20
// curve points are placed with the calibration and compared with where they were drawn.

#include "AxesPlots.h"
#include "core/AxesCalibration.h"
#include "core/Calibration.h"
#include "core/NumberFormat.h"
#include "core/ReferenceTable.h"
#include "core/axes/AxesFinder.h"

#include <limits>

// The largest distance in pixels, or infinity when the proposal gives no calibration.
inline double proposalError(const AxesProposal& proposal, const DrawnAxesPlot& plot) {
    constexpr double none = std::numeric_limits<double>::infinity();
    if (!proposal.found)
        return none;
    const PlotType type = plotTypeFor(proposal.logX, proposal.logY);
    if (proposal.logX != plot.logX || proposal.logY != plot.logY)
        return none;
    TextTable axes(kAxesTableCols, kAxesTableRows);
    initAxesTable(axes);
    for (int row = 1; row <= 4; ++row) {
        axes.setCell(AxesPixelXColumn, row, formatPixelPosition(proposal.picks[row - 1].x()));
        axes.setCell(AxesPixelYColumn, row, formatPixelPosition(proposal.picks[row - 1].y()));
        axes.setCell(AxesValueColumn, row,
                     formatGeneral(proposal.values[row - 1], 12, userDecimalSeparator()));
    }
    TextTable reference(kReferenceTableCols, kReferenceTableRows);
    try {
        if (!referenceFromAxes(axes, type, userDecimalSeparator(), reference).solved)
            return none;
        Calibration calibration;
        if (!solveCalibration(calibration, reference, type, userDecimalSeparator()).solved)
            return none;
        double worst = 0;
        for (const QPointF& point : plot.curvePoints) {
            const double u = proposal.logX ? std::log(point.x()) : point.x();
            const double v = proposal.logY ? std::log(point.y()) : point.y();
            const QPointF placed(calibration.coefA * u + calibration.coefB * v + calibration.coefC,
                                 calibration.coefD * u + calibration.coefE * v + calibration.coefF);
            const QPointF truth = plot.pixelOf(point.x(), point.y());
            worst = std::max(worst, std::hypot(placed.x() - truth.x(), placed.y() - truth.y()));
        }
        return worst;
    } catch (const std::exception&) {
        return none;
    }
}
