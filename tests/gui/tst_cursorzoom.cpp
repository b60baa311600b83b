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
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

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

private:
    std::unique_ptr<ProgramFixture> program;
};

void CursorZoomTest::pixelPanelsAndUntitled() {
    program->session().setPicture(coordinatePicture(300, 200), Session::kUntitled);
    program->movePicture(12, 34);
    QCOMPARE(program->statusText(0), QStringLiteral("X Pixel: 12"));
    QCOMPARE(program->statusText(1), QStringLiteral("Y Pixel: 34"));
    // Nothing opened yet: the zoom is not touched.
    QCOMPARE(program->find<ZoomWindow>("zoomWindow")->geometryInForce().halfWidth, 0.0);
    QCOMPARE(program->find<ZoomWindow>("zoomWindow")->geometryInForce().sourceRect, PixelRect());
    program->movePicture(-3, -7);
    QCOMPARE(program->statusText(0), QStringLiteral("X Pixel: -3"));
}

void CursorZoomTest::dataPanelsWhileUncalibrated() {
    program->placePicture(coordinatePicture(600, 500));
    program->movePicture(50, 60);
    QCOMPARE(program->statusText(2), QStringLiteral("X Data:"));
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
    QTest::newRow("worked example") << QStringList{"0", "0", "10", "0", "0", "5"} << "X data: 5"
                                    << "Y data: 2.5";
    QTest::newRow("millions and tiny values")
        << QStringList{"0", "0", "3e6", "0", "0", "1e-4"} << "X data: 1.5E6"
        << "Y data: 5E-5";
}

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
    program->action("options_plot_type_loglog")->trigger();
    program->action("tools_calibrate")->trigger();
    const QStringList rows[] = {
        {"100", "400", "1", "1"}, {"500", "400", "1e300", "1"}, {"100", "100", "1", "1e300"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            program->session().setReferenceCell(c, r, rows[r - 1][c - 1]);
    program->clickButton("calibrateButton");
    QVERIFY(program->session().isCalibrated());
    program->movePicture(590, 250);
    QCOMPARE(program->statusText(2), QStringLiteral("X data: no value"));
    QCOMPARE(program->statusText(3), QStringLiteral("Y data: no value"));
    QVERIFY(program->takeBoxes().isEmpty());
}

void CursorZoomTest::zoomGeometryThroughWindow_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("magnification");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<double>("halfWidth");
    QTest::addColumn<double>("halfHeight");
    QTest::addColumn<QRect>("source"); // left, top, right, bottom as corner points
    QTest::newRow("16x in the middle")
        << QSize(192, 160) << "view_magnification_16" << QSize(300, 200) << QPoint(99, 99) << 6.0
        << 5.0 << QRect(QPoint(94, 95), QPoint(106, 105));
    QTest::newRow("2x by the corner")
        << QSize(193, 167) << "view_magnification_2" << QSize(300, 200) << QPoint(1, 2) << 48.0
        << 41.5 << QRect(QPoint(-46, -38), QPoint(50, 44));
    QTest::newRow("next to last column copies")
        << QSize(193, 167) << "view_magnification_2" << QSize(300, 200) << QPoint(298, 198) << 48.0
        << 41.5 << QRect(QPoint(251, 157), QPoint(347, 240));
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
    const PixelRect before = program->find<ZoomWindow>("zoomWindow")->geometryInForce().sourceRect;
    program->movePicture(cursor.x(), cursor.y());
    const ZoomGeometry s = program->find<ZoomWindow>("zoomWindow")->geometryInForce();
    QCOMPARE(s.halfWidth, halfWidth);
    QCOMPARE(s.halfHeight, halfHeight);
    const PixelRect expected =
        source.isNull() ? before
                        : PixelRect{source.left(), source.top(), source.right(), source.bottom()};
    QCOMPARE(s.sourceRect, expected);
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
    // Source (94, 95) fills the 16 x 16 block at the top-left; (95, 95) the next one.
    QCOMPARE(shown.pixelColor(0, 0), picture.pixelColor(94, 95));
    QCOMPARE(shown.pixelColor(15, 15), picture.pixelColor(94, 95));
    QCOMPARE(shown.pixelColor(16, 0), picture.pixelColor(95, 95));
    QCOMPARE(shown.pixelColor(191, 159), picture.pixelColor(105, 104));
    // The red crosshair: 50 pixels each side of the centre, end point excluded.
    QCOMPARE(shown.pixelColor(96 - 50, 80), QColor(255, 0, 0));
    QCOMPARE(shown.pixelColor(96 + 49, 80), QColor(255, 0, 0));
    QCOMPARE(shown.pixelColor(96 + 50, 80), picture.pixelColor(94 + 146 / 16, 95 + 80 / 16));
}

