/*
 * Tests solveCalibration, which reads three reference rows of pixel and data coordinates from a
 * TextTable and fits the coefficients linking data to pixels for a plot type, and pixelToData,
 * which turns a pixel back into data with them. A solve either succeeds, is refused through
 * SolveOutcome's text and caption, or throws a UserError; after either failure the Calibration
 * keeps what it held before. The table-driven test covers each plot type, positivity rules,
 * malformed cells and degenerate geometry, and the other tests pin exact coefficients, the kept
 * state, a vertical X axis and overflowing conversions.
 */
#include "core/Calibration.h"
#include "core/ReferenceTable.h"
#include "core/UserError.h"

#include <QtTest>
#include <cmath>

namespace {
using Row = QStringList; // Pixel X, Pixel Y, Data X, Data Y

// Writes each row's four strings into columns 1 to 4 of table rows 1 onward; column 0 and row 0
// are never written here.
void fill(TextTable& table, const QList<Row>& rows) {
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 4; ++c)
            table.setCell(c + 1, r + 1, rows[r][c]);
}

// Axes square to the picture: data X 0 to 10 over pixels 100 to 500 and data Y 0 to 5 over pixels
// 400 up to 100, so 40 pixels per X unit and 60 per Y unit.
const QList<Row> kAxes = {
    {"100", "400", "0", "0"}, {"500", "400", "10", "0"}, {"100", "100", "0", "5"}};
} // namespace

class CalibrationTest : public QObject {
    Q_OBJECT
private slots:
    void solves_data();
    void solves();
    void workedCoefficients();
    void failedSolveKeepsEarlierCalibration();
    void verticalXAxisConverts();
    void conversionWithoutValue_data();
    void conversionWithoutValue();
};

