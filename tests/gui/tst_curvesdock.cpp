/*
 * These GUI tests check the curves panel. Each test gets a new ProgramFixture with the panel shown
 * and drives it with the panel's buttons, clicks on the picture and modal dialogs answered from
 * queued timers. It then checks the curve list, the data table, the drawn markers, saved projects
 * and the command-line export. All helpers share `program`, which init builds and cleanup resets.
 * A test must call answerDialog before the click that opens the dialog, because that click blocks
 * until the dialog closes.
 */
#include "support/ProgramFixture.h"

#include "app/CommandLineExport.h"
#include "widgets/ErrorReport.h"

#include <QColorDialog>
#include <QDockWidget>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

namespace {
// Answers the next modal dialog of type T with `answer`, then presses OK.
template <typename T> void answerDialog(const std::function<void(T&)>& answer) {
    // A zero timeout queues the lambda, so it runs inside the modal dialog's own event loop once
    // the dialog is shown. A failing QVERIFY here returns only from the lambda.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(*dialog);
        dialog->accept();
    });
}

// Plain white makes every coloured pixel a marker, which lets the tests sample marker colours and
// see white where markers were removed.
QImage whitePicture() {
    QImage picture(600, 500, QImage::Format_RGB888);
    picture.fill(Qt::white);
    return picture;
}
} // namespace

class CurvesDockTest : public QObject {
    Q_OBJECT
private slots:
    // Every test starts from a new window with the curves panel already shown, so curves, undo
    // history and selection never carry over between tests.
    void init() {
        program = std::make_unique<ProgramFixture>();
        program->trigger("view_curves");
    }
    void cleanup() { program.reset(); }

    void panelHiddenAtStartShowsTheCurve();
    void threeCurvesDigitizedThroughThePanel();
    void renameRecolourDeleteAndUndo();
    void refusedNameIsReported();
    void projectKeepsTheCurves();

private:
    QTreeWidget* list() { return program->find<QTreeWidget>("curveList"); }
    // Each curve as the list shows it: "name: points".
    QStringList listTexts() {
        QStringList texts;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            texts << list()->topLevelItem(i)->text(0) + QStringLiteral(": ") +
                         list()->topLevelItem(i)->text(1);
        return texts;
    }
    // indexOfTopLevelItem gives -1 when no item is current.
    int listedCurrent() { return list()->indexOfTopLevelItem(list()->currentItem()); }
    void clickButton(const char* name) {
        QTest::mouseClick(program->find<QPushButton>(name), Qt::LeftButton);
    }
    // Clicking the centre of the row's rectangle selects it through the view, as a user would,
    // rather than by setting the current item directly.
    void chooseCurve(int row) {
        QTreeWidgetItem* item = list()->topLevelItem(row);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(item).center());
    }
    // Calibrates, then digitizes two points in the first curve, one in a second and three in a
    // third, added with the panel's button.
    void digitizeThreeCurves() {
        program->placePicture(whitePicture());
        program->calibrateAxes();
        program->clickPicture(200, 250);
        program->clickPicture(300, 200);
        // Each added curve becomes the current one, so the following picture clicks go to it,
        // giving point counts of 2, 1 and 3.
        clickButton("curves_add");
        program->clickPicture(140, 380);
        clickButton("curves_add");
        for (int x : {250, 350, 450})
            program->clickPicture(x, 150);
    }

    std::unique_ptr<ProgramFixture> program;
};

// A separate fixture is needed because init has already shown the panel on `program`.
void CurvesDockTest::panelHiddenAtStartShowsTheCurve() {
    // A fresh window shows no panel until the View menu asks for it.
    ProgramFixture fresh;
    QVERIFY(!fresh.find<QDockWidget>("curvesDock")->isVisible());
    fresh.trigger("view_curves");
    QVERIFY(fresh.find<QDockWidget>("curvesDock")->isVisible());
    QTreeWidgetItem* item = fresh.find<QTreeWidget>("curveList")->topLevelItem(0);
    QCOMPARE(item->text(0), QStringLiteral("Curve 1"));
    QCOMPARE(item->text(1), QStringLiteral("0"));
    QVERIFY(!fresh.find<QPushButton>("curves_delete")->isEnabled());
}

