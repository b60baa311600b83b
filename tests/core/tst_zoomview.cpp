#include "core/ZoomGeometry.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

char* toString(const PixelRect& r) {
    return QTest::toString(
        QStringLiteral("(%1, %2, %3, %4)").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom));
}

namespace {

const QColor background(240, 240, 240);
const QColor crosshairRed(255, 0, 0);

// Every pixel tells where it came from: red is x, green is y, blue is 77 (never the background's
// or the crosshair's blue).
QImage coordinatePicture(QSize size) {
    QImage picture(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, 77));
    return picture;
}

QImage paintedZoom(const QImage& picture, const PixelRect& sourceRect, const PixelRect& destRect,
                   const QPen& pen, QSize clientSize) {
    QImage client(clientSize, QImage::Format_ARGB32);
    client.fill(Qt::black);
    QPainter painter(&client);
    paintZoom(painter, zoomSourcePatch(picture, sourceRect), sourceRect, destRect, background, pen,
              clientSize);
    return client;
}

// The colours of the runs of equal pixels along a row or column, and the runs' lengths.
struct Runs {
    QVector<QRgb> colours;
    QVector<int> lengths;
};

Runs runsAlong(const QImage& image, QPoint start, QPoint step, int count) {
    Runs runs;
    for (int i = 0; i < count; ++i) {
        const QPoint p = start + step * i;
        const QRgb colour = image.pixel(p);
        if (runs.colours.isEmpty() || runs.colours.last() != colour) {
            runs.colours.append(colour);
            runs.lengths.append(0);
        }
        ++runs.lengths.last();
    }
    return runs;
}

} // namespace

class TestZoomView : public QObject {
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void sourcePatch_data();
    void sourcePatch();
    void sixteenTimesGivesSixteenPixelBlocks();
    void sourceOutsidePictureKeepsBackground();
    void crosshair_data();
    void crosshair();
    void crosshairRunsOutOfNarrowWindow();
};

void TestZoomView::geometry_data() {
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<double>("halfWidth");
    QTest::addColumn<double>("halfHeight");
    QTest::addColumn<bool>("copies");
    QTest::addColumn<bool>("clearsFirst");
    QTest::addColumn<PixelRect>("sourceRect");

    const QSize wide(193, 167);
    QTest::newRow("192x160 at 16x well inside")
        << QPoint(99, 99) << QSize(192, 160) << 16.0 << QSize(106, 105) << 6.0 << 5.0 << true
        << false << PixelRect{94, 95, 106, 105};
    QTest::newRow("193x167 at 2x near the top-left corner truncates toward zero")
        << QPoint(1, 2) << wide << 2.0 << QSize(300, 200) << 48.0 << 41.5 << true << true
        << PixelRect{-46, -38, 50, 44};
    QTest::newRow("second-last pixel still copies and clears")
        << QPoint(298, 198) << wide << 2.0 << QSize(300, 200) << 48.0 << 41.5 << true << true
        << PixelRect{251, 157, 347, 240};
    QTest::newRow("last column copies nothing")
        << QPoint(299, 100) << wide << 2.0 << QSize(300, 200) << 48.0 << 41.5 << false << false
        << PixelRect();
    QTest::newRow("last row copies nothing") << QPoint(100, 199) << wide << 2.0 << QSize(300, 200)
                                             << 48.0 << 41.5 << false << false << PixelRect();
    QTest::newRow("right of the picture copies nothing")
        << QPoint(450, -5) << wide << 2.0 << QSize(300, 200) << 48.0 << 41.5 << false << false
        << PixelRect();
    QTest::newRow("dragged above and left of the picture")
        << QPoint(-100, -60) << wide << 2.0 << QSize(300, 200) << 48.0 << 41.5 << true << true
        << PixelRect{-147, -100, -51, -17};
    QTest::newRow("source ending exactly on the right edge does not clear")
        << QPoint(293, 100) << QSize(192, 160) << 16.0 << QSize(300, 200) << 6.0 << 5.0 << true
        << false << PixelRect{288, 96, 300, 106};
    QTest::newRow("201x201 at 8x halves the odd width first")
        << QPoint(50, 50) << QSize(201, 201) << 8.0 << QSize(300, 200) << 12.5 << 12.5 << true
        << false << PixelRect{38, 38, 63, 63};
}

