#include "core/NumberFormat.h"
#include "support/ProgramFixture.h"
#include "widgets/PictureView.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

// Zooming the picture view, picking between pixels when zoomed in, and moving the pointer and
// taking points with the keyboard.
class ViewZoomTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        program = std::make_unique<ProgramFixture>();
        QImage picture(800, 600, QImage::Format_RGB888);
        picture.fill(Qt::white);
        program->placePicture(picture);
        program->window().resize(900, 600);
        // Data equals picture positions.
        program->calibrateAxes({"100", "400", "500", "400", "100", "100"});
        program->takeBoxes();
    }
    void cleanup() { program.reset(); }

    void ctrlWheelZoomsAroundPointer();
    void smallPictureKeepsThePointUnderThePointer();
    void zoomedInClickKeepsFraction();
    void keyboardMovesAndTakes();
    void calibrationGridOverTheView();

private:
    PictureView* view() { return program->find<PictureView>("pictureView"); }
    void wheel(QPointF at, int notches, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(at, view()->mapToGlobal(at), QPoint(), QPoint(0, notches * 120),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view(), &event);
    }
    std::unique_ptr<ProgramFixture> program;
};

void ViewZoomTest::ctrlWheelZoomsAroundPointer() {
    auto* area = program->find<QScrollArea>("pictureScrollArea");
    const QPointF anchor(300, 200);
    const QPoint atViewport = view()->mapTo(area->viewport(), anchor.toPoint());
    wheel(anchor, 2, Qt::ControlModifier);
    QCOMPARE(view()->zoom(), 2.0);
    QCOMPARE(program->find<QLabel>("zoomPanel")->text(), QStringLiteral("Zoom 200%"));
    QCOMPARE(view()->size(), QSize(1600, 1200));
    // The picture position under the pointer stays under it.
    const QPoint nowAt = view()->mapFrom(area->viewport(), atViewport);
    QVERIFY((view()->picturePosition(QPointF(nowAt)) - anchor).manhattanLength() <= 1.0);

    wheel(QPointF(nowAt), -1, Qt::ControlModifier);
    QVERIFY(qFuzzyCompare(view()->zoom(), std::sqrt(2.0)));
    for (int i = 0; i < 20; ++i)
        program->action("view_zoom_out")->trigger();
    QCOMPARE(view()->zoom(), 1.0 / 16);
    program->action("view_actual_size")->trigger();
    QCOMPARE(view()->zoom(), 1.0);
    QCOMPARE(view()->size(), QSize(800, 600));
    // A wheel without Ctrl scrolls and leaves the zoom alone.
    wheel(anchor, -3, Qt::NoModifier);
    QCOMPARE(view()->zoom(), 1.0);
}

// A picture smaller than the window: each Ctrl+wheel step in and out keeps the picture pixel under
// the pointer under it, also while the whole picture still fits.
void ViewZoomTest::smallPictureKeepsThePointUnderThePointer() {
    program->window().resize(1700, 1100);
    auto* area = program->find<QScrollArea>("pictureScrollArea");
    QVERIFY(area->viewport()->width() > 1000 && area->viewport()->height() > 700);
    const QPointF pixel(428, 490);
    const QPoint atViewport = view()->mapTo(area->viewport(), pixel.toPoint());
    // In to 400% and out to 71%; below 1:1 a screen pixel covers more than one picture pixel.
    const int steps[] = {1, 1, 1, 1, -1, -1, -1, -1, -1};
    for (const int step : steps) {
        const QPoint under = view()->mapFrom(area->viewport(), atViewport);
        wheel(QPointF(under), step, Qt::ControlModifier);
        const QPointF now =
            view()->picturePosition(QPointF(view()->mapFrom(area->viewport(), atViewport)));
        const double tolerance = 0.5 / std::min(view()->zoom(), 1.0) + 0.5;
        QVERIFY2(std::abs(now.x() - pixel.x()) <= tolerance &&
                     std::abs(now.y() - pixel.y()) <= tolerance,
                 qPrintable(QStringLiteral("at %1%: (%2, %3)")
                                .arg(view()->zoom() * 100)
                                .arg(now.x())
                                .arg(now.y())));
    }
    QVERIFY(qFuzzyCompare(view()->zoom(), std::sqrt(0.5)));
    // A new picture: the picture starts at the top-left corner again.
    program->placePicture(QImage(300, 200, QImage::Format_RGB888));
    QCOMPARE(view()->mapTo(area->viewport(), QPoint(0, 0)), QPoint(0, 0));
}

void ViewZoomTest::zoomedInClickKeepsFraction() {
    for (int i = 0; i < 4; ++i)
        program->action("view_zoom_in")->trigger();
    QCOMPARE(view()->zoom(), 4.0);
    // View pixel 1206 at 4x lies in picture pixel 301, a quarter to the right of its centre.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1206, 801), QPointF(), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view(), &press);
    const QPointF expected((1206 + 0.5) / 4 - 0.5, (801 + 0.5) / 4 - 0.5);
    QCOMPARE(program->session().pointPositions().at(0), expected);
    QCOMPARE(program->dataTable().cell(1, 1), formatGeneral(expected.x(), 6, '.'));
    QCOMPARE(program->dataTable().cell(2, 1), formatGeneral(expected.y(), 6, '.'));
}

void ViewZoomTest::keyboardMovesAndTakes() {
    QCursor::setPos(view()->mapToGlobal(QPoint(200, 150)));
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Right);
    QCOMPARE(program->statusText(0), QStringLiteral("X Pixel: 201"));
    QTest::keyClick(view(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(program->statusText(1), QStringLiteral("Y Pixel: 160"));
    QTest::keyClick(view(), Qt::Key_Return);
    QCOMPARE(program->session().pointCount(), 1);
    QCOMPARE(program->dataTable().cell(1, 1), QStringLiteral("201"));
    QCOMPARE(program->dataTable().cell(2, 1), QStringLiteral("160"));
    // While the calibration dialog is open, Enter picks the reference point instead.
    program->action("tools_calibrate")->trigger();
    program->clickButton("resetButton");
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(view(), Qt::Key_Enter);
    QCOMPARE(program->session().referencePointCount(), 1);
    QCOMPARE(program->referenceTable().cell(1, 1), QStringLiteral("191"));
    QCOMPARE(program->referenceTable().cell(2, 1), QStringLiteral("160"));
}

void ViewZoomTest::calibrationGridOverTheView() {
    const QImage before = program->session().picture();
    program->action("view_calibration_grid")->trigger();
    // Data equals picture positions: round values of X stand at those columns.
    const QImage shown = view()->grab().toImage();
    const QColor grid(0, 170, 0);
    QCOMPARE(shown.pixelColor(500, 333), grid);
    QCOMPARE(shown.pixelColor(433, 300), grid);
    QCOMPARE(shown.pixelColor(433, 333), QColor(Qt::white));
    // The picture itself stays as it was.
    QCOMPARE(program->session().picture(), before);
    // At 2x the lines stay on the same picture positions.
    program->action("view_zoom_in")->trigger();
    program->action("view_zoom_in")->trigger();
    QCOMPARE(view()->grab().toImage().pixelColor(1000, 666), grid);
    program->action("view_calibration_grid")->trigger();
    QCOMPARE(view()->grab().toImage().pixelColor(1000, 666), QColor(Qt::white));
}

QTEST_MAIN(ViewZoomTest)
#include "tst_viewzoom.moc"
