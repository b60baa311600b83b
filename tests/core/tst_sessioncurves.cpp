/*
 * Checks that a Session keeps several curves side by side in its data table and treats every curve
 * edit as one undoable step. Each case builds a calibrated session with prepareThreeCurves and
 * compares whole-state snapshots from curveState or tableState before and after an edit. The same
 * session is then written through the CSV, XLSX, clipboard, ASCII and DOCX exporters and through
 * the project file. Python scripts read the CSV, XLSX and DOCX files back, and their JSON output
 * is compared with what the table shows. Cases that need python3 skip when it is not on the path.
 */
#include "core/Session.h"
#include "core/UserError.h"
#include "io/export/AsciiExport.h"
#include "io/export/ClipboardText.h"
#include "io/export/CsvExport.h"
#include "io/export/DocxExport.h"
#include "io/export/XlsxExport.h"
#include "io/project/ProjectFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <functional>

namespace {

// Everything a curve edit may change, as text: the data table cell by cell with its size, the
// curves with their names, colours and points, and which one is current.
QStringList curveState(const Session& session) {
    QStringList state;
    const TextTable& table = session.dataTable();
    state << QStringLiteral("table %1 x %2").arg(table.colCount()).arg(table.rowCount());
    // Cells are listed only when they hold text or properties, so two tables that differ only in
    // empty cells still give the same snapshot.
    for (int row = 0; row < table.rowCount(); ++row)
        for (int col = 0; col < table.colCount(); ++col)
            if (!table.cell(col, row).isEmpty() || table.hasProperties(col, row))
                state << QStringLiteral("%1,%2 %3 %4")
                             .arg(col)
                             .arg(row)
                             .arg(table.cell(col, row))
                             .arg(int(table.alignment(col, row)));
    for (const Curve& curve : session.curves()) {
        state << QStringLiteral("curve %1 %2").arg(curve.name, curve.colour.name());
        // Coordinates are printed with 17 significant digits, so any change in a position's bits
        // shows up as a different line.
        for (const TakenPoint& point : curve.points)
            state << QStringLiteral("point %1 %2 %3 %4 %5")
                         .arg(point.position.x(), 0, 'g', 17)
                         .arg(point.position.y(), 0, 'g', 17)
                         .arg(point.extraction != 0)
                         .arg(point.marked)
                         .arg(point.markerColor, 0, 16);
    }
    // The current curve is part of the snapshot, so a comparison also catches a change of which
    // curve clicks go to.
    state << QStringLiteral("current %1").arg(session.currentCurve());
    return state;
}

void calibrate(Session& session) {
    QImage picture(600, 500, QImage::Format_RGB888);
    picture.fill(Qt::white);
    session.setPicture(picture, QStringLiteral("/plots/curves.png"));
    // The three picks fix the mapping x = (px - 100) / 40 and y = (400 - py) / 60. For example,
    // the click (250, 200) gives (3.75, 3.33333).
    const QPointF picks[3] = {{100, 400}, {500, 400}, {100, 100}};
    const char* values[3][2] = {{"0", "0"}, {"10", "0"}, {"0", "5"}};
    for (int r = 0; r < 3; ++r) {
        session.addReferencePoint(picks[r]);
        session.setReferenceCell(DataXColumn, r + 1, QLatin1String(values[r][0]));
        session.setReferenceCell(DataYColumn, r + 1, QLatin1String(values[r][1]));
    }
    // QVERIFY returns only from this helper, so a failed solve marks the test failed but lets the
    // caller continue.
    QVERIFY(session.solve().solved);
}

// Three curves of 3, 1 and 2 points (the third an extraction), text pasted right of the first
// curve before the others came, and the second curve current.
void prepareThreeCurves(Session& session) {
    calibrate(session);
    session.addPoint(QPointF(150, 300));
    session.addPoint(QPointF(200.25, 250.5));
    session.addPoint(QPointF(250, 200));
    // Column 3 lies just right of the single curve's columns 1 and 2, so each added curve has to
    // move this text.
    session.pasteCells(3, 2, QStringLiteral("note"));
    session.addCurve();
    session.addPoint(QPointF(120.125, 390));
    session.addCurve();
    session.addExtraction({QPointF(300, 300), QPointF(310, 290)});
    // This makes the second curve, with its one point, current; this is not an undo step.
    session.setCurrentCurve(1);
}

// The lines of curveState that tell the table.
QStringList tableState(const Session& session) {
    QStringList state = curveState(session);
    // Everything before the first "curve " line belongs to the table, because curveState writes
    // the table first.
    qsizetype end = 0;
    while (end < state.size() && !state[end].startsWith(QLatin1String("curve ")))
        ++end;
    return state.mid(0, end);
}

using Edit = std::function<void(Session&)>;

QString tempPath(const QTemporaryDir& dir, const char* name) {
    return dir.filePath(QLatin1String(name));
}

// Runs python3 on a script with arguments and gives its standard output as JSON.
QJsonArray pythonOutput(const char* script, const QStringList& arguments) {
    // findExecutable gives an empty path when python3 is absent. Every caller skips before
    // reaching here in that case.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QProcess process;
    process.start(python,
                  QStringList{QStringLiteral("-c"), QString::fromLatin1(script)} + arguments);
    // A timeout of 60 seconds or a non-zero exit gives an empty array, so the caller's comparison
    // fails after this warning.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning("python3 failed: %s", process.readAllStandardError().constData());
        return {};
    }
    // Output that is not a JSON array also gives an empty array.
    return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
}

