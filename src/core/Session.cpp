/*
 * Holds the state of one digitizing session and routes every user edit through undoable commands:
 * the picture, the reference and axis-point tables, the plot type and calibration, and the data
 * table with its curves of taken points. editReference, editData and editCurves each snapshot the
 * state they guard, run a change function, and return without a command when nothing changed.
 * Otherwise they push a DoneCommand whose two functions restore the before or after snapshot.
 * Reference edits made while the calibration dialog is open join one macro, opened on the first of
 * them and closed by endReferenceEdit or by any other kind of edit. installPicture clears the undo
 * stack, so loading a picture, a calibration file or a project cannot be undone. A calibration is
 * solved on a copy, from the reference table or from a reference table built from the four axis
 * points, and is installed only when solving succeeds.
 */
#include "core/Session.h"

#include "core/AxesCalibration.h"
#include "core/CalibrationFileRead.h"
#include "core/DataTable.h"
#include "core/DoneCommand.h"
#include "core/Markers.h"
#include "core/MissingPicture.h"
#include "core/NumberFormat.h"
#include "core/ReferenceTable.h"
#include "core/TableColumns.h"
#include "core/UserError.h"
#include "io/calfile/CalibrationFile.h"
#include "io/export/ClipboardText.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

const QString Session::kUntitled = QStringLiteral("Untitled");
// The placeholder picture's name when a calibration file's picture is missing or of the wrong
// type; see installCalibrationFile.
const QString Session::kMissingPictureName = QStringLiteral("Untitled.bmp");
const QString Session::kPastedPictureName = QStringLiteral("Untitled (pasted)");

namespace {
// Shown by thetaText while no calibration is installed: the label alone, with no angle after it.
const QString kThetaLabel = QStringLiteral("θ = ");

// Solves a reference table; reference pixels on one line are refused too, since no data value
// could be read off such a calibration.
SolveOutcome solveTable(Calibration& calibration, const TextTable& table, PlotType plotType) {
    // Solved on a copy, so that either refusal leaves the caller's calibration as it was.
    Calibration solved = calibration;
    SolveOutcome outcome = solveCalibration(solved, table, plotType, userDecimalSeparator());
    if (!outcome.solved)
        return outcome;
    const double* x = solved.refPixelX;
    const double* y = solved.refPixelY;
    // Twice the signed area of the triangle through reference points 1 to 3; only an exact zero is
    // refused. Example: pixels (0,0), (10,5), (20,10) give 10·10 − 20·5 = 0, so they are refused.
    if ((x[2] - x[1]) * (y[3] - y[1]) - (x[3] - x[1]) * (y[2] - y[1]) == 0) {
        outcome.solved = false;
        outcome.refusal = {Session::tr("The three reference points lie on one line on the "
                                       "picture. Pick three points that are not in a line."),
                           Session::tr("Calibration Error")};
        return outcome;
    }
    // Written back only after both the solve and the line test have passed.
    calibration = solved;
    return outcome;
}

// The rows the data table starts with, header included; taking an extraction back shrinks the
// table no further.
constexpr int kInitialDataRows = 101;

// Whether a row holds no text outside its fixed column.
bool rowIsEmpty(const TextTable& table, int row) {
    // Starts past the fixed columns, so a row that holds only its row number still counts as
    // empty.
    for (int col = table.fixedCols(); col < table.colCount(); ++col) {
        if (!table.cell(col, row).isEmpty())
            return false;
    }
    return true;
}

// Whether two calibrations map pixels alike.
bool sameCalibration(const std::optional<Calibration>& a, const std::optional<Calibration>& b) {
    if (a.has_value() != b.has_value())
        return false;
    if (!a)
        return true;
    // Only the six coefficients are compared, and memcmp compares their bits: NaNs with equal bits
    // count as alike, while 0.0 and −0.0 do not.
    const double left[] = {a->coefA, a->coefB, a->coefC, a->coefD, a->coefE, a->coefF};
    const double right[] = {b->coefA, b->coefB, b->coefC, b->coefD, b->coefE, b->coefF};
    return std::memcmp(left, right, sizeof left) == 0;
}

// The name of the curve a new document starts with, as new curves are named.
QString firstCurveName() {
    // Built with the same format string addCurve uses, so addCurve's name search sees "Curve 1" as
    // taken.
    return Session::tr("Curve %1").arg(1);
}
// The width of a curve's columns, as the first curve's columns have it.
constexpr int kCurveColumnWidth = 70;

// Colours of new curves, in the order they are offered: each new curve takes the first one no
// curve has.
const QRgb kCurveColours[] = {0xff000000, 0xffd00000, 0xff0050e0, 0xff008000,
                              0xffc000c0, 0xffe07000, 0xff00a0a0, 0xff806000};

// Order matters: the same curves in another order count as different. Only name, colour and points
// are compared.
bool sameCurves(const QVector<Curve>& a, const QVector<Curve>& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].colour != b[i].colour || a[i].points != b[i].points)
            return false;
    return true;
}
} // namespace

// The data table starts at 3 columns by 101 rows, which is kInitialDataRows, and with one black
// curve. Each table is sized here and then passed to its init function.
Session::Session(QObject* parent)
    : QObject(parent), m_pictureFileName(kUntitled),
      m_referenceTable(kReferenceTableCols, kReferenceTableRows),
      m_axesTable(kAxesTableCols, kAxesTableRows), m_dataTable(3, 101),
      m_curves{Curve{firstCurveName(), Qt::black, {}}} {
    initReferenceTable(m_referenceTable);
    initAxesTable(m_axesTable);
    initDataTable(m_dataTable);
}

QString Session::thetaText() const {
    // Before any calibration only the label is shown; afterwards the text comes from the outcome
    // of the last successful solve.
    return m_calibration ? m_solved.thetaText : kThetaLabel;
}

QString Session::axisAngleText() const {
    return m_calibration ? m_solved.axisAngleText : tr("Axis Angle = ");
}

