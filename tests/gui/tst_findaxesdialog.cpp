/*
 * Drives the Find Axes tool through the program fixture on a drawn log-X plot and on a blank
 * picture. For the drawn plot it checks that a proposal only fills the calibration dialog: plot
 * type, axis table and result text. The calibration comes only after the Calibrate button, and is
 * then checked against every drawn curve point. For the blank picture it checks that the one
 * refusal box leaves the axis table, axes mode and calibration untouched.
 */
#include "support/ProgramFixture.h"
#include "tests/core/AxesPlots.h"

#include "core/AxesCalibration.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

// Find Axes as the user meets it: the proposal fills the four-point table and waits; only
// Calibrate makes it the calibration. A picture it cannot read is refused with a message.
class FindAxesDialogTest : public QObject {
    Q_OBJECT
private slots:
    // A new fixture per test keeps the picture, boxes and calibration of one test out of the next.
    void init() { program = std::make_unique<ProgramFixture>(); }
    void cleanup() { program.reset(); }

    void proposalWaitsForCalibrate();
    void refusalLeavesTheTable();

private:
    std::unique_ptr<ProgramFixture> program;
};

void FindAxesDialogTest::proposalWaitsForCalibrate() {
    // The X ticks run from 1 to 10000 in decades and the Y ticks from 0 to 50 in steps of 10, so a
    // correct proposal must both detect the log X scale and read those end values.
    const AxesPlotCase plot{
        QStringLiteral("log X"), {800, 600}, true, false, {1, 10, 100, 1000, 10000},
        {0, 10, 20, 30, 40, 50}};
    const DrawnAxesPlot drawn = drawAxesPlot(plot);
    program->session().setPicture(drawn.picture, QStringLiteral("logx.png"));
    program->trigger("tools_find_axes");
    QVERIFY(program->takeBoxes().isEmpty());
    QVERIFY(program->calibrationDialog()->isVisible());
    QCOMPARE(program->find<QComboBox>("calibrationMode")->currentIndex(), 1);
    QCOMPARE(program->session().plotType(), PlotType::LogX);
    QVERIFY(program->action("options_plot_type_logx")->isChecked());
    QCOMPARE(program->session().axesPointCount(), 4);
    // Rows 1 and 2 of the value column hold the first and last X ticks, 1 and 10000, which shows
    // the proposal read the log axis ends rather than pixel positions.
    QCOMPARE(program->session().axesTable().cell(AxesValueColumn, 1), QStringLiteral("1"));
    QCOMPARE(program->session().axesTable().cell(AxesValueColumn, 2), QStringLiteral("10000"));
    QVERIFY(program->find<QLabel>("findAxesResult")
                ->text()
                .contains(QStringLiteral("Check the four points")));
    // Never calibrated silently.
    QVERIFY(!program->session().isCalibrated());

    program->clickButton("calibrateButton");
    QVERIFY(program->takeBoxes().isEmpty());
    QVERIFY(program->session().isCalibrated());
    // X is checked as a log ratio, so the tolerance is relative on the log axis: a true 1000 read
    // as 1009 gives log(1.009) ≈ 0.009 and passes. Y is linear and is held to an absolute 0.1.
    for (const QPointF& point : drawn.curvePoints) {
        const DataPoint data = program->session().dataAt(drawn.pixelOf(point.x(), point.y()));
        QVERIFY(std::abs(std::log(data.dataX / point.x())) < 0.01);
        QVERIFY(std::abs(data.dataY - point.y()) < 0.1);
    }
}

void FindAxesDialogTest::refusalLeavesTheTable() {
    // A plain white picture has no dark lines at all, so Find Axes has nothing to propose.
    QImage blank(640, 480, QImage::Format_RGB32);
    blank.fill(Qt::white);
    program->session().setPicture(blank, QStringLiteral("blank.png"));
    program->trigger("tools_calibrate");
    program->clickButton("findAxesButton");
    const QStringList boxes = program->takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains(QStringLiteral("Find Axes found no axis lines on this "
                                                   "picture. Pick the four axis points by hand.")),
             qPrintable(boxes.first()));
    QCOMPARE(program->session().axesPointCount(), 0);
    QVERIFY(!program->session().axesMode());
    QVERIFY(!program->session().isCalibrated());
}

QTEST_MAIN(FindAxesDialogTest)
#include "tst_findaxesdialog.moc"
