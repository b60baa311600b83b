/*
 * Tests what the pointer produces outside the picture view: the pixel and data read-outs in the
 * status panels, and the zoom window's source geometry, content, crosshair and title, including
 * closing it. It also covers picking points by clicking inside the magnifier. Each test gets a
 * fresh ProgramFixture from init, and most place a coordinatePicture. Every pixel of that picture
 * has a distinct colour, so a colour seen in a grab tells which picture pixel it came from.
 * PaintCounter attaches to a widget to count its paint events, so that coalesced repaints can be
 * checked.
 */
#include "core/NumberFormat.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QtTest>
#include <cmath>
#include <memory>

namespace {
// A picture whose every pixel has its own colour, so the zoom content shows where it came from.
// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // The counter installs itself as an event filter on construction, so it counts only paints
    // that arrive after it is created; returning false leaves every event to the widget.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The colour encodes red x % 256, green y % 256 and blue (x / 256) * 16 + y / 256; for example,
// (100, 80) is (100, 80, 0) and (428, 290) is (172, 34, 17).
QImage coordinatePicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(x, y, QColor(x % 256, y % 256, (x / 256) * 16 + (y / 256)));
    return picture;
}
} // namespace

class CursorZoomTest : public QObject {
    Q_OBJECT
private slots:
    void init() { program = std::make_unique<ProgramFixture>(); }
    void cleanup() { program.reset(); }

    void pixelPanelsAndUntitled();
    void dataPanelsWhileUncalibrated();
    void readOuts_data();
    void readOuts();
    void readOutWithoutValue();
    void zoomGeometryThroughWindow_data();
    void zoomGeometryThroughWindow();
    void zoomWindowShowsMagnifiedBlocks();
    void zoomRepaintKeepsContent();
    void closeBoxUnchecksViewZoom();
    void fastMovesPaintOncePerFrame();

    void magnifierClickPicksBetweenPixels();
    void crosshairMarksThePointersPixel_data();
    void crosshairMarksThePointersPixel();

private:
    std::unique_ptr<ProgramFixture> program;
};

void CursorZoomTest::pixelPanelsAndUntitled() {
    // setPicture with kUntitled bypasses placePicture; the pointer read-outs work, but the zoom
    // geometry stays at its default with half-width 0 and an empty source.
    program->session().setPicture(coordinatePicture(300, 200), Session::kUntitled);
    program->movePicture(12, 34);
    QCOMPARE(program->statusText(0), QStringLiteral("X Pixel: 12"));
    QCOMPARE(program->statusText(1), QStringLiteral("Y Pixel: 34"));
    // Nothing opened yet: the zoom is not touched.
    QCOMPARE(program->find<ZoomWindow>("zoomWindow")->geometryInForce().halfWidth, 0.0);
    QCOMPARE(program->find<ZoomWindow>("zoomWindow")->geometryInForce().sourceRect, PixelRect());
    // Negative coordinates off the picture are shown as they are, without clamping.
    program->movePicture(-3, -7);
    QCOMPARE(program->statusText(0), QStringLiteral("X Pixel: -3"));
}

void CursorZoomTest::dataPanelsWhileUncalibrated() {
    program->placePicture(coordinatePicture(600, 500));
    program->movePicture(50, 60);
    QCOMPARE(program->statusText(2), QStringLiteral("X Data:"));
    // The expected texts differ between a session never calibrated and one whose calibration was
    // reset; in the reset case a space follows the colon.
    QCOMPARE(program->statusText(3), QStringLiteral("Y Data :"));
    program->calibrateAxes();
    program->action("tools_calibrate")->trigger();
    program->clickButton("resetButton");
    program->calibrationDialog()->hide();
    program->movePicture(300, 250);
    QCOMPARE(program->statusText(2), QStringLiteral("X Data: "));
    QCOMPARE(program->statusText(3), QStringLiteral("Y Data: "));
}