// Sets the calibration and its outcome together and emits nothing: each caller emits
// calibrationChanged when it needs to.
void Session::installCalibration(const Calibration& calibration, const SolveOutcome& outcome) {
    m_calibration = calibration;
    m_solved = outcome;
}

DataPoint Session::dataAt(QPointF position) const {
    // Without a calibration an empty DataPoint is returned; callers test hasValue rather than the
    // calibration.
    if (!m_calibration)
        return DataPoint();
    return pixelToData(*m_calibration, m_plotType, position.x(), position.y());
}

QImage Session::markedPicture() const {
    // Each curve numbers its own markers; with one curve the picture is marked as it always was.
    QImage marked = ::markedPicture(m_picture, m_curves.first().points);
    for (qsizetype i = 1; i < m_curves.size(); ++i)
        marked = ::markedPicture(marked, m_curves[i].points);
    return marked;
}

QVector<QPointF> Session::pointPositions() const {
    QVector<QPointF> positions;
    positions.reserve(points().size());
    // Covers only the points that points() returns, in their taken order.
    for (const TakenPoint& point : points())
        positions.append(point.position);
    return positions;
}

QVector<QPointF> Session::extractedPositions() const {
    QVector<QPointF> positions;
    // Gathers from every curve, but only points from an extraction: addPoint gives hand-taken
    // points extraction 0.
    for (const Curve& curve : m_curves)
        for (const TakenPoint& point : curve.points)
            if (point.extraction != 0)
                positions.append(point.position);
    return positions;
}

Session::InputMode Session::inputMode() const {
    // The modes form a stack: the one entered last rules, and Digitize rules when none is held.
    return m_inputModes.isEmpty() ? InputMode::Digitize : m_inputModes.constLast();
}

void Session::enterInputMode(InputMode mode) {
    // Removing the mode first moves a mode that is already held to the top, so it never appears
    // twice.
    m_inputModes.removeAll(mode);
    m_inputModes.append(mode);
    emit inputModeChanged();
}

void Session::leaveInputMode(InputMode mode) {
    // Signals only when the mode was actually held.
    if (m_inputModes.removeAll(mode) > 0)
        emit inputModeChanged();
}

void Session::installPicture(const QImage& picture, const QString& fileName) {
    // The macro is closed before the stack is cleared so that no macro stays open. Reference
    // tables and calibration are kept; points and data cells go.
    closeReferenceMacro();
    m_undoStack.clear();
    m_picture = picture;
    m_pictureFileName = fileName;
    clearPointState();
    emit pictureReplaced();
    emit pointsChanged();
}

void Session::clearPointState() {
    // Keeps the header and fixed cells. Curves keep their names and colours and lose only their
    // points.
    m_dataTable.clearNormalCells();
    for (Curve& curve : m_curves)
        curve.points.clear();
}

void Session::setPicture(const QImage& picture, const QString& fileName) {
    installPicture(picture, fileName);
}

Session::CalibrationFileResult Session::replaceFromCalibrationFile(const QString& path) {
    // Everything is read and solved aside first: any failure leaves the session as it was.
    TextTable table(kReferenceTableCols, kReferenceTableRows);
    // The copy gives the reader a table with the current layout to fill. Any throw from reading
    // happens before the session changes.
    table.assign(m_referenceTable);
    const CalibrationFileContents contents = readCalibrationFile(path, table);
    return installCalibrationFile(path, table, contents);
}

Session::CalibrationFileResult
Session::installCalibrationFile(const QString& path, const TextTable& table,
                                const CalibrationFileContents& contents) {
    CalibrationFileResult result;
    // The picture counts as usable only when it is neither missing nor of an unreadable type.
    const bool readable = !contents.pictureIsMissing && !contents.pictureIsWrongType;
    Calibration solved;
    // Solved before anything changes, so result.solve is reported even when the picture is
    // unreadable.
    result.solve = solveTable(solved, table, m_plotType);

    // From here on the session changes. The file's table is taken in both branches; the unreadable
    // branch then empties its normal cells.
    m_calibrationFileName = path;
    {
        TextTable::BatchUpdate batch(m_referenceTable);
        m_referenceTable.assign(table);
    }
    // A calibration file holds three reference points: they are what calibrates now.
    m_axesMode = false;
    if (readable) {
        // The file always gives three reference points. The old calibration goes first, and the
        // file's calibration is installed only when it solved.
        m_referencePointCount = 3;
        m_calibration.reset();
        if (result.solve.solved)
            installCalibration(solved, result.solve);
        // installPicture also clears the undo stack and every curve's points, so none of this can
        // be undone.
        installPicture(contents.picture, contents.picturePath);
    } else {
        result.missingPicturePath = contents.picturePath;
        result.pictureIsMissing = contents.pictureIsMissing;
        result.pictureIsWrongType = contents.pictureIsWrongType;
        // With no usable picture, the reference pixels would point into a different image, so the
        // table is emptied and no calibration stays.
        installPicture(missingPicturePlaceholder(), kMissingPictureName);
        m_referenceTable.clearNormalCells();
        m_referencePointCount = 0;
        m_calibration.reset();
    }
    emit referencePointsChanged();
    emit calibrationChanged();
    return result;
}

QString Session::calibrationFileRefusal() const {
    // Checked first: this plot type cannot be written at all, whatever the calibration mode.
    if (m_plotType == PlotType::LogX)
        return tr("A calibration file keeps linear, semi-log and log-log plots only: it cannot "
                  "hold a Log X calibration. Save the project to keep it.");
    if (!m_axesMode)
        return QString();
    // The converted table is discarded: only whether the four axis points convert matters here.
    TextTable scratch(kReferenceTableCols, kReferenceTableRows);
    const AxesOutcome outcome =
        referenceFromAxes(m_axesTable, m_plotType, userDecimalSeparator(), scratch);
    if (outcome.solved)
        return QString();
    return tr("A calibration file holds three reference points; the four axis points cannot "
              "give them yet. %1")
        .arg(outcome.refusal.text);
}