void CurvesDockTest::threeCurvesDigitizedThroughThePanel() {
    digitizeThreeCurves();
    // The table has seven columns, an index column plus X and Y for each of three curves. cell
    // takes the column first, and row 0 holds the headers.
    QCOMPARE(listTexts(), QStringList({"Curve 1: 2", "Curve 2: 1", "Curve 3: 3"}));
    QCOMPARE(listedCurrent(), 2);
    const TextTable& table = program->dataTable();
    QCOMPARE(table.colCount(), 7);
    QCOMPARE(table.cell(1, 0), QStringLiteral("Curve 1 X"));
    QCOMPARE(table.cell(4, 0), QStringLiteral("Curve 2 Y"));
    QCOMPARE(table.cell(6, 0), QStringLiteral("Curve 3 Y"));
    QCOMPARE(table.cell(3, 1), QStringLiteral("1"));
    QCOMPARE(table.cell(5, 3), QStringLiteral("8.75"));

    // Choosing the first curve in the list sends the next click there, and a right click takes
    // back that curve's last point only.
    chooseCurve(0);
    QCOMPARE(program->session().currentCurve(), 0);
    // With curve 1 current, this click becomes its third point, in row 3 of column 1. The two
    // right clicks then remove it and curve 1's second point, while curve 3's third point in
    // column 5 stays.
    program->clickPicture(400, 300);
    QCOMPARE(table.cell(1, 3), QStringLiteral("7.5"));
    program->clickPicture(10, 10, Qt::RightButton);
    program->clickPicture(10, 10, Qt::RightButton);
    QCOMPARE(listTexts(), QStringList({"Curve 1: 1", "Curve 2: 1", "Curve 3: 3"}));
    QCOMPARE(table.cell(1, 2), QString());
    QCOMPARE(table.cell(5, 3), QStringLiteral("8.75"));

    // Each curve's markers are drawn in its colour: black, then the second and third colours.
    const QImage shown = program->pictureView()->grab().toImage();
    // Each sample is taken 4 pixels left of a clicked point, inside that point's marker.
    QCOMPARE(shown.pixelColor(196, 250), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(136, 380), program->session().curves()[1].colour);
    QCOMPARE(shown.pixelColor(346, 150), program->session().curves()[2].colour);
    QVERIFY(program->session().curves()[1].colour != program->session().curves()[2].colour);
    // The markers are also painted into the session's marked picture, not only shown in the view.
    QCOMPARE(program->session().markedPicture().pixelColor(346, 150),
             program->session().curves()[2].colour);
}

void CurvesDockTest::renameRecolourDeleteAndUndo() {
    // The width is taken before digitizing. Three curves add four columns, each expected to be
    // wider than 60 pixels, and deleting back to one curve must restore this width exactly.
    const int singleWidth = program->dataView()->width();
    digitizeThreeCurves();
    // The table's view widens to show the columns of three curves.
    QVERIFY(program->dataView()->width() > singleWidth + 4 * 60);
    chooseCurve(1);
    // The rename dialog opens filled with the current curve's name.
    answerDialog<QInputDialog>([](QInputDialog& dialog) {
        QCOMPARE(dialog.textValue(), QStringLiteral("Curve 2"));
        dialog.setTextValue(QStringLiteral("Upper bound"));
    });
    clickButton("curves_rename");
    QCOMPARE(program->dataTable().cell(3, 0), QStringLiteral("Upper bound X"));
    QCOMPARE(listTexts().value(1), QStringLiteral("Upper bound: 1"));

    answerDialog<QColorDialog>(
        [](QColorDialog& dialog) { dialog.setCurrentColor(QColor(0, 160, 255)); });
    clickButton("curves_recolour");
    QCOMPARE(program->pictureView()->grab().toImage().pixelColor(136, 380), QColor(0, 160, 255));
    // The centre pixel of the row's icon shows the curve's colour.
    QCOMPARE(list()->topLevelItem(1)->icon(0).pixmap(14, 14).toImage().pixelColor(7, 7),
             QColor(0, 160, 255));

    // Delete removes the current curve, curve 2, so curve 3's headers move to columns 3 and 4 and
    // its marker at (136, 380) leaves white.
    clickButton("curves_delete");
    QCOMPARE(listTexts(), QStringList({"Curve 1: 2", "Curve 3: 3"}));
    QCOMPARE(program->dataTable().colCount(), 5);
    QCOMPARE(program->dataTable().cell(3, 0), QStringLiteral("Curve 3 X"));
    QCOMPARE(program->pictureView()->grab().toImage().pixelColor(136, 380), QColor(Qt::white));

    // Undo brings back the deletion, the colour and the name, one step each; redo repeats them.
    program->trigger("edit_undo");
    QCOMPARE(listTexts().value(1), QStringLiteral("Upper bound: 1"));
    QCOMPARE(program->pictureView()->grab().toImage().pixelColor(136, 380), QColor(0, 160, 255));
    program->trigger("edit_undo");
    QCOMPARE(program->pictureView()->grab().toImage().pixelColor(136, 380),
             program->session().curves()[1].colour);
    QVERIFY(program->session().curves()[1].colour != QColor(0, 160, 255));
    // The third undo takes back the rename, so the original header returns.
    program->trigger("edit_undo");
    QCOMPARE(program->dataTable().cell(3, 0), QStringLiteral("Curve 2 X"));
    program->trigger("edit_redo");
    program->trigger("edit_redo");
    program->trigger("edit_redo");
    QCOMPARE(listTexts(), QStringList({"Curve 1: 2", "Curve 3: 3"}));

    // Deleting down to one curve gives the table its plain headers back.
    clickButton("curves_delete");
    QCOMPARE(listTexts(), QStringList({"Curve 1: 2"}));
    QCOMPARE(program->dataTable().cell(1, 0), QStringLiteral("X"));
    QCOMPARE(program->dataTable().cell(2, 0), QStringLiteral("Y"));
    // With one curve left, delete is disabled again, as in a fresh window.
    QVERIFY(!program->find<QPushButton>("curves_delete")->isEnabled());
    QCOMPARE(program->dataView()->width(), singleWidth);
}