QString bitsOf(double value) {
    // The bytes come out in host order. They match the script's struct.pack('<d') hex on a
    // little-endian host.
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof value).toHex();
}

} // namespace

// Edit must be a registered metatype so that addColumn and QFETCH can carry it in the data rows.
Q_DECLARE_METATYPE(Edit)

class SessionCurvesTest : public QObject {
    Q_OBJECT
private slots:
    void editsUndoAndRedo_data();
    void editsUndoAndRedo();
    void tableShowsCurvesAsColumnPairs();
    void oneCurveLeftLooksAsBefore();
    void clicksGoToTheCurrentCurve();
    void badNamesAreRefused_data();
    void badNamesAreRefused();
    void makingCurrentIsNoEdit();
    void csvOfThreeCurvesReadByPython();
    void xlsxOfThreeCurvesReadByPython();
    void textExportsWriteTheTableAsShown();
    void projectRoundTrip_data();
    void projectRoundTrip();
    void projectWithoutRoomIsRefused();
};

void SessionCurvesTest::editsUndoAndRedo_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("undoText");
    // Each row gives the undo text expected on the stack's top after the edit.
    QTest::newRow("add") << Edit([](Session& s) { s.addCurve(); }) << "Add Curve";
    QTest::newRow("rename first, table headers change")
        << Edit([](Session& s) { s.renameCurve(0, QStringLiteral("Ψ \"up\"")); }) << "Rename Curve";
    QTest::newRow("recolour with markers")
        << Edit([](Session& s) { s.recolourCurve(0, QColor(0, 200, 100)); })
        << "Change Curve Colour";
    // Curve 1 is the one made current by prepareThreeCurves, so this deletes the current curve.
    QTest::newRow("delete the middle, current one")
        << Edit([](Session& s) { s.deleteCurve(1); }) << "Delete Curve";
    QTest::newRow("delete the first")
        << Edit([](Session& s) { s.deleteCurve(0); }) << "Delete Curve";
    QTest::newRow("delete the last")
        << Edit([](Session& s) { s.deleteCurve(2); }) << "Delete Curve";
    QTest::newRow("clear the table")
        << Edit([](Session& s) { s.clearPoints(); }) << "Clear Data Table";
    // The current second curve already has one point, so the new one is named point 2.
    QTest::newRow("point to the current curve")
        << Edit([](Session& s) { s.addPoint(QPointF(400, 120)); }) << "Add Point 2";
    QTest::newRow("take back an extraction of the third curve") << Edit([](Session& s) {
        s.setCurrentCurve(2);
        s.takeBackPoint();
    }) << "Take Back Extraction";
    QTest::newRow("take back a point of the first curve") << Edit([](Session& s) {
        s.setCurrentCurve(0);
        // The first curve has three points, so taking one back names point 3.
        s.takeBackPoint();
    }) << "Take Back Point 3";
}