void Session::saveCalibration(const QString& path) {
    const QString refusal = calibrationFileRefusal();
    if (!refusal.isEmpty())
        throw UserError(refusal);
    TextTable table(kReferenceTableCols, kReferenceTableRows);
    // In axes mode the conversion is run again for real; its outcome is ignored because
    // calibrationFileRefusal has just accepted it.
    if (m_axesMode)
        referenceFromAxes(m_axesTable, m_plotType, userDecimalSeparator(), table);
    else
        table.assign(m_referenceTable);
    // The picture's file name is written into the header cell whatever the reference table held
    // there.
    table.setCell(0, 0, m_pictureFileName);
    // The header's ID names the table's owner at the time of writing; readers ignore it.
    const auto id = qint32(quintptr(this) & 0x7FFFFFFF);
    saveCalibrationFile(table, path, id);
    m_calibrationFileName = path;
}

// Not undoable by itself; inside an editReference change the after-snapshot records the loss.
void Session::dropCalibration() {
    m_calibration.reset();
    emit calibrationChanged();
}

// Clears both tables and the undo stack, so discarding cannot be undone. Point counts go to zero
// before referencePointsChanged is emitted.
void Session::discardCalibration() {
    closeReferenceMacro();
    m_undoStack.clear();
    m_referenceTable.clearNormalCells();
    m_referencePointCount = 0;
    m_axesTable.clearNormalCells();
    m_axesPointCount = 0;
    emit referencePointsChanged();
    dropCalibration();
}

Session::ReferenceState Session::referenceState() const {
    // The fields follow the member order of ReferenceState, which is an aggregate.
    return {captureRows(m_referenceTable, 0, m_referenceTable.rowCount()),
            m_referencePointCount,
            m_plotType,
            m_calibration,
            m_solved,
            captureRows(m_axesTable, 0, m_axesTable.rowCount()),
            m_axesPointCount,
            m_axesMode};
}

void Session::restoreReferenceState(const ReferenceState& state) {
    // Compares before assigning, so plotTypeChanged and calibrationChanged are emitted only for
    // real changes; referencePointsChanged is always emitted.
    const bool plotTypeChanged = state.plotType != m_plotType;
    const bool calibrationChanged = !sameCalibration(state.calibration, m_calibration);
    restoreRows(m_referenceTable, state.table);
    m_referencePointCount = state.pointCount;
    restoreRows(m_axesTable, state.axesTable);
    m_axesPointCount = state.axesPointCount;
    m_axesMode = state.axesMode;
    m_plotType = state.plotType;
    m_calibration = state.calibration;
    m_solved = state.solved;
    emit referencePointsChanged();
    if (plotTypeChanged)
        emit this->plotTypeChanged();
    if (calibrationChanged)
        emit this->calibrationChanged();
}

void Session::editReference(const QString& text, const std::function<void()>& change,
                            bool dialogEdit) {
    // Snapshots are taken by value around the change and kept in the command. m_solved is not part
    // of the comparison below.
    const ReferenceState before = referenceState();
    change();
    const ReferenceState after = referenceState();
    if (after.table == before.table && after.pointCount == before.pointCount &&
        after.plotType == before.plotType &&
        sameCalibration(after.calibration, before.calibration) &&
        after.axesTable == before.axesTable && after.axesPointCount == before.axesPointCount &&
        after.axesMode == before.axesMode)
        return;
    // A menu edit closes any open dialog macro so it stands as its own step. A dialog edit opens
    // the macro once, on its first real change, and every later dialog edit joins it until
    // endReferenceEdit.
    if (!dialogEdit)
        closeReferenceMacro();
    else if (m_referenceEditOpen && !m_referenceMacroOpen) {
        m_undoStack.beginMacro(tr("Edit Reference Points"));
        m_referenceMacroOpen = true;
    }
    m_undoStack.push(new DoneCommand(
        text, [this, before] { restoreReferenceState(before); },
        [this, after] { restoreReferenceState(after); }));
}

void Session::closeReferenceMacro() {
    // Calling this when no macro is open does nothing, so every edit path can call it first.
    if (m_referenceMacroOpen) {
        m_referenceMacroOpen = false;
        m_undoStack.endMacro();
    }
}

void Session::editData(const QString& text, int firstRow, int endRow, int keptPoints,
                       const std::function<void()>& change) {
    closeReferenceMacro();
    // The curve index is fixed now, so undo and redo act on the curve that was edited even after
    // another curve becomes current.
    const int curve = m_currentCurve;
    TableRows before = captureRows(m_dataTable, firstRow, endRow);
    // Only points from keptPoints on are kept. Example: addPoint with n = 5 passes rows 5 to 6 and
    // keptPoints 4, so only the fifth point is stored.
    QVector<TakenPoint> pointsBefore = points().mid(keptPoints);
    change();
    TableRows after = captureRows(m_dataTable, firstRow, endRow);
    QVector<TakenPoint> pointsAfter = points().mid(keptPoints);
    if (after == before && pointsAfter == pointsBefore)
        return;
    struct Edit {
        TableRows before, after;
        QVector<TakenPoint> pointsBefore, pointsAfter;
    };
    // Shared by the two functions: the command keeps one copy of what it needs.
    auto edit = std::make_shared<Edit>(
        Edit{std::move(before), std::move(after), std::move(pointsBefore), std::move(pointsAfter)});
    m_undoStack.push(new DoneCommand(
        text,
        [this, edit, curve, keptPoints] {
            restoreData(edit->before, curve, keptPoints, edit->pointsBefore);
        },
        [this, edit, curve, keptPoints] {
            restoreData(edit->after, curve, keptPoints, edit->pointsAfter);
        }));
}

void Session::restoreData(const TableRows& rows, int curve, int keptPoints,
                          const QVector<TakenPoint>& tail) {
    restoreRows(m_dataTable, rows);
    QVector<TakenPoint>& points = m_curves[curve].points;
    // Cuts the curve back to keptPoints and appends the stored tail, so the points before
    // keptPoints are never touched.
    points.resize(keptPoints);
    points += tail;
    emit pointsChanged();
}

