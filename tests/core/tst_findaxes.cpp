/*
 * Draws plots whose axes are known, through the AxesPlotCheck helpers, and checks findAxes against
 * them. For each chosen case the proposal must be found, match each axis's log or linear scale and
 * place the curve points within half a pixel. Pictures whose axes cannot be read must be refused
 * with both a reason and the advice to pick the points by hand. A cancel flag that is already set
 * must end the search with nothing found.
 */
#include "AxesPlotCheck.h"

#include <QtTest>

// Registers AxesPlotCase with Qt's meta-type system so that QTest can carry it in a data column
// and QFETCH can copy it out.
Q_DECLARE_METATYPE(AxesPlotCase)

// Find Axes on drawn plots with known axes, and its refusals when it cannot be sure.
class FindAxesTest : public QObject {
    Q_OBJECT
private slots:
    void proposesTheDrawnAxes_data();
    void proposesTheDrawnAxes();
    void refuses_data();
    void refuses();
    void cancelStopsIt();
};

void FindAxesTest::proposesTheDrawnAxes_data() {
    QTest::addColumn<AxesPlotCase>("plot");
    const QVector<AxesPlotCase> cases = axesPlotCases();
    // Rows are looked up by name in axesPlotCases, so renaming a case there breaks this list; the
    // check below then fails the data function instead of quietly dropping the row.
    for (const char* name :
         {"linear integers", "linear thousands framed", "log-log plain", "log X scientific framed",
          "semi-log scientific", "linear integers turned 1°"}) {
        const auto it = std::find_if(cases.begin(), cases.end(), [&](const AxesPlotCase& c) {
            return c.name == QString::fromUtf8(name);
        });
        QVERIFY(it != cases.end());
        QTest::newRow(name) << *it;
    }
}

// The proposal, confirmed as it stands, places the plot's curve points within half a pixel.
void FindAxesTest::proposesTheDrawnAxes() {
    QFETCH(AxesPlotCase, plot);
    const DrawnAxesPlot drawn = drawAxesPlot(plot);
    const AxesProposal proposal = findAxes(drawn.picture);
    QVERIFY2(proposal.found, qPrintable(proposal.message));
    QCOMPARE(proposal.logX, plot.logX);
    QCOMPARE(proposal.logY, plot.logY);
    const double error = proposalError(proposal, drawn);
    // proposalError measures the proposal against what was drawn, and the failure message prints
    // that error in pixels.
    QVERIFY2(error <= 0.5, qPrintable(QStringLiteral("%1 px").arg(error)));
    QVERIFY(proposal.message.contains(QStringLiteral("Check the four points")));
}

void FindAxesTest::refuses_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QString>("message");

    QImage blank(800, 600, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QTest::newRow("no axes") << blank << "Find Axes found no axis lines on this picture.";

    // Axes with ticks whose labels are words, not numbers.
    AxesPlotCase words{QStringLiteral("words"), {800, 600},    false, false,
                       {0, 10, 20, 30, 40},     {0, 5, 10, 15}};
    QImage unreadable = drawAxesPlot(words).picture;
    {
        QPainter painter(&unreadable);
        // Paints over the bottom 61 rows, y 539 to 599, so the drawn number labels vanish, then
        // writes "abc" five times at x 97, 227, 357, 487 and 617.
        painter.fillRect(QRect(0, 539, 800, 61), Qt::white);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(14);
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (int i = 0; i < 5; ++i)
            painter.drawText(QPointF(97 + i * 130, 556), QStringLiteral("abc"));
    }
    QTest::newRow("unreadable labels") << unreadable << "beside the X axis";

    // Both value lists hold two entries, fewer than the three the expected message asks for.
    AxesPlotCase single{QStringLiteral("single"), {800, 600}, false, false, {0, 10}, {0, 5}};
    QTest::newRow("a single tick on each axis")
        << drawAxesPlot(single).picture << "it needs at least three to be sure.";
}

void FindAxesTest::refuses() {
    QFETCH(QImage, picture);
    QFETCH(QString, message);
    const AxesProposal proposal = findAxes(picture);
    QVERIFY(!proposal.found);
    QVERIFY2(proposal.message.contains(message), qPrintable(proposal.message));
    QVERIFY(proposal.message.contains(QStringLiteral("Pick the four axis points by hand.")));
}

void FindAxesTest::cancelStopsIt() {
    // The flag is set before the call, so findAxes sees the cancellation from its start.
    const std::atomic<bool> cancelled{true};
    const AxesProposal proposal =
        findAxes(drawAxesPlot(axesPlotCases().first()).picture, &cancelled);
    QVERIFY(!proposal.found);
}

QTEST_MAIN(FindAxesTest)
#include "tst_findaxes.moc"
