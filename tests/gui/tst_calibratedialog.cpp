#include "support/ProgramFixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {
TextTable& refTable() {
    return *CalibrateForm->CalibrateGrid;
}

QStringList rowTexts(int row) {
    QStringList texts;
    for (int c = 1; c <= 4; ++c)
        texts << refTable().cell(c, row);
    return texts;
}

// Types into whatever the dialog's focus is on (the table, then its cell editor), as a user does.
void type(const QString& text) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QChar ch : text)
        QTest::keyClick(CalibrateForm->focusWidget(), ch.toLatin1());
}

void key(Qt::Key k) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(CalibrateForm->focusWidget(), k);
    // The cell editor commits Enter through a queued call.
    QCoreApplication::processEvents();
}
} // namespace

class CalibrateDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        program = std::make_unique<ProgramFixture>();
        Form1->Image1->setPicture(QImage(600, 500, QImage::Format_RGB888));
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

private:
    void pickAxes() {
        Form1->toolsCalibrate->trigger();
        program->clickPicture(100, 400);
        program->clickPicture(500, 400);
        program->clickPicture(100, 100);
    }
    void typeAxesData() {
        const QStringList data[] = {{"0", "0"}, {"10", "0"}, {"0", "5"}};
        for (int r = 1; r <= 3; ++r) {
            refTable().setCell(DataXColumn, r, data[r - 1][0]);
            refTable().setCell(DataYColumn, r, data[r - 1][1]);
        }
    }
    std::unique_ptr<ProgramFixture> program;
};