void Session::editCurves(const QString& text, const std::function<void()>& change) {
    closeReferenceMacro();
    struct Edit {
        TableRows table;
        QVector<Curve> curves;
        int current;
    };
    // The curves' points are shared with the session until an edit changes them.
    auto before = std::make_shared<Edit>(
        Edit{captureRows(m_dataTable, 0, m_dataTable.rowCount()), m_curves, m_currentCurve});
    change();
    auto after = std::make_shared<Edit>(
        Edit{captureRows(m_dataTable, 0, m_dataTable.rowCount()), m_curves, m_currentCurve});
    if (after->table == before->table && sameCurves(after->curves, before->curves) &&
        after->current == before->current)
        return;
    m_undoStack.push(new DoneCommand(
        text, [this, before] { restoreCurves(before->table, before->curves, before->current); },
        [this, after] { restoreCurves(after->table, after->curves, after->current); }));
}

void Session::restoreCurves(const TableRows& table, const QVector<Curve>& curves, int current) {
    restoreRows(m_dataTable, table);
    // After the rows are restored, each curve's two columns are given the standard width again.
    for (int curve = 0; curve < curves.size(); ++curve) {
        m_dataTable.setColWidth(curveXColumn(curve), kCurveColumnWidth);
        m_dataTable.setColWidth(curveYColumn(curve), kCurveColumnWidth);
    }
    m_curves = curves;
    m_currentCurve = current;
    emit curvesChanged();
    emit pointsChanged();
}

void Session::writeCurveHeaders() {
    // One curve gets plain "X" and "Y" headers; with several, each header starts with the curve's
    // name, for example "Curve 2 X".
    const bool named = m_curves.size() > 1;
    for (int curve = 0; curve < m_curves.size(); ++curve) {
        const QString& name = m_curves[curve].name;
        const int xColumn = curveXColumn(curve);
        const int yColumn = curveYColumn(curve);
        m_dataTable.setCell(xColumn, 0, named ? tr("%1 X").arg(name) : QStringLiteral("X"));
        m_dataTable.setCell(yColumn, 0, named ? tr("%1 Y").arg(name) : QStringLiteral("Y"));
        m_dataTable.setAlignment(xColumn, 0, CellAlignment::Center);
        m_dataTable.setAlignment(yColumn, 0, CellAlignment::Center);
    }
}

// Not undoable. It changes only the current curve's colour and leaves the colour stored in its
// existing points as it was, unlike recolourCurve.
void Session::setMarkerColor(const QColor& color) {
    if (current().colour == color)
        return;
    current().colour = color;
    emit curvesChanged();
}

int Session::addCurve() {
    // Starts at one past the count and skips taken names. Example: with "Curve 1" and "Curve 3",
    // number 3 is taken, so the new curve is "Curve 4".
    int number = int(m_curves.size()) + 1;
    const auto nameTaken = [this](const QString& name) {
        return std::any_of(m_curves.begin(), m_curves.end(),
                           [&](const Curve& curve) { return curve.name == name; });
    };
    while (nameTaken(tr("Curve %1").arg(number)))
        ++number;
    // The fallback is the palette colour at the curve's index modulo 8; the first colour no curve
    // uses replaces it. Example: with black and red curves, the new curve is blue.
    QColor colour = QColor::fromRgb(kCurveColours[m_curves.size() % std::size(kCurveColours)]);
    for (QRgb candidate : kCurveColours) {
        if (std::none_of(m_curves.begin(), m_curves.end(),
                         [&](const Curve& curve) { return curve.colour.rgb() == candidate; })) {
            colour = QColor::fromRgb(candidate);
            break;
        }
    }
    const int added = int(m_curves.size());
    // Checked before editCurves, so a full table throws without any change or command.
    if (curveYColumn(added) >= tableColLimit)
        throw UserError(tr("The data table has no room for another curve."));
    editCurves(tr("Add Curve"), [&] {
        TextTable::BatchUpdate batch(m_dataTable);
        // Two columns are opened at the new curve's X column, after the columns of every existing
        // curve.
        insertColumns(m_dataTable, curveXColumn(added), 2);
        m_dataTable.setColWidth(curveXColumn(added), kCurveColumnWidth);
        m_dataTable.setColWidth(curveYColumn(added), kCurveColumnWidth);
        m_curves.append(Curve{tr("Curve %1").arg(number), colour, {}});
        m_currentCurve = added;
        writeCurveHeaders();
        emit curvesChanged();
    });
    return added;
}

void Session::renameCurve(int curve, const QString& name) {
    if (curve < 0 || curve >= m_curves.size())
        return;
    // Validation throws before any change. Renaming a curve to its own name gives identical state,
    // so editCurves pushes no command.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        throw UserError(tr("A curve needs a name."));
    if (std::any_of(trimmed.begin(), trimmed.end(),
                    [](QChar c) { return c == u'\t' || c == u'\r' || c == u'\n'; }))
        throw UserError(tr("A curve's name cannot hold tabs or line breaks."));
    for (int other = 0; other < m_curves.size(); ++other)
        if (other != curve && m_curves[other].name == trimmed)
            throw UserError(tr("There is already a curve named \"%1\".").arg(trimmed));
    editCurves(tr("Rename Curve"), [&] {
        m_curves[curve].name = trimmed;
        writeCurveHeaders();
        emit curvesChanged();
    });
}

void Session::recolourCurve(int curve, const QColor& colour) {
    // An index out of range or an invalid colour is ignored silently.
    if (curve < 0 || curve >= m_curves.size() || !colour.isValid())
        return;
    editCurves(tr("Change Curve Colour"), [&] {
        Curve& changed = m_curves[curve];
        changed.colour = colour;
        // Only points drawn with a marker take the new colour.
        for (TakenPoint& point : changed.points)
            if (point.marked)
                point.markerColor = colour.rgb();
        emit curvesChanged();
        emit pointsChanged();
    });
}