void CalibrationTest::solves_data() {
    QTest::addColumn<int>("plotType");
    QTest::addColumn<QList<Row>>("rows");
    // Either the refusal or error text, or the expected conversion of pixel (300, 250).
    QTest::addColumn<QString>("failure");
    // Sentinels for the expected data: infinity means calibrated but without a value, and NaN
    // means the conversion is not checked.
    QTest::addColumn<double>("dataX");
    QTest::addColumn<double>("dataY");
    // Theta and axis-angle texts joined by |, or empty when they are not compared.
    QTest::addColumn<QString>("angles");

    const int linear = int(PlotType::Linear), semi = int(PlotType::SemiLog),
              loglog = int(PlotType::LogLog);
    // Pixel (300, 250) lies halfway along X, giving data X 5, and 150 of 300 pixels up the Y axis,
    // giving data Y 2.5.
    QTest::newRow("linear worked example")
        << linear << kAxes << "" << 5.0 << 2.5 << "θ = 0|Axis Angle = 90";
    // Data Y 1 to 100 spans two decades over 300 pixels, so halfway is 10^1 = 10, while X stays
    // linear at 5.
    QTest::newRow("semi-log worked example") << semi
                                             << QList<Row>{{"100", "400", "0", "1"},
                                                           {"500", "400", "10", "1"},
                                                           {"100", "100", "0", "100"}}
                                             << "" << 5.0 << 10.0 << "θ = 0|Axis Angle = 90";
    // Both axes span three decades; pixel 300 is half of 400 pixels and 250 is half of 300, so
    // each value is 10^1.5 = √1000.
    QTest::newRow("log-log worked example")
        << loglog
        << QList<Row>{{"100", "400", "1", "1"},
                      {"500", "400", "1000", "1"},
                      {"100", "100", "1", "1000"}}
        << "" << std::sqrt(1000.0) << std::sqrt(1000.0) << "θ = 0|Axis Angle = 90";
    // The X axis runs at 45°: pixel = (100, 400) + a·(100, −100) + b·(−100, −100). Solving 100a −
    // 100b = 200 and −100a − 100b = −150 gives a = 1.75 and b = −0.25.
    QTest::newRow("rotated axes") << linear
                                  << QList<Row>{{"100", "400", "0", "0"},
                                                {"200", "300", "1", "0"},
                                                {"0", "300", "0", "1"}}
                                  << "" << 1.75 << -0.25 << "θ = 45|Axis Angle = 90";
    // X from 1 to 100 is logarithmic, halfway 10; Y from 0 to 3 is linear, halfway 1.5.
    QTest::newRow("log X") << int(PlotType::LogX)
                           << QList<Row>{{"100", "400", "1", "0"},
                                         {"500", "400", "100", "0"},
                                         {"100", "100", "1", "3"}}
                           << "" << 10.0 << 1.5 << "θ = 0|Axis Angle = 90";
    QTest::newRow("log X zero data X")
        << int(PlotType::LogX)
        << QList<Row>{{"100", "400", "0", "1"}, {"500", "400", "10", "1"}, {"100", "100", "1", "5"}}
        << "Data X must be positive for a Log X plot!|Error" << 0.0 << 0.0 << "";
    // Under Log X, data Y from −4 to 2 stays linear, so negatives are accepted; halfway is −1.
    QTest::newRow("log X negative data Y accepted")
        << int(PlotType::LogX)
        << QList<Row>{{"100", "400", "1", "-4"},
                      {"500", "400", "100", "-4"},
                      {"100", "100", "1", "2"}}
        << "" << 10.0 << -1.0 << "θ = 0|Axis Angle = 90";
    // The −5 in data X alone would be accepted, as the next row shows; the refusal comes from data
    // Y.
    QTest::newRow("semi-log zero data Y")
        << semi
        << QList<Row>{{"100", "400", "-5", "1"},
                      {"500", "400", "10", "0"},
                      {"100", "100", "0", "100"}}
        << "Data must be positive for a semi-log plot!|Error" << 0.0 << 0.0 << "";
    // Data X from −10 to 10 gives 0 at pixel 300; Y is the same as in the semi-log example, 10.
    QTest::newRow("semi-log negative data X accepted")
        << semi
        << QList<Row>{{"100", "400", "-10", "1"},
                      {"500", "400", "10", "1"},
                      {"100", "100", "-10", "100"}}
        << "" << 0.0 << 10.0 << "θ = 0|Axis Angle = 90";
    // The −1 must be refused before the 'abc' in the same row would raise a conversion error.
    QTest::newRow("log-log positivity before conversion")
        << loglog
        << QList<Row>{{"100", "400", "-1", "abc"},
                      {"500", "400", "1000", "1"},
                      {"100", "100", "1", "1000"}}
        << "Data must be positive for a log-log plot!|Error" << 0.0 << 0.0 << "";
    QTest::newRow("log-log zero data Y")
        << loglog
        << QList<Row>{{"100", "400", "1", "0"},
                      {"500", "400", "1000", "1"},
                      {"100", "100", "1", "1000"}}
        << "Data must be positive for a log-log plot!|Error" << 0.0 << 0.0 << "";
    // An empty pixel X is a refusal with a caption, while an empty pixel Y in the next row throws
    // a conversion error.
    QTest::newRow("incomplete without pixel X")
        << linear
        << QList<Row>{{"100", "400", "0", "0"}, {"", "400", "10", "0"}, {"100", "100", "0", "5"}}
        << "Calibration grid is incomplete|Oops !" << 0.0 << 0.0 << "";
    QTest::newRow("empty pixel Y is a conversion error")
        << linear
        << QList<Row>{{"100", "", "0", "0"}, {"500", "400", "10", "0"}, {"100", "100", "0", "5"}}
        << "'' is not a valid floating point value" << 0.0 << 0.0 << "";
    // The letter O in 1O makes the cell unparseable, and the thrown text quotes the cell.
    QTest::newRow("text in a cell")
        << linear
        << QList<Row>{{"100", "400", "0", "0"}, {"500", "400", "1O", "0"}, {"100", "100", "0", "5"}}
        << "'1O' is not a valid floating point value" << 0.0 << 0.0 << "";
    // Data points (0,0), (1,1) and (2,2) lie on one line, as do the three with data X 5 in the
    // next row; both are refused.
    QTest::newRow("collinear diagonal")
        << linear
        << QList<Row>{{"100", "400", "0", "0"}, {"500", "400", "1", "1"}, {"100", "100", "2", "2"}}
        << "You cannot calibrate with all 3 points along the same line.|Calibration Error" << 0.0
        << 0.0 << "";
    QTest::newRow("collinear same data X")
        << linear
        << QList<Row>{{"100", "400", "5", "0"}, {"500", "400", "5", "1"}, {"100", "100", "5", "2"}}
        << "You cannot calibrate with all 3 points along the same line.|Calibration Error" << 0.0
        << 0.0 << "";
    // Two points sharing data X do not make all three collinear; the solve must succeed, and the
    // values are not checked.
    QTest::newRow("first two share data X, not collinear")
        << linear
        << QList<Row>{{"100", "400", "0", "0"}, {"100", "100", "0", "1"}, {"500", "400", "2", "2"}}
        << "" << qQNaN() << qQNaN() << "";
    // A deviation of 1e-7 is enough to pass the collinearity check.
    QTest::newRow("nearly collinear goes on") << linear
                                              << QList<Row>{{"100", "400", "0", "0"},
                                                            {"500", "400", "1", "1"},
                                                            {"100", "100", "2", "2.0000001"}}
                                              << "" << qQNaN() << qQNaN() << "";
    // Two reference points on the same pixel make the solve divide zero by zero, which is thrown
    // as an error.
    QTest::newRow("same pixel twice divides zero by zero")
        << linear
        << QList<Row>{{"100", "400", "0", "0"}, {"100", "400", "10", "0"}, {"100", "100", "0", "5"}}
        << "Invalid floating point operation" << 0.0 << 0.0 << "";
    // The third pixel (300, 400) lies on the line through the other two, so the solve succeeds
    // with axis angle 0 but no pixel maps back to data.
    QTest::newRow("pixels on one line: calibrated, no value")
        << linear
        << QList<Row>{{"100", "400", "0", "0"}, {"500", "400", "10", "0"}, {"300", "400", "0", "5"}}
        << "" << qInf() << qInf() << "θ = 0|Axis Angle = 0";
    // A pixel span near 1e300 against data spans of 1e-160 pushes a coefficient towards 1e460,
    // beyond the double range of about 1.8e308.
    QTest::newRow("coefficient overflow") << linear
                                          << QList<Row>{{"1e300", "400", "0", "0"},
                                                        {"500", "400", "1e-160", "0"},
                                                        {"100", "100", "0", "1e-160"}}
                                          << "Floating point overflow" << 0.0 << 0.0 << "";
}

