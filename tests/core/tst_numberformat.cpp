/*
 * Checks the number text helpers as data-driven Qt tests. formatGeneral turns a double into at
 * most `precision` significant digits with the given decimal separator, switching to exponent form
 * outside a fixed range. parseFloat reads text back with a separator and throws UserError for
 * anything that is not a plain finite decimal. withFullStop ends a message with a stop unless it
 * already ends in closing punctuation. Each _data slot builds rows that QtTest feeds to its
 * matching slot one at a time; the slots share no state.
 */
#include "core/UserError.h"
#include "core/NumberFormat.h"

#include <QtTest>
#include <cmath>

class NumberFormatTest : public QObject {
    Q_OBJECT
private slots:
    void formatsGeneral_data();
    void formatsGeneral();
    void formatsWithCommaSeparator();
    void parsesNumbers_data();
    void parsesNumbers();
    void refusesNonNumbers_data();
    void refusesNonNumbers();
    void fullStopRule_data();
    void fullStopRule();
};

void NumberFormatTest::formatsGeneral_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");
    // 12345 has five digits, so at four it becomes 1.2345E4, and the tie rounds away from zero to
    // 1.235E4. A value of 10^precision or more is written in exponent form.
    QTest::newRow("tie rounds half away from zero") << 12345.0 << 4 << "1.235E4";
    QTest::newRow("negative tie") << -12345.0 << 4 << "-1.235E4";
    // Fixed form runs from a ten-thousandth up to below 10^precision: 0.0001 stays fixed, 0.00005
    // becomes 5E-5.
    QTest::newRow("below a ten-thousandth is scientific") << 0.00005 << 4 << "5E-5";
    QTest::newRow("a ten-thousandth is fixed") << 0.0001 << 4 << "0.0001";
    QTest::newRow("1.5 million") << 1500000.0 << 4 << "1.5E6";
    QTest::newRow("largest fixed") << 9999.0 << 4 << "9999";
    // The form is chosen after rounding. 9999.5 rounds to 10000 at four digits, which lies at 10^4
    // and so is written 1E4.
    QTest::newRow("rounding carries into exponent") << 9999.5 << 4 << "1E4";
    QTest::newRow("10^p is scientific") << 10000.0 << 4 << "1E4";
    // Negative zero loses its sign.
    QTest::newRow("minus zero") << -0.0 << 4 << "0";
    QTest::newRow("zero") << 0.0 << 6 << "0";
    QTest::newRow("fraction") << 2.5 << 4 << "2.5";
    QTest::newRow("small fixed") << 0.05 << 6 << "0.05";
    // 2.50000001 at six digits rounds to 2.50000, and the zeros after the 5 are dropped.
    QTest::newRow("trailing zeros dropped") << 2.50000001 << 6 << "2.5";
    QTest::newRow("sqrt 1000 at 4 digits") << std::sqrt(1000.0) << 4 << "31.62";
    QTest::newRow("angle label") << 90.00000000000001 << 3 << "90";
    QTest::newRow("tiny angle") << 5.7295779513e-14 << 3 << "5.73E-14";
    // Rounding works on the stored binary value. The double nearest 0.285 lies just below it, so
    // it rounds down to 0.28. 0.125 is exact, so its tie rounds up to 0.13.
    QTest::newRow("binary value just below a tie") << 0.285 << 2 << "0.28";
    QTest::newRow("exact binary tie") << 0.125 << 2 << "0.13";
    QTest::newRow("large exponent") << 1.5e300 << 6 << "1.5E300";
    // At six digits 123456.7 still fits in fixed form as 123457. 1234567 needs seven digits, so it
    // becomes 1.23457E6.
    QTest::newRow("six digits") << 123456.7 << 6 << "123457";
    QTest::newRow("seven digits") << 1234567.0 << 6 << "1.23457E6";
}

void NumberFormatTest::formatsGeneral() {
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(QString, text);
    QCOMPARE(formatGeneral(value, precision, QLatin1Char('.')), text);
}

// The separator replaces the point in both forms, while the exponent letter stays E.
void NumberFormatTest::formatsWithCommaSeparator() {
    QCOMPARE(formatGeneral(2.5, 4, QLatin1Char(',')), QStringLiteral("2,5"));
    QCOMPARE(formatGeneral(12345.0, 4, QLatin1Char(',')), QStringLiteral("1,235E4"));
    QCOMPARE(formatGeneral(0.0001, 4, QLatin1Char(',')), QStringLiteral("0,0001"));
}

void NumberFormatTest::parsesNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "52" << QChar('.') << 52.0;
    // Blanks around the number are accepted. So are a leading plus, e or E for the exponent, and a
    // separator with no digits on one side.
    QTest::newRow("blanks around") << "  -3.25 " << QChar('.') << -3.25;
    QTest::newRow("plus sign") << "+7" << QChar('.') << 7.0;
    QTest::newRow("exponent") << "1.5E6" << QChar('.') << 1.5e6;
    QTest::newRow("small exponent") << "5e-5" << QChar('.') << 5e-5;
    QTest::newRow("no integer digits") << ".5" << QChar('.') << 0.5;
    QTest::newRow("no fraction digits") << "5." << QChar('.') << 5.0;
    QTest::newRow("comma separator") << "1,5" << QChar(',') << 1.5;
    // Underflow is accepted as zero, whereas overflow below is refused.
    QTest::newRow("underflow reads zero") << "1e-400" << QChar('.') << 0.0;
}

void NumberFormatTest::parsesNumbers() {
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(double, value);
    QCOMPARE(parseFloat(text, separator), value);
}

void NumberFormatTest::refusesNonNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::newRow("empty") << "" << QChar('.');
    QTest::newRow("blank") << "  " << QChar('.');
    QTest::newRow("letters") << "abc" << QChar('.');
    // Only the chosen separator may appear. A comma is refused under a point, and a point is
    // refused under a comma.
    QTest::newRow("thousands separator") << "1,000.5" << QChar('.');
    QTest::newRow("point in a comma locale") << "1.5" << QChar(',');
    QTest::newRow("comma in a point locale") << "1,5" << QChar('.');
    QTest::newRow("hex") << "0x10" << QChar('.');
    QTest::newRow("inf") << "inf" << QChar('.');
    QTest::newRow("nan") << "nan" << QChar('.');
    QTest::newRow("exponent without digits") << "1e" << QChar('.');
    QTest::newRow("two signs") << "--1" << QChar('.');
    QTest::newRow("overflow") << "1e400" << QChar('.');
    QTest::newRow("inner blank") << "1 2" << QChar('.');
}

void NumberFormatTest::refusesNonNumbers() {
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    // QFAIL is reached only when parseFloat returns without throwing. The message must quote the
    // text exactly as given, blanks included.
    try {
        parseFloat(text, separator);
        QFAIL("no error");
    } catch (const UserError& error) {
        QCOMPARE(error.text(),
                 QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
}

void NumberFormatTest::fullStopRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // A stop is added only when the last character is not already closing punctuation. A closing
    // quote counts as closing, and an empty message gets nothing.
    QTest::newRow("letter gets a stop") << "Stream read error"
                                        << "Stream read error.";
    QTest::newRow("stop kept") << "Done."
                               << "Done.";
    QTest::newRow("exclamation kept") << "Oops!"
                                      << "Oops!";
    QTest::newRow("quote sorts before the stop") << "'x'"
                                                 << "'x'";
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void NumberFormatTest::fullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(withFullStop(message), shown);
}

QTEST_GUILESS_MAIN(NumberFormatTest)
#include "tst_numberformat.moc"
