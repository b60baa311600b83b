/*
 * Checks that four picks, two on each axis with their typed values, become three reference points
 * whose solved calibration maps pixels back to data. DrawnAxes describes a plot drawn with a known
 * affine map in (u, v), where u and v are the values or their logarithms; fillAxes writes the
 * exact picks into the axes table, referenceFromAxes fills the reference table, and
 * solveCalibration plus pixelToData are checked at points across the plot. Data rows cover
 * rotation, skew, mirroring and logarithmic axes, and refusal rows check each message. The session
 * tests check that one dialog visit is one undo step, that cancel restores the picks, and that a
 * saved calibration file and a project keep the calibration.
 */
#include "core/AxesCalibration.h"
#include "core/ReferenceTable.h"
#include "core/Session.h"
#include "core/UserError.h"
#include "io/calfile/CalibrationFile.h"

#include <QtTest>
#include <cmath>

namespace {

// A plot drawn with a known map: pixel = origin + u * xStep + v * yStep, where u and v are the
// data values, each as its natural logarithm on a logarithmic axis.
struct DrawnAxes {
    // Kept as an int and cast to PlotType wherever it is used.
    int plotType;
    QPointF xStep, yStep, origin;
    double xValues[2];       // the X values picked on the X axis
    double yValues[2];       // the Y values picked on the Y axis
    // For example, with xAxisAt = -3 both X-axis picks lie at data Y -3.
    double xAxisAt, yAxisAt; // the data Y of the X axis and the data X of the Y axis
};

// On a logarithmic axis the drawn map is linear in the natural log, so u is the value the map
// takes, not the data X itself.
double calibrationU(const DrawnAxes& axes, double x) {
    return isLogX(PlotType(axes.plotType)) ? std::log(x) : x;
}
double calibrationV(const DrawnAxes& axes, double y) {
    return isLogY(PlotType(axes.plotType)) ? std::log(y) : y;
}
// With origin (100, 400), xStep (40, 0) and yStep (0, -60), the point x = 10, y = 0 lands at (500,
// 400).
QPointF pixelOf(const DrawnAxes& axes, double x, double y) {
    return axes.origin + calibrationU(axes, x) * axes.xStep + calibrationV(axes, y) * axes.yStep;
}

// Seventeen significant digits let a double survive the trip through the text table unchanged, so
// the picks stay exact sub-pixels.
QString text(double value) {
    return QString::number(value, 'g', 17);
}

// Fills the axes table with the picks a user makes on the drawn axes, at exact sub-pixels.
void fillAxes(TextTable& table, const DrawnAxes& axes) {
    // Rows 1 and 2 hold the X-axis picks and rows 3 and 4 the Y-axis picks; the values array
    // follows the same order.
    initAxesTable(table);
    const QPointF picks[4] = {
        pixelOf(axes, axes.xValues[0], axes.xAxisAt), pixelOf(axes, axes.xValues[1], axes.xAxisAt),
        pixelOf(axes, axes.yAxisAt, axes.yValues[0]), pixelOf(axes, axes.yAxisAt, axes.yValues[1])};
    const double values[4] = {axes.xValues[0], axes.xValues[1], axes.yValues[0], axes.yValues[1]};
    for (int row = 1; row <= 4; ++row) {
        table.setCell(AxesPixelXColumn, row, text(picks[row - 1].x()));
        table.setCell(AxesPixelYColumn, row, text(picks[row - 1].y()));
        table.setCell(AxesValueColumn, row, text(values[row - 1]));
    }
}

} // namespace

// Needed so DrawnAxes can be a QTest column and be fetched with QFETCH.
Q_DECLARE_METATYPE(DrawnAxes)

class AxesCalibrationTest : public QObject {
    Q_OBJECT
private slots:
    void givesTheDrawnMap_data();
    void givesTheDrawnMap();
    void refusesDegeneratePicks_data();
    void refusesDegeneratePicks();
    void valueThatIsNoNumberThrows();
    void sessionCalibratesUndoesAndSaves();
    void projectKeepsTheFourPicks();
};

