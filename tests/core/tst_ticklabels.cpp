/*
 * Checks two functions with data-driven Qt tests. tickLabelNumber turns a tick label's text and a
 * separate raised part into a number or nothing. fitScale takes pixel-and-value readings of an
 * axis and reports whether a linear or logarithmic scale fits, which readings fit it and the
 * residual. Each _data slot fills a table of named rows, and its partner slot fetches one row at a
 * time, so a failure names its row.
 */
#include "core/axes/ScaleFit.h"
#include "core/axes/TickLabelNumber.h"

#include <QtTest>
#include <cmath>

// Reading tick label texts as numbers, and fitting the numbers of an axis to a scale.
class TickLabelsTest : public QObject {
    Q_OBJECT
private slots:
    void readsNumbers_data();
    void readsNumbers();
    void fitsScales_data();
    void fitsScales();
};

void TickLabelsTest::readsNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("exponent"); // read apart when raised
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    // Adds one row in column order; readsNumbers ignores the value when isNumber is false, so rows
    // that must fail carry 0.
    const auto row = [](const char* name, const QString& text, const QString& exponent,
                        bool isNumber, double value) {
        QTest::newRow(name) << text << exponent << isNumber << value;
    };
    row("integer", "40", "", true, 40);
    row("negative", "-20", "", true, -20);
    row("Unicode minus", QString::fromUtf8("\u221240"), "", true, -40);
    row("en dash as minus", QString::fromUtf8("\u20132.5"), "", true, -2.5);
    row("decimal point", "0.25", "", true, 0.25);
    row("decimal comma", "2,5", "", true, 2.5);
    row("thousands comma beside a point", "1,000.5", "", true, 1000.5);
    row("leading point", ".5", "", true, 0.5);
    row("scientific", "1e-3", "", true, 1e-3);
    row("scientific upper case with sign", "2.5E+04", "", true, 2.5e4);
    row("power of ten with caret", "10^-3", "", true, 1e-3);
    row("power of ten with braces", "10^{4}", "", true, 1e4);
    row("mantissa times power", QString::fromUtf8("2\u00d710^-3"), "", true, 2e-3);
    row("superscript digits", QString::fromUtf8("10\u207b\u00b3"), "", true, 1e-3);
    // The text 10 with a raised -2 reads as ten to the power -2, that is 0.01.
    row("raised exponent read apart", "10", "-2", true, 1e-2);
    row("raised exponent with Unicode minus", "10", QString::fromUtf8("\u22123"), true, 1e-3);
    row("O read for zero", "1O0", "", true, 100);
    row("blanks inside", " 1 000 ", "", true, 1000);
    row("empty", "", "", false, 0);
    row("word", "abc", "", false, 0);
    row("two points", "1.2.3", "", false, 0);
    // A raised part is accepted only after a power of ten, so 25 with a raised 3 gives no number
    // at all.
    row("raised part after a non-power", "25", "3", false, 0);
    // An exponent of 9999 is beyond the range of double, and the row expects no number rather than
    // infinity.
    row("exponent too long", "1e9999", "", false, 0);
    row("lone minus", "-", "", false, 0);
}

void TickLabelsTest::readsNumbers() {
    QFETCH(QString, text);
    QFETCH(QString, exponent);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const std::optional<double> read = tickLabelNumber(text, exponent);
    QCOMPARE(read.has_value(), isNumber);
    // The tolerance is relative to the expected value: 1e-3 must match within 1e-15 and 1000.5
    // within about 1e-9; a failing row prints the value read with 17 significant digits.
    if (isNumber)
        QVERIFY2(std::abs(*read - value) <= 1e-12 * std::abs(value),
                 qPrintable(QString::number(*read, 'g', 17)));
}

void TickLabelsTest::fitsScales_data() {
    QTest::addColumn<QVector<AxisReading>>("readings");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<int>("fitting");
    // Pixel 100 reads 0 and every further 100 pixels add 10, so all four readings lie on one line.
    QTest::newRow("linear") << QVector<AxisReading>{{100, 0}, {200, 10}, {300, 20}, {400, 30}}
                            << true << false << 4;
    // The third label reads 80 where the line through the others gives 20; the other four still
    // fit, so only four inliers are expected.
    QTest::newRow("linear with a misread label")
        << QVector<AxisReading>{{100, 0}, {200, 10}, {300, 80}, {400, 30}, {500, 40}} << true
        << false << 4;
    // Values fall tenfold per 100 pixels, which only a logarithmic scale makes straight.
    QTest::newRow("decades") << QVector<AxisReading>{{500, 0.01}, {400, 0.1}, {300, 1}, {200, 10}}
                             << true << true << 4;
    // The first reading, 100 at pixel 500, breaks the run of decades; the four others, from 0.1 at
    // 400 to 100 at 100, fit.
    QTest::newRow("decades with a lost minus")
        << QVector<AxisReading>{{500, 100}, {400, 0.1}, {300, 1}, {200, 10}, {100, 100}} << true
        << true << 4;
    // Pixel 202 for value 10 lies two pixels off the line through the other four, and the row
    // expects it left out of the inliers.
    QTest::newRow("tick off by two pixels among exact ones")
        << QVector<AxisReading>{{100, 0}, {202, 10}, {300, 20}, {400, 30}, {500, 40}} << true
        << false << 4;
    // Two readings are not enough for a scale to be found.
    QTest::newRow("two readings only")
        << QVector<AxisReading>{{100, 0}, {200, 10}} << false << false << 0;
    QTest::newRow("no scale") << QVector<AxisReading>{{100, 5}, {200, 1}, {300, 7}, {400, 2}}
                              << false << false << 0;
    QTest::newRow("one value everywhere")
        << QVector<AxisReading>{{100, 1}, {200, 1}, {300, 1}} << false << false << 0;
}

void TickLabelsTest::fitsScales() {
    QFETCH(QVector<AxisReading>, readings);
    QFETCH(bool, found);
    QFETCH(bool, logarithmic);
    QFETCH(int, fitting);
    const ScaleFit fit = fitScale(readings, 2.0);
    // The kind of scale, the inlier count and a residual under 0.01 are checked only when a scale
    // is expected.
    QCOMPARE(fit.found, found);
    if (!found)
        return;
    QCOMPARE(fit.logarithmic, logarithmic);
    QCOMPARE(fit.inliers.size(), fitting);
    QVERIFY(fit.residual < 0.01);
}

QTEST_GUILESS_MAIN(TickLabelsTest)
#include "tst_ticklabels.moc"