void TestZoomView::geometry() {
    QFETCH(QPoint, cursor);
    QFETCH(QSize, client);
    QFETCH(double, magnification);
    QFETCH(QSize, picture);

    const ZoomGeometry g = zoomGeometry(cursor.x(), cursor.y(), client, magnification, picture);
    QTEST(g.halfWidth, "halfWidth");
    QTEST(g.halfHeight, "halfHeight");
    QTEST(g.copies, "copies");
    QTEST(g.clearsFirst, "clearsFirst");
    if (g.copies) {
        QTEST(g.sourceRect, "sourceRect");
        QCOMPARE(g.destRect, (PixelRect{0, 0, client.width(), client.height()}));
    }
}

void TestZoomView::sourcePatch_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<PixelRect>("sourceRect");
    QTest::addColumn<QRect>("inside");

    QTest::newRow("24-bit, all inside")
        << int(QImage::Format_RGB888) << PixelRect{94, 95, 106, 105} << QRect(94, 95, 12, 10);
    QTest::newRow("24-bit, reaching above and left")
        << int(QImage::Format_RGB888) << PixelRect{-46, -38, 50, 44} << QRect(0, 0, 50, 44);
    QTest::newRow("8-bit palette, reaching below and right")
        << int(QImage::Format_Indexed8) << PixelRect{251, 157, 347, 240} << QRect(251, 157, 49, 43);
    QTest::newRow("1-bit, inside")
        << int(QImage::Format_Mono) << PixelRect{10, 10, 35, 35} << QRect(10, 10, 25, 25);
    QTest::newRow("32-bit with alpha, inside")
        << int(QImage::Format_ARGB32) << PixelRect{5, 6, 30, 31} << QRect(5, 6, 25, 25);
    QTest::newRow("wholly outside")
        << int(QImage::Format_RGB888) << PixelRect{-147, -100, -51, -17} << QRect();
    QTest::newRow("no copy yet") << int(QImage::Format_RGB888) << PixelRect() << QRect();
}

// Only the part inside the picture comes back, in colours, placed where it sits in the source.
void TestZoomView::sourcePatch() {
    QFETCH(int, format);
    QFETCH(PixelRect, sourceRect);
    QFETCH(QRect, inside);

    QImage picture = coordinatePicture(QSize(300, 200));
    if (format == QImage::Format_Indexed8)
        picture = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    else
        picture = picture.convertToFormat(QImage::Format(format));

    const ZoomPatch patch = zoomSourcePatch(picture, sourceRect);
    if (inside.isEmpty()) {
        QVERIFY(patch.pixels.isNull());
        return;
    }
    QCOMPARE(patch.pixels.depth(), 32);
    QCOMPARE(patch.pixels.size(), inside.size());
    QCOMPARE(patch.offsetInSource, inside.topLeft() - QPoint(sourceRect.left, sourceRect.top));
    for (int y = 0; y < inside.height(); ++y)
        for (int x = 0; x < inside.width(); ++x)
            QCOMPARE(patch.pixels.pixel(x, y), picture.pixel(inside.left() + x, inside.top() + y));
}

void TestZoomView::sixteenTimesGivesSixteenPixelBlocks() {
    const QImage picture = coordinatePicture(QSize(200, 200));
    const QSize client(192, 160);
    const ZoomGeometry g = zoomGeometry(99, 99, client, 16, picture.size());
    const QImage zoom = paintedZoom(picture, g.sourceRect, g.destRect, QPen(crosshairRed), client);

    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x) {
            const bool onCrosshair =
                (y == 80 && x >= 46 && x < 146) || (x == 96 && y >= 30 && y < 130);
            const QRgb expected =
                onCrosshair ? crosshairRed.rgb() : picture.pixel(94 + x / 16, 95 + y / 16);
            if (zoom.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("client pixel (%1, %2)").arg(x).arg(y)));
        }
}