void CurvesDockTest::refusedNameIsReported() {
    // The added second curve is current, so the rename targets it. The duplicate name is refused
    // with a single message box and both names stay as they were.
    clickButton("curves_add");
    answerDialog<QInputDialog>(
        [](QInputDialog& dialog) { dialog.setTextValue(QStringLiteral("Curve 1")); });
    clickButton("curves_rename");
    QCOMPARE(program->takeBoxes(),
             QStringList({"Kurvex: There is already a curve named \"Curve 1\"."}));
    QCOMPARE(listTexts(), QStringList({"Curve 1: 0", "Curve 2: 0"}));
}

// Three curves saved as a project come back in a new window with their points, names and the
// current curve.
void CurvesDockTest::projectKeepsTheCurves() {
    digitizeThreeCurves();
    chooseCurve(1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("three.kurvex"));
    const QImage picture = whitePicture();
    // The picture is saved beside the project and its file name is set on the session, so the
    // project refers to a file that exists when reopened.
    QVERIFY(picture.save(dir.filePath(QStringLiteral("plot.png"))));
    program->session().setPictureFileName(dir.filePath(QStringLiteral("plot.png")));
    QVERIFY(program->window().saveProjectAs(path));
    const QStringList texts = listTexts();
    QVector<QString> cells;
    // The first five rows of every column are recorded to compare after reopening.
    for (int col = 0; col < program->dataTable().colCount(); ++col)
        for (int row = 0; row < 5; ++row)
            cells << program->dataTable().cell(col, row);
    // The window is destroyed first, so the export runs with no window open.
    program.reset();

    // Without a window, the command line writes every curve.
    const QString csv = dir.filePath(QStringLiteral("three.csv"));
    // The export returns an optional exit code, and 0 is expected here.
    QCOMPARE(
        runCommandLineExport({QStringLiteral("kurvex"), QStringLiteral("--export"), csv, path}),
        std::optional<int>(0));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Splitting on LF leaves each line's trailing CR, as the expected header shows.
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.value(0),
             QByteArray("Curve 1 X,Curve 1 Y,Curve 2 X,Curve 2 Y,Curve 3 X,Curve 3 Y\r"));
    // The third row holds only the third curve's last point.
    const QList<QByteArray> third = lines.value(3).split(',');
    QCOMPARE(third.size(), 6);
    // Curves 1 and 2 have fewer than three points, so their four fields in this row are empty.
    QCOMPARE(third.mid(0, 4), QList<QByteArray>(4));
    QVERIFY(!third[4].isEmpty() && !third[5].trimmed().isEmpty());

    program = std::make_unique<ProgramFixture>();
    program->trigger("view_curves");
    program->window().openFile(path);
    QCOMPARE(program->takeBoxes(), QStringList());
    QCOMPARE(listTexts(), texts);
    QCOMPARE(listedCurrent(), 1);
    QVector<QString> reopened;
    for (int col = 0; col < program->dataTable().colCount(); ++col)
        for (int row = 0; row < 5; ++row)
            reopened << program->dataTable().cell(col, row);
    QCOMPARE(reopened, cells);
    // The reopened project keeps curve 2 as current, so this click becomes its second point, in
    // row 2 of column 3.
    program->clickPicture(160, 380);
    QCOMPARE(program->dataTable().cell(3, 2), QStringLiteral("1.5"));
}

QTEST_MAIN(CurvesDockTest)
#include "tst_curvesdock.moc"