// Each edit is one undo step; undo gives back exactly the state before, redo the state after,
// also over an edit of another curve made before it.
void SessionCurvesTest::editsUndoAndRedo() {
    QFETCH(Edit, edit);
    QFETCH(QString, undoText);
    Session session;
    prepareThreeCurves(session);
    // Only the edit itself may add a step; the steps from preparing are counted first.
    const int stepsBefore = session.undoStack().count();
    edit(session);
    const QStringList after = curveState(session);
    QCOMPARE(session.undoStack().count(), stepsBefore + 1);
    QCOMPARE(session.undoStack().undoText(), undoText);
    session.undoStack().undo();
    QStringList before = curveState(session);
    // Making a curve current is no edit: the state before is the prepared one with that choice.
    Session prepared;
    prepareThreeCurves(prepared);
    // An edit such as a deletion can leave a different curve current. Undo does not restore that
    // choice, so the reference session adopts it.
    prepared.setCurrentCurve(session.currentCurve());
    QCOMPARE(before, curveState(prepared));
    session.undoStack().redo();
    QCOMPARE(curveState(session), after);
    // Undoing everything gives the calibrated picture with one empty curve.
    while (session.undoStack().canUndo())
        session.undoStack().undo();
    QCOMPARE(session.curves().size(), 1);
    QVERIFY(session.curves().first().points.isEmpty());
    // With one curve and no pasted note, the table has the single-curve layout of three columns
    // with the header "X" at column 1.
    QCOMPARE(session.dataTable().colCount(), 3);
    QCOMPARE(session.dataTable().cell(1, 0), QStringLiteral("X"));
}

void SessionCurvesTest::tableShowsCurvesAsColumnPairs() {
    Session session;
    prepareThreeCurves(session);
    const TextTable& table = session.dataTable();
    // There are eight columns: column 0, the pairs 1-2, 3-4 and 5-6 for the three curves, and
    // column 7 for the note.
    QCOMPARE(table.colCount(), 8);
    const QStringList headers = {"",          "Curve 1 X", "Curve 1 Y", "Curve 2 X",
                                 "Curve 2 Y", "Curve 3 X", "Curve 3 Y", ""};
    for (int col = 0; col < headers.size(); ++col)
        QCOMPARE(table.cell(col, 0), headers[col]);
    // The header of the third curve's X column keeps the centred alignment of the other headers.
    QCOMPARE(table.alignment(5, 0), CellAlignment::Center);
    // Each curve's n-th point is in row n of its columns; the pasted note moved right as curves
    // came, never overwritten.
    QCOMPARE(table.cell(1, 3), QStringLiteral("3.75"));
    // The second curve's point (120.125, 390) gives x = 20.125 / 40 = 0.503125.
    QCOMPARE(table.cell(3, 1), QStringLiteral("0.503125"));
    // The second curve has no second point, so its row 2 stays empty.
    QCOMPARE(table.cell(3, 2), QString());
    // The extraction's second position (310, 290) gives x = 210 / 40 = 5.25 in row 2 of the third
    // curve.
    QCOMPARE(table.cell(5, 2), QStringLiteral("5.25"));
    // The note pasted at column 3 moved two columns for each of the two added curves, from 3 to 7.
    QCOMPARE(table.cell(7, 2), QStringLiteral("note"));

    session.renameCurve(1, QStringLiteral("Fit"));
    QCOMPARE(table.cell(3, 0), QStringLiteral("Fit X"));
    QCOMPARE(table.cell(4, 0), QStringLiteral("Fit Y"));
    // csvCurves carries the new name, so the CSV header follows a rename as the table does.
    QCOMPARE(session.csvCurves().at(1).name, QStringLiteral("Fit"));
}

// Deleting curves down to one gives the table the shape and headers one curve always had.
void SessionCurvesTest::oneCurveLeftLooksAsBefore() {
    Session session;
    prepareThreeCurves(session);
    session.deleteCurve(0);
    // After the first deletion, the original third curve is at index 1, so "Curve 2" is left.
    session.deleteCurve(1);
    Session single;
    calibrate(single);
    // This is the same click as the remaining curve's only point, so both tables should hold
    // identical values.
    single.addPoint(QPointF(120.125, 390));
    single.pasteCells(3, 2, QStringLiteral("note"));
    QCOMPARE(session.curves().size(), 1);
    QCOMPARE(session.curves().first().name, QStringLiteral("Curve 2"));
    // The table is as if the curve had been the only one, the pasted text back beside it.
    QCOMPARE(tableState(session), tableState(single));
    QCOMPARE(session.dataTable().cell(1, 0), QStringLiteral("X"));
}

