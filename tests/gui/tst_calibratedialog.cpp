/*
 * Drives the calibration dialog through a ProgramFixture the way a user would. Menu actions and
 * Ctrl+K open it, picture clicks fill the reference table, key clicks type into its cells, and its
 * buttons calibrate, cancel or reset. Each test gets a fresh fixture from init with a blank 600 by
 * 500 picture, and cleanup destroys it. The only state shown to outlast a fixture is the dialog's
 * position, which a new fixture brings back. The helpers pickAxes and typeAxesData build a plain
 * linear calibration: pixel (100,400) is data (0,0), (500,400) is (10,0) and (100,100) is (0,5).
 * Several tests reopen the dialog after calibrating, to check what Cancel restores, what Reset
 * drops and what stays.
 */
#include "support/ProgramFixture.h"

#include "core/AxesCalibration.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTableView>
#include <QtTest>
#include <memory>

namespace {
// cell takes the column first and then the row. Row 0 holds the headers (cell(1, 0) is "Pixel X"),
// so point rows start at 1. Columns 1 to 4 are Pixel X, Pixel Y, Data X and Data Y, in the order
// the comparisons below list them.
QStringList rowTexts(ProgramFixture& program, int row) {
    QStringList texts;
    for (int c = 1; c <= 4; ++c)
        texts << program.referenceTable().cell(c, row);
    return texts;
}

// Types into whatever the dialog's focus is on (the table, then its cell editor), as a user does.
void type(ProgramFixture& program, const QString& text) {
    // Widgets scheduled with deleteLater, such as a cell editor closed by the previous key, are
    // destroyed here first. Otherwise focusWidget could still name an editor that is on its way
    // out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The focus widget is looked up again for each character, so keys follow the focus from the
    // table into the editor that the first key opens. Only characters with a Latin-1 key code can
    // be typed this way.
    for (const QChar ch : text)
        QTest::keyClick(program.calibrationDialog()->focusWidget(), ch.toLatin1());
}

// This is the single-key form of type, used for Tab, Return and the like, with the same flush of
// deferred deletes first.
void key(ProgramFixture& program, Qt::Key k) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(program.calibrationDialog()->focusWidget(), k);
    // The cell editor commits Enter through a queued call.
    QCoreApplication::processEvents();
}
} // namespace

class CalibrateDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Each test starts with a new program, so no picks, calibration or plot type carry over
        // from the one before.
        program = std::make_unique<ProgramFixture>();
        // Only the size matters here: 600 by 500 holds every pixel the tests click, up to (500,
        // 412). The pixel contents are never filled.
        program->session().setPicture(QImage(600, 500, QImage::Format_RGB888), Session::kUntitled);
    }
    void cleanup() { program.reset(); }

    void threePicksTypedAndCalibrated();
    void fourthClickAndRightClicks();
    void resetThenCancel();
    void cancelAfterFailedCalibrate();
    void closeBoxKeepsEdits();
    void plotTypeChoices_data();
    void plotTypeChoices();
    void plotTypeWhileOpenTakesNoSnapshot();
    void handTypedPixelsAndNextClick();
    void clicksWhileOpenNeverDigitize();
    void typingIntoSelectedCellLands();
    void keyboardLeavesTableAndCalibrates();
    void pixelsOnOneLineRefused();
    void ctrlKGivesTheDialogTheKeyboard();
    void dialogComesBackWhereItWasLeft();
    void fourAxisPointsCalibrate();

private:
    // This opens the dialog and makes three picks, which fill rows 1, 2 and 3 in click order. The
    // first two share y = 400 (the X axis) and the first and third share x = 100 (the Y axis).
    void pickAxes() {
        program->action("tools_calibrate")->trigger();
        program->clickPicture(100, 400);
        program->clickPicture(500, 400);
        program->clickPicture(100, 100);
    }
    void typeAxesData() {
        // These data values pair row by row with pickAxes' clicks. That gives 10 data units over
        // the 400 pixels from x = 100 to 500, and 5 units over the 300 pixels from y = 400 up to
        // 100.
        const QStringList data[] = {{"0", "0"}, {"10", "0"}, {"0", "5"}};
        for (int r = 1; r <= 3; ++r) {
            // The values go straight into the session rather than being typed, so tests that are
            // not about the keyboard skip the editor.
            program->session().setReferenceCell(DataXColumn, r, data[r - 1][0]);
            program->session().setReferenceCell(DataYColumn, r, data[r - 1][1]);
        }
    }
    // This is created in init and reset in cleanup. dialogComesBackWhereItWasLeft replaces it
    // mid-test to stand for quitting and starting again.
    std::unique_ptr<ProgramFixture> program;
};

