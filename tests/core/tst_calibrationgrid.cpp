/*
 * Checks that calibrationGrid lays out grid lines that agree with the calibration they come from,
 * for upright, rotated and skewed, mirrored semi-log and log-log plots. The helper solved turns
 * three reference rows into a Calibration, which then feeds both calibrationGrid and pixelToData.
 * Each grid line is sampled and converted back to data to confirm it holds its own value.
 * distanceToLine and find then confirm that lines through a round reference value pass through its
 * pixel. Other cases pin down the linear step values, the 1-2-5 values within log decades, and an
 * empty grid for a degenerate calibration.
 */
#include "core/CalibrationGrid.h"
#include "core/ReferenceTable.h"

#include <QtTest>
#include <cmath>

namespace {
// Solves a calibration from three rows of pixel X, pixel Y, data X, data Y.
Calibration solved(PlotType plotType, const QList<QStringList>& rows) {
    // Cells are addressed column first; after initReferenceTable the loop fills columns 1 to 4 of
    // rows 1 to 3 with one reference row each.
    TextTable table(kReferenceTableCols, kReferenceTableRows);
    initReferenceTable(table);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            table.setCell(c, r, rows[r - 1][c - 1]);
    Calibration calibration;
    // The '.' decimal separator matches how the row strings are written.
    const SolveOutcome outcome = solveCalibration(calibration, table, plotType, QLatin1Char('.'));
    // qFatal stops the whole run, so no later check runs on an unsolved calibration.
    if (!outcome.solved)
        qFatal("the test calibration does not solve");
    return calibration;
}

double distanceToLine(const QLineF& line, QPointF point) {
    const QPointF d = line.p2() - line.p1();
    const QPointF w = point - line.p1();
    // The cross product of direction and offset, divided by the direction's length, is the
    // perpendicular distance: for line (0,0)-(2,0) and point (1,3) it gives |2·3 − 0·1| / 2 = 3.
    return std::abs(d.x() * w.y() - d.y() * w.x()) / std::hypot(d.x(), d.y());
}

const GridLine* find(const QVector<GridLine>& lines, GridLine::Axis axis, double value) {
    for (const GridLine& line : lines) {
        // The tolerance is 1e-9 absolute up to 1 and grows with the value above it; the first
        // matching line is returned.
        if (line.axis == axis && std::abs(line.value - value) <= 1e-9 * std::max(1.0, value))
            return &line;
    }
    return nullptr;
}
} // namespace

// Needed so PlotType can be a column of the data table and be read with QFETCH.
Q_DECLARE_METATYPE(PlotType)

class CalibrationGridTest : public QObject {
    Q_OBJECT
private slots:
    void linesThroughReferencePoints_data();
    void linesThroughReferencePoints();
    void roundValues();
    void logarithmicDecades();
    void degenerateCalibrationHasNoGrid();
};

void CalibrationGridTest::linesThroughReferencePoints_data() {
    QTest::addColumn<PlotType>("plotType");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("upright linear")
        << PlotType::Linear
        << QList<QStringList>{
               {"100", "400", "0", "0"}, {"500", "400", "10", "0"}, {"100", "100", "0", "5"}};
    // Rotated by about 5 degrees and skewed.
    QTest::newRow("rotated and skewed")
        << PlotType::Linear
        << QList<QStringList>{
               {"100", "400", "0", "0"}, {"498", "365", "10", "0"}, {"130", "101", "0", "5"}};
    // Data X falls as pixel X rises (500 is 0, 100 is 10), and data Y rises downward (pixel Y 100
    // is 1, 400 is 100), so both axes run opposite to the usual way.
    QTest::newRow("mirrored semi-log")
        << PlotType::SemiLog
        << QList<QStringList>{
               {"500", "100", "0", "1"}, {"100", "100", "10", "1"}, {"500", "400", "0", "100"}};
    QTest::newRow("log-log") << PlotType::LogLog
                             << QList<QStringList>{{"100", "400", "1", "10"},
                                                   {"500", "400", "1000", "10"},
                                                   {"100", "100", "1", "10000"}};
}