void AxesCalibrationTest::givesTheDrawnMap_data() {
    QTest::addColumn<DrawnAxes>("axes");
    const int linear = int(PlotType::Linear), semi = int(PlotType::SemiLog),
              loglog = int(PlotType::LogLog);
    // Two degrees in radians; the negative Y parts keep the rotated axes pointing up the picture.
    const double turn = 2.0 * M_PI / 180.0;
    const QPointF rotatedX(40 * std::cos(turn), -40 * std::sin(turn));
    const QPointF rotatedY(-60 * std::sin(turn), -60 * std::cos(turn));
    QTest::newRow("upright, axes through zero")
        << DrawnAxes{linear, {40, 0}, {0, -60}, {100, 400}, {0, 10}, {0, 5}, 0, 0};
    QTest::newRow("upright, axes away from zero")
        << DrawnAxes{linear, {40, 0}, {0, -60}, {100, 400}, {2, 9}, {-1, 4}, -3, 1.5};
    QTest::newRow("rotated by 2 degrees")
        << DrawnAxes{linear, rotatedX, rotatedY, {120, 410}, {1, 8}, {0.5, 4}, 0, 0};
    // The axes are not perpendicular, so the solve has to handle a general affine map, not only a
    // rotation and scale.
    QTest::newRow("skewed axes") << DrawnAxes{linear,  {40, 3}, {12, -60}, {100, 400},
                                              {0, 10}, {0, 5},  0,         0};
    QTest::newRow("mirrored X axis")
        << DrawnAxes{linear, {-40, 0}, {0, -60}, {500, 400}, {0, 10}, {0, 5}, 0, 0};
    // A positive yStep makes larger Y values lie lower on the picture.
    QTest::newRow("mirrored Y axis, picture upside down")
        << DrawnAxes{linear, {40, 0}, {0, 60}, {100, 50}, {0, 10}, {-5, 5}, -5, 0};
    // The X axis is picked at data Y 1, whose log is 0, because Y is logarithmic here.
    QTest::newRow("semi-log") << DrawnAxes{semi,    {40, 0},   {0, -50}, {100, 400},
                                           {0, 10}, {1, 1000}, 1,        0};
    // The steps are 800 pixels per unit of natural log, so the X picks at 1 and 1000 lie about
    // 5526 pixels apart; only the numbers are used, no picture.
    QTest::newRow("log-log, rotated") << DrawnAxes{
        loglog, rotatedX * 20, rotatedY * 20, {100, 420}, {1, 1000}, {0.01, 10}, 0.01, 1};
}

// The three reference points computed from the four picks solve to the drawn map.
void AxesCalibrationTest::givesTheDrawnMap() {
    QFETCH(DrawnAxes, axes);
    TextTable table(kAxesTableCols, kAxesTableRows);
    fillAxes(table, axes);
    TextTable reference(kReferenceTableCols, kReferenceTableRows);
    const AxesOutcome outcome =
        referenceFromAxes(table, PlotType(axes.plotType), QLatin1Char('.'), reference);
    QVERIFY2(outcome.solved, qPrintable(outcome.refusal.text));
    // Column 0 of row 1 is expected to hold the first reference point's label.
    QCOMPARE(reference.cell(0, 1), QStringLiteral("1st Point"));

    Calibration calibration;
    const SolveOutcome solved =
        solveCalibration(calibration, reference, PlotType(axes.plotType), QLatin1Char('.'));
    QVERIFY2(solved.solved, qPrintable(solved.refusal.text));
    // Points all over the plot, not only on the axes, come back where they were drawn.
    for (const double fx : {0.0, 0.3, 1.0, 1.7})
        for (const double fy : {0.0, 0.5, 1.2}) {
            const double u =
                calibrationU(axes, axes.xValues[0]) +
                fx * (calibrationU(axes, axes.xValues[1]) - calibrationU(axes, axes.xValues[0]));
            const double v =
                calibrationV(axes, axes.yValues[0]) +
                fy * (calibrationV(axes, axes.yValues[1]) - calibrationV(axes, axes.yValues[0]));
            const QPointF pixel = axes.origin + u * axes.xStep + v * axes.yStep;
            const DataPoint data =
                pixelToData(calibration, PlotType(axes.plotType), pixel.x(), pixel.y());
            QVERIFY(data.hasValue);
            // On logarithmic axes the comparison is made in log space, the same space as u and v.
            const double x = isLogX(PlotType(axes.plotType)) ? std::log(data.dataX) : data.dataX;
            const double y = isLogY(PlotType(axes.plotType)) ? std::log(data.dataY) : data.dataY;
            QVERIFY2(std::abs(x - u) < 1e-6 && std::abs(y - v) < 1e-6,
                     qPrintable(QStringLiteral("at %1,%2: %3,%4 instead of %5,%6")
                                    .arg(pixel.x())
                                    .arg(pixel.y())
                                    .arg(x)
                                    .arg(y)
                                    .arg(u)
                                    .arg(v)));
        }
}