void CalibrateDialogTest::threePicksTypedAndCalibrated() {
    // Ctrl+K goes to the main window, not the dialog, so this also checks that the shortcut opens
    // it.
    QTest::keyClick(&program->window(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(program->calibrationDialog()->isVisible());
    const QPoint picks[] = {{100, 400}, {500, 400}, {100, 100}};
    const QStringList data[] = {{"0", "0"}, {"10", "0"}, {"0", "5"}};
    for (int r = 1; r <= 3; ++r) {
        program->clickPicture(picks[r - 1].x(), picks[r - 1].y());
        // Each left click adds exactly one pick, numbered by its row.
        QCOMPARE(program->session().referencePointCount(), r);
        // The selection rectangle is in table coordinates, x for the column and y for the row, so
        // after pick r the Data X cell of row r is selected, ready for typing.
        QCOMPARE(program->referenceView()->selectedCells(), QRect(DataXColumn, r, 1, 1));
        // The dialog must be active with the table focused after every click on the picture
        // window, or the keys typed next would land elsewhere.
        QVERIFY(QTest::qWaitForWindowActive(program->calibrationDialog()));
        QCOMPARE(program->calibrationDialog()->focusWidget(), program->referenceView());
        // The user types the data values at once: Data X, Tab, Data Y, Enter.
        type(*program, data[r - 1][0]);
        key(*program, Qt::Key_Tab);
        type(*program, data[r - 1][1]);
        key(*program, Qt::Key_Return);
        // The row keeps the pixel of the click in the first two columns and the typed values in
        // the last two. This shows that Tab moved from Data X to Data Y and Return committed.
        QCOMPARE(rowTexts(*program, r),
                 QStringList({QString::number(picks[r - 1].x()), QString::number(picks[r - 1].y()),
                              data[r - 1][0], data[r - 1][1]}));
    }
    QTest::mouseClick(program->find<QPushButton>("calibrateButton"), Qt::LeftButton);
    // takeBoxes hands back, and clears, the message boxes shown so far. Empty means Calibrate
    // raised no error.
    QVERIFY(program->takeBoxes().isEmpty());
    QVERIFY(program->session().isCalibrated());
    QVERIFY(!program->calibrationDialog()->isVisible());
    // The X picks share y = 400 and the Y picks share x = 100, so the axes are unturned on the
    // picture and square to each other.
    QCOMPARE(program->labelText("thetaLabel"), QStringLiteral("θ = 0"));
    QCOMPARE(program->labelText("axisAngleLabel"), QStringLiteral("Axis Angle = 90"));
}

void CalibrateDialogTest::fourthClickAndRightClicks() {
    program->action("tools_calibrate")->trigger();
    // A right click with no picks removes nothing and leaves the count at 0.
    program->clickPicture(5, 5, Qt::RightButton);
    QCOMPARE(program->session().referencePointCount(), 0);
    pickAxes();
    typeAxesData();
    // A fourth left click while three picks stand is ignored. The count stays 3 and row 3 keeps
    // (100, 100).
    program->clickPicture(300, 300);
    QCOMPARE(program->session().referencePointCount(), 3);
    QCOMPARE(rowTexts(*program, 3), QStringList({"100", "100", "0", "5"}));

    // A right click removes only the last pick's pixel values. Its typed data stay in row 3, ready
    // for the next click.
    program->clickPicture(1, 1, Qt::RightButton);
    QCOMPARE(program->session().referencePointCount(), 2);
    QCOMPARE(rowTexts(*program, 3), QStringList({"", "", "0", "5"}));
    QCOMPARE(rowTexts(*program, 2), QStringList({"500", "400", "10", "0"}));
    // The next left click fills the freed row 3 and leaves its data beside the new pixel.
    program->clickPicture(120, 90);
    QCOMPARE(rowTexts(*program, 3), QStringList({"120", "90", "0", "5"}));
    // A middle click does not remove a pick the way a right click does.
    program->clickPicture(1, 1, Qt::MiddleButton);
    QCOMPARE(program->session().referencePointCount(), 3);
}

void CalibrateDialogTest::resetThenCancel() {
    pickAxes();
    typeAxesData();
    QTest::mouseClick(program->find<QPushButton>("calibrateButton"), Qt::LeftButton);
    QVERIFY(program->session().isCalibrated());

    program->action("tools_calibrate")->trigger();
    // Reset empties every point row but keeps the header row. It also drops the calibration in
    // force, so the status bar's data fields and the angle labels go blank at once.
    QTest::mouseClick(program->find<QPushButton>("resetButton"), Qt::LeftButton);
    QCOMPARE(rowTexts(*program, 1), QStringList({"", "", "", ""}));
    QCOMPARE(program->referenceTable().cell(1, 0), QStringLiteral("Pixel X"));
    QCOMPARE(program->session().referencePointCount(), 0);
    QVERIFY(program->session().isCalibrated() == false);
    QCOMPARE(program->statusText(2), QStringLiteral("X Data: "));
    QCOMPARE(program->statusText(3), QStringLiteral("Y Data: "));
    // The angle labels follow the calibration: none is in force after Reset.
    QCOMPARE(program->labelText("thetaLabel"), QStringLiteral("θ = "));

    // Cancel brings back the table as it stood when the dialog opened, with three picks, but not
    // the calibration that Reset dropped.
    QTest::mouseClick(program->find<QPushButton>("cancelButton"), Qt::LeftButton);
    QVERIFY(!program->calibrationDialog()->isVisible());
    QCOMPARE(rowTexts(*program, 2), QStringList({"500", "400", "10", "0"}));
    QCOMPARE(program->session().referencePointCount(), 3);
    QVERIFY(!program->session().isCalibrated());
}

void CalibrateDialogTest::cancelAfterFailedCalibrate() {
    pickAxes();
    typeAxesData();
    QTest::mouseClick(program->find<QPushButton>("calibrateButton"), Qt::LeftButton);
    program->action("tools_calibrate")->trigger();
    // With Data Y of row 3 set to 0, all three data points lie on y = 0, so Calibrate is refused.
    program->session().setReferenceCell(DataYColumn, 3, QStringLiteral("0"));
    QTest::mouseClick(program->find<QPushButton>("calibrateButton"), Qt::LeftButton);
    QCOMPARE(program->takeBoxes(),
             QStringList({"Calibration Error: You cannot calibrate with all 3 points along the "
                          "same line."}));
    // This is zero because takeBoxes above already drained the box list.
    QCOMPARE(program->boxes.size(), 0);
    // A refused Calibrate keeps the dialog open and leaves the earlier calibration in force.
    QVERIFY(program->calibrationDialog()->isVisible());
    QVERIFY(program->session().isCalibrated());
    QTest::mouseClick(program->find<QPushButton>("cancelButton"), Qt::LeftButton);
    // Cancel undoes the edit made since the dialog opened, and row 3 reads 5 again.
    QCOMPARE(program->referenceTable().cell(DataYColumn, 3), QStringLiteral("5"));
    QVERIFY(program->session().isCalibrated());
}

void CalibrateDialogTest::closeBoxKeepsEdits() {
    pickAxes();
    program->session().setReferenceCell(DataXColumn, 1, QStringLiteral("7"));
    // Closing the window, unlike Cancel, keeps the edits made while it was open.
    program->calibrationDialog()->close();
    QVERIFY(!program->calibrationDialog()->isVisible());
    QCOMPARE(program->referenceTable().cell(DataXColumn, 1), QStringLiteral("7"));
    QCOMPARE(program->session().referencePointCount(), 3);
    program->action("tools_calibrate")->trigger();
    // Reopening takes a new snapshot, so this Cancel returns to 7, the value when the dialog
    // opened, not to the empty cell from before the first visit.
    program->session().setReferenceCell(DataXColumn, 1, QStringLiteral("8"));
    QTest::mouseClick(program->find<QPushButton>("cancelButton"), Qt::LeftButton);
    QCOMPARE(program->referenceTable().cell(DataXColumn, 1), QStringLiteral("7"));
}

void CalibrateDialogTest::plotTypeChoices_data() {
    QTest::addColumn<bool>("calibratedFirst");
    QTest::addColumn<QString>("item");
    QTest::newRow("uncalibrated semi-log") << false << "options_plot_type_semilog";
    QTest::newRow("calibrated semi-log") << true << "options_plot_type_semilog";
    // Linear is the type already checked when this row runs, and choosing it again still drops the
    // calibration and asks for a new one.
    QTest::newRow("calibrated, same type again") << true << "options_plot_type_linear";
    QTest::newRow("calibrated log-log") << true << "options_plot_type_loglog";
}

void CalibrateDialogTest::plotTypeChoices() {
    QFETCH(bool, calibratedFirst);
    QFETCH(QString, item);
    if (calibratedFirst) {
        pickAxes();
        typeAxesData();
        QTest::mouseClick(program->find<QPushButton>("calibrateButton"), Qt::LeftButton);
        QVERIFY(program->session().isCalibrated());
    }
    // Any plot type item becomes the checked one and leaves the session uncalibrated, whether or
    // not a calibration was in force.
    program->action(item)->trigger();
    QVERIFY(program->action(item)->isChecked());
    QVERIFY(!program->session().isCalibrated());
    if (calibratedFirst) {
        QCOMPARE(program->takeBoxes(),
                 QStringList({"Infomation: You have switched plot types. You must now recalibrate "
                              "your plot."}));
        // When a calibration was dropped, the message is shown and the dialog opens with the old
        // points still in it.
        QVERIFY(program->calibrationDialog()->isVisible());
        // The same points recalibrate under the new type.
        QTest::mouseClick(program->find<QPushButton>("calibrateButton"), Qt::LeftButton);
    } else {
        // With nothing calibrated, there is no message and no dialog.
        QVERIFY(program->takeBoxes().isEmpty());
        QVERIFY(!program->calibrationDialog()->isVisible());
    }
}

void CalibrateDialogTest::plotTypeWhileOpenTakesNoSnapshot() {
    pickAxes();
    typeAxesData();
    QTest::mouseClick(program->find<QPushButton>("calibrateButton"), Qt::LeftButton);
    program->action("tools_calibrate")->trigger();
    // This edit is made while the dialog is open, after the snapshot taken on opening.
    program->session().setReferenceCell(DataXColumn, 2, QStringLiteral("20"));
    // Changing the plot type with the dialog already open takes no new snapshot. Cancel therefore
    // still returns row 2's Data X to 10, not the 20 typed since.
    program->action("options_plot_type_semilog")->trigger();
    QTest::mouseClick(program->find<QPushButton>("cancelButton"), Qt::LeftButton);
    QCOMPARE(program->referenceTable().cell(DataXColumn, 2), QStringLiteral("10"));
}

void CalibrateDialogTest::handTypedPixelsAndNextClick() {
    program->action("tools_calibrate")->trigger();
    const QStringList rows[] = {
        {"100", "400", "0", "0"}, {"500", "400", "10", "0"}, {"100", "100", "0", "5"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            program->session().setReferenceCell(c, r, rows[r - 1][c - 1]);
    // Cells typed by hand, even all four columns, do not count as picks.
    QCOMPARE(program->session().referencePointCount(), 0);
    // Because no pick is counted, this click becomes pick 1. It writes its pixel over row 1 and
    // keeps the typed data values.
    program->clickPicture(42, 43);
    QCOMPARE(rowTexts(*program, 1), QStringList({"42", "43", "0", "0"}));
    QCOMPARE(program->session().referencePointCount(), 1);
}

void CalibrateDialogTest::clicksWhileOpenNeverDigitize() {
    pickAxes();
    typeAxesData();
    QTest::mouseClick(program->find<QPushButton>("calibrateButton"), Qt::LeftButton);
    program->action("tools_calibrate")->trigger();
    // While the dialog is open, a click on the picture never adds a data point, even with a
    // calibration in force. Here three picks already stand, so the click is ignored.
    program->clickPicture(200, 200);
    QCOMPARE(program->session().pointCount(), 0);
    QCOMPARE(program->session().dataTable().cell(1, 1), QString());
    QVERIFY(program->session().isCalibrated());
}

void CalibrateDialogTest::typingIntoSelectedCellLands() {
    pickAxes();
    QTableView* view = program->referenceView();
    // The view's model is offset by one from the table: model row 0, column DataXColumn - 1 is
    // table row 1, column DataXColumn, because the model leaves out the table's header row and
    // column.
    const QPoint centre = view->visualRect(view->model()->index(0, DataXColumn - 1)).center();
    // A click on the cell, then one more on the selected cell (no double click), and at once the
    // value: the keys land in the cell.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    // The delay is longer than the double-click interval, so the two clicks arrive as separate
    // single clicks. The second click on the already selected cell must open an editor without a
    // double click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre,
                      QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    type(*program, QStringLiteral("7.5"));
    key(*program, Qt::Key_Return);
    QCOMPARE(program->referenceTable().cell(DataXColumn, 1), QStringLiteral("7.5"));
}

void CalibrateDialogTest::keyboardLeavesTableAndCalibrates() {
    pickAxes();
    typeAxesData();
    // Data Y of the last point typed into an editor, then Tab: the editor commits and the focus
    // leaves the table for Calibrate instead of wrapping to the first cell.
    program->referenceView()->selectCell(DataYColumn, 3);
    program->referenceView()->setFocus();
    type(*program, QStringLiteral("6"));
    // Tab in the last cell commits the editor and hands the focus to Calibrate, instead of going
    // back to the table's first cell.
    key(*program, Qt::Key_Tab);
    QCOMPARE(program->referenceTable().cell(DataYColumn, 3), QStringLiteral("6"));
    QCOMPARE(program->calibrationDialog()->focusWidget(),
             program->find<QPushButton>("calibrateButton"));
    // After the table, the tab order runs Calibrate, Cancel, Reset.
    key(*program, Qt::Key_Tab);
    QCOMPARE(program->calibrationDialog()->focusWidget(),
             program->find<QPushButton>("cancelButton"));
    key(*program, Qt::Key_Tab);
    QCOMPARE(program->calibrationDialog()->focusWidget(),
             program->find<QPushButton>("resetButton"));
    // The ampersand makes Alt+C the button's key.
    QCOMPARE(program->find<QPushButton>("calibrateButton")->text(), QStringLiteral("&Calibrate"));

    // Enter outside an editor presses Calibrate.
    program->referenceView()->setFocus();
    // With the table focused and no editor open, Return reaches the dialog's default button,
    // Calibrate.
    key(*program, Qt::Key_Return);
    QVERIFY(program->takeBoxes().isEmpty());
    QVERIFY(program->session().isCalibrated());
    QVERIFY(!program->calibrationDialog()->isVisible());
}

void CalibrateDialogTest::pixelsOnOneLineRefused() {
    program->action("tools_calibrate")->trigger();
    program->clickPicture(100, 400);
    program->clickPicture(500, 400);
    // All three pixels share y = 400, so the picks lie on one line even though the data values are
    // fine.
    program->clickPicture(300, 400);
    typeAxesData();
    program->clickButton("calibrateButton");
    // This refusal about pixels has its own message, apart from the one for data points in a line.
    QCOMPARE(program->takeBoxes(),
             QStringList({"Calibration Error: The three reference points lie on one line on the "
                          "picture. Pick three points that are not in a line."}));
    QVERIFY(!program->session().isCalibrated());
    QVERIFY(program->calibrationDialog()->isVisible());
    // The refused picks stay in the table for the user to correct.
    QCOMPARE(rowTexts(*program, 3), QStringList({"300", "400", "0", "5"}));
}

// Ctrl+K in the main window: the dialog becomes the active window with its table focused, so its
// buttons' Alt keys and the values typed reach it at once.
void CalibrateDialogTest::ctrlKGivesTheDialogTheKeyboard() {
    // Row 1's Pixel X is filled before opening, so Reset visibly empties it and Cancel visibly
    // brings back "100".
    program->session().setReferenceCell(PixelXColumn, 1, QStringLiteral("100"));
    // Unlike type and key, this sends to the application's focus widget. The keys reach the dialog
    // only if it really holds the keyboard. processEvents lets the queued commits and clicks run.
    const auto pressKey = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
        QCoreApplication::processEvents();
    };
    QTest::keyClick(&program->window(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(program->calibrationDialog()->isVisible());
    // Window activation is asynchronous, so this polls until the dialog becomes the active window.
    QTRY_VERIFY(program->calibrationDialog()->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), program->referenceView());

    // Alt+R resets, Alt+N cancels back to the table as it was shown (a button's Alt key shows its
    // press before it clicks).
    pressKey(Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(rowTexts(*program, 1), QStringList({"", "", "", ""}));
    pressKey(Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(!program->calibrationDialog()->isVisible());
    QCOMPARE(rowTexts(*program, 1), QStringList({"100", "", "", ""}));

    // Shown again, the values typed land in the table.
    program->window().activateWindow();
    QTRY_VERIFY(program->window().isActiveWindow());
    QTest::keyClick(&program->window(), Qt::Key_K, Qt::ControlModifier);
    QTRY_VERIFY(program->calibrationDialog()->isActiveWindow());
    // The keys 4, 2 and Return go into Data X of row 1 and commit "42".
    program->referenceView()->selectCell(DataXColumn, 1);
    for (const Qt::Key k : {Qt::Key_4, Qt::Key_2, Qt::Key_Return})
        pressKey(k);
    QCOMPARE(program->referenceTable().cell(DataXColumn, 1), QStringLiteral("42"));

    // While it is open, Ctrl+K brings it back to the keyboard.
    program->window().activateWindow();
    QTRY_VERIFY(program->window().isActiveWindow());
    QTest::keyClick(&program->window(), Qt::Key_K, Qt::ControlModifier);
    QTRY_VERIFY(program->calibrationDialog()->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), program->referenceView());
}

// Closed and opened again over several starts, the dialog's frame stays where the user left it;
// a place with the title bar above the screen comes back with the title bar on the screen.
void CalibrateDialogTest::dialogComesBackWhereItWasLeft() {
    QWidget* dialog = program->calibrationDialog();
    program->trigger("tools_calibrate");
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The screen is measured once, on the first start, and every later position is compared
    // against it.
    const QRect screen = dialog->screen()->availableGeometry();
    // This offset from the screen's top-left keeps the whole frame well inside the screen.
    const QPoint place = screen.topLeft() + QPoint(230, 120);
    dialog->move(place);
    // The comparison is on the frame, title bar included. QTRY waits for the window system to
    // carry out the move.
    QTRY_COMPARE(dialog->frameGeometry().topLeft(), place);
    // Three closes and restarts in a row each restore the same place, so the position does not
    // drift with each save and restore.
    for (int start = 0; start < 3; ++start) {
        dialog->close();
        // A new fixture stands for quitting and starting again. What brings the place back is only
        // what the previous fixture left behind.
        program = std::make_unique<ProgramFixture>();
        dialog = program->calibrationDialog();
        program->trigger("tools_calibrate");
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->frameGeometry().topLeft(), place);
    }

    // Here the frame's top is 15 pixels above the available area, so the title bar is off the
    // screen.
    dialog->move(place.x(), screen.top() - 15);
    QTRY_COMPARE(dialog->frameGeometry().top(), screen.top() - 15);
    dialog->close();
    program = std::make_unique<ProgramFixture>();
    dialog = program->calibrationDialog();
    program->trigger("tools_calibrate");
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // On the next start the top is pulled back onto the screen while the left edge stays. The
    // failure message prints the top actually found.
    QVERIFY2(dialog->frameGeometry().top() >= screen.top(),
             qPrintable(QString::number(dialog->frameGeometry().top())));
    QCOMPARE(dialog->frameGeometry().left(), place.x());
}
// The four-point mode: two clicks on each axis, the value typed after each, Calibrate. The whole
// visit of the dialog is one undo step, and Save Calibration As refuses while the picks are short.
void CalibrateDialogTest::fourAxisPointsCalibrate() {
    program->action("tools_calibrate")->trigger();
    auto* mode = program->find<QComboBox>("calibrationMode");
    QVERIFY(mode->isVisible());
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // signal is raised by hand as a user's pick would raise it.
    mode->setCurrentIndex(1);
    emit mode->activated(1);
    QVERIFY(program->session().axesMode());
    auto* axesView = program->find<QTableView>("axesTable");
    QVERIFY(axesView->isVisible());

    // A picture turned by a few degrees: X axis from (100, 400) to the right, Y axis upwards.
    const QPoint picks[] = {{100, 400}, {500, 412}, {90, 380}, {81, 80}};
    const char* values[] = {"0", "10", "0", "5"};
    // Only three of the four picks are made here, so the refusal below can be checked with the
    // picks still short.
    for (int r = 1; r <= 3; ++r) {
        program->clickPicture(picks[r - 1].x(), picks[r - 1].y());
        QCOMPARE(program->session().axesPointCount(), r);
        QVERIFY(QTest::qWaitForWindowActive(program->calibrationDialog()));
        // In this mode the keyboard goes to the axes table, not the reference table.
        QCOMPARE(program->calibrationDialog()->focusWidget(), axesView);
        type(*program, QString::fromLatin1(values[r - 1]));
        key(*program, Qt::Key_Return);
        // Each pick's typed value lands in AxesValueColumn of the row that pick filled.
        QCOMPARE(program->session().axesTable().cell(AxesValueColumn, r),
                 QString::fromLatin1(values[r - 1]));
    }
    // Picks in this mode leave the reference table empty.
    QVERIFY(program->session().referenceTable().cell(PixelXColumn, 1).isEmpty());

    const QTemporaryDir dir;
    // With three picks of four, saving shows one box naming what is still needed and writes no
    // file.
    program->window().saveCalibrationAs(dir.filePath(QStringLiteral("short.cal")));
    const auto boxes = program->takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().contains(
        QStringLiteral("Pick two points on the X axis and two on the Y axis")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("short.cal"))));

    // The fourth pick is the second point on the Y axis. Its value is 5.
    program->clickPicture(picks[3].x(), picks[3].y());
    type(*program, QStringLiteral("5"));
    key(*program, Qt::Key_Return);
    QTest::mouseClick(program->find<QPushButton>("calibrateButton"), Qt::LeftButton);
    QVERIFY(program->takeBoxes().isEmpty());
    QVERIFY(program->session().isCalibrated());
    QVERIFY(!program->calibrationDialog()->isVisible());
    // Each pick reads back its own value along its axis; halfway between the X picks reads 5.
    QVERIFY(std::abs(program->session().dataAt(QPointF(300, 406)).dataX - 5) < 1e-9);
    QVERIFY(std::abs(program->session().dataAt(QPointF(500, 412)).dataX - 10) < 1e-9);
    QVERIFY(std::abs(program->session().dataAt(QPointF(90, 380)).dataY) < 1e-9);
    QVERIFY(std::abs(program->session().dataAt(QPointF(81, 80)).dataY - 5) < 1e-9);

    // One undo takes back the calibration, the mode change and all four picks together.
    program->action("edit_undo")->trigger();
    QVERIFY(!program->session().isCalibrated());
    QVERIFY(!program->session().axesMode());
    QCOMPARE(program->session().axesPointCount(), 0);
}

QTEST_MAIN(CalibrateDialogTest)
#include "tst_calibratedialog.moc"