// 193 x 167 at 2x by the top-left corner: 46 source columns and 38 source rows lie outside the
// picture and stay background; the rest are sharp blocks of 2 or 3 pixels.
void TestZoomView::sourceOutsidePictureKeepsBackground() {
    const QImage picture = coordinatePicture(QSize(300, 200));
    const QSize client(193, 167);
    const ZoomGeometry g = zoomGeometry(1, 2, client, 2, picture.size());
    const QImage zoom = paintedZoom(picture, g.sourceRect, g.destRect, QPen(crosshairRed), client);

    // Source column 0 starts at 46 * 193 / 96 = 92, source row 0 at 38 * 167 / 82 = 77.
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x) {
            const bool onCrosshair =
                (y == 83 && x >= 46 && x < 146) || (x == 96 && y >= 33 && y < 133);
            if (!onCrosshair && (x < 92 || y < 77))
                QCOMPARE(zoom.pixel(x, y), background.rgb());
        }
    QCOMPARE(zoom.pixel(92, 77), picture.pixel(0, 0));

    const Runs row = runsAlong(zoom, QPoint(92, 150), QPoint(1, 0), client.width() - 92);
    QCOMPARE(row.colours.size(), 50);
    const int sourceY = qGreen(row.colours.first());
    for (int i = 0; i < row.colours.size(); ++i) {
        QCOMPARE(row.colours[i], picture.pixel(i, sourceY));
        QVERIFY(row.lengths[i] == 2 || row.lengths[i] == 3);
    }
    const Runs column = runsAlong(zoom, QPoint(150, 77), QPoint(0, 1), client.height() - 77);
    QCOMPARE(column.colours.size(), 44);
    const int sourceX = qRed(column.colours.first());
    for (int i = 0; i < column.colours.size(); ++i) {
        QCOMPARE(column.colours[i], picture.pixel(sourceX, i));
        QVERIFY(column.lengths[i] == 2 || column.lengths[i] == 3);
    }
}

void TestZoomView::crosshair_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("1 pixel") << 1;
    QTest::newRow("2 pixels") << 2;
    QTest::newRow("3 pixels") << 3;
    QTest::newRow("4 pixels") << 4;
}

// Before any copy only the background and the crosshair show. Each arm reaches 50 pixels either
// side of the client centre, the end point excluded, and is as thick as the pen.
void TestZoomView::crosshair() {
    QFETCH(int, width);
    const QSize client(201, 201);
    const QImage zoom = paintedZoom(coordinatePicture(QSize(300, 200)), PixelRect(), PixelRect(),
                                    QPen(crosshairRed, width), client);

    int penPixels = 0;
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x) {
            const QRgb pixel = zoom.pixel(x, y);
            QVERIFY(pixel == background.rgb() || pixel == crosshairRed.rgb());
            penPixels += pixel == crosshairRed.rgb();
        }
    QCOMPARE(penPixels, 2 * 100 * width - width * width);

    const auto penAlong = [&](QPoint start, QPoint step) {
        int count = 0;
        for (int i = 0; i < 201; ++i)
            count += zoom.pixel(start + step * i) == crosshairRed.rgb();
        return count;
    };
    for (int x = 50; x < 150; ++x)
        QCOMPARE(zoom.pixel(x, 100), crosshairRed.rgb());
    for (int y = 50; y < 150; ++y)
        QCOMPARE(zoom.pixel(100, y), crosshairRed.rgb());
    QCOMPARE(penAlong(QPoint(49, 0), QPoint(0, 1)), 0);
    QCOMPARE(penAlong(QPoint(50, 0), QPoint(0, 1)), width);
    QCOMPARE(penAlong(QPoint(149, 0), QPoint(0, 1)), width);
    QCOMPARE(penAlong(QPoint(150, 0), QPoint(0, 1)), 0);
    QCOMPARE(penAlong(QPoint(0, 49), QPoint(1, 0)), 0);
    QCOMPARE(penAlong(QPoint(0, 50), QPoint(1, 0)), width);
    QCOMPARE(penAlong(QPoint(0, 150), QPoint(1, 0)), 0);
}

void TestZoomView::crosshairRunsOutOfNarrowWindow() {
    const QSize client(60, 40);
    const QImage picture = coordinatePicture(QSize(300, 200));
    const ZoomGeometry g = zoomGeometry(100, 100, client, 4, picture.size());
    const QImage zoom = paintedZoom(picture, g.sourceRect, g.destRect, QPen(crosshairRed), client);
    for (const QPoint p : {QPoint(0, 20), QPoint(59, 20), QPoint(30, 0), QPoint(30, 39)})
        QCOMPARE(zoom.pixel(p), crosshairRed.rgb());
    // Half width 30 / 4 = 7.5 about the centre (101, 101) truncates to a source left of 93.
    QCOMPARE(zoom.pixel(0, 0), picture.pixel(93, 96));
}

QTEST_MAIN(TestZoomView)
#include "tst_zoomview.moc"
