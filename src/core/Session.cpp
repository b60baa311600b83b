#include "core/Session.h"

#include "core/CalibrationFileRead.h"
#include "core/DataTable.h"
#include "core/Markers.h"
#include "core/MissingPicture.h"
#include "core/NumberFormat.h"
#include "core/ReferenceTable.h"
#include "core/UserError.h"
#include "io/calfile/CalibrationFile.h"
#include "io/export/ClipboardText.h"

#include <algorithm>
#include <limits>

const QString Session::kUntitled = QStringLiteral("Untitled");
const QString Session::kMissingPictureName = QStringLiteral("Untitled.bmp");
const QString Session::kPastedPictureName = QStringLiteral("Untitled (pasted)");

namespace {
const QString kThetaLabel = QStringLiteral("θ = ");
const QString kAxisAngleLabel = QStringLiteral("Axis Angle = ");

// Solves a reference table; reference pixels on one line are refused too, since no data value
// could be read off such a calibration.
SolveOutcome solveTable(Calibration& calibration, const TextTable& table, PlotType plotType) {
    Calibration solved = calibration;
    SolveOutcome outcome = solveCalibration(solved, table, plotType, userDecimalSeparator());
    if (!outcome.solved)
        return outcome;
    const double* x = solved.refPixelX;
    const double* y = solved.refPixelY;
    if ((x[2] - x[1]) * (y[3] - y[1]) - (x[3] - x[1]) * (y[2] - y[1]) == 0) {
        outcome.solved = false;
        outcome.refusal = {QStringLiteral("The three reference points lie on one line on the "
                                          "picture. Pick three points that are not in a line."),
                           QStringLiteral("Calibration Error")};
        return outcome;
    }
    calibration = solved;
    return outcome;
}

// Whether a row holds no text outside its fixed column.
bool rowIsEmpty(const TextTable& table, int row) {
    for (int col = table.fixedCols(); col < table.colCount(); ++col) {
        if (!table.cell(col, row).isEmpty())
            return false;
    }
    return true;
}
} // namespace

Session::Session(QObject* parent)
    : QObject(parent), m_pictureFileName(kUntitled),
      m_referenceTable(kReferenceTableCols, kReferenceTableRows),
      m_referenceSnapshot(kReferenceTableCols, kReferenceTableRows), m_dataTable(3, 101) {
    initReferenceTable(m_referenceTable);
    initReferenceTable(m_referenceSnapshot);
    initDataTable(m_dataTable);
}

QString Session::thetaText() const {
    return m_calibration ? m_solved.thetaText : kThetaLabel;
}

QString Session::axisAngleText() const {
    return m_calibration ? m_solved.axisAngleText : kAxisAngleLabel;
}

void Session::installCalibration(const Calibration& calibration, const SolveOutcome& outcome) {
    m_calibration = calibration;
    m_solved = outcome;
}

DataPoint Session::dataAt(QPointF position) const {
    if (!m_calibration)
        return DataPoint();
    return pixelToData(*m_calibration, m_plotType, position.x(), position.y());
}

void Session::installPicture(const QImage& picture, const QString& fileName) {
    m_markerUndo.clear();
    m_paletteOriginal = QImage();
    m_picture = picture;
    m_pictureFileName = fileName;
    clearPointState();
    emit pictureReplaced();
    emit pointsChanged();
}

void Session::clearPointState() {
    m_dataTable.clearNormalCells();
    m_pointCount = 0;
    m_pointPositions.clear();
    m_extractions.clear();
}

void Session::setPicture(const QImage& picture, const QString& fileName) {
    installPicture(picture, fileName);
}

Session::CalibrationFileResult Session::replaceFromCalibrationFile(const QString& path) {
    // Everything is read and solved aside first: any failure leaves the session as it was.
    TextTable table(kReferenceTableCols, kReferenceTableRows);
    table.assign(m_referenceTable);
    const CalibrationFileContents contents = readCalibrationFile(path, table);
    return installCalibrationFile(path, table, contents);
}

