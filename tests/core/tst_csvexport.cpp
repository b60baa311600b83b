// The CSV export of the curves: its exact text for a table of cases, the same text written to a
// file in pieces, and the file as other programs read it: Python's csv module (every value bit
// for bit) and LibreOffice headless (names as texts, values as numbers, to the 15 digits it
// keeps). LibreOffice is skipped where it is not installed; each conversion takes a few seconds.

#include "core/UserError.h"
#include "io/export/CsvExport.h"

#include "FileContents.h"
#include "ScratchMount.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <cmath>
#include <cstring>
#include <limits>

// Lets a list of curves be a column of a data table.
Q_DECLARE_METATYPE(QVector<CsvCurve>)

namespace {

// Non-finite values are exported as empty cells, as the last row of text_data shows.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Curves with names a CSV file must quote and values at the ends of the double range.
QVector<CsvCurve> oddCurves() {
    // The first curve needs shortest round-trip digits (0.30000000000000004, the smallest
    // subnormal, 2/3). The second has both separators, a CR LF in its name, −0 and the largest
    // double. The third has no name and a NaN, and with four points it is the longest, so the
    // others are padded.
    return {{QString::fromUtf8("Größe \"µ\", 日本"),
             {{0.1 + 0.2, 1e-300}, {123456.789012345678, -1.5e20}, {5e-324, 2.0 / 3.0}}},
            {QStringLiteral("semi;colon\r\nand line"), {{-0.0, 1.7976931348623157e308}}},
            {QString(), {{1, 2}, {kNaN, 4}, {5, 6}, {7, 8}}}};
}

// The hexadecimal bytes of a double, little-endian, as Python's struct.pack('<d').hex() writes.
QString bitsOf(double value) {
    // Qt::Uninitialized is enough because memcpy overwrites all eight bytes.
    QByteArray bytes(sizeof value, Qt::Uninitialized);
    std::memcpy(bytes.data(), &value, sizeof value);
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

class CsvExportTest : public QObject {
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void fileHoldsTheTextInPieces();
    void pythonReadsEveryBit_data();
    void pythonReadsEveryBit();
    void libreOfficeReadsNumbers_data();
    void libreOfficeReadsNumbers();
    void failedExportKeepsOldFile();

private:
    // Shared by the tests that write files; QTemporaryDir removes the directory and its files when
    // the test object is destroyed.
    QTemporaryDir dir_;
};

void CsvExportTest::text_data() {
    QTest::addColumn<QVector<CsvCurve>>("curves");
    QTest::addColumn<QChar>("decimalSeparator");
    QTest::addColumn<QByteArray>("text");
    // With no curves, not even a header is written.
    QTest::newRow("no curves") << QVector<CsvCurve>() << QChar(u'.') << QByteArray();
    // Each row ends in CR LF; −0.0 keeps its sign as "-0" and 1e21 is written as "1e+21".
    QTest::newRow("one curve, full precision")
        << QVector<CsvCurve>{{"Curve 1", {{1.5, 2}, {0.1 + 0.2, -0.0}, {1e-300, 1e21}}}}
        << QChar(u'.')
        << QByteArray("Curve 1 X,Curve 1 Y\r\n1.5,2\r\n0.30000000000000004,-0\r\n"
                      "1e-300,1e+21\r\n");
    // A decimal comma switches the field separator to a semicolon; the shorter curve's missing row
    // becomes two empty cells before the longer curve's values.
    QTest::newRow("decimal comma, shorter curve first")
        << QVector<CsvCurve>{{"A", {{1.5, -2.25}}}, {"B", {{3, 4}, {5.5, 6}}}} << QChar(u',')
        << QByteArray("A X;A Y;B X;B Y\r\n1,5;-2,25;3;4\r\n;;5,5;6\r\n");
    // There are as many data rows as the longest curve has points; a curve without points still
    // gets its two header columns, and missing cells stay empty at the end of a row.
    QTest::newRow("shorter curve last")
        << QVector<CsvCurve>{{"A", {{1, 2}, {3, 4}}}, {"B", {{5, 6}}}, {"C", {}}} << QChar(u'.')
        << QByteArray("A X,A Y,B X,B Y,C X,C Y\r\n1,2,5,6,,\r\n3,4,,,,\r\n");
    // With comma separators, only names holding a comma or a quote are quoted, with inner quotes
    // doubled; a semicolon is left bare, and an empty name gives just "X" and "Y" with no leading
    // space.
    QTest::newRow("names quoted where they must be, comma")
        << QVector<CsvCurve>{{"a,b", {}}, {"say \"hi\"", {}}, {"semi;colon", {}}, {"", {}}}
        << QChar(u'.')
        << QByteArray("\"a,b X\",\"a,b Y\",\"say \"\"hi\"\" X\",\"say \"\"hi\"\" Y\","
                      "semi;colon X,semi;colon Y,X,Y\r\n");
    // With semicolon separators, a comma no longer needs quotes, but a semicolon or a newline
    // does.
    QTest::newRow("names quoted where they must be, semicolon")
        << QVector<CsvCurve>{{"a,b", {}}, {"semi;colon", {}}, {"two\nlines", {}}} << QChar(u',')
        << QByteArray("a,b X;a,b Y;\"semi;colon X\";\"semi;colon Y\";\"two\nlines X\";"
                      "\"two\nlines Y\"\r\n");
    QTest::newRow("values that are not finite leave their cells empty")
        << QVector<CsvCurve>{{"N", {{kNaN, 1}, {2, kInfinity}, {-kInfinity, kNaN}}}} << QChar(u'.')
        << QByteArray("N X,N Y\r\n,1\r\n2,\r\n,\r\n");
}

void CsvExportTest::text() {
    QFETCH(QVector<CsvCurve>, curves);
    QFETCH(QChar, decimalSeparator);
    QFETCH(QByteArray, text);
    // The output is compared byte for byte.
    QCOMPARE(csvExportText(curves, decimalSeparator), text);
}

// Three mebibytes and more, written a mebibyte at a time, over an old file.
void CsvExportTest::fileHoldsTheTextInPieces() {
    QVector<CsvCurve> curves(3);
    for (int c = 0; c < curves.size(); ++c) {
        curves[c].name = QStringLiteral("Curve %1").arg(c + 1);
        // The curves have 40000, 41000 and 42000 points, so the last rows of the first two are
        // padded with empty cells.
        for (int i = 0; i < 40000 + c * 1000; ++i)
            curves[c].dataPoints.append(QPointF(i / 7.0, std::sin(i) * (c + 1)));
    }
    const QString path = dir_.filePath(QStringLiteral("large.csv"));
    // The old file is 5,000,000 bytes; any old bytes left behind would make the comparison below
    // fail.
    writeFile(path, QByteArray(5000000, 'o'));
    writeCsvExport(curves, path, u'.');
    const QByteArray written = readFile(path);
    QVERIFY(written.size() > 3 * 1024 * 1024);
    QVERIFY(written == csvExportText(curves, u'.'));
}

void CsvExportTest::pythonReadsEveryBit_data() {
    QTest::addColumn<QChar>("decimalSeparator");
    QTest::newRow("decimal point, comma separated") << QChar(u'.');
    QTest::newRow("decimal comma, semicolon separated") << QChar(u',');
}

// Python prints the header's fields, then each value's bits (or "-" for an empty cell).
void CsvExportTest::pythonReadsEveryBit() {
    QFETCH(QChar, decimalSeparator);
    // findExecutable searches the PATH and returns an empty string if nothing is found.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    const QVector<CsvCurve> curves = oddCurves();
    const QString path = dir_.filePath(QStringLiteral("python.csv"));
    writeCsvExport(curves, path, decimalSeparator);
    // newline='' keeps the CR LF inside the quoted name intact, and strict=True turns malformed
    // quoting into an error, which means a nonzero exit. The decimal character is swapped for '.'
    // before float() reads it, and the rows go to stdout as one JSON array.
    const char* script = R"(
import csv, json, struct, sys
separator, decimal = sys.argv[2], sys.argv[3]
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f, delimiter=separator, strict=True))
out = [rows[0]]
for row in rows[1:]:
    out.append([struct.pack('<d', float(v.replace(decimal, '.'))).hex() if v else '-' for v in row])
print(json.dumps(out))
)";
    QProcess process;
    // The separator passed is ';' for a decimal comma and ',' otherwise, as in the text cases.
    process.start(python, {QStringLiteral("-c"), QString::fromLatin1(script), path,
                           decimalSeparator == u',' ? QStringLiteral(";") : QStringLiteral(","),
                           QString(decimalSeparator)});
    QVERIFY(process.waitForFinished(60000));
    // Python's error output becomes the failure message.
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());

    QStringList header;
    for (const CsvCurve& curve : curves) {
        // An unnamed curve's columns are plain "X" and "Y".
        const QString prefix = curve.name.isEmpty() ? QString() : curve.name + QLatin1Char(' ');
        header << prefix + QLatin1Char('X') << prefix + QLatin1Char('Y');
    }
    QJsonArray expected{QJsonArray::fromStringList(header)};
    // Four rows, the point count of the longest curve; a missing point and a non-finite value are
    // both expected as "-".
    for (int row = 0; row < 4; ++row) {
        QStringList cells;
        for (const CsvCurve& curve : curves) {
            const bool there = row < curve.dataPoints.size();
            for (const double value : {there ? curve.dataPoints[row].x() : kNaN,
                                       there ? curve.dataPoints[row].y() : kNaN})
                cells << (std::isfinite(value) ? bitsOf(value) : QStringLiteral("-"));
        }
        expected.append(QJsonArray::fromStringList(cells));
    }
    // The header is compared as decoded strings, so the quotes, the CR LF and the UTF-8 of the
    // names must survive the round trip.
    QCOMPARE(QJsonDocument::fromJson(process.readAllStandardOutput()).array(), expected);
}

