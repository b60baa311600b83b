#include "core/Markers.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QtTest>

namespace {

const QRgb white = qRgb(255, 255, 255);

// Eight colours, none of them pure white or black. Entry 2 is the nearest to a strong red and
// entry 3 the nearest to white; the picture patterns below leave both out, so every pixel of
// either index comes from the marker.
const QVector<QRgb> eightColours = {qRgb(20, 20, 120),   qRgb(60, 160, 60),   qRgb(180, 40, 40),
                                    qRgb(245, 245, 235), qRgb(120, 120, 120), qRgb(0, 200, 200),
                                    qRgb(90, 60, 30),    qRgb(200, 200, 0)};
const QVector<QRgb> blackWhite = {qRgb(0, 0, 0), white};
const QVector<QRgb> whiteBlack = {white, qRgb(0, 0, 0)};

bool hasPalette(QImage::Format format) {
    return format == QImage::Format_Indexed8 || format == QImage::Format_Mono ||
           format == QImage::Format_MonoLSB;
}

// A picture whose every pixel differs from its neighbours, so a restore to the wrong place shows.
// RGB pictures never hold white or a blue other than 77; palette pictures avoid entries 2 and 3.
QImage patternPicture(QImage::Format format, const QVector<QRgb>& palette, QSize size) {
    QImage picture(size, format);
    if (hasPalette(format))
        picture.setColorTable(palette);
    const int indices[] = {0, 1, 4, 5, 6, 7};
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            if (format == QImage::Format_Indexed8)
                picture.setPixel(x, y, uint(indices[(x + 2 * y) % 6]));
            else if (hasPalette(format))
                picture.setPixel(x, y, uint((x * 3 + y) / 2 % 2));
            else
                picture.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, 77));
        }
    return picture;
}

// What the test compares: palette index on palette pictures, opaque colour otherwise.
uint valueAt(const QImage& picture, int x, int y) {
    return hasPalette(picture.format()) ? uint(picture.pixelIndex(x, y))
                                        : picture.pixel(x, y) | 0xff000000u;
}

// The marker's shape as drawn on an RGB32 pattern picture: 'i' for ink, 'p' for the white box,
// ' ' for untouched pixels.
QVector<QByteArray> markerShape(QSize size, QPoint click, int number, QRgb color) {
    QImage picture = patternPicture(QImage::Format_RGB32, {}, size);
    drawMarker(picture, click, number, color);
    QVector<QByteArray> shape(size.height(), QByteArray(size.width(), ' '));
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb value = picture.pixel(x, y) | 0xff000000u;
            if (value == (color | 0xff000000u))
                shape[y][x] = 'i';
            else if (value == white)
                shape[y][x] = 'p';
        }
    return shape;
}

} // namespace

class TestMarkers : public QObject {
    Q_OBJECT

private slots:
    void markerShapeOnRgbPicture_data();
    void markerShapeOnRgbPicture();
    void markerInEveryFormat_data();
    void markerInEveryFormat();
    void overlayMatchesBurntMarker_data();
    void overlayMatchesBurntMarker();
};

void TestMarkers::markerShapeOnRgbPicture_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<int>("number");

    QTest::newRow("one digit in the middle") << QSize(80, 60) << QPoint(30, 25) << 7;
    QTest::newRow("three digits reach past the 25 x 25 patch")
        << QSize(80, 60) << QPoint(30, 25) << 100;
    QTest::newRow("top-left corner, cross cut off") << QSize(80, 60) << QPoint(0, 0) << 12;
    QTest::newRow("bottom-right corner, number outside") << QSize(80, 60) << QPoint(79, 59) << 5;
}

// The cross and the number on its white box, exactly in the marker colour and white, and nothing
// outside markerArea changed.
void TestMarkers::markerShapeOnRgbPicture() {
    QFETCH(QSize, size);
    QFETCH(QPoint, click);
    QFETCH(int, number);
    const QRgb red = qRgb(220, 0, 0);
    const QVector<QByteArray> shape = markerShape(size, click, number, red);
    const QRect picture(QPoint(0, 0), size);
    const QRect area = markerArea(click, number);

    for (int d = -5; d <= 4; ++d) {
        const QPoint onRow = click + QPoint(d, 0);
        const QPoint onColumn = click + QPoint(0, d);
        if (picture.contains(onRow))
            QCOMPARE(shape[onRow.y()][onRow.x()], 'i');
        if (picture.contains(onColumn))
            QCOMPARE(shape[onColumn.y()][onColumn.x()], 'i');
    }
    for (const QPoint beyond :
         {click + QPoint(-6, 0), click + QPoint(5, 0), click + QPoint(0, -6), click + QPoint(0, 5)})
        if (picture.contains(beyond))
            QCOMPARE(shape[beyond.y()][beyond.x()], ' ');

    // Outside the cross, the changed pixels fill the number's box from (X+2, Y+2) on, with ink
    // inside it when any of it lies inside the picture.
    QRect box;
    int ink = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            if (shape[y][x] == ' ')
                continue;
            QVERIFY2(area.contains(x, y), "a pixel outside markerArea changed");
            const bool onCross = (y == click.y() && qAbs(x - click.x() + 0.5) < 5) ||
                                 (x == click.x() && qAbs(y - click.y() + 0.5) < 5);
            if (!onCross) {
                box |= QRect(x, y, 1, 1);
                ink += shape[y][x] == 'i';
            }
        }
    const QPoint textCorner = click + QPoint(2, 2);
    if (!picture.contains(textCorner)) {
        QVERIFY(box.isEmpty());
        return;
    }
    QCOMPARE(box.topLeft(), textCorner);
    QCOMPARE(shape[textCorner.y()][textCorner.x()], 'p');
    QVERIFY(ink >= 5);
    const QRect boxInPicture = box.intersected(picture);
    for (int y = boxInPicture.top(); y <= boxInPicture.bottom(); ++y)
        for (int x = boxInPicture.left(); x <= boxInPicture.right(); ++x)
            QVERIFY2(shape[y][x] != ' ', "a hole in the number's white box");
    if (number == 100 && picture.contains(box.bottomRight()))
        QVERIFY(box.right() > click.x() + 14);
}