void CursorZoomTest::zoomRepaintKeepsContent() {
    const QImage picture = coordinatePicture(300, 200);
    program->placePicture(picture);
    program->zoomWindow()->resize(193, 167);
    program->movePicture(100, 100);
    const QImage first = program->zoomWindow()->grab().toImage();
    program->zoomWindow()->hide();
    program->zoomWindow()->show();
    QCOMPARE(program->zoomWindow()->grab().toImage(), first);
    // The part whose source lies outside the picture shows the background.
    program->movePicture(1, 2);
    const QImage corner = program->zoomWindow()->grab().toImage();
    QCOMPARE(corner.pixelColor(0, 0), program->zoomWindow()->palette().color(QPalette::Button));
    // Source column i starts at i * 193 / 96, row j at j * 167 / 82: (100, 88) shows (-46 + 50, -38
    // + 43).
    QCOMPARE(corner.pixelColor(100, 88), picture.pixelColor(4, 5));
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
    clock.start();
    for (int i = 0; i < 40; ++i) {
        program->movePicture(50 + i, 60);
        QCoreApplication::processEvents();
    }
    const qint64 frames = clock.elapsed() / 4 + 1;
    // The last move is shown within a frame or two; the moves in between are not painted each.
    QTest::qWait(60);
    QCOMPARE(program->statusText(0), QStringLiteral("X Pixel: 89"));
    QVERIFY2(zoomPaints.paints >= 1 && zoomPaints.paints <= frames + 1,
             qPrintable(QString::number(zoomPaints.paints)));
    QVERIFY2(panelPaints.paints >= 1 && panelPaints.paints <= frames + 1,
             qPrintable(QString::number(panelPaints.paints)));
    const PixelRect source = program->find<ZoomWindow>("zoomWindow")->geometryInForce().sourceRect;
    QCOMPARE(source.left, 90 - 48);
    const QImage shown = program->zoomWindow()->grab().toImage();
    QCOMPARE(shown.pixelColor(0, 0), picture.pixelColor(source.left, source.top));
}

void CursorZoomTest::closeBoxUnchecksViewZoom() {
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
    program->calibrateAxes({"100", "400", "500", "400", "100", "100"});
    program->takeBoxes();
    QWidget* zoom = program->zoomWindow();
    zoom->resize(192, 160);
    program->action("view_magnification_16")->trigger();
    program->movePicture(99, 79);
    // The block that shows picture pixel (100, 80), found by its colour.
    const QImage shown = zoom->grab().toImage();
    QPoint block(-1, -1);
    for (int y = 0; y < shown.height() && block.x() < 0; ++y)
        for (int x = 0; x < shown.width() && block.x() < 0; ++x)
            if (shown.pixelColor(x, y) == QColor(100, 80, 0))
                block = QPoint(x, y);
    QVERIFY(block.x() >= 0);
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
        constexpr double kResolution = 1.5 / 16;
        QVERIFY2(std::abs(taken.x() - picks[i].x) <= kResolution &&
                     std::abs(taken.y() - picks[i].y) <= kResolution,
                 qPrintable(QStringLiteral("%1, %2").arg(taken.x()).arg(taken.y())));
        QCOMPARE(program->dataTable().cell(1, i + 1), formatGeneral(taken.x(), 6, '.'));
    }
    QVERIFY(program->takeBoxes().isEmpty());
}

QTEST_MAIN(CursorZoomTest)
#include "tst_cursorzoom.moc"