void AxesCalibrationTest::refusesDegeneratePicks_data() {
    QTest::addColumn<int>("plotType");
    QTest::addColumn<QStringList>("rows"); // "pixel x;pixel y;value" for rows 1 to 4
    QTest::addColumn<QString>("refusal");
    const int linear = int(PlotType::Linear);
    // X picks at (100, 400) and (500, 400) with values 0 and 10; Y picks at (80, 380) and (80, 80)
    // with values 0 and 5.
    const QStringList good = {"100;400;0", "500;400;10", "80;380;0", "80;80;5"};
    QStringList row = good;
    row[3] = "80;80;";
    QTest::newRow("a value missing")
        << linear << row
        << "Pick two points on the X axis and two on the Y axis, and type the value of each.";
    row = good;
    row[2] = ";;0";
    QTest::newRow("a pick missing")
        << linear << row
        << "Pick two points on the X axis and two on the Y axis, and type the value of each.";
    row = good;
    row[1] = "500;400;0";
    QTest::newRow("the same X value twice")
        << linear << row << "The two points on the X axis need different X values.";
    row = good;
    row[3] = "80;80;0";
    QTest::newRow("the same Y value twice")
        << linear << row << "The two points on the Y axis need different Y values.";
    row = good;
    row[1] = "100;400;10";
    QTest::newRow("one pixel for both X points")
        << linear << row << "The two points on the X axis are the same pixel.";
    row = good;
    row[3] = "80;380;5";
    QTest::newRow("one pixel for both Y points")
        << linear << row << "The two points on the Y axis are the same pixel.";
    // Both Y picks sit on pixel row 300, so the Y axis runs level like the X axis at row 400.
    row = good;
    row[2] = "80;300;0";
    row[3] = "480;300;5";
    QTest::newRow("both axes horizontal")
        << linear << row
        << "The X axis and the Y axis are parallel on the picture. Pick points on two axes "
           "that cross.";
    // The unchanged good rows have a Y value of 0, which a semi-log plot's logarithmic Y axis
    // refuses.
    QTest::newRow("zero on a logarithmic Y axis")
        << int(PlotType::SemiLog) << good
        << "The Y values must be positive on a logarithmic Y axis.";
    row = good;
    // Raising the first Y value to 1 makes both Y values positive, so the X value 0 is what gets
    // refused.
    row[2] = "80;380;1";
    QTest::newRow("zero on a logarithmic X axis")
        << int(PlotType::LogLog) << row << "The X values must be positive on a logarithmic X axis.";
}