void CalibrationGridTest::linesThroughReferencePoints() {
    QFETCH(PlotType, plotType);
    QFETCH(QList<QStringList>, rows);
    const Calibration calibration = solved(plotType, rows);
    // The 600 by 500 rectangle contains every reference pixel of every row.
    const QVector<GridLine> lines = calibrationGrid(calibration, plotType, QRectF(0, 0, 600, 500));
    // Every point of a line converts to the line's own data value, whatever the rotation.
    int xLines = 0;
    for (const GridLine& grid : lines) {
        xLines += grid.axis == GridLine::Axis::X;
        // Both ends and one interior point of each line are checked.
        for (const double t : {0.0, 0.37, 1.0}) {
            const QPointF point = grid.line.pointAt(t);
            const DataPoint data = pixelToData(calibration, plotType, point.x(), point.y());
            const double value = grid.axis == GridLine::Axis::X ? data.dataX : data.dataY;
            QVERIFY2(std::abs(value - grid.value) <= 1e-9 * std::max(1.0, std::abs(grid.value)),
                     qPrintable(QString::number(grid.value)));
        }
    }
    QVERIFY(xLines >= 3);
    QVERIFY(lines.size() - xLines >= 3);
    // A reference point whose values are round lies on both of its lines.
    const QStringList& first = rows.front();
    // The first row's data values are round in every case (0 and 0, 0 and 1, 1 and 10), so a grid
    // line must exist for each of them.
    const QPointF pixel(first[0].toDouble(), first[1].toDouble());
    const GridLine* x = find(lines, GridLine::Axis::X, first[2].toDouble());
    const GridLine* y = find(lines, GridLine::Axis::Y, first[3].toDouble());
    QVERIFY(x && y);
    QVERIFY(distanceToLine(x->line, pixel) < 1e-6);
    QVERIFY(distanceToLine(y->line, pixel) < 1e-6);
}

void CalibrationGridTest::roundValues() {
    // 40 pixels per unit of X over 600 pixels: steps of 2 from -2 to 12.
    const QVector<GridLine> lines = calibrationGrid(
        solved(PlotType::Linear,
               {{"100", "400", "0", "0"}, {"500", "400", "10", "0"}, {"100", "100", "0", "5"}}),
        PlotType::Linear, QRectF(0, 0, 600, 500));
    QList<double> xs;
    for (const GridLine& line : lines) {
        if (line.axis == GridLine::Axis::X)
            xs << line.value;
    }
    // 400 pixels span 10 units, so the 600 pixels run from −2.5 at pixel 0 to 12.5 at pixel 600,
    // and only the even values fit.
    QCOMPARE(xs, QList<double>({-2, 0, 2, 4, 6, 8, 10, 12}));
    const GridLine* ten = find(lines, GridLine::Axis::X, 10);
    // X = 10 sits at pixel 500 exactly, and the upright calibration makes its line vertical.
    QCOMPARE(ten->line.p1().x(), 500.0);
    QCOMPARE(ten->line.p2().x(), 500.0);
}

void CalibrationGridTest::logarithmicDecades() {
    const QVector<GridLine> lines =
        calibrationGrid(solved(PlotType::LogLog, {{"100", "400", "1", "1"},
                                                  {"500", "400", "1000", "1"},
                                                  {"100", "100", "1", "1000"}}),
                        PlotType::LogLog, QRectF(100, 100, 400, 300));
    QList<double> xs;
    for (const GridLine& line : lines) {
        if (line.axis == GridLine::Axis::X)
            xs << line.value;
    }
    // The rectangle spans pixels 100 to 500, exactly data 1 to 1000, so the decade ends at both
    // edges are included.
    QCOMPARE(xs, QList<double>({1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}));
}

void CalibrationGridTest::degenerateCalibrationHasNoGrid() {
    Calibration flat;
    // coefD and coefE are exactly twice coefA and coefB, so the two coefficient pairs are
    // proportional, and such a calibration must give no grid at all.
    flat.coefA = 1;
    flat.coefB = 2;
    flat.coefD = 2;
    flat.coefE = 4;
    QVERIFY(calibrationGrid(flat, PlotType::Linear, QRectF(0, 0, 600, 500)).isEmpty());
}

// moc output is included here because the test class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(CalibrationGridTest)
#include "tst_calibrationgrid.moc"
