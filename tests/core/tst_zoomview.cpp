/*
 * Tests the zoom window's geometry, its picture copy, its painting and its click mapping.
 * zoomGeometry turns a cursor pixel, client size, magnification and picture size into a source
 * rectangle, flags and a block layout. zoomShownPixels and zoomSourcePatch cut the shown part of
 * the picture into a 32-bit patch. paintZoom draws blocks, background and crosshair, and
 * zoomPicturePosition maps a client pixel back into the picture. The painting tests use a picture
 * whose pixels encode their own coordinates, so a client pixel's colour tells which picture pixel
 * landed there.
 */
#include "core/ZoomGeometry.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>

// Lets QCOMPARE and QTEST print a PixelRect that differs, as (left, top, right, bottom); QTest
// deletes the returned string.
char* toString(const PixelRect& r) {
    return QTest::toString(
        QStringLiteral("(%1, %2, %3, %4)").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom));
}

namespace {

// The fill paintZoom gets for client pixels that no picture pixel covers.
const QColor background(240, 240, 240);
const QColor crosshairRed(255, 0, 0);

// Every pixel tells where it came from: red is x, green is y, blue is 77 (never the background's
// or the crosshair's blue).
QImage coordinatePicture(QSize size) {
    // The modulo makes colours repeat every 256 pixels; clickPicksInsideTheBlockShown undoes it
    // using the pointer's known position.
    QImage picture(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, 77));
    return picture;
}

QImage paintedZoom(const QImage& picture, const ZoomGeometry& geometry, const QPen& pen,
                   QSize clientSize) {
    QImage client(clientSize, QImage::Format_ARGB32);
    // Black is neither the background nor any picture colour, so a client pixel paintZoom leaves
    // untouched fails the checks.
    client.fill(Qt::black);
    QPainter painter(&client);
    // The patch is cut from exactly the pixels zoomShownPixels gives for this geometry, so the
    // three calls are tested together as the zoom window chains them.
    paintZoom(painter, zoomSourcePatch(picture, zoomShownPixels(geometry, clientSize)), geometry,
              background, pen, clientSize);
    return client;
}

// The picture pixel whose block holds client pixel `p`, with the block of `centre` starting at
// `blockOrigin`: blocks are n pixels square.
QPoint pixelUnder(QPoint p, QPoint centre, QPoint blockOrigin, int n) {
    // Floor division, so pixels before the block origin fall into earlier blocks: with n = 16, -1
    // and -16 both give -1 and -17 gives -2, where plain / would give 0 for -1.
    const auto down = [n](int v) { return v >= 0 ? v / n : -((-v + n - 1) / n); };
    return centre + QPoint(down(p.x() - blockOrigin.x()), down(p.y() - blockOrigin.y()));
}

// The colours of the runs of equal pixels along a row or column, and the runs' lengths.
struct Runs {
    QVector<QRgb> colours;
    QVector<int> lengths;
};

// Walks count pixels from start in steps of step and opens a new run whenever the colour changes;
// every visited point must lie inside the image.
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
    void clickPicksInsideTheBlockShown_data();
    void clickPicksInsideTheBlockShown();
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

    // The half sizes are the client size halved in integers, then divided by the magnification:
    // 193 becomes 96 and then 48 at 2x, and 167 becomes 83 and then 41.5. The source spans cursor
    // - half + 1 to cursor + half + 1, with right and bottom exclusive and each end truncated
    // toward zero. So y = 2 gives -38.5, truncated to -38, and 44.5, truncated to 44.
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
    // A copy needs the cursor before the picture's last column and row: x = 298 of 300 copies, x =
    // 299 does not, while negative positions still copy.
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
    // The right edge 300 equals the picture width and is exclusive, so no source pixel lies
    // outside the picture.
    QTest::newRow("source ending exactly on the right edge does not clear")
        << QPoint(293, 100) << QSize(192, 160) << 16.0 << QSize(300, 200) << 6.0 << 5.0 << true
        << false << PixelRect{288, 96, 300, 106};
    // 201 halves to 100 before dividing by 8, giving 12.5; then 50 - 12.5 + 1 = 38.5 truncates to
    // 38.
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
    // The rest of the geometry is compared only when a copy happens: the whole client as
    // destination, the cursor as centre pixel and blocks of the magnification truncated to int.
    if (g.copies) {
        QTEST(g.sourceRect, "sourceRect");
        QCOMPARE(g.destRect, (PixelRect{0, 0, client.width(), client.height()}));
        QCOMPARE(g.centrePixel, cursor);
        QCOMPARE(g.blockSize, int(magnification));
    }
}