void Session::deleteCurve(int curve) {
    // The last curve is never deleted, so m_curves is never empty.
    if (curve < 0 || curve >= m_curves.size() || m_curves.size() <= 1)
        return;
    editCurves(tr("Delete Curve"), [&] {
        TextTable::BatchUpdate batch(m_dataTable);
        removeColumns(m_dataTable, curveXColumn(curve), 2);
        m_curves.removeAt(curve);
        // Keeps the same curve current when it survives. Example: with current 2 of three curves,
        // deleting 1 makes current 1; deleting 2 leaves two curves, so 2 ≥ 2 gives 1. With current
        // 0, deleting 0 keeps 0.
        if (m_currentCurve > curve || m_currentCurve >= m_curves.size())
            --m_currentCurve;
        writeCurveHeaders();
        emit curvesChanged();
        emit pointsChanged();
    });
}

void Session::setCurrentCurve(int curve) {
    // Not undoable; an unchanged or out-of-range index is ignored.
    if (curve < 0 || curve >= m_curves.size() || curve == m_currentCurve)
        return;
    m_currentCurve = curve;
    emit curvesChanged();
}

bool Session::setPlotType(PlotType type) {
    // Captured before the change, because dropCalibration inside it clears the calibration. The
    // calibration is dropped even when the type does not change.
    const bool wasCalibrated = isCalibrated();
    // A plot type is chosen in the menu, not in the calibration dialog: its own undo step.
    editReference(
        tr("Change Plot Type"),
        [&] {
            const bool changed = m_plotType != type;
            m_plotType = type;
            if (changed)
                emit plotTypeChanged();
            if (wasCalibrated)
                dropCalibration();
        },
        false);
    return wasCalibrated;
}

void Session::setAxesMode(bool on) {
    // Only the mode flag changes; both tables keep their points, so switching back finds them as
    // they were.
    editReference(on ? tr("Calibrate by Four Axis Points") : tr("Calibrate by Three Points"), [&] {
        m_axesMode = on;
        emit referencePointsChanged();
    });
}

int Session::addReferencePoint(QPointF position) {
    if (m_axesMode) {
        // Row 0 is the header, so rows 1 to kAxesTableRows − 1 hold points. The return is the
        // 1-based row filled, or 0 when all rows are full.
        if (m_axesPointCount >= kAxesTableRows - 1)
            return 0;
        const int row = m_axesPointCount + 1;
        editReference(tr("Pick Axis Point %1").arg(row), [&] {
            m_axesPointCount = row;
            m_axesTable.setCell(AxesPixelXColumn, row, formatPixelPosition(position.x()));
            m_axesTable.setCell(AxesPixelYColumn, row, formatPixelPosition(position.y()));
            emit referencePointsChanged();
        });
        return row;
    }
    // Three-point mode holds at most three reference points.
    if (m_referencePointCount >= 3)
        return 0;
    const int row = m_referencePointCount + 1;
    editReference(tr("Pick Reference Point %1").arg(row), [&] {
        m_referencePointCount = row;
        m_referenceTable.setCell(PixelXColumn, row, formatPixelPosition(position.x()));
        m_referenceTable.setCell(PixelYColumn, row, formatPixelPosition(position.y()));
        emit referencePointsChanged();
    });
    return row;
}

void Session::takeBackReferencePoint() {
    // Empties the last filled row and lowers the count; values typed into that row stay.
    if (m_axesMode) {
        if (m_axesPointCount <= 0)
            return;
        const int row = m_axesPointCount;
        editReference(tr("Take Back Axis Point %1").arg(row), [&] {
            m_axesPointCount = row - 1;
            m_axesTable.setCell(AxesPixelXColumn, row, QString());
            m_axesTable.setCell(AxesPixelYColumn, row, QString());
            emit referencePointsChanged();
        });
        return;
    }
    if (m_referencePointCount <= 0)
        return;
    const int row = m_referencePointCount;
    editReference(tr("Take Back Reference Point %1").arg(row), [&] {
        m_referencePointCount = row - 1;
        m_referenceTable.setCell(PixelXColumn, row, QString());
        m_referenceTable.setCell(PixelYColumn, row, QString());
        emit referencePointsChanged();
    });
}

void Session::setReferenceCell(int col, int row, const QString& text) {
    // Only normal cells can be edited: fixed cells and indices outside the table are ignored
    // silently.
    if (col < m_referenceTable.fixedCols() || row < m_referenceTable.fixedRows() ||
        col >= m_referenceTable.colCount() || row >= m_referenceTable.rowCount())
        return;
    editReference(tr("Type Reference Value"), [&] {
        m_referenceTable.setCell(col, row, text);
        emit referencePointsChanged();
    });
}

void Session::setAxesCell(int col, int row, const QString& text) {
    if (col < m_axesTable.fixedCols() || row < m_axesTable.fixedRows() ||
        col >= m_axesTable.colCount() || row >= m_axesTable.rowCount())
        return;
    editReference(tr("Type Axis Value"), [&] {
        m_axesTable.setCell(col, row, text);
        emit referencePointsChanged();
    });
}

void Session::fillAxes(const QPointF (&picks)[4], const QString (&values)[4], PlotType plotType) {
    editReference(tr("Find Axes"), [&] {
        m_axesMode = true;
        // Fills every point row from the four picks and values, in order, and marks all of them
        // taken.
        for (int row = 1; row < kAxesTableRows; ++row) {
            m_axesTable.setCell(AxesPixelXColumn, row, formatPixelPosition(picks[row - 1].x()));
            m_axesTable.setCell(AxesPixelYColumn, row, formatPixelPosition(picks[row - 1].y()));
            m_axesTable.setCell(AxesValueColumn, row, values[row - 1]);
        }
        m_axesPointCount = kAxesTableRows - 1;
        const bool plotTypeChanged = m_plotType != plotType;
        m_plotType = plotType;
        // The calibration is dropped only when the plot type changes.
        if (plotTypeChanged) {
            if (m_calibration)
                dropCalibration();
            emit this->plotTypeChanged();
        }
        emit referencePointsChanged();
    });
}