Session::CalibrationFileResult
Session::installCalibrationFile(const QString& path, const TextTable& table,
                                const CalibrationFileContents& contents) {
    CalibrationFileResult result;
    const bool readable = !contents.pictureIsMissing && !contents.pictureIsWrongType;
    Calibration solved;
    result.solve = solveTable(solved, table, m_plotType);

    m_calibrationFileName = path;
    {
        TextTable::BatchUpdate batch(m_referenceTable);
        m_referenceTable.assign(table);
    }
    if (readable) {
        m_referencePointCount = 3;
        m_calibration.reset();
        if (result.solve.solved)
            installCalibration(solved, result.solve);
        installPicture(contents.picture, contents.picturePath);
    } else {
        result.missingPicturePath = contents.picturePath;
        result.pictureIsMissing = contents.pictureIsMissing;
        result.pictureIsWrongType = contents.pictureIsWrongType;
        installPicture(missingPicturePlaceholder(), kMissingPictureName);
        m_referenceTable.clearNormalCells();
        m_referencePointCount = 0;
        m_calibration.reset();
    }
    emit referencePointsChanged();
    emit calibrationChanged();
    return result;
}

void Session::saveCalibration(const QString& path) {
    TextTable table(kReferenceTableCols, kReferenceTableRows);
    table.assign(m_referenceTable);
    table.setCell(0, 0, m_pictureFileName);
    // The header's ID names the table's owner at the time of writing; readers ignore it.
    const auto id = qint32(quintptr(this) & 0x7FFFFFFF);
    saveCalibrationFile(table, path, id);
    m_calibrationFileName = path;
}

void Session::dropCalibration() {
    m_calibration.reset();
    emit calibrationChanged();
}

void Session::discardCalibration() {
    m_referenceTable.clearNormalCells();
    m_referencePointCount = 0;
    emit referencePointsChanged();
    dropCalibration();
}

bool Session::setPlotType(PlotType type) {
    const bool wasCalibrated = isCalibrated();
    m_plotType = type;
    if (wasCalibrated)
        dropCalibration();
    return wasCalibrated;
}

int Session::addReferencePoint(QPointF position) {
    if (m_referencePointCount >= 3)
        return 0;
    const int row = ++m_referencePointCount;
    m_referenceTable.setCell(PixelXColumn, row, formatPixelPosition(position.x()));
    m_referenceTable.setCell(PixelYColumn, row, formatPixelPosition(position.y()));
    emit referencePointsChanged();
    return row;
}

void Session::takeBackReferencePoint() {
    if (m_referencePointCount <= 0)
        return;
    const int row = m_referencePointCount--;
    m_referenceTable.setCell(PixelXColumn, row, QString());
    m_referenceTable.setCell(PixelYColumn, row, QString());
    emit referencePointsChanged();
}

void Session::beginReferenceEdit() {
    m_referenceSnapshot.assign(m_referenceTable);
    m_referenceSnapshotCount = m_referencePointCount;
}

void Session::cancelReferenceEdit() {
    m_referenceTable.assign(m_referenceSnapshot);
    m_referencePointCount = m_referenceSnapshotCount;
    emit referencePointsChanged();
}

void Session::resetReferencePoints() {
    m_referencePointCount = 0;
    m_referenceTable.clearNormalCells();
    emit referencePointsChanged();
    dropCalibration();
}

SolveOutcome Session::solve() {
    Calibration solved = m_calibration.value_or(Calibration());
    const SolveOutcome outcome = solveTable(solved, m_referenceTable, m_plotType);
    if (outcome.solved) {
        installCalibration(solved, outcome);
        emit calibrationChanged();
    }
    return outcome;
}

QImage& Session::drawingPicture() {
    if (m_picture.isNull()) {
        QImage blank(kBlankWidth, kBlankHeight, QImage::Format_RGB888);
        if (blank.isNull())
            throw UserError(QStringLiteral("Out of memory"));
        blank.fill(Qt::white);
        m_picture = blank;
        emit pictureReplaced();
    } else if (!m_picture.isDetached()) {
        // Drawing on a picture whose pixels are shared copies it first; a copy that cannot be
        // made must not leave an empty picture behind.
        QImage own = m_picture.copy();
        if (own.isNull())
            throw UserError(QStringLiteral("Out of memory"));
        m_picture = own;
    }
    return m_picture;
}