void CsvExportTest::libreOfficeReadsNumbers_data() {
    QTest::addColumn<QChar>("decimalSeparator");
    QTest::addColumn<QString>("importOptions"); // separator, quote, UTF-8, first line, language
    // The two cases differ only in the separator and language fields of the import options.
    QTest::newRow("decimal point, comma separated") << QChar(u'.') << "44,34,76,1,,1033";
    QTest::newRow("decimal comma, semicolon separated (German)")
        << QChar(u',') << "59,34,76,1,,1031";
}

// LibreOffice imports the file as a user of that locale would and saves it again as CSV with every
// text cell quoted and the values as they are, not as shown: the names come back as texts and the
// values as numbers (unquoted), equal to the 15 significant digits LibreOffice keeps.
void CsvExportTest::libreOfficeReadsNumbers() {
    QFETCH(QChar, decimalSeparator);
    QFETCH(QString, importOptions);
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("LibreOffice (soffice) is not installed");
    // The second curve has one point, so its cells in the second data row must come back empty.
    const QVector<CsvCurve> curves{
        {QString::fromUtf8("Größe \"µ\""), {{0.1 + 0.2, 1e-300}, {123456.789012345678, -1.5e20}}},
        {QStringLiteral("B;C"), {{2.0 / 3.0, 7}}}};
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("curves.csv"));
    writeCsvExport(curves, path, decimalSeparator);
    // A fresh profile given as UserInstallation keeps the conversion away from the user's own
    // LibreOffice profile.
    QTemporaryDir profile;
    const QString outFolder = folder.filePath(QStringLiteral("converted"));
    QProcess office;
    // Merged channels let readAll report error output along with normal output if the conversion
    // fails.
    office.setProcessChannelMode(QProcess::MergedChannels);
    office.start(
        soffice,
        {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
         QStringLiteral("--headless"), QStringLiteral("--norestore"),
         QStringLiteral("--infilter=CSV:") + importOptions, QStringLiteral("--convert-to"),
         QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,true,true,false"),
         QStringLiteral("--outdir"), outFolder, path});
    // A generous timeout, since starting LibreOffice headless is slow.
    QVERIFY(office.waitForFinished(180000));
    const QByteArray converted = readFile(outFolder + QStringLiteral("/curves.csv"));
    // A nonzero exit code or readFile's "<unreadable>" result both count as failure.
    QVERIFY2(office.exitCode() == 0 && converted != "<unreadable>", office.readAll().constData());

    const QStringList lines = QString::fromUtf8(converted).split(u'\n', Qt::SkipEmptyParts);
    // One header line and two data lines.
    QCOMPARE(lines.size(), 3);
    // The export side quotes every text cell and doubles inner quotes, so "B;C" comes back quoted
    // as well.
    QCOMPARE(lines[0], QString::fromUtf8("\"Größe \"\"µ\"\" X\",\"Größe \"\"µ\"\" Y\","
                                         "\"B;C X\",\"B;C Y\""));
    for (int row = 0; row < 2; ++row) {
        // Splitting on commas is enough here because the numbers come back unquoted.
        const QStringList cells = lines[row + 1].split(u',');
        QCOMPARE(cells.size(), 4);
        for (int c = 0; c < 4; ++c) {
            // Columns 0 and 1 belong to the first curve, 2 and 3 to the second.
            const CsvCurve& curve = curves[c / 2];
            if (row >= curve.dataPoints.size()) {
                QCOMPARE(cells[c], QString());
                continue;
            }
            const QPointF point = curve.dataPoints[row];
            const double expected = c % 2 == 0 ? point.x() : point.y();
            bool isNumber = false;
            const double read = cells[c].toDouble(&isNumber);
            QVERIFY2(isNumber, qPrintable(lines[row + 1]));
            // A relative 1e-14 allows for the 15 digits kept: 0.30000000000000004 read back as 0.3
            // is off by about 4e-17, well inside 3e-15.
            QVERIFY2(std::abs(read - expected) <= 1e-14 * std::abs(expected),
                     qPrintable(QStringLiteral("%1 read as %2").arg(expected).arg(read)));
        }
    }
}

void CsvExportTest::failedExportKeepsOldFile() {
    ReadOnlyFolder folder(QStringLiteral("curves.csv"), "old");
    // The folder cannot always be set up, so the test is skipped, giving whyNot() as the reason.
    if (!folder.isReady())
        QSKIP(qPrintable(folder.whyNot()));
    try {
        // Creating the file must fail and throw UserError; reaching QFAIL means the export went
        // through.
        writeCsvExport(oddCurves(), folder.filePath(), u'.');
        QFAIL("written");
    } catch (const UserError& error) {
        QCOMPARE(
            error.text(),
            QStringLiteral("Cannot Create file %1: %2").arg(folder.filePath(), folder.reason()));
    }
    // The old contents must be untouched, and no other file, temporary or partial, may be left
    // beside it.
    QCOMPARE(readFile(folder.filePath()), QByteArray("old"));
    QCOMPARE(folderEntries(folder.folder()), QStringList{QStringLiteral("curves.csv")});
}

// No GUI objects are needed, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(CsvExportTest)
#include "tst_csvexport.moc"