void CursorZoomTest::readOuts_data() {
    QTest::addColumn<QStringList>("dataValues");
    QTest::addColumn<QString>("xText");
    QTest::addColumn<QString>("yText");
    // Data equals 0 to 10 across pixels 100..500 and 0 to 5 across pixels 400..100, so at (300,
    // 250) X = 200 / 400 * 10 = 5 and Y = 150 / 300 * 5 = 2.5.
    QTest::newRow("worked example") << QStringList{"0", "0", "10", "0", "0", "5"} << "X data: 5"
                                    << "Y data: 2.5";
    QTest::newRow("millions and tiny values")
        << QStringList{"0", "0", "3e6", "0", "0", "1e-4"} << "X data: 1.5E6"
        << "Y data: 5E-5";
}

// Scaling 3e6 and 1e-4 by the same halves gives 1.5E6 and 5E-5, showing an upper-case E and no
// padding in the exponent.
void CursorZoomTest::readOuts() {
    QFETCH(QStringList, dataValues);
    QFETCH(QString, xText);
    QFETCH(QString, yText);
    program->placePicture(coordinatePicture(600, 500));
    program->calibrateAxes(dataValues);
    QVERIFY(program->session().isCalibrated());
    program->movePicture(300, 250);
    QCOMPARE(program->statusText(2), xText);
    QCOMPARE(program->statusText(3), yText);
}