void Session::takeBackMarker(QRect& changed) {
    const PixelRect area = m_markerUndo.pop(drawingPicture());
    changed |= QRect(area.left, area.top, area.width(), area.height());
    // Every marker drawn in colour is gone: the palette form has exactly these pixels.
    if (!m_paletteOriginal.isNull() && m_markerUndo.size() == m_markersBeforeConversion) {
        m_picture = m_paletteOriginal;
        m_paletteOriginal = QImage();
        changed = m_picture.rect();
    }
}

void Session::convertForMarkerColour() {
    if (m_picture.colorCount() == 0)
        return;
    const QRgb wanted = m_markerColor.rgb();
    int nearest = std::numeric_limits<int>::max();
    for (const QRgb entry : m_picture.colorTable()) {
        const int dr = qRed(entry) - qRed(wanted);
        const int dg = qGreen(entry) - qGreen(wanted);
        const int db = qBlue(entry) - qBlue(wanted);
        nearest = std::min(nearest, dr * dr + dg * dg + db * db);
    }
    constexpr int kNearEnough = 48 * 48;
    if (nearest <= kNearEnough)
        return;
    QImage colour = m_picture.convertToFormat(QImage::Format_RGB888);
    if (colour.isNull())
        throw UserError(QStringLiteral("Out of memory"));
    m_paletteOriginal = m_picture;
    m_markersBeforeConversion = m_markerUndo.size();
    m_picture = colour;
}

Session::CaptureResult Session::addPoint(QPointF position) {
    // Rows a paste added take points too, and the markers stay within the saved patches, which
    // the push below refuses beyond. Rows an extraction used up do not count against points
    // clicked by hand: the table grows a row for each.
    const bool rowsUsedUp = m_pointCount >= m_dataTable.rowCount() - 1;
    if (rowsUsedUp && (m_extractions.isEmpty() || m_markerUndo.size() >= MarkerUndo::capacity))
        return CaptureResult::TableFull;
    if (!m_calibration)
        return CaptureResult::NotCalibrated;
    const DataPoint data = dataAt(position);
    if (!data.hasValue)
        return CaptureResult::NoValue;

    if (m_markersOn)
        convertForMarkerColour();
    QImage& picture = drawingPicture();
    const QPoint pixel = position.toPoint();
    const int n = m_pointCount + 1;
    // The saved patch covers everything the marker draws, its number included.
    const PixelRect area = markerArea(pixel, n);
    if (!m_markerUndo.push(picture, area))
        return CaptureResult::TableFull;

    if (rowsUsedUp)
        growDataTable(n + 1);
    m_pointCount = n;
    m_pointPositions.append(position);
    const QChar separator = userDecimalSeparator();
    m_dataTable.setCell(1, n, formatGeneral(data.dataX, 6, separator));
    m_dataTable.setCell(2, n, formatGeneral(data.dataY, 6, separator));
    if (m_markersOn) {
        drawMarker(picture, pixel, n, m_markerColor.rgb());
        emit pictureChanged(QRect(area.left, area.top, area.width(), area.height()));
    }
    emit pointsChanged();
    return CaptureResult::Added;
}

void Session::takeBackPoint() {
    if (canUndoExtraction()) {
        undoExtraction();
        return;
    }
    if (m_pointCount <= 0)
        return;
    const int n = m_pointCount;
    m_dataTable.setCell(1, n, QString());
    m_dataTable.setCell(2, n, QString());
    QRect changed;
    takeBackMarker(changed);
    m_pointCount = n - 1;
    m_pointPositions.removeLast();
    emit pictureChanged(changed);
    emit pointsChanged();
}

void Session::clearPoints() {
    clearPointState();
    // Taking every marker back in reverse order restores the unmarked picture exactly, without
    // keeping a second copy of it.
    if (m_markerUndo.size() > 0) {
        QRect changed;
        while (m_markerUndo.size() > 0)
            takeBackMarker(changed);
        emit pictureChanged(changed);
    }
    emit pointsChanged();
}