void SessionCurvesTest::clicksGoToTheCurrentCurve() {
    Session session;
    prepareThreeCurves(session);
    QCOMPARE(session.pointCount(), 1);
    // The click (140, 380) gives x = 40 / 40 = 1 and goes to the current second curve as its point
    // 2, which is row 2 of column 3.
    QCOMPARE(session.addPoint(QPointF(140, 380)), Session::CaptureResult::Added);
    QCOMPARE(session.curves()[1].points.size(), 2);
    QCOMPARE(session.dataTable().cell(3, 2), QStringLiteral("1"));
    session.setCurrentCurve(0);
    // Only the current first curve loses its last point, so row 3 of column 1 empties and the
    // second curve keeps both of its points.
    session.takeBackPoint();
    QCOMPARE(session.curves()[0].points.size(), 2);
    QCOMPARE(session.dataTable().cell(1, 3), QString());
    QCOMPARE(session.curves()[1].points.size(), 2);
    // A new curve's markers take its colour; the first curve's points keep theirs.
    const int added = session.addCurve();
    QCOMPARE(session.currentCurve(), added);
    session.addPoint(QPointF(160, 160));
    // points() gives the current curve's points, so its first is the click just made on the new
    // curve.
    QCOMPARE(session.points().first().markerColor, session.curves()[added].colour.rgb());
    QVERIFY(session.curves()[added].colour != session.curves()[0].colour);
}

void SessionCurvesTest::badNamesAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "A curve needs a name.";
    QTest::newRow("blanks") << "  \t "
                            << "A curve needs a name.";
    QTest::newRow("tab inside") << "a\tb"
                                << "A curve's name cannot hold tabs or line breaks.";
    QTest::newRow("line break") << "a\nb"
                                << "A curve's name cannot hold tabs or line breaks.";
    // The name is trimmed before it is compared with the other curves, and the message quotes the
    // trimmed name.
    QTest::newRow("another curve's") << " Curve 3 "
                                     << "There is already a curve named \"Curve 3\".";
}

void SessionCurvesTest::badNamesAreRefused() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    Session session;
    prepareThreeCurves(session);
    const QStringList before = curveState(session);
    const int steps = session.undoStack().count();
    try {
        // A refused name throws UserError, so QFAIL is reached only if the rename was accepted.
        session.renameCurve(0, name);
        QFAIL("the name was taken");
    } catch (const UserError& error) {
        QCOMPARE(error.text(), message);
    }
    // A refused rename must leave both the state and the undo stack as they were.
    QCOMPARE(curveState(session), before);
    QCOMPARE(session.undoStack().count(), steps);
}

void SessionCurvesTest::makingCurrentIsNoEdit() {
    Session session;
    prepareThreeCurves(session);
    // Marking as saved first means isModified reflects only the change of current curve.
    session.markSaved();
    QSignalSpy changed(&session, &Session::curvesChanged);
    session.setCurrentCurve(2);
    // curvesChanged is emitted once, so views update even though no undo step is pushed.
    QCOMPARE(changed.count(), 1);
    QVERIFY(!session.isModified());
    // pointCount counts the current curve: the third curve holds the extraction's two points.
    QCOMPARE(session.pointCount(), 2);
    // The last curve cannot be deleted.
    session.deleteCurve(0);
    // After each deletion, index 0 again names a remaining curve, so two calls leave one curve.
    session.deleteCurve(0);
    const int steps = session.undoStack().count();
    // A third deletion of the only curve is ignored and pushes no step.
    session.deleteCurve(0);
    QCOMPARE(session.curves().size(), 1);
    QCOMPARE(session.undoStack().count(), steps);
}

// Python's csv module reads every curve's name and every value's bits back.
void SessionCurvesTest::csvOfThreeCurvesReadByPython() {
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 is not installed");
    QTemporaryDir dir;
    Session session;
    prepareThreeCurves(session);
    const QString path = tempPath(dir, "three.csv");
    // The '.' decimal separator is what Python's float() expects.
    writeCsvExport(session.csvCurves(), path, u'.');
    // The script reads strictly and returns the header row as text and every other cell as the hex
    // of its little-endian double, with '-' for an empty cell.
    const char* script = R"(
import csv, json, struct, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f, strict=True))
out = [rows[0]]
for row in rows[1:]:
    out.append([struct.pack('<d', float(v)).hex() if v else '-' for v in row])
