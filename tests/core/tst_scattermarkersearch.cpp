#include "core/ScatterMarkerSearch.h"
#include "core/UserError.h"

#include "SyntheticPlots.h"

#include <QtTest>

// The scatter marker search on drawn scatter plots whose marker centres are known.
class TestScatterMarkerSearch : public QObject {
    Q_OBJECT

private slots:
    void findsEveryMarkerOfTheClickedKind_data();
    void findsEveryMarkerOfTheClickedKind();
    void boxLimitsTheSearch();
    void refusals_data();
    void refusals();
};

namespace {

// A request for one series of the plot, clicked on the outline of its first marker.
MarkerSearchRequest requestFor(const ScatterPlot& plot, const QImage& picture, int series,
                               double tolerance) {
    const ScatterSeries& s = plot.series[size_t(series)];
    MarkerSearchRequest request;
    request.colour = s.colour;
    request.tolerance = tolerance;
    request.searchBox = picture.rect();
    const double outline = s.shape == MarkerShape::HollowSquare ? s.size / 2 : 0;
    request.seed = plot.pictureAt(s.centres.front() + QPointF(outline, 0));
    return request;
}

} // namespace

void TestScatterMarkerSearch::findsEveryMarkerOfTheClickedKind_data() {
    QTest::addColumn<int>("series");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("noisyJpeg");
    QTest::addColumn<int>("pairs");

    const char* names[] = {"filled circles", "hollow squares", "filled triangles", "crosses"};
    const int pairs[] = {2, 2, 1, 1};
    for (int series = 0; series < 4; ++series) {
        QTest::addRow("%s", names[series]) << series << 1.0 << false << pairs[series];
        QTest::addRow("%s, noisy JPEG", names[series]) << series << 1.0 << true << pairs[series];
    }
    QTest::newRow("hollow squares, 7.5 times larger") << 1 << 7.5 << false << 2;
    QTest::newRow("filled triangles, 7.5 times larger, noisy JPEG") << 2 << 7.5 << true << 1;
}

// One click on a marker finds every marker of its colour, size and shape, touching and
// overlapping pairs split, each at its centre between pixels; the legend's line and the text in
// the same colour give no points, and the points come in order along X.
void TestScatterMarkerSearch::findsEveryMarkerOfTheClickedKind() {
    QFETCH(int, series);
    QFETCH(double, scale);
    QFETCH(bool, noisyJpeg);
    QFETCH(int, pairs);

    const ScatterPlot plot = drawScatter(scale);
    const QImage picture = noisyJpeg ? ::noisyJpeg(plot.picture, 60, 6) : plot.picture;
    const MarkerSearchResult result =
        findScatterMarkers(picture, requestFor(plot, picture, series, noisyJpeg ? 30 : 25));
    QVERIFY(!result.cancelled);
    const MarkerFigures figures = markerFigures(plot, series, result.centres);
    const QByteArray what = "found " + QByteArray::number(figures.found) + ", false " +
                            QByteArray::number(figures.falses) + ", rms " +
                            QByteArray::number(figures.rms);
    QCOMPARE(figures.found, int(plot.series[size_t(series)].centres.size()));
    QVERIFY2(figures.falses == 0, what);
    QVERIFY2(figures.rms <= (noisyJpeg ? 0.4 : 0.2), what);
    QCOMPARE(result.split, pairs);
    // The legend: a line and "series n" in the colour.
    QVERIFY(result.leftOut >= 2);
    for (int i = 1; i < result.centres.size(); ++i)
        QVERIFY(result.centres[i].x() >= result.centres[i - 1].x());
}

// A dragged box holds the search to the markers inside it.
void TestScatterMarkerSearch::boxLimitsTheSearch() {
    const ScatterPlot plot = drawScatter();
    MarkerSearchRequest request = requestFor(plot, plot.picture, 0, 25);
    request.searchBox = QRect(80, 60, 240, 130);
    const MarkerSearchResult result = findScatterMarkers(plot.picture, request);
    int inside = 0;
    for (const QPointF& centre : plot.series[0].centres)
        if (request.searchBox.adjusted(6, 6, -6, -6).contains(plot.pictureAt(centre).toPoint()))
            ++inside;
    QVERIFY(inside >= 4);
    QCOMPARE(markerFigures(plot, 0, result.centres).found, inside);
    for (const QPointF& centre : result.centres)
        QVERIFY(QRectF(request.searchBox).contains(centre));
}

void TestScatterMarkerSearch::refusals_data() {
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QPointF>("seed");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QString>("message");

    const QColor blue(30, 60, 220);
    QTest::newRow("click on the paper")
        << blue << QPointF(400, 300) << QRect()
        << QStringLiteral("No marker of the chosen colour was found at the point clicked.");
    QTest::newRow("paper's colour")
        << QColor(Qt::white) << QPointF(400, 300) << QRect()
        << QStringLiteral("The chosen colour fills an area there, not a marker: choose the "
                          "marker's colour or a smaller tolerance.");
    QTest::newRow("box outside the picture")
        << blue << QPointF(400, 300) << QRect(900, 0, 50, 50)
        << QStringLiteral("The search area lies outside the picture.");
    QTest::newRow("click outside the box")
        << blue << QPointF(400, 300) << QRect(0, 0, 50, 50)
        << QStringLiteral("The starting point lies outside the search area.");
    QTest::newRow("no colour") << QColor() << QPointF(400, 300) << QRect()
                               << QStringLiteral("Choose the colour of the curve first.");
}

// A search that cannot be served is refused with the user's message.
void TestScatterMarkerSearch::refusals() {
    QFETCH(QColor, colour);
    QFETCH(QPointF, seed);
    QFETCH(QRect, box);
    QFETCH(QString, message);

    const ScatterPlot plot = drawScatter();
    MarkerSearchRequest request;
    request.colour = colour;
    request.seed = seed;
    request.searchBox = box.isNull() ? plot.picture.rect() : box;
    QString refusal;
    try {
        findScatterMarkers(plot.picture, request);
    } catch (const UserError& error) {
        refusal = error.text();
    }
    QCOMPARE(refusal, message);
}

QTEST_MAIN(TestScatterMarkerSearch)
#include "tst_scattermarkersearch.moc"
