/*
 * Tests the view and option menus: magnification and crosshair-width choices, the crosshair and
 * marker colour dialogs, the about box and the help window. Each test function works on a fresh
 * ProgramFixture, built in init and dropped in cleanup, so options set in one test do not carry
 * into the next. Modal dialogs are answered by zero-delay timers queued before the action that
 * opens them. Triggering the action blocks in the dialog's own event loop, and the timer fires
 * from inside it.
 */
#include "support/ProgramFixture.h"
#include "widgets/ErrorReport.h"
#include "widgets/HelpWindow.h"

#include <QAction>
#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {
// Answers the next modal colour dialog: picks `color` and presses OK, or cancels.
void answerColorDialog(const QColor& color, bool accept, QColor* shownFirst = nullptr) {
    // The callback runs only once the dialog's event loop spins, so this must be called before the
    // action that opens the dialog; if it were called after, the trigger would block with nothing
    // to answer it.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        // QVERIFY returns only from this lambda, so a missing dialog records a failure without
        // reaching the lines below.
        QVERIFY(dialog);
        if (shownFirst)
            *shownFirst = dialog->currentColor();
        dialog->setCurrentColor(color);
        // Ending the dialog either way lets the pending trigger() return.
        accept ? dialog->accept() : dialog->reject();
    });
}
} // namespace

class ViewOptionsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before each test function and before each data row, so every row starts
    // from default options.
    void init() { program = std::make_unique<ProgramFixture>(); }
    void cleanup() { program.reset(); }

    void magnificationFromEitherMenu_data();
    void magnificationFromEitherMenu();
    void crossHairWidthFromEitherMenu_data();
    void crossHairWidthFromEitherMenu();
    void colourDialogs();
    void colourDialogCancelledChangesNothing();
    void cancelledColourNotOfferedAgain();
    void aboutBox();
    void helpContents();

private:
    std::unique_ptr<ProgramFixture> program;
};

void ViewOptionsTest::magnificationFromEitherMenu_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("popItem");
    // Columns are the item to trigger, the factor it should set, and the two actions expected
    // checked afterwards.
    QTest::newRow("4X from the menu") << "view_magnification_4" << 4.0 << "view_magnification_4"
                                      << "view_magnification_4";
    QTest::newRow("8X from the zoom pop-up")
        << "view_magnification_8" << 8.0 << "view_magnification_8"
        << "view_magnification_8";
    QTest::newRow("16X from the menu") << "view_magnification_16" << 16.0 << "view_magnification_16"
                                       << "view_magnification_16";
    QTest::newRow("2X again") << "view_magnification_2" << 2.0 << "view_magnification_2"
                              << "view_magnification_2";
}

void ViewOptionsTest::magnificationFromEitherMenu() {
    QFETCH(QString, item);
    QFETCH(double, factor);
    QFETCH(QString, menuItem);
    QFETCH(QString, popItem);
    // Hiding the zoom window first checks that the factor and title still change while it is not
    // shown.
    program->zoomWindow()->hide();
    program->action(item)->trigger();
    QCOMPARE(program->find<ZoomWindow>("zoomWindow")->magnification(), factor);
    QVERIFY(program->action(menuItem)->isChecked());
    QVERIFY(program->action(popItem)->isChecked());
    // int() turns the factor into a whole number for the title, e.g. 16.0 gives "Zoom 16X".
    QCOMPARE(program->zoomWindow()->windowTitle(), QStringLiteral("Zoom %1X").arg(int(factor)));
    int checkedInMenu = 0;
    // Each bool adds 0 or 1; a count of exactly one means choosing one magnification unchecks the
    // others.
    for (const char* name : {"view_magnification_2", "view_magnification_4", "view_magnification_8",
                             "view_magnification_16"})
        checkedInMenu += program->action(name)->isChecked();
    QCOMPARE(checkedInMenu, 1);
}

void ViewOptionsTest::crossHairWidthFromEitherMenu_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("popItem");
    QTest::newRow("2 from the menu") << "view_crosshair_width_2" << 2 << "view_crosshair_width_2"
                                     << "view_crosshair_width_2";
    QTest::newRow("3 from the pop-up") << "view_crosshair_width_3" << 3 << "view_crosshair_width_3"
                                       << "view_crosshair_width_3";
    QTest::newRow("4 from the menu") << "view_crosshair_width_4" << 4 << "view_crosshair_width_4"
                                     << "view_crosshair_width_4";
}

void ViewOptionsTest::crossHairWidthFromEitherMenu() {
    QFETCH(QString, item);
    QFETCH(int, width);
    QFETCH(QString, menuItem);
    QFETCH(QString, popItem);
    program->action(item)->trigger();
    // The width is read back from the pen the zoom window draws its crosshair with.
    QCOMPARE(program->find<ZoomWindow>("zoomWindow")->crosshairPen().width(), width);
    QVERIFY(program->action(menuItem)->isChecked());
    QVERIFY(program->action(popItem)->isChecked());
    QVERIFY(!program->action("view_crosshair_width_1")->isChecked());
    QVERIFY(!program->action("view_crosshair_width_1")->isChecked());
}