void Session::beginReferenceEdit() {
    // Closing first ensures that a dialog reopened after an unclosed one starts a fresh macro. The
    // snapshots are what cancelReferenceEdit goes back to.
    closeReferenceMacro();
    m_referenceEditOpen = true;
    m_referenceAtOpen = captureRows(m_referenceTable, 0, m_referenceTable.rowCount());
    m_referenceCountAtOpen = m_referencePointCount;
    m_axesAtOpen = captureRows(m_axesTable, 0, m_axesTable.rowCount());
    m_axesCountAtOpen = m_axesPointCount;
    m_axesModeAtOpen = m_axesMode;
}

void Session::endReferenceEdit() {
    closeReferenceMacro();
    m_referenceEditOpen = false;
}

void Session::cancelReferenceEdit() {
    // Local copies of the snapshot are taken before editReference. Plot type and calibration are
    // not part of the snapshot, so cancelling keeps them.
    const TableRows atOpen = m_referenceAtOpen;
    const int countAtOpen = m_referenceCountAtOpen;
    const TableRows axesAtOpen = m_axesAtOpen;
    const int axesCountAtOpen = m_axesCountAtOpen;
    const bool axesModeAtOpen = m_axesModeAtOpen;
    editReference(tr("Cancel Reference Edits"), [&] {
        restoreRows(m_referenceTable, atOpen);
        m_referencePointCount = countAtOpen;
        restoreRows(m_axesTable, axesAtOpen);
        m_axesPointCount = axesCountAtOpen;
        m_axesMode = axesModeAtOpen;
        emit referencePointsChanged();
    });
    // The cancel joins the open macro if there is one, and the macro is then closed here.
    endReferenceEdit();
}

void Session::resetReferencePoints() {
    editReference(tr("Reset Reference Points"), [&] {
        // Empties only the table of the current mode; the other mode's points stay.
        if (m_axesMode) {
            m_axesPointCount = 0;
            m_axesTable.clearNormalCells();
        } else {
            m_referencePointCount = 0;
            m_referenceTable.clearNormalCells();
        }
        emit referencePointsChanged();
        dropCalibration();
    });
}

const TextTable* Session::solvingTable(TextTable& scratch, SolveOutcome& refusal) const {
    // Returns the live reference table, or the scratch table filled from the axis points. When the
    // axis points do not convert, returns nullptr with the refusal in `refusal`.
    if (!m_axesMode)
        return &m_referenceTable;
    const AxesOutcome axes =
        referenceFromAxes(m_axesTable, m_plotType, userDecimalSeparator(), scratch);
    if (!axes.solved) {
        refusal.solved = false;
        refusal.refusal = axes.refusal;
        return nullptr;
    }
    return &scratch;
}

SolveOutcome Session::solve() {
    // Starts from the installed calibration when there is one.
    Calibration solved = m_calibration.value_or(Calibration());
    TextTable scratch(kReferenceTableCols, kReferenceTableRows);
    SolveOutcome refusal;
    const TextTable* table = solvingTable(scratch, refusal);
    if (!table)
        return refusal;
    const SolveOutcome outcome = solveTable(solved, *table, m_plotType);
    if (outcome.solved) {
        // Only a successful solve becomes an undoable "Calibrate" step; a refusal changes nothing
        // and pushes no command.
        editReference(tr("Calibrate"), [&] {
            installCalibration(solved, outcome);
            emit calibrationChanged();
        });
    }
    return outcome;
}

Session::CaptureResult Session::addPoint(QPointF position) {
    // Past the table's rows, a point taken by hand grows it by a row, as a paste would.
    const int n = pointCount() + 1;
    if (n >= pasteRowLimit)
        return CaptureResult::TableFull;
    if (!m_calibration)
        return CaptureResult::NotCalibrated;
    const DataPoint data = dataAt(position);
    if (!data.hasValue)
        return CaptureResult::NoValue;

    // Without a picture, a white blank of the default size is installed first, so the point has a
    // picture to be marked on.
    if (m_picture.isNull()) {
        QImage blank(kBlankWidth, kBlankHeight, QImage::Format_RGB888);
        if (blank.isNull())
            throw UserError(Session::tr("Out of memory"));
        blank.fill(Qt::white);
        m_picture = blank;
        emit pictureReplaced();
    }
    // Guards only row n and, from the points, only the new one: the n − 1 points before it are
    // kept.
    editData(tr("Add Point %1").arg(n), n, n + 1, n - 1, [&] {
        // Example: with 100 points in the initial 101 rows, n = 101 reaches the row count, so the
        // table grows to 102 rows.
        if (n >= m_dataTable.rowCount())
            growDataTable(n + 1);
        const QChar separator = userDecimalSeparator();
        m_dataTable.setCell(curveXColumn(m_currentCurve), n,
                            formatGeneral(data.dataX, 6, separator));
        m_dataTable.setCell(curveYColumn(m_currentCurve), n,
                            formatGeneral(data.dataY, 6, separator));
        // Extraction 0 marks a point taken by hand. The two empty texts mean taking it back
        // restores empty cells.
        current().points.append({position, 0, m_markersOn, markerColor().rgb(), {}, {}});
        emit pointsChanged();
    });
    return CaptureResult::Added;
}

int Session::lastExtractionSize() const {
    // Counts the trailing points that share the last point's extraction number. Example:
    // extractions 0,0,3,3,3 give 3; a last point with 0 gives 0.
    const QVector<TakenPoint>& taken = points();
    if (taken.isEmpty() || taken.constLast().extraction == 0)
        return 0;
    const int extraction = taken.constLast().extraction;
    int count = 0;
    for (auto it = taken.crbegin(); it != taken.crend() && it->extraction == extraction; ++it)
        ++count;
    return count;
}