void CalibrationTest::solves() {
    QFETCH(int, plotType);
    QFETCH(QList<Row>, rows);
    QFETCH(QString, failure);
    QFETCH(double, dataX);
    QFETCH(double, dataY);
    QFETCH(QString, angles);

    TextTable table(5, 4);
    initReferenceTable(table);
    fill(table, rows);
    Calibration state;
    const PlotType type = PlotType(plotType);
    SolveOutcome outcome;
    QString error;
    try {
        // Refusals come back in outcome and conversion or arithmetic errors come as UserError;
        // both are caught, so one row format covers either path.
        outcome = solveCalibration(state, table, type, QLatin1Char('.'));
    } catch (const UserError& e) {
        error = e.text();
    }
    if (!failure.isEmpty()) {
        // Thrown errors are compared by text alone, refusals as text|caption.
        const QString got =
            error.isEmpty() ? outcome.refusal.text + "|" + outcome.refusal.caption : error;
        QCOMPARE(got, failure);
        // A failed solve on a fresh Calibration must leave it uncalibrated.
        QVERIFY(!state.calibrated);
        return;
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(outcome.solved);
    QVERIFY(state.calibrated);
    if (!angles.isEmpty())
        QCOMPARE(outcome.thetaText + "|" + outcome.axisAngleText, angles);
    const DataPoint point = pixelToData(state, type, 300, 250);
    if (std::isinf(dataX)) {
        QVERIFY(!point.hasValue);
        QVERIFY(std::isnan(point.dataX) && std::isnan(point.dataY));
    } else if (!std::isnan(dataX)) {
        QVERIFY(point.hasValue);
        // The tolerance is relative to the expected value, with an absolute floor of 1e-9 near
        // zero.
        QVERIFY2(std::fabs(point.dataX - dataX) < 1e-9 * std::max(1.0, std::fabs(dataX)),
                 qPrintable(QString::number(point.dataX, 'g', 17)));
        QVERIFY2(std::fabs(point.dataY - dataY) < 1e-9 * std::max(1.0, std::fabs(dataY)),
                 qPrintable(QString::number(point.dataY, 'g', 17)));
    }
}

void CalibrationTest::workedCoefficients() {
    TextTable table(5, 4);
    initReferenceTable(table);
    fill(table, kAxes);
    Calibration s;
    solveCalibration(s, table, PlotType::Linear, QLatin1Char('.'));
    // The values fit pixel X = 40·dataX + 0·dataY + 100 and pixel Y = 0·dataX − 60·dataY + 400,
    // and are compared exactly.
    QCOMPARE(s.coefA, 40.0);
    QCOMPARE(s.coefB, 0.0);
    QCOMPARE(s.coefC, 100.0);
    QCOMPARE(s.coefD, 0.0);
    QCOMPARE(s.coefE, -60.0);
    QCOMPARE(s.coefF, 400.0);
    // An axis angle of π/2: the two data axes are perpendicular in the picture.
    QCOMPARE(s.axisAngle, M_PI / 2);
    const DataPoint p = pixelToData(s, PlotType::Linear, 300, 250);
    QCOMPARE(p.dataX, 5.0);
    QCOMPARE(p.dataY, 2.5);
}

void CalibrationTest::failedSolveKeepsEarlierCalibration() {
    TextTable table(5, 4);
    initReferenceTable(table);
    fill(table, kAxes);
    Calibration s;
    solveCalibration(s, table, PlotType::Linear, QLatin1Char('.'));
    // Data Y 0 in row 3 puts all three data points, (0,0), (10,0) and (0,0), on one line, so the
    // solve is refused with collinear set.
    table.setCell(DataYColumn, 3, QStringLiteral("0"));
    const SolveOutcome outcome = solveCalibration(s, table, PlotType::Linear, QLatin1Char('.'));
    QVERIFY(!outcome.solved);
    QVERIFY(s.collinear);
    QVERIFY(s.calibrated);
    QCOMPARE(s.coefA, 40.0);
    QCOMPARE(pixelToData(s, PlotType::Linear, 300, 250).dataY, 2.5);

    // The same pixel picked twice fails in the angles: the earlier coefficients stay in force.
    table.setCell(DataYColumn, 3, QStringLiteral("5"));
    // Row 2 now gets pixel (100, 400), the same pixel as row 1.
    table.setCell(PixelXColumn, 2, QStringLiteral("100"));
    QVERIFY_THROWS_EXCEPTION(UserError,
                             solveCalibration(s, table, PlotType::Linear, QLatin1Char('.')));
    QVERIFY(s.calibrated);
    QCOMPARE(s.coefA, 40.0);
    QCOMPARE(s.coefE, -60.0);
    QCOMPARE(pixelToData(s, PlotType::Linear, 300, 250).dataX, 5.0);
}

void CalibrationTest::verticalXAxisConverts() {
    // The X axis runs up the picture: coefA is zero, yet every pixel has a data value.
    TextTable table(5, 4);
    initReferenceTable(table);
    // Data X rises up the picture at 40 pixels per unit from pixel Y 400, and data Y runs right at
    // 40 per unit from pixel X 100. Pixel (200, 200) so gives data X (400 − 200)/40 = 5 and data Y
    // (200 − 100)/40 = 2.5.
    fill(table, {{"100", "400", "0", "0"}, {"100", "0", "10", "0"}, {"300", "400", "0", "5"}});
    Calibration s;
    const SolveOutcome outcome = solveCalibration(s, table, PlotType::Linear, QLatin1Char('.'));
    QVERIFY(outcome.solved);
    QCOMPARE(s.coefA, 0.0);
    QCOMPARE(outcome.thetaText, QStringLiteral("θ = 90"));
    const DataPoint p = pixelToData(s, PlotType::Linear, 200, 200);
    QVERIFY(p.hasValue);
    QCOMPARE(p.dataX, 5.0);
    QCOMPARE(p.dataY, 2.5);
}

void CalibrationTest::conversionWithoutValue_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("hasValue");
    QTest::newRow("inside the plotted range") << 300 << true;
    // At pixel X 2e9, log10 of data X is about 3 × (2e9 − 100)/400 ≈ 1.5e7, far beyond the double
    // range, so the conversion has no value.
    QTest::newRow("exponential overflows far outside") << 2000000000 << false;
}

void CalibrationTest::conversionWithoutValue() {
    QFETCH(int, x);
    QFETCH(bool, hasValue);
    TextTable table(5, 4);
    initReferenceTable(table);
    fill(table,
         {{"100", "400", "1", "1"}, {"500", "400", "1000", "1"}, {"100", "100", "1", "1000"}});
    Calibration s;
    solveCalibration(s, table, PlotType::LogLog, QLatin1Char('.'));
    const DataPoint p = pixelToData(s, PlotType::LogLog, x, 250);
    QCOMPARE(p.hasValue, hasValue);
    // Without a value, data X must not be finite.
    QCOMPARE(std::isfinite(p.dataX), hasValue);
}

QTEST_GUILESS_MAIN(CalibrationTest)
#include "tst_calibration.moc"