void ViewOptionsTest::colourDialogs() {
    QColor shown;
    answerColorDialog(QColor(0, 128, 255), true, &shown);
    program->action("options_crosshair_color")->trigger();
    // The first crosshair dialog opens showing black.
    QCOMPARE(shown, QColor(Qt::black));
    QCOMPARE(program->find<ZoomWindow>("zoomWindow")->crosshairPen().color(), QColor(0, 128, 255));

    // The marker colour dialog opens with the colour chosen last.
    answerColorDialog(QColor(255, 0, 0), true, &shown);
    program->action("options_marker_color")->trigger();
    QCOMPARE(shown, QColor(0, 128, 255));
    QCOMPARE(program->session().markerColor(), QColor(255, 0, 0));

    // A white 600 by 500 picture is calibrated and clicked at its centre (300, 250). The marker
    // pixel four to the left, at (296, 250), must then be red, which shows the marker is drawn in
    // the colour just chosen.
    QImage picture(600, 500, QImage::Format_RGB888);
    picture.fill(Qt::white);
    program->placePicture(picture);
    program->calibrateAxes();
    program->clickPicture(300, 250);
    QCOMPARE(program->session().markedPicture().pixelColor(296, 250), QColor(255, 0, 0));
}

void ViewOptionsTest::colourDialogCancelledChangesNothing() {
    // Both dialogs are cancelled, so the colours must keep the fixture's starting values.
    answerColorDialog(QColor(10, 200, 30), false);
    program->action("options_crosshair_color")->trigger();
    answerColorDialog(QColor(10, 200, 30), false);
    program->action("options_marker_color")->trigger();
    QCOMPARE(program->session().markerColor(), QColor(Qt::black));
    QCOMPARE(program->find<ZoomWindow>("zoomWindow")->crosshairPen().color(), QColor(255, 0, 0));
}

void ViewOptionsTest::cancelledColourNotOfferedAgain() {
    QColor shown;
    answerColorDialog(QColor(0, 128, 255), true);
    program->action("options_crosshair_color")->trigger();
    // The marker dialog is cancelled with green; the next crosshair dialog must open with the last
    // accepted colour, not the cancelled one.
    answerColorDialog(QColor(10, 200, 30), false);
    program->action("options_marker_color")->trigger();
    answerColorDialog(QColor(255, 0, 0), true, &shown);
    program->action("options_crosshair_color")->trigger();
    QCOMPARE(shown, QColor(0, 128, 255));
}

void ViewOptionsTest::aboutBox() {
    // The about dialog is modal, so its checks run from a timer. Return closes it, after which
    // trigger() returns and the dialog is checked hidden.
    QTimer::singleShot(0, [this] {
        QVERIFY(program->find<QDialog>("aboutDialog")->isVisible());
        QCOMPARE(program->find<QDialog>("aboutDialog")->windowTitle(), QStringLiteral("About"));
        QCOMPARE(program->find<QLabel>("productName")->text(), QStringLiteral("Kurvex"));
        QCOMPARE(program->find<QLabel>("version")->text(), QStringLiteral("Version 1.3"));
        QTest::keyClick(program->find<QDialog>("aboutDialog"), Qt::Key_Return);
    });
    program->action("help_about")->trigger();
    QVERIFY(!program->find<QDialog>("aboutDialog")->isVisible());
}

void ViewOptionsTest::helpContents() {
    QVERIFY(program->action("help_contents")->isEnabled());
    // The manual path must be set before the help action is triggered.
    program->window().setManualPath(QStringLiteral(KURVEX_SOURCE_DIR) +
                                    QStringLiteral("/resources/kurvex_help.html"));
    program->action("help_contents")->trigger();
    // An empty list means no message box was shown while opening the manual.
    QVERIFY(program->takeBoxes().isEmpty());
    auto* help = program->find<HelpWindow>("helpWindow");
    QVERIFY(help->isVisible());
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("Kurvex")));
    program->action("file_exit")->trigger();
    QVERIFY(!help->isVisible());

    // A new fixture starts without a help window. A manual path that does not exist must then give
    // exactly one message box naming that path.
    program.reset();
    program = std::make_unique<ProgramFixture>();
    program->window().setManualPath(QStringLiteral("/nowhere/kurvex_help.html"));
    program->action("help_contents")->trigger();
    const QStringList boxes = program->takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.front().contains(QStringLiteral("/nowhere/kurvex_help.html was not found")));
}

// QTEST_MAIN supplies main and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ViewOptionsTest)
#include "tst_viewoptions.moc"