void CalibrateDialogTest::threePicksTypedAndCalibrated() {
    QTest::keyClick(Form1, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(CalibrateForm->isVisible());
    const QPoint picks[] = {{100, 400}, {500, 400}, {100, 100}};
    const QStringList data[] = {{"0", "0"}, {"10", "0"}, {"0", "5"}};
    for (int r = 1; r <= 3; ++r) {
        program->clickPicture(picks[r - 1].x(), picks[r - 1].y());
        QCOMPARE(Form1->state().calPointCount, r);
        QCOMPARE(CalibrateForm->CalibrateGridView->selectedCells(), QRect(DataXColumn, r, 1, 1));
        QVERIFY(QTest::qWaitForWindowActive(CalibrateForm));
        QCOMPARE(CalibrateForm->focusWidget(), CalibrateForm->CalibrateGridView);
        // The user types the data values at once: Data X, Tab, Data Y, Enter.
        type(data[r - 1][0]);
        key(Qt::Key_Tab);
        type(data[r - 1][1]);
        key(Qt::Key_Return);
        QCOMPARE(rowTexts(r),
                 QStringList({QString::number(picks[r - 1].x()), QString::number(picks[r - 1].y()),
                              data[r - 1][0], data[r - 1][1]}));
    }
    QTest::mouseClick(CalibrateForm->CalibrateButton, Qt::LeftButton);
    QVERIFY(program->takeBoxes().isEmpty());
    QVERIFY(CalibrateForm->calibrated());
    QVERIFY(!CalibrateForm->isVisible());
    QCOMPARE(Form1->ThetaLabel->text(), QStringLiteral("θ = 0"));
    QCOMPARE(Form1->AxisAngleLabel->text(), QStringLiteral("Axis Angle = 90"));
}

void CalibrateDialogTest::fourthClickAndRightClicks() {
    Form1->toolsCalibrate->trigger();
    program->clickPicture(5, 5, Qt::RightButton);
    QCOMPARE(Form1->state().calPointCount, 0);
    pickAxes();
    typeAxesData();
    program->clickPicture(300, 300);
    QCOMPARE(Form1->state().calPointCount, 3);
    QCOMPARE(rowTexts(3), QStringList({"100", "100", "0", "5"}));

    program->clickPicture(1, 1, Qt::RightButton);
    QCOMPARE(Form1->state().calPointCount, 2);
    QCOMPARE(rowTexts(3), QStringList({"", "", "0", "5"}));
    QCOMPARE(rowTexts(2), QStringList({"500", "400", "10", "0"}));
    program->clickPicture(120, 90);
    QCOMPARE(rowTexts(3), QStringList({"120", "90", "0", "5"}));
    program->clickPicture(1, 1, Qt::MiddleButton);
    QCOMPARE(Form1->state().calPointCount, 3);
}

void CalibrateDialogTest::resetThenCancel() {
    pickAxes();
    typeAxesData();
    QTest::mouseClick(CalibrateForm->CalibrateButton, Qt::LeftButton);
    QVERIFY(CalibrateForm->calibrated());

    Form1->toolsCalibrate->trigger();
    QTest::mouseClick(CalibrateForm->resetButton, Qt::LeftButton);
    QCOMPARE(rowTexts(1), QStringList({"", "", "", ""}));
    QCOMPARE(refTable().cell(1, 0), QStringLiteral("Pixel X"));
    QCOMPARE(Form1->state().calPointCount, 0);
    QVERIFY(CalibrateForm->calibrated() == false);
    QCOMPARE(Form1->statusText(2), QStringLiteral("X Data: "));
    QCOMPARE(Form1->statusText(3), QStringLiteral("Y Data: "));
    QCOMPARE(Form1->ThetaLabel->text(), QStringLiteral("θ = 0"));

    QTest::mouseClick(CalibrateForm->CancelButton, Qt::LeftButton);
    QVERIFY(!CalibrateForm->isVisible());
    QCOMPARE(rowTexts(2), QStringList({"500", "400", "10", "0"}));
    QCOMPARE(Form1->state().calPointCount, 3);
    QVERIFY(!CalibrateForm->calibrated());
}

void CalibrateDialogTest::cancelAfterFailedCalibrate() {
    pickAxes();
    typeAxesData();
    QTest::mouseClick(CalibrateForm->CalibrateButton, Qt::LeftButton);
    Form1->toolsCalibrate->trigger();
    refTable().setCell(DataYColumn, 3, QStringLiteral("0"));
    QTest::mouseClick(CalibrateForm->CalibrateButton, Qt::LeftButton);
    QCOMPARE(program->takeBoxes(),
             QStringList({"Calibration Error: You cannot calibrate with all 3 points along the "
                          "same line."}));
    QCOMPARE(program->boxes.size(), 0);
    QVERIFY(CalibrateForm->isVisible());
    QVERIFY(CalibrateForm->calibrated());
    QTest::mouseClick(CalibrateForm->CancelButton, Qt::LeftButton);
    QCOMPARE(refTable().cell(DataYColumn, 3), QStringLiteral("5"));
    QVERIFY(CalibrateForm->calibrated());
}

void CalibrateDialogTest::closeBoxKeepsEdits() {
    pickAxes();
    refTable().setCell(DataXColumn, 1, QStringLiteral("7"));
    CalibrateForm->close();
    QVERIFY(!CalibrateForm->isVisible());
    QCOMPARE(refTable().cell(DataXColumn, 1), QStringLiteral("7"));
    QCOMPARE(Form1->state().calPointCount, 3);
    Form1->toolsCalibrate->trigger();
    refTable().setCell(DataXColumn, 1, QStringLiteral("8"));
    QTest::mouseClick(CalibrateForm->CancelButton, Qt::LeftButton);
    QCOMPARE(refTable().cell(DataXColumn, 1), QStringLiteral("7"));
}

void CalibrateDialogTest::plotTypeChoices_data() {
    QTest::addColumn<bool>("calibratedFirst");
    QTest::addColumn<QString>("item");
    QTest::newRow("uncalibrated semi-log") << false << "SemiLog1";
    QTest::newRow("calibrated semi-log") << true << "SemiLog1";
    QTest::newRow("calibrated, same type again") << true << "Linear1";
    QTest::newRow("calibrated log-log") << true << "LogLog1";
}

void CalibrateDialogTest::plotTypeChoices() {
    QFETCH(bool, calibratedFirst);
    QFETCH(QString, item);
    if (calibratedFirst) {
        pickAxes();
        typeAxesData();
        QTest::mouseClick(CalibrateForm->CalibrateButton, Qt::LeftButton);
        QVERIFY(CalibrateForm->calibrated());
    }
    Form1->findChild<QAction*>(item)->trigger();
    QVERIFY(Form1->findChild<QAction*>(item)->isChecked());
    QVERIFY(!CalibrateForm->calibrated());
    if (calibratedFirst) {
        QCOMPARE(program->takeBoxes(),
                 QStringList({"Infomation: You have switched plot types. You must now recalibrate "
                              "your plot."}));
        QVERIFY(CalibrateForm->isVisible());
        // The same points recalibrate under the new type.
        QTest::mouseClick(CalibrateForm->CalibrateButton, Qt::LeftButton);
    } else {
        QVERIFY(program->takeBoxes().isEmpty());
        QVERIFY(!CalibrateForm->isVisible());
    }
}

void CalibrateDialogTest::plotTypeWhileOpenTakesNoSnapshot() {
    pickAxes();
    typeAxesData();
    QTest::mouseClick(CalibrateForm->CalibrateButton, Qt::LeftButton);
    Form1->toolsCalibrate->trigger();
    refTable().setCell(DataXColumn, 2, QStringLiteral("20"));
    Form1->SemiLog1->trigger();
    QTest::mouseClick(CalibrateForm->CancelButton, Qt::LeftButton);
    QCOMPARE(refTable().cell(DataXColumn, 2), QStringLiteral("10"));
}

void CalibrateDialogTest::handTypedPixelsAndNextClick() {
    Form1->toolsCalibrate->trigger();
    const QStringList rows[] = {
        {"100", "400", "0", "0"}, {"500", "400", "10", "0"}, {"100", "100", "0", "5"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            refTable().setCell(c, r, rows[r - 1][c - 1]);
    QCOMPARE(Form1->state().calPointCount, 0);
    program->clickPicture(42, 43);
    QCOMPARE(rowTexts(1), QStringList({"42", "43", "0", "0"}));
    QCOMPARE(Form1->state().calPointCount, 1);
}

void CalibrateDialogTest::clicksWhileOpenNeverDigitize() {
    pickAxes();
    typeAxesData();
    QTest::mouseClick(CalibrateForm->CalibrateButton, Qt::LeftButton);
    Form1->toolsCalibrate->trigger();
    program->clickPicture(200, 200);
    QCOMPARE(Form1->state().pointCount, 0);
    QCOMPARE(Form1->DataGridTable->cell(1, 1), QString());
    QVERIFY(CalibrateForm->calibrated());
}

QTEST_MAIN(CalibrateDialogTest)
#include "tst_calibratedialog.moc"