void CursorZoomTest::readOutWithoutValue() {
    // A log-log calibration spanning 300 decades in 400 pixels: right of it the data value
    // overflows, and the read-out says so instead of showing infinities.
    program->placePicture(coordinatePicture(600, 500));
    // The reference cells are set one by one as pixel X, pixel Y, data X and data Y for rows 1 to
    // 3.
    program->action("options_plot_type_loglog")->trigger();
    program->action("tools_calibrate")->trigger();
    const QStringList rows[] = {
        {"100", "400", "1", "1"}, {"500", "400", "1e300", "1"}, {"100", "100", "1", "1e300"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            program->session().setReferenceCell(c, r, rows[r - 1][c - 1]);
    program->clickButton("calibrateButton");
    QVERIFY(program->session().isCalibrated());
    // X at 590 is 367.5 decades and overflows. Y at 250 would be 1e150, yet both panels must say
    // no value, and no box may appear.
    program->movePicture(590, 250);
    QCOMPARE(program->statusText(2), QStringLiteral("X data: no value"));
    QCOMPARE(program->statusText(3), QStringLiteral("Y data: no value"));
    QVERIFY(program->takeBoxes().isEmpty());
}

// The half sizes come from whole halves of the client divided by the magnification: 192 / 2 / 16 =
// 6, and 167 / 2 = 83 gives 83 / 2 = 41.5.
void CursorZoomTest::zoomGeometryThroughWindow_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("magnification");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<double>("halfWidth");
    QTest::addColumn<double>("halfHeight");
    QTest::addColumn<QRect>("source"); // left, top, right, bottom as corner points
    // Each source edge here is the cursor plus 1, minus or plus the half size: 99 + 1 - 6 = 94 and
    // 99 + 1 + 6 = 106.
    QTest::newRow("16x in the middle")
        << QSize(192, 160) << "view_magnification_16" << QSize(300, 200) << QPoint(99, 99) << 6.0
        << 5.0 << QRect(QPoint(94, 95), QPoint(106, 105));
    QTest::newRow("2x by the corner")
        << QSize(193, 167) << "view_magnification_2" << QSize(300, 200) << QPoint(1, 2) << 48.0
        << 41.5 << QRect(QPoint(-46, -38), QPoint(50, 44));
    // A fractional half-height gives edges 198 + 1 - 41.5 = 157.5 and 240.5, which are expected as
    // 157 and 240; in the corner row, -38.5 is expected as -38.
    QTest::newRow("next to last column copies")
        << QSize(193, 167) << "view_magnification_2" << QSize(300, 200) << QPoint(298, 198) << 48.0
        << 41.5 << QRect(QPoint(251, 157), QPoint(347, 240));
    // A null rectangle means the source stays as it was after the move to (150, 100).
    QTest::newRow("last column keeps the copy")
        << QSize(193, 167) << "view_magnification_2" << QSize(300, 200) << QPoint(299, 10) << 48.0
        << 41.5 << QRect();
    QTest::newRow("last row keeps the copy")
        << QSize(193, 167) << "view_magnification_2" << QSize(300, 200) << QPoint(10, 199) << 48.0
        << 41.5 << QRect();
}

void CursorZoomTest::zoomGeometryThroughWindow() {
    QFETCH(QSize, client);
    QFETCH(QString, magnification);
    QFETCH(QSize, picture);
    QFETCH(QPoint, cursor);
    QFETCH(double, halfWidth);
    QFETCH(double, halfHeight);
    QFETCH(QRect, source);
    program->placePicture(coordinatePicture(picture.width(), picture.height()));
    program->zoomWindow()->resize(client);
    program->action(magnification)->trigger();
    program->movePicture(150, 100);
    // The source left by the move to (150, 100) is what the last-column and last-row rows expect
    // to stay.
    const PixelRect before = program->find<ZoomWindow>("zoomWindow")->geometryInForce().sourceRect;
    program->movePicture(cursor.x(), cursor.y());
    const ZoomGeometry s = program->find<ZoomWindow>("zoomWindow")->geometryInForce();
    QCOMPARE(s.halfWidth, halfWidth);
    QCOMPARE(s.halfHeight, halfHeight);
    const PixelRect expected =
        source.isNull() ? before
                        : PixelRect{source.left(), source.top(), source.right(), source.bottom()};
    QCOMPARE(s.sourceRect, expected);
    // The destination always fills the whole client area, whatever the cursor position.
    QCOMPARE(s.destRect, (PixelRect{0, 0, client.width(), client.height()}));
}

void CursorZoomTest::zoomWindowShowsMagnifiedBlocks() {
    const QImage picture = coordinatePicture(300, 200);
    program->placePicture(picture);
    program->zoomWindow()->resize(192, 160);
    program->action("view_magnification_16")->trigger();
    QCOMPARE(program->zoomWindow()->windowTitle(), QStringLiteral("Zoom 16X"));
    program->movePicture(99, 99);
    const QImage shown = program->zoomWindow()->grab().toImage();
    // The pointer's pixel (99, 99) is the 16 x 16 block around the crosshair at (96, 80), from
    // (88, 72) to (103, 87); (100, 99) is the next one to the right.
    QCOMPARE(shown.pixelColor(88, 72), picture.pixelColor(99, 99));
    // 103 is the block's last column; 104 already shows the next pixel, (100, 99).
    QCOMPARE(shown.pixelColor(103, 87), picture.pixelColor(99, 99));
    QCOMPARE(shown.pixelColor(104, 72), picture.pixelColor(100, 99));
    QCOMPARE(shown.pixelColor(87, 71), picture.pixelColor(98, 98));
    // The corners hold partial blocks: screen (0, 0) shows picture 99 - 96 / 16 = 93 across and 99
    // - 80 / 16 = 94 down.
    QCOMPARE(shown.pixelColor(0, 0), picture.pixelColor(93, 94));
    QCOMPARE(shown.pixelColor(191, 159), picture.pixelColor(105, 104));
    // The red crosshair: 50 pixels each side of the centre, end point excluded.
    QCOMPARE(shown.pixelColor(96 - 50, 80), QColor(255, 0, 0));
    // At 96 + 50 the arm has ended, and (146 - 88) / 16 = 3.6 blocks to the right shows picture
    // pixel 102.
    QCOMPARE(shown.pixelColor(96 + 49, 80), QColor(255, 0, 0));
    QCOMPARE(shown.pixelColor(96 + 50, 80), picture.pixelColor(102, 99));
}

void CursorZoomTest::zoomRepaintKeepsContent() {
    const QImage picture = coordinatePicture(300, 200);
    program->placePicture(picture);
    // No magnification is triggered, so these checks use the default one; the 2 x 2 blocks
    // described below rely on it.
    program->zoomWindow()->resize(193, 167);
    program->movePicture(100, 100);
    const QImage first = program->zoomWindow()->grab().toImage();
    program->zoomWindow()->hide();
    program->zoomWindow()->show();
    // Hiding and showing again must repaint the same content, not a blank window.
    QCOMPARE(program->zoomWindow()->grab().toImage(), first);
    // The part whose source lies outside the picture shows the background.
    program->movePicture(1, 2);
    // A pointer at (1, 2) puts the source's left and top edges below 0, so the top-left of the
    // window has no picture behind it.
    const QImage corner = program->zoomWindow()->grab().toImage();
    QCOMPARE(corner.pixelColor(0, 0), program->zoomWindow()->palette().color(QPalette::Button));
    // The pointer's pixel (1, 2) is the 2 x 2 block at (95, 82): (100, 88) shows (3, 5).
    QCOMPARE(corner.pixelColor(100, 88), picture.pixelColor(3, 5));
}

void CursorZoomTest::fastMovesPaintOncePerFrame() {
    const QImage picture = coordinatePicture(300, 200);
    program->placePicture(picture);
    program->zoomWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(program->zoomWindow()));
    QTest::qWait(50);
    PaintCounter zoomPaints(program->zoomWindow());
    PaintCounter panelPaints(program->find("statusPanel0"));
    // Forty moves handled one by one within a few milliseconds, as a fast mouse sends them.
    QElapsedTimer clock;
    // The timer measures how long the 40 moves took, and the number of paints allowed is derived
    // from that.
    clock.start();
    for (int i = 0; i < 40; ++i) {
        program->movePicture(50 + i, 60);
        QCoreApplication::processEvents();
    }
    // One paint is allowed per 4 ms elapsed, plus one; for example, 10 ms gives 3 frames and a
    // limit of 4 paints for each counter.
    const qint64 frames = clock.elapsed() / 4 + 1;
    // The last move is shown within a frame or two; the moves in between are not painted each.
    QTest::qWait(60);
    // After 40 moves starting at 50, the last one reads 89.
    QCOMPARE(program->statusText(0), QStringLiteral("X Pixel: 89"));
    QVERIFY2(zoomPaints.paints >= 1 && zoomPaints.paints <= frames + 1,
             qPrintable(QString::number(zoomPaints.paints)));
    QVERIFY2(panelPaints.paints >= 1 && panelPaints.paints <= frames + 1,
             qPrintable(QString::number(panelPaints.paints)));
    const PixelRect source = program->find<ZoomWindow>("zoomWindow")->geometryInForce().sourceRect;
    // As in the geometry rows, left = 89 + 1 - 48 = 42.
    QCOMPARE(source.left, 90 - 48);
    // At 2x in 193 x 167 the pointer's pixel (89, 60) is the block at (95, 82), 48 columns and 41
    // rows from the top-left corner.
    const QImage shown = program->zoomWindow()->grab().toImage();
    // Screen (0, 0) shows picture (41, 19).
    QCOMPARE(shown.pixelColor(0, 0), picture.pixelColor(89 - 48, 60 - 41));
}

