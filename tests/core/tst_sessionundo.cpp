/*
 * Checks that every Session edit is exactly one undo step whose undo and redo restore the whole
 * document. documentState turns both tables, the points, the plot type, the reference count, the
 * calibration and the angle texts into comparable lines. prepare builds a calibrated session with
 * clicks, an extraction and pasted text, and edits() names each edit with the setup it needs
 * first. The remaining cases cover cancelling the calibration dialog, the stack being cleared when
 * a new picture is set, edits that change nothing, and the undo texts.
 */
#include "core/Session.h"

#include <QtTest>
#include <functional>
#include <map>

namespace {

// Everything an edit may change, as text: both tables cell by cell with their sizes, the points
// with their markers, the plot type, the reference count and the calibration's coefficients.
QStringList documentState(const Session& session) {
    QStringList state;
    // The reference table comes first and then the data table, each with its size line and then
    // its non-empty cells.
    for (const TextTable* table : {&session.referenceTable(), &session.dataTable()}) {
        state << QStringLiteral("table %1 x %2").arg(table->colCount()).arg(table->rowCount());
        for (int row = 0; row < table->rowCount(); ++row)
            for (int col = 0; col < table->colCount(); ++col)
                if (!table->cell(col, row).isEmpty() || table->hasProperties(col, row))
                    state << QStringLiteral("%1,%2 %3 %4")
                                 .arg(col)
                                 .arg(row)
                                 .arg(table->cell(col, row))
                                 .arg(int(table->alignment(col, row)));
    }
    for (const TakenPoint& point : session.points())
        state << QStringLiteral("point %1 %2 %3 %4 %5")
                     .arg(point.position.x(), 0, 'g', 17)
                     .arg(point.position.y(), 0, 'g', 17)
                     .arg(point.extraction != 0)
                     .arg(point.marked)
                     .arg(point.markerColor, 0, 16);
    state << QStringLiteral("plot type %1, %2 reference points")
                 .arg(int(session.plotType()))
                 .arg(session.referencePointCount());
    // An absent calibration adds no line, so dropping the calibration changes the snapshot.
    // Coefficients use 17 digits, so any change in their bits shows.
    if (const std::optional<Calibration>& c = session.calibration())
        state << QStringLiteral("calibration %1 %2 %3 %4 %5 %6")
                     .arg(c->coefA, 0, 'g', 17)
                     .arg(c->coefB, 0, 'g', 17)
                     .arg(c->coefC, 0, 'g', 17)
                     .arg(c->coefD, 0, 'g', 17)
                     .arg(c->coefE, 0, 'g', 17)
                     .arg(c->coefF, 0, 'g', 17);
    state << session.thetaText() << session.axisAngleText();
    return state;
}

void pickReferencePoints(Session& session) {
    // These picks give x = (px - 100) / 40 and y = (400 - py) / 60 once solved.
    const QPointF picks[3] = {{100, 400}, {500, 400}, {100, 100}};
    const char* values[3][2] = {{"0", "0"}, {"10", "0"}, {"0", "5"}};
    for (int r = 0; r < 3; ++r) {
        session.addReferencePoint(picks[r]);
        session.setReferenceCell(DataXColumn, r + 1, QLatin1String(values[r][0]));
        session.setReferenceCell(DataYColumn, r + 1, QLatin1String(values[r][1]));
    }
}

// A calibrated picture with three points clicked, an extraction after them and pasted text in a
// third column, so that every edit meets cells it must give back.
void prepare(Session& session) {
    QImage picture(600, 500, QImage::Format_RGB888);
    picture.fill(Qt::white);
    session.setPicture(picture, QStringLiteral("/plots/undo.png"));
    pickReferencePoints(session);
    QVERIFY(session.solve().solved);
    session.addPoint(QPointF(150, 300));
    // The colour change applies to the later points, the third point is clicked with markers off,
    // and the extraction is taken with markers back on.
    session.setMarkerColor(QColor(200, 0, 0));
    session.addPoint(QPointF(200.25, 250.5));
    session.setMarkersOn(false);
    session.addPoint(QPointF(250, 200));
    session.setMarkersOn(true);
    session.addExtraction({QPointF(300, 300), QPointF(310, 290), QPointF(320, 280)});
    // The three lines land in rows 2 to 4 of column 3, beside the points' columns.
    session.pasteCells(3, 2, QStringLiteral("a\r\nb\r\nc"));
}

using Edit = std::function<void(Session&)>;

// An edit, and what is done before it so that it meets the state it needs.
struct EditCase {
    Edit setUp;
    Edit edit;
};

// The map is built once on the first call and then shared. none is the setup for edits that need
// nothing before them.
const std::map<QString, EditCase>& edits() {
    const Edit none = [](Session&) {};
    static const std::map<QString, EditCase> all = {
        {"add point", {none, [](Session& s) { s.addPoint(QPointF(400, 150)); }}},
        {"add point past the table's rows",
         {[](Session& s) {
              // The pasted rows at 99 and 100 and the 95 clicks bring the points down to the
              // table's last rows, which the tested click must go past.
              s.pasteCells(1, 99, QStringLiteral("1\t2\r\n3\t4"));
              for (int i = 0; i < 95; ++i)
                  s.addPoint(QPointF(120 + i, 300));
          },
          [](Session& s) { s.addPoint(QPointF(400, 150)); }}},
        {"take back point",
         {[](Session& s) { s.addPoint(QPointF(400, 150)); },
          [](Session& s) { s.takeBackPoint(); }}},
        {"take back extraction", {none, [](Session& s) { s.takeBackPoint(); }}},
        {"extraction growing the table",
         {none,
          [](Session& s) {
              QVector<QPointF> positions;
              // The 150 positions run from (110, 380) to (408, 231), all inside the 600 x 500
              // picture.
              for (int i = 0; i < 150; ++i)
                  positions.append(QPointF(110 + i * 2, 380 - i));
              s.addExtraction(positions);
          }}},
        {"clear data table", {none, [](Session& s) { s.clearPoints(); }}},
        {"cut cells",
         {none, [](Session& s) { s.deleteCells(QRect(1, 2, 3, 3), QStringLiteral("Cut")); }}},
        {"delete cells",
         {none, [](Session& s) { s.deleteCells(QRect(2, 1, 1, 1), QStringLiteral("Delete")); }}},
        {"paste growing rows and columns",
         {none,
          [](Session& s) {
              // The 3 x 3 block at column 2, row 100 reaches past the table's prepared rows and
              // columns.
              s.pasteCells(2, 100, QStringLiteral("1\t2\t3\r\n4\t5\t6\r\n7\t8\t9"));
          }}},
        {"reference pick",
         {[](Session& s) { s.takeBackReferencePoint(); },
          [](Session& s) { s.addReferencePoint(QPointF(90.5, 110)); }}},
        {"take back reference pick", {none, [](Session& s) { s.takeBackReferencePoint(); }}},
        {"typed reference value",
         {none, [](Session& s) { s.setReferenceCell(DataYColumn, 3, QStringLiteral("6")); }}},
        {"reset", {none, [](Session& s) { s.resetReferencePoints(); }}},
        {"calibrate",
         {[](Session& s) { s.setReferenceCell(DataYColumn, 3, QStringLiteral("6")); },
          [](Session& s) { QVERIFY(s.solve().solved); }}},
        {"plot type", {none, [](Session& s) { s.setPlotType(PlotType::SemiLog); }}},
        {"calibration dialog's edits",
         {none,
          [](Session& s) {
              // beginReferenceEdit and endReferenceEdit group the dialog's edits into the one step
              // the case requires.
              s.beginReferenceEdit();
              s.resetReferencePoints();
              s.addReferencePoint(QPointF(10, 20));
              s.setReferenceCell(DataXColumn, 1, QStringLiteral("3"));
              s.endReferenceEdit();
          }}},
        {"calibration dialog cancelled",
         {none,
          [](Session& s) {
              // Cancelling still leaves a step, because the calibration that Reset dropped stays
              // dropped.
              s.beginReferenceEdit();
              s.addReferencePoint(QPointF(10, 20));
              s.setReferenceCell(DataXColumn, 1, QStringLiteral("3"));
              s.resetReferencePoints();
              s.cancelReferenceEdit();
          }}},
    };
    return all;
}

} // namespace