void TestMarkers::markerInEveryFormat_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QVector<QRgb>>("palette");
    QTest::addColumn<QRgb>("markerColor");
    QTest::addColumn<uint>("inkValue");
    QTest::addColumn<uint>("paperValue");
    QTest::addColumn<QPoint>("click");

    const QRgb red = qRgb(220, 0, 0);
    const QRgb navy = qRgb(20, 20, 90);
    QTest::newRow("24-bit colour") << int(QImage::Format_RGB888) << QVector<QRgb>() << red
                                   << uint(0xff000000u | red) << uint(white) << QPoint(30, 20);
    QTest::newRow("32-bit colour") << int(QImage::Format_RGB32) << QVector<QRgb>() << navy
                                   << uint(0xff000000u | navy) << uint(white) << QPoint(30, 20);
    QTest::newRow("32-bit colour with alpha")
        << int(QImage::Format_ARGB32) << QVector<QRgb>() << red << uint(0xff000000u | red)
        << uint(white) << QPoint(30, 20);
    QTest::newRow("8-bit palette takes the nearest entries")
        << int(QImage::Format_Indexed8) << eightColours << red << 2u << 3u << QPoint(30, 20);
    QTest::newRow("8-bit palette near the corner")
        << int(QImage::Format_Indexed8) << eightColours << red << 2u << 3u << QPoint(58, 1);
    QTest::newRow("1-bit black and white")
        << int(QImage::Format_Mono) << blackWhite << red << 0u << 1u << QPoint(30, 20);
    QTest::newRow("1-bit, bits from the low end, palette reversed")
        << int(QImage::Format_MonoLSB) << whiteBlack << navy << 1u << 0u << QPoint(29, 21);
}

// Every format shows the marker's shape with the format's values for the marker colour and white,
// and keeps every other pixel.
void TestMarkers::markerInEveryFormat() {
    QFETCH(int, format);
    QFETCH(QVector<QRgb>, palette);
    QFETCH(QRgb, markerColor);
    QFETCH(uint, inkValue);
    QFETCH(uint, paperValue);
    QFETCH(QPoint, click);
    const QSize size(60, 45);
    const int number = 47;

    const QImage original = patternPicture(QImage::Format(format), palette, size);
    QImage picture = original;
    drawMarker(picture, click, number, markerColor);
    QCOMPARE(picture.format(), original.format());
    QCOMPARE(picture.colorTable(), original.colorTable());

    const QVector<QByteArray> shape = markerShape(size, click, number, markerColor);
    int inkCount = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const char kind = shape[y][x];
            const uint expected = kind == 'i'   ? inkValue
                                  : kind == 'p' ? paperValue
                                                : valueAt(original, x, y);
            if (valueAt(picture, x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) of kind '%3' is %4, expected %5")
                                     .arg(x)
                                     .arg(y)
                                     .arg(kind)
                                     .arg(valueAt(picture, x, y), 0, 16)
                                     .arg(expected, 0, 16)));
            inkCount += kind == 'i';
        }
    QVERIFY(inkCount > 10);
}

// A marker painted over a view at 1:1 shows exactly the pixels that saving burns into the
// picture, so what the user sees is what the file gets.
void TestMarkers::overlayMatchesBurntMarker_data() {
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<int>("number");
    QTest::newRow("middle") << QPoint(40, 30) << 7;
    QTest::newRow("three digits") << QPoint(20, 50) << 100;
    QTest::newRow("right edge") << QPoint(78, 10) << 12;
    QTest::newRow("corner") << QPoint(0, 0) << 1;
}

void TestMarkers::overlayMatchesBurntMarker() {
    QFETCH(QPoint, click);
    QFETCH(int, number);
    const QRgb colour = qRgb(0, 90, 200);
    const QImage picture = patternPicture(QImage::Format_RGB32, {}, QSize(80, 64));
    QImage burnt = picture;
    drawMarker(burnt, click, number, colour);
    QImage painted = picture;
    {
        QPainter painter(&painted);
        paintMarker(painter, click, number, QColor::fromRgb(colour));
    }
    QCOMPARE(painted, burnt);
}

QTEST_MAIN(TestMarkers)
#include "tst_markers.moc"