print(json.dumps(out))
)";
    // The CSV header holds only the curve columns, without the table's column 0 or the note
    // column.
    QJsonArray expected{QJsonArray::fromStringList(
        {"Curve 1 X", "Curve 1 Y", "Curve 2 X", "Curve 2 Y", "Curve 3 X", "Curve 3 Y"})};
    // There are three data rows because the longest curve has three points; shorter curves give
    // '-' pairs.
    for (int row = 0; row < 3; ++row) {
        QStringList cells;
        for (const Curve& curve : session.curves()) {
            if (row < curve.points.size()) {
                // dataAt recomputes the exact doubles from the stored position. The bit patterns
                // are compared rather than the rounded table text.
                const DataPoint data = session.dataAt(curve.points[row].position);
                cells << bitsOf(data.dataX) << bitsOf(data.dataY);
            } else {
                cells << QStringLiteral("-") << QStringLiteral("-");
            }
        }
        expected.append(QJsonArray::fromStringList(cells));
    }
    QCOMPARE(pythonOutput(script, {path}), expected);
}

// The workbook holds the table as shown: the named headers and each curve's texts in its columns.
void SessionCurvesTest::xlsxOfThreeCurvesReadByPython() {
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 is not installed");
    QTemporaryDir dir;
    Session session;
    prepareThreeCurves(session);
    const QString path = tempPath(dir, "three.xlsx");
    // Unlike the CSV, the workbook is written from the whole data table, including column 0 and
    // the note column.
    writeXlsxExport(session.dataTable(), path, u'.');
    // Shared-string cells (t='s') are looked up by index, and other cells give their raw value
    // text. Cells that are absent become '' so that they match empty table cells.
    const char* script = R"(
import json, re, sys, zipfile
import xml.etree.ElementTree as ET
ns = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'}
z = zipfile.ZipFile(sys.argv[1])
strings = [''.join(t.text or '' for t in si.iter('{%s}t' % ns['m']))
           for si in ET.fromstring(z.read('xl/sharedStrings.xml')).findall('m:si', ns)]
cells = {}
for c in ET.fromstring(z.read('xl/worksheets/sheet1.xml')).iter('{%s}c' % ns['m']):
    v = c.find('m:v', ns)
    if v is not None:
        cells[c.get('r')] = strings[int(v.text)] if c.get('t') == 's' else v.text
rows = []
for r in range(1, 5):
    rows.append([cells.get(col + str(r), '') for col in 'ABCDEFGH'])
print(json.dumps(rows))
)";
    QJsonArray expected;
    // There are four rows, the header plus the three point rows, compared cell by cell with the
    // table's text.
    for (int row = 0; row < 4; ++row) {
        QStringList cells;
        for (int col = 0; col < 8; ++col)
            cells << session.dataTable().cell(col, row);
        expected.append(QJsonArray::fromStringList(cells));
    }
    QCOMPARE(pythonOutput(script, {path}), expected);
}

// The clipboard, the ASCII file and the Word document carry the named headers and every curve's
// column.
void SessionCurvesTest::textExportsWriteTheTableAsShown() {
    Session session;
    prepareThreeCurves(session);
    const TextTable& table = session.dataTable();
    // A one-row selection gives tab-separated text with no trailing line break.
    QCOMPARE(clipboardTextOf(table, QRect(1, 0, 6, 1)),
             QStringLiteral("Curve 1 X\tCurve 1 Y\tCurve 2 X\tCurve 2 Y\tCurve 3 X\tCurve 3 Y"));
    // Columns 3-6 of rows 1-2: the second curve has nothing in row 2, so that line starts with two
    // empty fields. Each of the two lines ends in CRLF, and y values keep the table's rounding,
    // for example 100 / 60 as 1.66667.
    QCOMPARE(clipboardTextOf(table, QRect(3, 1, 4, 2)),
             QStringLiteral("0.503125\t0.166667\t5\t1.66667\r\n\t\t5.25\t1.83333\r\n"));

    const QList<QByteArray> lines = asciiExportText(table).split('\n');
    QCOMPARE(lines[0],
             QByteArray("    Curve 1 X Curve 1 Y Curve 2 X Curve 2 Y Curve 3 X Curve 3 Y      \r"));
    // Splitting on '\n' gives one more piece than there are rows, as every row ends with a line
    // break.
    QCOMPARE(lines.size(), table.rowCount() + 1);

    // The skip comes after the clipboard and ASCII checks, so those still run without python3.
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 is not installed");
    QTemporaryDir dir;
    const QString path = tempPath(dir, "three.docx");
    writeDocxExport(table, path);
    // The script joins the text runs of each cell in every Word table row and returns the first
    // three rows.
    const char* script = R"(
import json, sys, zipfile
import xml.etree.ElementTree as ET
w = '{http://schemas.openxmlformats.org/wordprocessingml/2006/main}'
body = ET.fromstring(zipfile.ZipFile(sys.argv[1]).read('word/document.xml'))
rows = [[''.join(t.text or '' for t in tc.iter(w + 't')) for tc in tr.findall(w + 'tc')]
        for tr in body.iter(w + 'tr')]
print(json.dumps(rows[:3]))
)";
    QJsonArray expected;
    for (int row = 0; row < 3; ++row) {
        QStringList cells;
        for (int col = 0; col < table.colCount(); ++col)
            cells << table.cell(col, row);
        expected.append(QJsonArray::fromStringList(cells));
    }
    QCOMPARE(pythonOutput(script, {path}), expected);
}