void CursorZoomTest::closeBoxUnchecksViewZoom() {
    // Closing with the window's own close box must uncheck the action; triggering the action then
    // toggles both the window and the check mark together.
    program->zoomWindow()->close();
    QVERIFY(!program->zoomWindow()->isVisible());
    QVERIFY(!program->action("tools_zoom_window")->isChecked());
    program->action("tools_zoom_window")->trigger();
    QVERIFY(program->zoomWindow()->isVisible());
    QVERIFY(program->action("tools_zoom_window")->isChecked());
    program->action("tools_zoom_window")->trigger();
    QVERIFY(!program->zoomWindow()->isVisible());
    QVERIFY(!program->action("tools_zoom_window")->isChecked());
}

void CursorZoomTest::magnifierClickPicksBetweenPixels() {
    // Data equals pixels; at 16x a click in the magnifier picks a position between pixels.
    program->placePicture(coordinatePicture(600, 500));
    // The zoom is set to 16x in 192 x 160, with the pointer on (99, 79), so picture pixel (100,
    // 80) is fully inside the view.
    program->calibrateAxes({"100", "400", "500", "400", "100", "100"});
    program->takeBoxes();
    QWidget* zoom = program->zoomWindow();
    zoom->resize(192, 160);
    program->action("view_magnification_16")->trigger();
    program->movePicture(99, 79);
    // The block that shows picture pixel (100, 80), found by its colour.
    const QImage shown = zoom->grab().toImage();
    // The scan stops at the first match in row order, which is the block's top-left screen pixel.
    QPoint block(-1, -1);
    for (int y = 0; y < shown.height() && block.x() < 0; ++y)
        for (int x = 0; x < shown.width() && block.x() < 0; ++x)
            if (shown.pixelColor(x, y) == QColor(100, 80, 0))
                block = QPoint(x, y);
    QVERIFY(block.x() >= 0);
    // Each pick is an offset inside the 16-pixel block plus the expected position. The block
    // covers 99.5..100.5, so offset 11 lands at 99.5 + 11.5 / 16 ≈ 100.22, within tolerance of
    // 100.25.
    const struct {
        QPoint offset;
        double x;
        double y;
    } picks[] = {{{7, 8}, 100, 80}, {{11, 3}, 100.25, 79.7}, {{0, 15}, 99.5, 80.5}};
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(zoom, Qt::LeftButton, {}, block + picks[i].offset);
        QCOMPARE(program->session().pointCount(), i + 1);
        // Within the magnifier's resolution of 1/16 pixel and one screen pixel of the block's
        // rounded edges.
        const QPointF taken = program->session().pointPositions().at(i);
        // The tolerance of 1.5 / 16 = 0.09375 allows the 1/16 step plus one screen pixel of
        // rounding.
        constexpr double kResolution = 1.5 / 16;
        QVERIFY2(std::abs(taken.x() - picks[i].x) <= kResolution &&
                     std::abs(taken.y() - picks[i].y) <= kResolution,
                 qPrintable(QStringLiteral("%1, %2").arg(taken.x()).arg(taken.y())));
        // The table shows the taken X formatted with six significant digits and a dot as the
        // decimal separator.
        QCOMPARE(program->dataTable().cell(1, i + 1), formatGeneral(taken.x(), 6, '.'));
    }
    QVERIFY(program->takeBoxes().isEmpty());
}