int Session::addExtraction(const QVector<QPointF>& positions) {
    if (!m_calibration)
        throw UserError(QStringLiteral("This image must 1st be calibrated!"));
    QVector<QPointF> taken;
    QStringList texts;
    const QChar separator = userDecimalSeparator();
    for (const QPointF& position : positions) {
        const DataPoint data = dataAt(position);
        if (!data.hasValue)
            continue;
        taken.append(position);
        texts << formatGeneral(data.dataX, 6, separator) << formatGeneral(data.dataY, 6, separator);
    }
    if (taken.isEmpty())
        return 0;
    const qint64 rowsNeeded = qint64(m_pointCount) + taken.size() + 1;
    if (rowsNeeded > pasteRowLimit)
        throw UserError(QStringLiteral("The extracted points do not fit: the table holds at most "
                                       "%1 rows")
                            .arg(pasteRowLimit));

    Extraction extraction;
    extraction.firstRow = m_pointCount + 1;
    extraction.count = int(taken.size());
    extraction.rowCountBefore = m_dataTable.rowCount();
    {
        TextTable::BatchUpdate batch(m_dataTable);
        const int oldRows = m_dataTable.rowCount();
        for (int row = extraction.firstRow; row < std::min<qint64>(oldRows, rowsNeeded); ++row)
            extraction.replacedTexts << m_dataTable.cell(1, row) << m_dataTable.cell(2, row);
        if (rowsNeeded > oldRows)
            growDataTable(int(rowsNeeded));
        for (int i = 0; i < taken.size(); ++i) {
            m_dataTable.setCell(1, extraction.firstRow + i, texts[2 * i]);
            m_dataTable.setCell(2, extraction.firstRow + i, texts[2 * i + 1]);
        }
    }
    m_pointCount += extraction.count;
    m_pointPositions += taken;
    m_extractions.append(extraction);
    emit pointsChanged();
    return extraction.count;
}

void Session::growDataTable(int rowCount) {
    const int oldRows = m_dataTable.rowCount();
    TextTable::BatchUpdate batch(m_dataTable);
    m_dataTable.resize(m_dataTable.colCount(), rowCount);
    for (int row = oldRows; row < rowCount; ++row) {
        m_dataTable.setCell(0, row, QString::number(row));
        m_dataTable.setAlignment(0, row, CellAlignment::Center);
    }
}

bool Session::canUndoExtraction() const {
    if (m_extractions.isEmpty())
        return false;
    const Extraction& last = m_extractions.constLast();
    return last.firstRow + last.count - 1 == m_pointCount;
}

void Session::undoExtraction() {
    if (!canUndoExtraction())
        return;
    const Extraction extraction = m_extractions.takeLast();
    {
        TextTable::BatchUpdate batch(m_dataTable);
        for (int i = 0; i < extraction.count; ++i) {
            const int row = extraction.firstRow + i;
            const bool replaced = 2 * i < extraction.replacedTexts.size();
            m_dataTable.setCell(1, row, replaced ? extraction.replacedTexts[2 * i] : QString());
            m_dataTable.setCell(2, row, replaced ? extraction.replacedTexts[2 * i + 1] : QString());
        }
        // Rows added since (by a paste) that still hold text are kept.
        int rows = m_dataTable.rowCount();
        while (rows > extraction.rowCountBefore && rowIsEmpty(m_dataTable, rows - 1))
            --rows;
        if (rows < m_dataTable.rowCount())
            m_dataTable.resize(m_dataTable.colCount(), rows);
    }
    m_pointCount = extraction.firstRow - 1;
    m_pointPositions.resize(m_pointCount);
    emit pointsChanged();
}

QVector<QPointF> Session::extractedPositions() const {
    QVector<QPointF> positions;
    for (const Extraction& extraction : m_extractions)
        positions += m_pointPositions.mid(extraction.firstRow - 1, extraction.count);
    return positions;
}