void TestZoomView::sourcePatch_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<PixelRect>("sourceRect");
    QTest::addColumn<QRect>("inside");

    QTest::newRow("24-bit, all inside")
        << int(QImage::Format_RGB888) << PixelRect{94, 95, 106, 105} << QRect(94, 95, 12, 10);
    // Clipped at the picture's top-left, the patch starts 46 columns and 38 rows into the source
    // rectangle, and offsetInSource must report that.
    QTest::newRow("24-bit, reaching above and left")
        << int(QImage::Format_RGB888) << PixelRect{-46, -38, 50, 44} << QRect(0, 0, 50, 44);
    // Clipped at the 300 x 200 picture: 300 - 251 = 49 columns and 200 - 157 = 43 rows.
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
    // Whatever the source format, the patch comes back 32 bits deep, and each of its pixels equals
    // what QImage::pixel reads from the source.
    QCOMPARE(patch.pixels.depth(), 32);
    QCOMPARE(patch.pixels.size(), inside.size());
    QCOMPARE(patch.offsetInSource, inside.topLeft() - QPoint(sourceRect.left, sourceRect.top));
    for (int y = 0; y < inside.height(); ++y)
        for (int x = 0; x < inside.width(); ++x)
            QCOMPARE(patch.pixels.pixel(x, y), picture.pixel(inside.left() + x, inside.top() + y));
}

// The block of the pointer's pixel (99, 99) is centred on the crosshair at (96, 80): it covers
// client columns 88 to 103 and rows 72 to 87, and every other block is 16 x 16 beside it.
void TestZoomView::sixteenTimesGivesSixteenPixelBlocks() {
    const QImage picture = coordinatePicture(QSize(200, 200));
    const QSize client(192, 160);
    const ZoomGeometry g = zoomGeometry(99, 99, client, 16, picture.size());
    const QImage zoom = paintedZoom(picture, g, QPen(crosshairRed), client);

    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x) {
            // Each arm runs 50 pixels either side of the centre, end excluded: columns 46 to 145
            // on row 80 and rows 30 to 129 on column 96.
            const bool onCrosshair =
                (y == 80 && x >= 46 && x < 146) || (x == 96 && y >= 30 && y < 130);
            const QRgb expected =
                onCrosshair
                    ? crosshairRed.rgb()
                    : picture.pixel(pixelUnder(QPoint(x, y), QPoint(99, 99), QPoint(88, 72), 16));
            if (zoom.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("client pixel (%1, %2)").arg(x).arg(y)));
        }
    // Client (0, 0) lies 88 columns and 72 rows before the block origin, which floor to 6 and 5
    // blocks back, giving picture (93, 94). (191, 159) lies 103 and 87 pixels past it, 6 and 5
    // blocks on, giving (105, 104).
    QCOMPARE(zoom.pixel(0, 0), picture.pixel(93, 94));
    QCOMPARE(zoom.pixel(191, 159), picture.pixel(105, 104));
}

// A client pixel picks the position of the block it shows: the crosshair's pixel the pointer's
// pixel exactly, the block's other pixels 1/16 apart inside the same picture pixel.
void TestZoomView::clickPicksInsideTheBlockShown_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<double>("magnification");
    QTest::newRow("193x167 at 16x") << QSize(193, 167) << 16.0;
    QTest::newRow("192x160 at 16x") << QSize(192, 160) << 16.0;
    QTest::newRow("193x167 at 8x") << QSize(193, 167) << 8.0;
    QTest::newRow("201x201 at 4x") << QSize(201, 201) << 4.0;
    QTest::newRow("193x167 at 2x") << QSize(193, 167) << 2.0;
}

void TestZoomView::clickPicksInsideTheBlockShown() {
    QFETCH(QSize, client);
    QFETCH(double, magnification);
    const QImage picture = coordinatePicture(QSize(600, 500));
    const ZoomGeometry g = zoomGeometry(428, 290, client, magnification, picture.size());
    // No crosshair over the blocks: each client pixel shows its block's colour.
    const QImage zoom = paintedZoom(picture, g, QPen(Qt::transparent), client);

    QCOMPARE(zoomPicturePosition(g, client, crosshairCentre(client)), QPointF(428, 290));
    const double n = magnification;
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x) {
            const QRgb shown = zoom.pixel(x, y);
            const QPointF picked = zoomPicturePosition(g, client, QPoint(x, y));
            // Red and green tell the column and row modulo 256, which is enough this near the
            // pointer.
            const auto near = [](int modulo, int pointer) {
                // Picks the full coordinate within -128 to 127 of the pointer that has this value
                // modulo 256. With the pointer at 428 (172 modulo 256) and red 166: (166 - 172 +
                // 384) % 256 - 128 = -6, so column 422. The added 384 keeps the % operand
                // positive.
                return pointer + (modulo - pointer % 256 + 384) % 256 - 128;
            };
            const int column = near(qRed(shown), 428);
            const int row = near(qGreen(shown), 290);
            // A pick may stray at most half a pixel from the picture pixel shown. Its x times the
            // magnification must be whole, so x falls on the 1/n grid; y's grid is not checked.
            if (std::abs(picked.x() - column) > 0.5 || std::abs(picked.y() - row) > 0.5 ||
                std::abs(picked.x() * n - std::round(picked.x() * n)) > 1e-9)
                QFAIL(
                    qPrintable(QStringLiteral("client pixel (%1, %2) picks (%3, %4) over (%5, %6)")
                                   .arg(x)
                                   .arg(y)
                                   .arg(picked.x())
                                   .arg(picked.y())
                                   .arg(column)
                                   .arg(row)));
        }
}