// Two client sizes times four magnifications make eight rows, named for example "193x167 at 2x".
void CursorZoomTest::crosshairMarksThePointersPixel_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("magnification");
    QTest::addColumn<int>("blockSize");
    for (const QSize client : {QSize(193, 167), QSize(192, 160)}) {
        const QString size = QStringLiteral("%1x%2").arg(client.width()).arg(client.height());
        for (const int n : {2, 4, 8, 16})
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2x").arg(size).arg(n)))
                << client << QStringLiteral("view_magnification_%1").arg(n) << n;
    }
}

// The crosshair crosses in the middle of the block of the pixel under the pointer, every block is
// n x n screen pixels, and a click where the crosshair crosses records that pixel exactly.
void CursorZoomTest::crosshairMarksThePointersPixel() {
    // The crosshair sits at half the client size, (96, 83) or (96, 80); the red pixels just right
    // of and below it confirm both arms pass through there.
    QFETCH(QSize, client);
    QFETCH(QString, magnification);
    QFETCH(int, blockSize);
    const QImage picture = coordinatePicture(600, 500);
    program->placePicture(picture);
    // Data equals pixels.
    program->calibrateAxes({"100", "400", "500", "400", "100", "100"});
    program->takeBoxes();
    QWidget* zoom = program->zoomWindow();
    zoom->resize(client);
    program->action(magnification)->trigger();
    program->movePicture(428, 290);
    const QImage shown = zoom->grab().toImage();

    const QPoint cross(client.width() / 2, client.height() / 2);
    QCOMPARE(shown.pixelColor(cross + QPoint(1, 0)), QColor(255, 0, 0));
    QCOMPARE(shown.pixelColor(cross + QPoint(0, 1)), QColor(255, 0, 0));
    // The block of (428, 290) reaches blockSize / 2 left of and above the crosshair's pixel and
    // blockSize / 2 - 1 right of and below it.
    const int before = blockSize / 2;
    // For n = 2, after is 0, and the checks at after would hit the crosshair's own red pixels, so
    // they are skipped.
    const int after = blockSize / 2 - 1;
    const QColor pointed = picture.pixelColor(428, 290);
    QCOMPARE(shown.pixelColor(cross + QPoint(-before, -before)), pointed);
    if (after > 0) {
        QCOMPARE(shown.pixelColor(cross + QPoint(after, after)), pointed);
        QCOMPARE(shown.pixelColor(cross + QPoint(-before, after)), pointed);
    }
    // One step past each edge of the block must show the neighbouring picture pixel, 427 or 429
    // across and 289 or 291 down.
    QCOMPARE(shown.pixelColor(cross + QPoint(-before - 1, -before)), picture.pixelColor(427, 290));
    QCOMPARE(shown.pixelColor(cross + QPoint(after + 1, -before)), picture.pixelColor(429, 290));
    QCOMPARE(shown.pixelColor(cross + QPoint(-before, -before - 1)), picture.pixelColor(428, 289));
    QCOMPARE(shown.pixelColor(cross + QPoint(-before, after + 1)), picture.pixelColor(428, 291));
    // Square blocks: along a row and a column beyond the crosshair's arms, every whole block is n
    // pixels long, across and down alike.
    const int row = 2;
    // Row 2 and column 2 lie away from the crosshair's arms. Neighbouring coordinatePicture pixels
    // always differ in colour, so each change of colour marks a block edge.
    const int column = 2;
    for (const bool across : {true, false}) {
        QVector<int> lengths{1};
        const int count = across ? client.width() : client.height();
        for (int i = 1; i < count; ++i) {
            const QPoint here = across ? QPoint(i, row) : QPoint(column, i);
            const QPoint last = across ? QPoint(i - 1, row) : QPoint(column, i - 1);
            if (shown.pixelColor(here) == shown.pixelColor(last))
                ++lengths.last();
            else
                lengths << 1;
        }
        // The first and last runs may be cut off by the window edge, so only the runs between them
        // must equal n.
        for (int i = 1; i + 1 < lengths.size(); ++i)
            QCOMPARE(lengths[i], blockSize);
    }

    // A click exactly where the crosshair crosses must record (428, 290) with no fraction, both as
    // a position and as the table text.
    QTest::mouseClick(zoom, Qt::LeftButton, {}, cross);
    QCOMPARE(program->session().pointCount(), 1);
    QCOMPARE(program->session().pointPositions().constLast(), QPointF(428, 290));
    QCOMPARE(program->dataTable().cell(1, 1), QStringLiteral("428"));
    QCOMPARE(program->dataTable().cell(2, 1), QStringLiteral("290"));
    QVERIFY(program->takeBoxes().isEmpty());
}

// QTEST_MAIN defines this executable's main, which runs each private slot in turn, with init and
// cleanup around every test.
QTEST_MAIN(CursorZoomTest)
#include "tst_cursorzoom.moc"