class TestSessionUndo : public QObject {
    Q_OBJECT
private slots:
    void undoAndRedoGiveBackEachState_data();
    void undoAndRedoGiveBackEachState();
    void cancelKeepsTheCalibrationDropped();
    void openingClearsTheStack();
    void unchangedEditsAreNotPushed();
    void undoTextNamesTheEdit();
};

void TestSessionUndo::undoAndRedoGiveBackEachState_data() {
    QTest::addColumn<QString>("edit");
    // There is one data row per map entry, named by its key.
    for (const auto& entry : edits())
        QTest::newRow(qPrintable(entry.first)) << entry.first;
}

// Each edit is one undo step: undo gives back exactly the state before it, redo exactly the state
// after it, as often as the user goes back and forth.
void TestSessionUndo::undoAndRedoGiveBackEachState() {
    QFETCH(QString, edit);
    Session session;
    prepare(session);
    const EditCase& editCase = edits().at(edit);
    // The setup runs before the baseline snapshot, so only the edit's own change is compared.
    editCase.setUp(session);
    const QStringList before = documentState(session);
    const int steps = session.undoStack().index();
    editCase.edit(session);
    const QStringList after = documentState(session);
    // The edit must change the snapshot; otherwise the undo and redo comparisons would prove
    // nothing.
    QVERIFY(after != before);
    QCOMPARE(session.undoStack().index(), steps + 1);
    // Two rounds show that undo and redo can be repeated without drift.
    for (int round = 0; round < 2; ++round) {
        session.undoStack().undo();
        QCOMPARE(documentState(session), before);
        session.undoStack().redo();
        QCOMPARE(documentState(session), after);
    }
}