void SessionCurvesTest::projectRoundTrip_data() {
    QTest::addColumn<Edit>("setUp");
    QTest::newRow("three curves, the second current") << Edit(prepareThreeCurves);
    QTest::newRow("three curves renamed and recoloured, the last current") << Edit([](Session& s) {
        prepareThreeCurves(s);
        // Quotes, a comma and non-ASCII characters in names check that the project file keeps
        // names exactly.
        s.renameCurve(0, QStringLiteral("Messung \"A\", 20 °C"));
        s.renameCurve(2, QStringLiteral("曲线"));
        s.recolourCurve(1, QColor(12, 34, 56));
        s.setCurrentCurve(2);
    });
    QTest::newRow("a middle curve deleted") << Edit([](Session& s) {
        prepareThreeCurves(s);
        s.addCurve();
        // A long fractional coordinate checks that positions survive the file without loss of
        // precision.
        s.addPoint(QPointF(333.3333333333333, 111.1));
        s.deleteCurve(1);
    });
    QTest::newRow("one curve") << Edit([](Session& s) {
        calibrate(s);
        s.addPoint(QPointF(150, 300));
    });
    // No picture or calibration is set; the round trip must keep three curves that have no points.
    QTest::newRow("three empty curves") << Edit([](Session& s) {
        s.addCurve();
        s.addCurve();
    });
}

// Saving and reopening gives back every curve, point, name and colour, the current curve and the
// table's texts.
void SessionCurvesTest::projectRoundTrip() {
    QFETCH(Edit, setUp);
    QTemporaryDir dir;
    Session session;
    setUp(session);
    const QString path = tempPath(dir, "curves.kurvex");
    writeProjectFile(session.project(), path);
    Session reopened;
    // The picture and its file name are passed separately from the project data read back.
    reopened.installProject(readProjectFile(path), session.picture(), session.pictureFileName());
    QCOMPARE(curveState(reopened), curveState(session));
    QVERIFY(reopened.project() == session.project());
    QVERIFY(!reopened.isModified());
    // The reopened curves take edits as the saved ones did.
    const int added = reopened.addCurve();
    QCOMPARE(reopened.dataTable().cell(Session::curveXColumn(added), 0),
             QStringLiteral("%1 X").arg(reopened.curves()[added].name));
    // Undoing that add restores the reopened state, so the reopened session's stack holds the add
    // as one step.
    reopened.undoStack().undo();
    QCOMPARE(curveState(reopened), curveState(session));
}

// A project whose table is too small for its curves' points would let the next edit write outside
// it; it is refused and the session stays as it was.
void SessionCurvesTest::projectWithoutRoomIsRefused() {
    Session saved;
    prepareThreeCurves(saved);
    Session session;
    calibrate(session);
    session.addPoint(QPointF(150, 300));
    const QStringList before = curveState(session);
    ProjectData narrow = saved.project();
    // Five columns is fewer than the three curves' columns 1 to 6 need.
    for (QVector<QString>& row : narrow.dataTable)
        row.resize(5);
    ProjectData shortTable = saved.project();
    // Three rows is the header plus two point rows, but the first curve's third point needs row 3.
    shortTable.dataTable.resize(3);
    // Each project is refused on its own, and the session must keep its one-curve state after each
    // refusal.
    for (const ProjectData& project : {narrow, shortTable}) {
        try {
            session.installProject(project, saved.picture(), saved.pictureFileName());
            QFAIL("the project was taken");
        } catch (const UserError& error) {
            QCOMPARE(error.text(), QStringLiteral("The data table of this project has no room for "
                                                  "the points of its curves."));
        }
        QCOMPARE(curveState(session), before);
    }
}

QTEST_GUILESS_MAIN(SessionCurvesTest)
#include "tst_sessioncurves.moc"
