#include "widgets/ErrorReport.h"
#include "widgets/HelpWindow.h"
#include "support/ProgramFixture.h"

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
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (shownFirst)
            *shownFirst = dialog->currentColor();
        dialog->setCurrentColor(color);
        accept ? dialog->accept() : dialog->reject();
    });
}
} // namespace

class ViewOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { program = std::make_unique<ProgramFixture>(); }
    void cleanup() { program.reset(); }

    void magnificationFromEitherMenu_data();
    void magnificationFromEitherMenu();
    void crossHairWidthFromEitherMenu_data();
    void crossHairWidthFromEitherMenu();
    void colourDialogs();
    void colourDialogCancelledChangesNothing();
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
    QTest::newRow("4X from the menu") << "Mag4X" << 4.0 << "Mag4X"
                                      << "pop4X";
    QTest::newRow("8X from the zoom pop-up") << "pop8X" << 8.0 << "Mag8X"
                                             << "pop8X";
    QTest::newRow("16X from the menu") << "Mag16X" << 16.0 << "Mag16X"
                                       << "pop16X";
    QTest::newRow("2X again") << "pop2X" << 2.0 << "Mag2X"
                              << "pop2X";
}

void ViewOptionsTest::magnificationFromEitherMenu() {
    QFETCH(QString, item);
    QFETCH(double, factor);
    QFETCH(QString, menuItem);
    QFETCH(QString, popItem);
    ZoomForm->hide();
    Form1->findChild<QAction*>(item)->trigger();
    QCOMPARE(Form1->state().magnification, factor);
    QVERIFY(Form1->findChild<QAction*>(menuItem)->isChecked());
    QVERIFY(Form1->findChild<QAction*>(popItem)->isChecked());
    QCOMPARE(ZoomForm->windowTitle(), QStringLiteral("Zoom %1X").arg(int(factor)));
    int checkedInMenu = 0;
    for (const char* name : {"Mag2X", "Mag4X", "Mag8X", "Mag16X"})
        checkedInMenu += Form1->findChild<QAction*>(name)->isChecked();
    QCOMPARE(checkedInMenu, 1);
}

void ViewOptionsTest::crossHairWidthFromEitherMenu_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("popItem");
    QTest::newRow("2 from the menu") << "CHW2" << 2 << "CHW2"
                                     << "popCHW2";
    QTest::newRow("3 from the pop-up") << "popCHW3" << 3 << "CHW3"
                                       << "popCHW3";
    QTest::newRow("4 from the menu") << "CHW4" << 4 << "CHW4"
                                     << "popCHW4";
}

void ViewOptionsTest::crossHairWidthFromEitherMenu() {
    QFETCH(QString, item);
    QFETCH(int, width);
    QFETCH(QString, menuItem);
    QFETCH(QString, popItem);
    Form1->findChild<QAction*>(item)->trigger();
    QCOMPARE(ZoomForm->pen().width(), width);
    QVERIFY(Form1->findChild<QAction*>(menuItem)->isChecked());
    QVERIFY(Form1->findChild<QAction*>(popItem)->isChecked());
    QVERIFY(!Form1->CHW1->isChecked());
    QVERIFY(!Form1->popCHW1->isChecked());
}

void ViewOptionsTest::colourDialogs() {
    QColor shown;
    answerColorDialog(QColor(0, 128, 255), true, &shown);
    Form1->CrossHairColor1->trigger();
    QCOMPARE(shown, QColor(Qt::black));
    QCOMPARE(Form1->state().crossHairColor, 0xFF8000u);
    QCOMPARE(ZoomForm->pen().color(), QColor(0, 128, 255));

    // The marker colour dialog opens with the colour chosen last.
    answerColorDialog(QColor(255, 0, 0), true, &shown);
    Form1->pickPointColor->trigger();
    QCOMPARE(shown, QColor(0, 128, 255));
    QCOMPARE(Form1->state().markerColor, 0x0000FFu);

    QImage picture(600, 500, QImage::Format_RGB888);
    picture.fill(Qt::white);
    program->placePicture(picture);
    program->calibrateAxes();
    program->clickPicture(300, 250);
    QCOMPARE(Form1->picture().pixelColor(296, 250), QColor(255, 0, 0));
}

void ViewOptionsTest::colourDialogCancelledChangesNothing() {
    answerColorDialog(QColor(10, 200, 30), false);
    Form1->CrossHairColor1->trigger();
    answerColorDialog(QColor(10, 200, 30), false);
    Form1->pickPointColor->trigger();
    QCOMPARE(Form1->state().crossHairColor, 0u);
    QCOMPARE(Form1->state().markerColor, 0u);
    QCOMPARE(ZoomForm->pen().color(), QColor(255, 0, 0));
}

void ViewOptionsTest::aboutBox() {
    QTimer::singleShot(0, [] {
        QVERIFY(AboutBox->isVisible());
        QCOMPARE(AboutBox->windowTitle(), QStringLiteral("About"));
        QCOMPARE(AboutBox->ProductName->text(), QStringLiteral("Kurvex"));
        QCOMPARE(AboutBox->Version->text(), QStringLiteral("Version 1.3"));
        QTest::keyClick(AboutBox, Qt::Key_Return);
    });
    Form1->About1->trigger();
    QVERIFY(!AboutBox->isVisible());
}

void ViewOptionsTest::helpContents() {
    QVERIFY(Form1->HelpContents1->isEnabled());
    Form1->helpFile =
        QStringLiteral(KURVEX_SOURCE_DIR) + QStringLiteral("/resources/kurvex_help.html");
    Form1->HelpContents1->trigger();
    QVERIFY(program->takeBoxes().isEmpty());
    QVERIFY(Form1->helpWindow->isVisible());
    QVERIFY(Form1->helpWindow->browser()->toPlainText().contains(QStringLiteral("Kurvex")));
    Form1->FileExit1->trigger();
    QVERIFY(!Form1->helpWindow->isVisible());

    program.reset();
    program = std::make_unique<ProgramFixture>();
    Form1->helpFile = QStringLiteral("/nowhere/kurvex_help.html");
    Form1->HelpContents1->trigger();
    const QStringList boxes = program->takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.front().contains(QStringLiteral("/nowhere/kurvex_help.html was not found")));
}

QTEST_MAIN(ViewOptionsTest)
#include "tst_viewoptions.moc"