// 193 x 167 at 2x by the top-left corner: the pointer's pixel (1, 2) is the block at (95, 82), so
// picture column 0 starts at client column 93 and row 0 at client row 78; left of and above them
// lies no picture, and every block is 2 x 2.
void TestZoomView::sourceOutsidePictureKeepsBackground() {
    const QImage picture = coordinatePicture(QSize(300, 200));
    const QSize client(193, 167);
    const ZoomGeometry g = zoomGeometry(1, 2, client, 2, picture.size());
    const QImage zoom = paintedZoom(picture, g, QPen(crosshairRed), client);

    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x) {
            const bool onCrosshair =
                (y == 83 && x >= 46 && x < 146) || (x == 96 && y >= 33 && y < 133);
            // Crosshair pixels are skipped because the arms reach into the area left of and above
            // the picture.
            if (!onCrosshair && (x < 93 || y < 78) && zoom.pixel(x, y) != background.rgb())
                QFAIL(qPrintable(QStringLiteral("client pixel (%1, %2)").arg(x).arg(y)));
        }
    QCOMPARE(zoom.pixel(93, 78), picture.pixel(0, 0));
    QCOMPARE(zoom.pixel(95, 82), picture.pixel(1, 2));

    // Row 150 and column 150 lie past the ends of the crosshair arms, so only picture blocks lie
    // along them. The 100 client columns from 93 make 50 whole blocks, picture columns 0 to 49.
    const Runs row = runsAlong(zoom, QPoint(93, 150), QPoint(1, 0), client.width() - 93);
    QCOMPARE(row.colours.size(), 50);
    // The first run's green names the picture row under client row 150, so every run can be
    // checked against that row.
    const int sourceY = qGreen(row.colours.first());
    for (int i = 0; i < row.colours.size(); ++i) {
        QCOMPARE(row.colours[i], picture.pixel(i, sourceY));
        QCOMPARE(row.lengths[i], 2);
    }
    // The 167 - 78 = 89 client rows hold 44 blocks of 2 and one of 1, so there are 45 runs.
    const Runs column = runsAlong(zoom, QPoint(150, 78), QPoint(0, 1), client.height() - 78);
    QCOMPARE(column.colours.size(), 45);
    const int sourceX = qRed(column.colours.first());
    for (int i = 0; i < column.colours.size(); ++i) {
        QCOMPARE(column.colours[i], picture.pixel(sourceX, i));
        // The last block is cut by the client's edge.
        QCOMPARE(column.lengths[i], i + 1 < column.colours.size() ? 2 : 1);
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
    // A default-constructed ZoomGeometry is used, so no picture block is drawn and only background
    // and crosshair may appear.
    const QImage zoom = paintedZoom(coordinatePicture(QSize(300, 200)), ZoomGeometry(),
                                    QPen(crosshairRed, width), client);

    int penPixels = 0;
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x) {
            const QRgb pixel = zoom.pixel(x, y);
            QVERIFY(pixel == background.rgb() || pixel == crosshairRed.rgb());
            penPixels += pixel == crosshairRed.rgb();
        }
    // Two arms of 100 by width pixels overlap in a width by width square: width 3 gives 600 - 9 =
    // 591 red pixels.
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
    // Columns 49 and 150 and row 150 hold no pen. Columns 50 and 149 and row 50 cross the other
    // arm and hold exactly width pen pixels, so the arm is width pixels thick along its length.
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
    const QImage zoom = paintedZoom(picture, g, QPen(crosshairRed), client);
    // The centre of a 60 x 40 client is (30, 20), and arms 50 pixels long overrun every edge, so
    // the crosshair touches all four borders.
    for (const QPoint p : {QPoint(0, 20), QPoint(59, 20), QPoint(30, 0), QPoint(30, 39)})
        QCOMPARE(zoom.pixel(p), crosshairRed.rgb());
    // The block of (100, 100) starts at (28, 18): seven blocks and four and a half lie left of and
    // above it.
    QCOMPARE(zoom.pixel(0, 0), picture.pixel(93, 95));
}

QTEST_MAIN(TestZoomView)
#include "tst_zoomview.moc"