void AxesCalibrationTest::refusesDegeneratePicks() {
    QFETCH(int, plotType);
    QFETCH(QStringList, rows);
    QFETCH(QString, refusal);
    TextTable table(kAxesTableCols, kAxesTableRows);
    initAxesTable(table);
    // The three fields of each row go into table columns 1 to 3; an empty field becomes an empty
    // cell.
    for (int r = 0; r < 4; ++r) {
        const QStringList cells = rows[r].split(u';');
        for (int c = 0; c < 3; ++c)
            table.setCell(c + 1, r + 1, cells[c]);
    }
    TextTable reference(kReferenceTableCols, kReferenceTableRows);
    const AxesOutcome outcome =
        referenceFromAxes(table, PlotType(plotType), QLatin1Char('.'), reference);
    QVERIFY(!outcome.solved);
    QCOMPARE(outcome.refusal.text, refusal);
    // Every refusal in the data shares this caption.
    QCOMPARE(outcome.refusal.caption, QStringLiteral("Calibration Error"));
}

void AxesCalibrationTest::valueThatIsNoNumberThrows() {
    TextTable table(kAxesTableCols, kAxesTableRows);
    fillAxes(table, {int(PlotType::Linear), {40, 0}, {0, -60}, {100, 400}, {0, 10}, {0, 5}, 0, 0});
    // A word in a value cell is thrown as a UserError, whereas a missing value comes back as a
    // refusal in the outcome.
    table.setCell(AxesValueColumn, 2, QStringLiteral("ten"));
    TextTable reference(kReferenceTableCols, kReferenceTableRows);
    try {
        referenceFromAxes(table, PlotType::Linear, QLatin1Char('.'), reference);
        QFAIL("a value that is not a number was taken");
    } catch (const UserError& error) {
        QCOMPARE(error.text(), QStringLiteral("'ten' is not a valid floating point value"));
    }
}

// Four picks through the session: one undo step while the dialog is open, the calibration file
// holds three equivalent points that solve to the same map when read back.
void AxesCalibrationTest::sessionCalibratesUndoesAndSaves() {
    Session session;
    session.beginReferenceEdit();
    session.setAxesMode(true);
    // The X picks differ by 4 pixels in Y and the Y picks by 4 pixels in X, so the axes are
    // slightly tilted.
    const QPointF picks[4] = {{100, 400}, {500, 404}, {80, 380}, {84, 80}};
    const char* values[4] = {"0", "10", "0", "5"};
    for (int r = 0; r < 4; ++r) {
        // Each pick fills the next axes row and returns its number, 1 to 4.
        QCOMPARE(session.addReferencePoint(picks[r]), r + 1);
        session.setAxesCell(AxesValueColumn, r + 1, QLatin1String(values[r]));
    }
    // A fifth pick is refused with 0 once the four rows are full, and the count stays at 4.
    QCOMPARE(session.addReferencePoint({1, 1}), 0);
    QCOMPARE(session.axesPointCount(), 4);
    // In axes mode the picks go into the axes table, leaving the three-point table's pixel cells
    // empty.
    QVERIFY(session.referenceTable().cell(PixelXColumn, 1).isEmpty());
    const SolveOutcome outcome = session.solve();
    QVERIFY2(outcome.solved, qPrintable(outcome.refusal.text));
    session.endReferenceEdit();
    const Calibration calibration = *session.calibration();
    // Along the X axis picked: X 5 halfway between the X picks.
    const DataPoint middle = session.dataAt({300, 402});
    QVERIFY(std::abs(middle.dataX - 5) < 1e-9);

    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("axes.cal"));
    session.saveCalibration(path);
    TextTable read(kReferenceTableCols, kReferenceTableRows);
    loadCalibrationFile(path, read);
    // The file holds the three derived reference points; their data values come from the typed
    // axis values.
    QCOMPARE(read.cell(DataXColumn, 2), QStringLiteral("10"));
    QCOMPARE(read.cell(DataYColumn, 3), QStringLiteral("5"));
    Calibration fromFile;
    QVERIFY(solveCalibration(fromFile, read, PlotType::Linear, QLatin1Char('.')).solved);
    const double ours[] = {calibration.coefA, calibration.coefB, calibration.coefC,
                           calibration.coefD, calibration.coefE, calibration.coefF};
    const double theirs[] = {fromFile.coefA, fromFile.coefB, fromFile.coefC,
                             fromFile.coefD, fromFile.coefE, fromFile.coefF};
    // After the round trip through text, the six coefficients agree to within 1e-6.
    for (int i = 0; i < 6; ++i)
        QVERIFY2(std::abs(ours[i] - theirs[i]) < 1e-6, qPrintable(QString::number(i)));

    // The whole dialog visit is one undo step; undoing it gives back the three-point mode.
    QCOMPARE(session.undoStack().count(), 1);
    // Undoing the single step clears both the mode and the four picks together.
    session.undoStack().undo();
    QVERIFY(!session.axesMode());
    QVERIFY(!session.isCalibrated());
    QCOMPARE(session.axesPointCount(), 0);
    session.undoStack().redo();
    QVERIFY(session.axesMode());
    QVERIFY(session.isCalibrated());
    QCOMPARE(session.axesTable().cell(AxesValueColumn, 4), QStringLiteral("5"));

    // Cancel puts back the mode and the picks as they were when the dialog opened.
    session.beginReferenceEdit();
    // Turning the mode off and taking back a pick inside the visit, then cancelling, must undo
    // both changes.
    session.setAxesMode(false);
    session.takeBackReferencePoint();
    session.cancelReferenceEdit();
    QVERIFY(session.axesMode());
    QCOMPARE(session.axesPointCount(), 4);
}