// Cancel in the calibration dialog gives back the table and its point count, but a calibration
// that Reset dropped stays dropped; undoing the dialog's step brings it back.
void TestSessionUndo::cancelKeepsTheCalibrationDropped() {
    Session session;
    prepare(session);
    const QStringList opened = documentState(session);
    // This keeps only lines containing "table 5", such as a table's size line, so the table shape
    // can be compared while the calibration lines differ.
    const QString table = documentState(session).filter(QStringLiteral("table 5")).join('|');
    session.beginReferenceEdit();
    session.resetReferencePoints();
    session.cancelReferenceEdit();
    QVERIFY(!session.isCalibrated());
    QCOMPARE(session.referencePointCount(), 3);
    QCOMPARE(documentState(session).filter(QStringLiteral("table 5")).join('|'), table);
    // One undo takes back the whole dialog step, including the dropped calibration.
    session.undoStack().undo();
    QCOMPARE(documentState(session), opened);
}

void TestSessionUndo::openingClearsTheStack() {
    Session session;
    prepare(session);
    QVERIFY(session.undoStack().canUndo());
    QImage other(50, 40, QImage::Format_RGB888);
    other.fill(Qt::gray);
    // Setting a new picture empties the undo history in both directions.
    session.setPicture(other, QStringLiteral("/plots/other.png"));
    QVERIFY(!session.undoStack().canUndo());
    QVERIFY(!session.undoStack().canRedo());
}

void TestSessionUndo::unchangedEditsAreNotPushed() {
    Session session;
    prepare(session);
    const int count = session.undoStack().count();
    // Rows 90-91 hold nothing in prepare, so deleting them changes nothing.
    session.deleteCells(QRect(1, 90, 2, 2), QStringLiteral("Delete"));
    // The first reference row's X is already "0".
    session.setReferenceCell(DataXColumn, 1, QStringLiteral("0"));
    session.addReferencePoint(QPointF(5, 5)); // the table is full
    QVERIFY(session.solve().solved);          // the same calibration again
    QCOMPARE(session.undoStack().count(), count);
}

void TestSessionUndo::undoTextNamesTheEdit() {
    Session session;
    prepare(session);
    // Taking back the extraction leaves the three clicked points, so the next click is named point
    // 4.
    session.takeBackPoint(); // the extraction
    session.addPoint(QPointF(400, 150));
    QCOMPARE(session.undoStack().undoText(), QStringLiteral("Add Point 4"));
    session.undoStack().undo();
    QCOMPARE(session.undoStack().redoText(), QStringLiteral("Add Point 4"));
    QCOMPARE(session.undoStack().undoText(), QStringLiteral("Take Back Extraction"));
}

QTEST_MAIN(TestSessionUndo)
#include "tst_sessionundo.moc"