void Session::takeBackPoint() {
    const int n = pointCount();
    if (n <= 0)
        return;
    const int extracted = lastExtractionSize();
    if (extracted > 0) {
        // An extraction goes as a whole: its rows get back the texts they held before, and the
        // rows it added that are still empty go.
        const int firstRow = n - extracted + 1;
        // Captures every row from firstRow to the end, so undo brings back the rows removed below.
        editData(tr("Take Back Extraction"), firstRow, m_dataTable.rowCount(), firstRow - 1, [&] {
            TextTable::BatchUpdate batch(m_dataTable);
            for (int row = firstRow; row <= n; ++row) {
                const TakenPoint& point = points()[row - 1];
                m_dataTable.setCell(curveXColumn(m_currentCurve), row, point.replacedX);
                m_dataTable.setCell(curveYColumn(m_currentCurve), row, point.replacedY);
            }
            int rows = m_dataTable.rowCount();
            // Removes trailing empty rows, but never below kInitialDataRows and never the first
            // row of the extraction.
            while (rows > kInitialDataRows && rows > firstRow && rowIsEmpty(m_dataTable, rows - 1))
                --rows;
            m_dataTable.resize(m_dataTable.colCount(), rows);
            current().points.resize(firstRow - 1);
            emit pointsChanged();
        });
        return;
    }
    editData(tr("Take Back Point %1").arg(n), n, n + 1, n - 1, [&] {
        m_dataTable.setCell(curveXColumn(m_currentCurve), n, QString());
        m_dataTable.setCell(curveYColumn(m_currentCurve), n, QString());
        current().points.removeLast();
        emit pointsChanged();
    });
}

void Session::clearPoints() {
    // Done through editCurves because it empties every curve, not just the current one.
    editCurves(tr("Clear Data Table"), [&] {
        clearPointState();
        emit pointsChanged();
    });
}

void Session::deleteCells(const QRect& cells, const QString& commandText) {
    if (cells.isEmpty())
        return;
    // keptPoints equals the point count, so only cell texts are captured and the points stay.
    editData(commandText, cells.top(), cells.bottom() + 1, pointCount(),
             [&] { m_dataTable.clearRect(cells); });
}

void Session::pasteCells(int col, int row, const QString& text) {
    // A paste may grow the table by any number of rows and columns.
    editData(tr("Paste"), row, std::numeric_limits<int>::max(), pointCount(),
             [&] { pasteClipboardText(m_dataTable, col, row, text); });
}

int Session::addExtraction(const QVector<QPointF>& positions) {
    if (!m_calibration)
        throw UserError(Session::tr("This image must 1st be calibrated!"));
    QVector<QPointF> taken;
    QStringList texts;
    const QChar separator = userDecimalSeparator();
    for (const QPointF& position : positions) {
        // Positions with no data value are skipped. texts holds the X and Y texts in pairs, one
        // pair per kept position.
        const DataPoint data = dataAt(position);
        if (!data.hasValue)
            continue;
        taken.append(position);
        texts << formatGeneral(data.dataX, 6, separator) << formatGeneral(data.dataY, 6, separator);
    }
    if (taken.isEmpty())
        return 0;
    const int firstRow = pointCount() + 1;
    // Computed in 64 bits so that the sum cannot overflow before it is checked. Example: firstRow
    // 5 and 10 points give 15, so rows 5 to 14 are filled and the header makes 15 rows.
    const qint64 rowsNeeded = qint64(firstRow) + taken.size();
    if (rowsNeeded > pasteRowLimit)
        throw UserError(Session::tr("The extracted points do not fit: the table holds at most "
                                    "%1 rows")
                            .arg(pasteRowLimit));

    // Numbered only after every check has passed. Each extraction gets a number greater than all
    // earlier ones, which lastExtractionSize relies on.
    const int extraction = ++m_extractionsMade;
    editData(tr("Extract %n Point(s)", nullptr, int(taken.size())), firstRow, int(rowsNeeded),
             firstRow - 1, [&] {
                 TextTable::BatchUpdate batch(m_dataTable);
                 if (rowsNeeded > m_dataTable.rowCount())
                     growDataTable(int(rowsNeeded));
                 const int xColumn = curveXColumn(m_currentCurve);
                 const int yColumn = curveYColumn(m_currentCurve);
                 for (int i = 0; i < taken.size(); ++i) {
                     const int row = firstRow + i;
                     // Keeps the texts these cells held before, for takeBackPoint to restore.
                     // Extracted points are drawn with no marker.
                     current().points.append({taken[i], extraction, false, 0,
                                              m_dataTable.cell(xColumn, row),
                                              m_dataTable.cell(yColumn, row)});
                     m_dataTable.setCell(xColumn, row, texts[2 * i]);
                     m_dataTable.setCell(yColumn, row, texts[2 * i + 1]);
                 }
                 emit pointsChanged();
             });
    return int(taken.size());
}

void Session::growDataTable(int rowCount) {
    // The row count only grows here. Each new row gets its number, centred, in column 0.
    const int oldRows = m_dataTable.rowCount();
    TextTable::BatchUpdate batch(m_dataTable);
    m_dataTable.resize(m_dataTable.colCount(), rowCount);
    for (int row = oldRows; row < rowCount; ++row) {
        m_dataTable.setCell(0, row, QString::number(row));
        m_dataTable.setAlignment(0, row, CellAlignment::Center);
    }
}

namespace {
// A table's texts row by row, header cells included.
TableTexts tableTexts(const TextTable& table) {
    // Copies the table's texts row by row through SharedTableCells.
    return SharedTableCells{table.cellTexts(), table.colCount()}.texts();
}

// Gives a table the size and texts of `texts`; cells past the size it started with have no
// properties, except the centred row numbers the table adds itself.
void setTableTexts(TextTable& table, const TableTexts& texts) {
    TextTable::BatchUpdate batch(table);
    const int oldRows = table.rowCount();
    // Empty texts keep the column count but leave the table with no rows.
    const int cols = texts.isEmpty() ? table.colCount() : int(texts.first().size());
    table.resize(cols, int(texts.size()));
    for (int row = 0; row < texts.size(); ++row) {
        for (int col = 0; col < cols; ++col)
            table.setCell(col, row, texts[row][col]);
        // Only rows added by this call have their number centred, and only when the number is not
        // empty.
        if (row >= oldRows && table.fixedCols() > 0 && !texts[row][0].isEmpty())
            table.setAlignment(0, row, CellAlignment::Center);
    }
}
} // namespace