void AxesCalibrationTest::projectKeepsTheFourPicks() {
    Session session;
    // Axes mode and the picks are set without opening the dialog first.
    session.setAxesMode(true);
    const QPointF picks[4] = {{100, 400}, {500, 400}, {80, 380}, {80, 80}};
    const char* values[4] = {"1", "1000", "0", "5"};
    // On a log-log plot the Y values 0 and 5 include a zero, which the solve refuses.
    session.setPlotType(PlotType::LogLog);
    for (int r = 0; r < 4; ++r) {
        session.addReferencePoint(picks[r]);
        session.setAxesCell(AxesValueColumn, r + 1, QLatin1String(values[r]));
    }
    // A zero on the logarithmic Y axis is refused, as the three-point table refuses it.
    QVERIFY(!session.solve().solved);
    // Row 3 is the first Y pick; 0.1 makes both Y values positive, so the solve succeeds.
    session.setAxesCell(AxesValueColumn, 3, QStringLiteral("0.1"));
    QVERIFY(session.solve().solved);

    const ProjectData data = session.project();
    QVERIFY(data.axesMode);
    QCOMPARE(data.axesPointCount, 4);
    Session reopened;
    // An empty image is enough, since the picks and calibration come from the project data alone.
    reopened.installProject(data, QImage(), QStringLiteral("plot.png"));
    QVERIFY(reopened.axesMode());
    QCOMPARE(reopened.axesPointCount(), 4);
    QCOMPARE(reopened.axesTable().cell(AxesValueColumn, 2), QStringLiteral("1000"));
    QVERIFY(reopened.isCalibrated());
    // QCOMPARE on doubles is fuzzy in QtTest, so nearly equal coefficients pass.
    QCOMPARE(reopened.calibration()->coefA, session.calibration()->coefA);

    // A project written before the mode came has no axes table: the three points calibrate.
    ProjectData older = data;
    // Clearing the mode, the axes table and the count imitates a project that has no axes data.
    older.axesMode = false;
    older.axesTable.clear();
    older.axesPointCount = 0;
    reopened.installProject(older, QImage(), QStringLiteral("plot.png"));
    QVERIFY(!reopened.axesMode());
    // Reopening such a project still gives a full-sized axes table, with its cells empty.
    QCOMPARE(reopened.axesTable().rowCount(), kAxesTableRows);
    QVERIFY(reopened.axesTable().cell(AxesPixelXColumn, 1).isEmpty());
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(AxesCalibrationTest)
#include "tst_axescalibration.moc"
