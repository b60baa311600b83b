/*
 * Checks the program as it stands right after start-up, before any picture is opened. It covers
 * window titles and sizes, the zoom window, the status read-outs, the empty data table and its
 * view, and each command's caption, shortcut and tool tip. It also checks menu order and check
 * marks, exit, and column widths for the widest numbers. init builds a new ProgramFixture for
 * every test function and cleanup destroys it, so a change made by one test, such as the log-log
 * plot type, never reaches the next.
 */
#include "core/NumberFormat.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusTipEvent>
#include <QStyle>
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
    void statusTipKeepsReadOuts();
    void widestValueFitsItsColumn_data();
    void widestValueFitsItsColumn();

private:
    std::unique_ptr<ProgramFixture> program;
};

void StartupTest::windowsAndStartState() {
    QCOMPARE(program->window().windowTitle(), QStringLiteral("Kurvex"));
    QVERIFY(program->zoomWindow()->isVisible());
    QCOMPARE(program->zoomWindow()->windowTitle(), QStringLiteral("Zoom 2X"));
    QVERIFY(program->zoomWindow()->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!program->calibrationDialog()->isVisible());
    // The About box is made when first asked for.
    const auto* about = program->window().findChild<QDialog*>(QStringLiteral("aboutDialog"));
    // findChild gives null until the dialog is made, so either no dialog or a hidden one passes.
    QVERIFY(!about || !about->isVisible());
    QVERIFY(!program->session().isCalibrated());

    const Session& s = program->session();
    QCOMPARE(s.pictureFileName(), QStringLiteral("Untitled"));
    QCOMPARE(program->find<ZoomWindow>("zoomWindow")->magnification(), 2.0);
    QCOMPARE(s.pointCount(), 0);
    QCOMPARE(s.pointPositions().size(), 0);
    QCOMPARE(s.markerColor(), QColor(Qt::black));

    // Panels 0 to 4 in order are the pixel read-outs, the data read-outs, and the picture name,
    // which shows a .bmp ending while the session holds Untitled.
    const QStringList startTexts = {
        "X Pixel: ", "Y Pixel: ", "X Data:", "Y Data :", "Untitled.bmp"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(program->statusText(i), startTexts[i]);
    QCOMPARE(program->labelText("thetaLabel"), QStringLiteral("θ = "));
    QCOMPARE(program->labelText("axisAngleLabel"), QStringLiteral("Axis Angle = "));
    QCOMPARE(program->pictureView()->size(), QSize(481, 401));
    QCOMPARE(program->pictureView()->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(missingPicturePlaceholder().size(), QSize(153, 145));
    QCOMPARE(missingPicturePlaceholder().pixelColor(2, 2), QColor(Qt::white));
}

void StartupTest::dataTableAsCreated() {
    // cell, alignment and colWidth take the column first, then the row. Row 0 holds the headers
    // and column 0 the row numbers 1 to 100.
    const TextTable& t = program->session().dataTable();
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
    TableView* view = program->dataView();
    // The view leaves out row 0 and column 0 of the table and shows them as headers, so view row
    // 99 is table row 100 and view column 0 is table column 1.
    QCOMPARE(view->model()->headerData(99, Qt::Vertical).toString(), QStringLiteral("100"));
    QCOMPARE(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("X"));
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(view->selectionMode(), QAbstractItemView::ContiguousSelection);
    // selectCells and selectedCells use table coordinates, with the column as x and the row as y,
    // and the round trip must keep the rectangle unchanged.
    view->selectCells(QRect(QPoint(1, 2), QPoint(2, 4)));
    QCOMPARE(view->selectedCells(), QRect(QPoint(1, 2), QPoint(2, 4)));
}

void StartupTest::commands_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("tooltip");
    // An empty shortcut means the action has none. An empty tool tip, as for exit, skips that
    // check.
    QTest::newRow("open") << "file_open"
                          << "&Open File"
                          << "Ctrl+O"
                          << "Open";
    QTest::newRow("save calibration") << "file_save_calibration"
                                      << "Save Calibration &As..."
                                      << ""
                                      << "Save Calibration";
    QTest::newRow("ascii") << "file_export_text"
                           << "Save &As..."
                           << ""
                           << "Export Data  To ASCII File";
    QTest::newRow("excel") << "file_export_xlsx"
                           << "&Excel"
                           << ""
                           << "Export Data To Excel File";
    QTest::newRow("word") << "file_export_docx"
                          << "&Word"
                          << ""
                          << "Export Data To Word File";
    QTest::newRow("print data") << "file_print_table"
                                << "&Print Data"
                                << "Ctrl+P"
                                << "Print Data";
    QTest::newRow("cut") << "edit_cut"
                         << "&Cut Selection"
                         << "Ctrl+X"
                         << "Cut Data";
    QTest::newRow("copy") << "edit_copy"
                          << "&Copy Selection"
                          << "Ctrl+C"
                          << "Copy Data";
    QTest::newRow("paste") << "edit_paste"
                           << "&Paste Selection"
                           << "Ctrl+V"
                           << "Paste Data";
    QTest::newRow("delete") << "edit_delete"
                            << "&Delete Selection"
                            << ""
                            << "Delete Selected Data";
    QTest::newRow("clear") << "edit_clear_points"
                           << "&Clear Data Table"
                           << "Shift+Del"
                           << "Remove all data points currently in the data table.";
    QTest::newRow("paste picture") << "edit_paste_picture"
                                   << "Paste P&icture"
                                   << "Ctrl+Shift+V"
                                   << "Paste Picture";
    QTest::newRow("calibrate") << "tools_calibrate"
                               << "&Calibrate Plot"
                               << "Ctrl+K"
                               << "Calibrate Plot";
    QTest::newRow("print image") << "file_print_picture"
                                 << "Print Image"
                                 << ""
                                 << "Print the image.";
    QTest::newRow("exit") << "file_exit"
                          << "E&xit"
                          << ""
                          << "";
}

void StartupTest::commands() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(QString, tooltip);
    auto* action = program->action(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    // QKeySequence::toString gives the portable text form, such as Ctrl+Shift+V, which is the form
    // the rows list.
    QCOMPARE(action->shortcut().toString(), shortcut);
    if (!tooltip.isEmpty())
        QCOMPARE(action->toolTip(), tooltip);
}

void StartupTest::menusAndCheckMarks() {
    QStringList menus;
    for (QAction* menu : program->window().menuBar()->actions())
        menus << menu->text();
    // Options is the one title with no keyboard letter.
    QCOMPARE(menus, QStringList({"&File", "&Edit", "&View", "&Tools", "Options", "&Help"}));
    QCOMPARE(program->action("file_export_text_item")->text(), QStringLiteral("&ASCII"));
    QCOMPARE(program->action("file_print_settings_item")->text(),
             QStringLiteral("&Grid Print Setup"));

    // The start-up marks are the linear plot, 2x magnification, crosshair width 1, markers on and
    // the zoom window shown.
    for (QAction* checked :
         {program->action("options_plot_type_linear"), program->action("view_magnification_2"),
          program->action("view_magnification_2"), program->action("view_crosshair_width_1"),
          program->action("view_crosshair_width_1"), program->action("options_use_markers"),
          program->action("tools_zoom_window")})
        QVERIFY2(checked->isChecked(), qPrintable(checked->objectName()));
    for (QAction* unchecked :
         {program->action("options_plot_type_semilog"), program->action("options_plot_type_loglog"),
          program->action("view_magnification_16"), program->action("view_magnification_4"),
          program->action("view_crosshair_width_4"), program->action("view_crosshair_width_2")})
        QVERIFY2(!unchecked->isChecked(), qPrintable(unchecked->objectName()));

    // Radio items of one submenu exclude each other.
    program->action("options_plot_type_loglog")->trigger();
    // Triggering log-log must clear the linear mark and also change the session's plot type, not
    // only the check mark.
    QVERIFY(program->action("options_plot_type_loglog")->isChecked());
    QVERIFY(!program->action("options_plot_type_linear")->isChecked());
    QCOMPARE(program->session().plotType(), PlotType::LogLog);

    QStringList popup;
    // This is the table's context menu. Separators are listed as "-" so their place is checked as
    // well.
    for (QAction* item : program->find<QMenu>("tableMenu")->actions())
        popup << (item->isSeparator() ? QStringLiteral("-") : item->text());
    QCOMPARE(popup, QStringList({"&Copy Selection", "&Cut Selection", "&Paste Selection",
                                 "&Delete Selection", "-", "Print Selected &Rows"}));
}

void StartupTest::exitEndsAtOnce() {
    // Unsaved data is left in the table, yet exit must still close the window without showing any
    // box.
    program->session().pasteCells(1, 1, QStringLiteral("1.5"));
    program->action("file_exit")->trigger();
    QVERIFY(!program->window().isVisible());
    QVERIFY(program->takeBoxes().isEmpty());
}

void StartupTest::statusTipKeepsReadOuts() {
    // The pointer over a toolbar button or a menu item shows its status tip.
    QStatusTipEvent tip(QStringLiteral("Opens an existing file"));
    // The tip reaches the main window as an event, and all five read-out panels must stay visible
    // while it shows.
    QApplication::sendEvent(&program->window(), &tip);
    for (int i = 0; i < 5; ++i)
        QVERIFY(program->find(QStringLiteral("statusPanel%1").arg(i))->isVisible());
}

void StartupTest::widestValueFitsItsColumn_data() {
    QTest::addColumn<double>("value");
    // Each value is negative, so the minus sign adds width. The rows cover a long fixed text below
    // one, two- and three-digit exponents, the smallest subnormal double, and a five-digit value
    // with a fraction.
    QTest::newRow("longest fixed below one") << -0.000119558;
    QTest::newRow("two-digit exponent") << -8.88888e-88;
    QTest::newRow("three-digit exponent") << -1.23456e-308;
    QTest::newRow("smallest double") << -4.94066e-324;
    QTest::newRow("largest fixed with a fraction") << -99999.8;
}

// Every text the number format gives shows whole in both value columns, without "…".
void StartupTest::widestValueFitsItsColumn() {
    QFETCH(double, value);
    TableView* view = program->dataView();
    const QString text = formatGeneral(value, 6, userDecimalSeparator());
    // The cell's text keeps a margin on each side and the grid line takes a pixel.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    for (int column = 0; column < 2; ++column) {
        // View columns 0 and 1 are the X and Y columns, and both must keep at least the table's
        // 70-pixel width.
        QVERIFY(view->columnWidth(column) >= 70);
        QVERIFY2(
            view->fontMetrics().horizontalAdvance(text) <=
                view->columnWidth(column) - 1 - 2 * margin,
            qPrintable(QStringLiteral("%1 in %2 pixels").arg(text).arg(view->columnWidth(column))));
    }
    // The view is wide enough to show both columns whole.
    QVERIFY(view->viewport()->width() >= view->columnWidth(0) + view->columnWidth(1));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