ProjectData Session::project(SharedTableCells* dataCells) const {
    ProjectData data;
    data.plotType = m_plotType;
    data.referenceTable = tableTexts(m_referenceTable);
    data.referencePointCount = m_referencePointCount;
    data.axesMode = m_axesMode;
    data.axesTable = tableTexts(m_axesTable);
    data.axesPointCount = m_axesPointCount;
    data.calibrated = m_calibration.has_value();
    SharedTableCells cells{m_dataTable.cellTexts(), m_dataTable.colCount()};
    // When the caller asks for the shared cells they are handed over, and data.dataTable stays
    // empty; otherwise the texts are copied into it.
    if (dataCells)
        *dataCells = std::move(cells);
    else
        data.dataTable = cells.texts();
    for (const Curve& curve : m_curves)
        data.curves.append({curve.name, curve.colour, curve.points});
    data.currentCurve = m_currentCurve;
    data.markersOn = m_markersOn;
    data.markerColour = markerColor();
    return data;
}

void Session::installProject(const ProjectData& project, const QImage& picture,
                             const QString& pictureName) {
    // Every curve's points must have their rows and columns in the table, or the next edit of a
    // curve would write outside it.
    QVector<Curve> curves;
    for (const ProjectCurve& curve : project.curves)
        curves.append(Curve{curve.name, curve.colour, curve.points});
    // A project with no curves still gets one curve, in its marker colour, so m_curves is never
    // empty.
    if (curves.isEmpty())
        curves.append(Curve{firstCurveName(), project.markerColour, {}});
    const int tableCols = project.dataTable.isEmpty() ? 0 : int(project.dataTable.first().size());
    const qsizetype tableRows = project.dataTable.size();
    // Row 0 is the header, so a curve's points need more rows than there are points. Example: 100
    // points need at least 101 rows.
    const bool fits = curveYColumn(int(curves.size()) - 1) < tableCols &&
                      std::all_of(curves.begin(), curves.end(), [&](const Curve& curve) {
                          return curve.points.size() < tableRows;
                      });
    // Thrown before anything is installed, so a refused project leaves the session as it was.
    if (!fits)
        throw UserError(tr("The data table of this project has no room for the points of its "
                           "curves."));
    TextTable reference(kReferenceTableCols, kReferenceTableRows);
    initReferenceTable(reference);
    setTableTexts(reference, project.referenceTable);
    TextTable axes(kAxesTableCols, kAxesTableRows);
    initAxesTable(axes);
    if (!project.axesTable.isEmpty())
        setTableTexts(axes, project.axesTable);
    Calibration solved;
    SolveOutcome outcome;
    // The calibration is rebuilt from the tables rather than stored. A UserError while solving
    // leaves the project uncalibrated instead of refusing to load it.
    if (project.calibrated) {
        try {
            TextTable fromAxes(kReferenceTableCols, kReferenceTableRows);
            if (project.axesMode) {
                const AxesOutcome axesOutcome =
                    referenceFromAxes(axes, project.plotType, userDecimalSeparator(), fromAxes);
                if (axesOutcome.solved)
                    outcome = solveTable(solved, fromAxes, project.plotType);
            } else {
                outcome = solveTable(solved, reference, project.plotType);
            }
        } catch (const UserError&) {
            outcome.solved = false;
        }
    }

    // Installed first: installPicture empties the data cells and points that the project's data
    // replaces below.
    installPicture(picture, pictureName);
    {
        TextTable::BatchUpdate batch(m_referenceTable);
        m_referenceTable.assign(reference);
    }
    m_referencePointCount = project.referencePointCount;
    {
        TextTable::BatchUpdate batch(m_axesTable);
        m_axesTable.assign(axes);
    }
    m_axesPointCount = project.axesPointCount;
    m_axesMode = project.axesMode;
    const bool plotTypeChanged = m_plotType != project.plotType;
    m_plotType = project.plotType;
    m_calibration.reset();
    if (outcome.solved)
        installCalibration(solved, outcome);
    // Replaces the data table's texts with the project's, at the project's size.
    setTableTexts(m_dataTable, project.dataTable);
    // The table's texts are the file's; the curves' headers get the look they had.
    for (int curve = 1; curve < curves.size(); ++curve) {
        for (const int col : {curveXColumn(curve), curveYColumn(curve)}) {
            m_dataTable.setColWidth(col, kCurveColumnWidth);
            m_dataTable.setAlignment(col, 0, CellAlignment::Center);
        }
    }
    m_curves = curves;
    m_currentCurve = std::clamp(project.currentCurve, 0, int(m_curves.size()) - 1);
    // Raised to the highest extraction number loaded, so new extractions never share a number with
    // a loaded one. It is only raised here, never lowered.
    for (const Curve& curve : m_curves)
        for (const TakenPoint& point : curve.points)
            m_extractionsMade = std::max(m_extractionsMade, point.extraction);
    m_markersOn = project.markersOn;
    // Cleared again, since nothing installed since installPicture can be undone.
    m_undoStack.clear();
    emit referencePointsChanged();
    if (plotTypeChanged)
        emit this->plotTypeChanged();
    emit calibrationChanged();
    emit curvesChanged();
    emit pointsChanged();
}

QVector<CsvCurve> Session::csvCurves() const {
    QVector<CsvCurve> curves;
    for (const Curve& taken : m_curves) {
        CsvCurve curve{taken.name, {}};
        curve.dataPoints.reserve(taken.points.size());
        for (const TakenPoint& point : taken.points) {
            // Values are computed again from the positions with the current calibration, not read
            // from the table texts. A point with no value becomes a NaN pair, so every curve keeps
            // all of its points in order.
            const DataPoint data = dataAt(point.position);
            curve.dataPoints.append(data.hasValue ? QPointF(data.dataX, data.dataY)
                                                  : QPointF(qQNaN(), qQNaN()));
        }
        curves.append(curve);
    }
    return curves;
}
