#include "support/ProgramFixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QtTest>
#include <memory>

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void init() { program = std::make_unique<ProgramFixture>(); }
    void cleanup() { program.reset(); }

    void windowsAndStartState();
    void dataTableAsCreated();
    void commands_data();
    void commands();
    void menusAndCheckMarks();
    void exitEndsAtOnce();

private:
    std::unique_ptr<ProgramFixture> program;
};

void StartupTest::windowsAndStartState() {
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Kurvex"));
    QVERIFY(ZoomForm->isVisible());
    QCOMPARE(ZoomForm->windowTitle(), QStringLiteral("Zoom 2X"));
    QVERIFY(ZoomForm->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!CalibrateForm->isVisible());
    QVERIFY(!AboutBox->isVisible());
    QVERIFY(!CalibrateForm->calibrated());

    const MainWindowState& s = Form1->state();
    QCOMPARE(s.imageFileName, QStringLiteral("Untitled"));
    QCOMPARE(s.magnification, 2.0);
    QCOMPARE(s.pointCount, 0);
    QCOMPARE(s.stripOffset, 0);
    QCOMPARE(s.markerColor, 0u);

    const QStringList startTexts = {
        "X Pixel: ", "Y Pixel: ", "X Data:", "Y Data :", "Untitled.bmp"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Form1->statusText(i), startTexts[i]);
    QCOMPARE(Form1->ThetaLabel->text(), QStringLiteral("θ = "));
    QCOMPARE(Form1->AxisAngleLabel->text(), QStringLiteral("Axis Angle = "));
    QCOMPARE(Form1->Image1->size(), QSize(481, 401));
    QCOMPARE(Form1->Image1->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(Form1->Image2.size(), QSize(153, 145));
    QCOMPARE(Form1->Image2.pixelColor(2, 2), QColor(Qt::white));
}

void StartupTest::dataTableAsCreated() {
    const TextTable& t = *Form1->DataGridTable;
    QCOMPARE(t.colCount(), 3);
    QCOMPARE(t.rowCount(), 101);
    QCOMPARE(t.cell(1, 0), QStringLiteral("X"));
    QCOMPARE(t.cell(2, 0), QStringLiteral("Y"));
    QCOMPARE(t.cell(0, 1), QStringLiteral("1"));
    QCOMPARE(t.cell(0, 100), QStringLiteral("100"));
    QCOMPARE(t.alignment(1, 0), CellAlignment::Center);
    QCOMPARE(t.alignment(0, 57), CellAlignment::Center);
    QCOMPARE(t.alignment(1, 1), CellAlignment::Left);
    QCOMPARE(t.colWidth(0), 50);
    QCOMPARE(t.colWidth(1), 70);
    // The view shows the numbers and headers as fixed headers and lets no one type.
    TableView* view = Form1->DataGrid;
    QCOMPARE(view->model()->headerData(99, Qt::Vertical).toString(), QStringLiteral("100"));
    QCOMPARE(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("X"));
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(view->selectionMode(), QAbstractItemView::ContiguousSelection);
    view->selectCells(QRect(QPoint(1, 2), QPoint(2, 4)));
    QCOMPARE(view->selectedCells(), QRect(QPoint(1, 2), QPoint(2, 4)));
}

void StartupTest::commands_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("open") << "FileOpen1"
                          << "&Open File"
                          << "Ctrl+O"
                          << "Open";
    QTest::newRow("save calibration") << "CalibrateSaveAs"
                                      << "Save Calibration &As..."
                                      << ""
                                      << "Save Calibration";
    QTest::newRow("ascii") << "FileSaveAsASCII"
                           << "Save &As..."
                           << ""
                           << "Export Data  To ASCII File";
    QTest::newRow("excel") << "FileSaveAsExcel"
                           << "&Excel"
                           << ""
                           << "Export Data To Excel File";
    QTest::newRow("word") << "FileSaveAsWord"
                          << "&Word"
                          << ""
                          << "Export Data To Word File";
    QTest::newRow("print data") << "filePrint"
                                << "&Print Data"
                                << "Ctrl+P"
                                << "Print Data";
    QTest::newRow("cut") << "editCut"
                         << "&Cut Selection"
                         << "Ctrl+X"
                         << "Cut Data";
    QTest::newRow("copy") << "editCopy"
                          << "&Copy Selection"
                          << "Ctrl+C"
                          << "Copy Data";
    QTest::newRow("paste") << "editPaste"
                           << "&Paste Selection"
                           << "Ctrl+V"
                           << "Paste Data";
    QTest::newRow("delete") << "editDelete"
                            << "&Delete Selection"
                            << ""
                            << "Delete Selected Data";
    QTest::newRow("clear") << "EditClearDataAction"
                           << "&Clear Data Table"
                           << "Shift+Del"
                           << "Remove all data points currently in the data table.";
    QTest::newRow("calibrate") << "toolsCalibrate"
                               << "&Calibrate Plot"
                               << "Ctrl+K"
                               << "Calibrate Plot";
    QTest::newRow("print image") << "printImageAction"
                                 << "Print Image"
                                 << ""
                                 << "Print the image.";
    QTest::newRow("exit") << "FileExit1"
                          << "E&xit"
                          << ""
                          << "";
}

void StartupTest::commands() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(QString, tooltip);
    auto* action = Form1->findChild<QAction*>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut().toString(), shortcut);
    if (!tooltip.isEmpty())
        QCOMPARE(action->toolTip(), tooltip);
}

void StartupTest::menusAndCheckMarks() {
    QStringList menus;
    for (QAction* menu : Form1->menuBar()->actions())
        menus << menu->text();
    QCOMPARE(menus, QStringList({"&File", "&Edit", "&Tools", "Options", "&Help"}));
    QCOMPARE(Form1->ASCII1->text(), QStringLiteral("&ASCII"));
    QCOMPARE(Form1->AdvancedPrintSetup1->text(), QStringLiteral("&Grid Print Setup"));

    for (QAction* checked : {Form1->Linear1, Form1->Mag2X, Form1->pop2X, Form1->CHW1,
                             Form1->popCHW1, Form1->UsePointMarkers, Form1->ViewZoom1})
        QVERIFY2(checked->isChecked(), qPrintable(checked->objectName()));
    for (QAction* unchecked : {Form1->SemiLog1, Form1->LogLog1, Form1->Mag16X, Form1->pop4X,
                               Form1->CHW4, Form1->popCHW2})
        QVERIFY2(!unchecked->isChecked(), qPrintable(unchecked->objectName()));

    // Radio items of one submenu exclude each other.
    Form1->LogLog1->trigger();
    QVERIFY(Form1->LogLog1->isChecked());
    QVERIFY(!Form1->Linear1->isChecked());
    QCOMPARE(Form1->plotType(), PlotType::LogLog);

    QStringList popup;
    for (QAction* item : Form1->GridPopupMenu->actions())
        popup << (item->isSeparator() ? QStringLiteral("-") : item->text());
    QCOMPARE(popup, QStringList({"&Copy Selection", "&Cut Selection", "&Paste Selection",
                                 "&Delete Selection", "-", "Print Selected &Rows"}));
}

void StartupTest::exitEndsAtOnce() {
    Form1->DataGridTable->setCell(1, 1, QStringLiteral("1.5"));
    Form1->FileExit1->trigger();
    QVERIFY(!Form1->isVisible());
    QVERIFY(program->takeBoxes().isEmpty());
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
