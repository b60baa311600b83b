#include "support/ProgramFixture.h"
#include "tests/core/SyntheticPlots.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

// Extraction driven through the window: a drawn plot is calibrated with the fixture's axes (pixel
// (100, 400) is (0, 0), 40 pixels a unit of X, 60 pixels a unit of Y), the curve is clicked, the
// dialog answered, and the rows read back against the curve the plot was drawn with.
class ExtractionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { plot = straightPlot = drawPlot(QSize(800, 600), threeCurves()); }
    void init() {
        plot = straightPlot;
        picks[0] = {100, 400};
        picks[1] = {500, 400};
        picks[2] = {100, 100};
        program = std::make_unique<ProgramFixture>();
        program->placePicture(plot.picture);
        program->calibrateAxes();
        program->find("calibrationDialog")->hide();
        program->takeBoxes();
    }
    void cleanup() { program.reset(); }

    void extractsCurveIntoRows_data();
    void extractsCurveIntoRows();
    void undoTakesBackWholeExtraction_data();
    void undoTakesBackWholeExtraction();
    void handPointAfterExtractionGoesFirst();
    void handPointAfterLongExtraction();
    void followsRotatedPlot();
    void boxLimitsTheSearch();
    void undoKeepsPastedTexts();
    void exportHoldsExtractedRows();
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void refusedWithoutCalibration();
    void dashedCurveTellsItsGaps();
    void evenlySpreadGivesThePointsAsked();
    void markersModeTakesEveryMarker();
    void opensBesidePictureOnScreen();

private:
    QDialog* dialog() { return program->find<QDialog>(QStringLiteral("extractionDialog")); }
    // The dialog is made when first shown, so one never asked for is not there at all.
    bool dialogShown() {
        const auto* shown =
            program->window().findChild<QDialog*>(QStringLiteral("extractionDialog"));
        return shown && shown->isVisible();
    }
    QPushButton* acceptButton() {
        return program->find<QPushButton>(QStringLiteral("extractionAcceptButton"));
    }
    // The pixel near a point of a curve that holds its colour best, as a user clicks the line.
    QPoint curvePixel(int curve, double x) const {
        const QPoint centre = plot.curvePoint(curve, x).toPoint();
        const QColor colour = plot.curves[size_t(curve)].colour;
        QPoint best = centre;
        int bestDistance = INT_MAX;
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor here = plot.picture.pixelColor(centre + QPoint(0, dy));
            const int distance = std::abs(here.red() - colour.red()) +
                                 std::abs(here.green() - colour.green()) +
                                 std::abs(here.blue() - colour.blue());
            if (distance < bestDistance) {
                bestDistance = distance;
                best = centre + QPoint(0, dy);
            }
        }
        return best;
    }
    void dragPicture(QPoint from, QPoint to) {
        QWidget* view = program->pictureView();
        const auto send = [view](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::LeftButton,
                              buttons, Qt::NoModifier);
            QApplication::sendEvent(view, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    // Opens the dialog, chooses the spacing, clicks the curve and waits for the preview.
    bool extract(int curve, int spacingMode = 0, double spacingValue = 5, QPoint nudge = {},
                 double atX = 300) {
        program->trigger(QStringLiteral("tools_extract_curve"));
        program->find<QComboBox>(QStringLiteral("extractionSpacingMode"))
            ->setCurrentIndex(spacingMode);
        program->find<QDoubleSpinBox>(QStringLiteral("extractionSpacingValue"))
            ->setValue(spacingValue);
        const QPoint seed = curvePixel(curve, atX) + nudge;
        program->clickPicture(seed.x(), seed.y());
        return QTest::qWaitFor([this] { return acceptButton()->isEnabled(); }, 10000);
    }
    // Shows another plot, calibrated as the fixture's.
    void showPlot(const QImage& picture) {
        program->placePicture(picture);
        program->calibrateAxes();
        program->find("calibrationDialog")->hide();
        program->takeBoxes();
    }
    QString status() { return program->labelText("extractionStatus"); }
    // The picture positions of the data rows from `firstRow` on, as the table holds them.
    QVector<QPointF> rowPositions(int firstRow = 1) {
        QVector<QPointF> positions;
        const TextTable& table = program->dataTable();
        for (int row = firstRow; row <= program->session().pointCount(); ++row) {
            const double x = table.cell(1, row).toDouble();
            const double y = table.cell(2, row).toDouble();
            positions.append(picks[0] + x / 10 * (picks[1] - picks[0]) +
                             y / 5 * (picks[2] - picks[0]));
        }
        return positions;
    }

    std::unique_ptr<ProgramFixture> program;
    SyntheticPlot straightPlot;
    SyntheticPlot plot; // the one on show
    // The reference pixels of data (0, 0), (10, 0) and (0, 5): the fixture's unless recalibrated.
    QPointF picks[3];
};

void ExtractionTest::extractsCurveIntoRows_data() {
    QTest::addColumn<int>("curve");
    QTest::addColumn<int>("spacingMode");
    QTest::addColumn<double>("spacingValue");
    QTest::addColumn<double>("xStep"); // the step between rows in data X; 0 when not even
    QTest::addColumn<int>("count");    // the rows expected; 0 when only the span is known
    // The picture X the rows must reach at least: the curves run from 62 to 738, the decay into
    // the legend, which hides the decay from 610 on and meets the parabola near 735; whole
    // multiples of 0.5 in X lie 20 pixels apart.
    QTest::addColumn<double>("reachLeft");
    QTest::addColumn<double>("reachRight");
    // Where the click lands from the line's strongest pixel.
    QTest::addColumn<QPoint>("nudge");
    QTest::newRow("sine, every 5 pixels, past 100 rows")
        << 0 << 0 << 5.0 << 0.125 << 0 << 67.0 << 733.0 << QPoint();
    QTest::newRow("sine clicked at the line's smoothed edge")
        << 0 << 0 << 5.0 << 0.125 << 0 << 67.0 << 733.0 << QPoint(0, -2);
    QTest::newRow("decay, every 0.5 in X")
        << 2 << 1 << 0.5 << 0.5 << 0 << 80.0 << 590.0 << QPoint();
    QTest::newRow("parabola, 40 points evenly spread")
        << 1 << 2 << 40.0 << 0.0 << 40 << 64.0 << 730.0 << QPoint();
}

void ExtractionTest::extractsCurveIntoRows() {
    QFETCH(int, curve);
    QFETCH(int, spacingMode);
    QFETCH(double, spacingValue);
    QFETCH(double, xStep);
    QFETCH(int, count);
    QFETCH(double, reachLeft);
    QFETCH(double, reachRight);
    QFETCH(QPoint, nudge);
    const QPoint clicked = curvePixel(curve, 300) + nudge;
    if (!nudge.isNull()) {
        const QColor edge = plot.picture.pixelColor(clicked);
        QVERIFY(edge != plot.curves[size_t(curve)].colour && edge != QColor(Qt::white));
    }
    QVERIFY(extract(curve, spacingMode, spacingValue, nudge));
    QVERIFY(program->takeBoxes().isEmpty());
    // The matching pixels and the points found show over the picture, not in it.
    const QImage shown = program->pictureView()->grab().toImage();
    const QPoint seed = curvePixel(curve, 300);
    QVERIFY(shown.pixelColor(seed) != plot.picture.pixelColor(seed));
    QVERIFY(program->session().picture() == plot.picture);

    QTest::mouseClick(acceptButton(), Qt::LeftButton);
    QVERIFY(!dialogShown());
    QVERIFY(program->session().picture() == plot.picture);
    const QVector<QPointF> positions = rowPositions();
    if (count > 0)
        QCOMPARE(positions.size(), count);
    // The curve is followed from end to end, across the other curves.
    QVERIFY2(
        positions.first().x() <= reachLeft && positions.last().x() >= reachRight,
        qPrintable(
            QStringLiteral("from %1 to %2").arg(positions.first().x()).arg(positions.last().x())));
    if (spacingMode == 0)
        QVERIFY(program->dataTable().rowCount() == positions.size() + 1 && positions.size() > 100);
    const TextTable& table = program->dataTable();
    // Rows lie whole steps apart; where other curves cross, a step may be left out.
    for (int row = 2; xStep > 0 && row <= positions.size(); ++row) {
        const double steps =
            (table.cell(1, row).toDouble() - table.cell(1, row - 1).toDouble()) / xStep;
        QVERIFY2(steps > 0.999 && std::abs(steps - std::round(steps)) < 1e-3,
                 qPrintable(table.cell(1, row)));
    }
    const ExtractionError error = extractionError(plot, curve, positions);
    QVERIFY2(error.rms <= 0.5 && error.worst <= 1.5 && error.onOtherCurve == 0,
             qPrintable(QStringLiteral("rms %1, worst %2, on another curve %3")
                            .arg(error.rms)
                            .arg(error.worst)
                            .arg(error.onOtherCurve)));
    QVERIFY(program->action(QStringLiteral("edit_undo"))->isEnabled());
}

void ExtractionTest::undoTakesBackWholeExtraction_data() {
    QTest::addColumn<bool>("byRightClick");
    QTest::newRow("Edit > Undo") << false;
    QTest::newRow("right click on the picture") << true;
}

void ExtractionTest::undoTakesBackWholeExtraction() {
    QFETCH(bool, byRightClick);
    program->clickPicture(140, 340);
    const QImage marked = program->session().markedPicture();
    const QString handX = program->dataTable().cell(1, 1);
    QVERIFY(extract(0));
    QTest::mouseClick(acceptButton(), Qt::LeftButton);
    QVERIFY(program->session().pointCount() > 100);

    if (byRightClick)
        program->clickPicture(300, 300, Qt::RightButton);
    else
        program->trigger(QStringLiteral("edit_undo"));
    QCOMPARE(program->session().pointCount(), 1);
    QCOMPARE(program->dataTable().rowCount(), 101);
    QCOMPARE(program->dataTable().cell(1, 1), handX);
    QVERIFY(program->dataTable().cell(1, 2).isEmpty());
    QVERIFY(program->session().extractedPositions().isEmpty());
    QVERIFY(program->session().markedPicture() == marked);

    // The next right click takes the point clicked by hand, marker and all.
    program->clickPicture(300, 300, Qt::RightButton);
    QCOMPARE(program->session().pointCount(), 0);
    QVERIFY(program->session().markedPicture() == plot.picture);
}

void ExtractionTest::handPointAfterExtractionGoesFirst() {
    QVERIFY(extract(2, 2, 30));
    QTest::mouseClick(acceptButton(), Qt::LeftButton);
    QCOMPARE(program->session().pointCount(), 30);
    program->clickPicture(140, 340);
    QCOMPARE(program->session().pointCount(), 31);
    QCOMPARE(program->dataTable().cell(1, 31), QStringLiteral("1"));
    // Undo takes the last edit back first: the point clicked by hand.
    program->trigger(QStringLiteral("edit_undo"));
    QCOMPARE(program->session().pointCount(), 30);
    program->trigger(QStringLiteral("edit_redo"));
    QCOMPARE(program->session().pointCount(), 31);

    program->clickPicture(300, 300, Qt::RightButton);
    QCOMPARE(program->session().pointCount(), 30);
    QVERIFY(program->session().picture() == plot.picture);
    program->clickPicture(300, 300, Qt::RightButton);
    QCOMPARE(program->session().pointCount(), 0);
    QVERIFY(program->dataTable().cell(1, 1).isEmpty());
}

void ExtractionTest::handPointAfterLongExtraction() {
    QVERIFY(extract(0));
    QTest::mouseClick(acceptButton(), Qt::LeftButton);
    const int rows = program->session().pointCount();
    QCOMPARE(program->dataTable().rowCount(), rows + 1);
    // Every row is taken, but no marker is: a point clicked by hand gets a row of its own.
    program->clickPicture(140, 340);
    QVERIFY(program->takeBoxes().isEmpty());
    QCOMPARE(program->session().pointCount(), rows + 1);
    QCOMPARE(program->dataTable().rowCount(), rows + 2);
    QCOMPARE(program->dataTable().cell(0, rows + 1), QString::number(rows + 1));
    QCOMPARE(program->dataTable().cell(1, rows + 1), QStringLiteral("1"));
    QCOMPARE(program->dataTable().cell(2, rows + 1), QStringLiteral("1"));

    program->clickPicture(300, 300, Qt::RightButton);
    QCOMPARE(program->session().pointCount(), rows);
    QVERIFY(program->session().picture() == plot.picture);
    program->clickPicture(300, 300, Qt::RightButton);
    QCOMPARE(program->session().pointCount(), 0);
    QCOMPARE(program->dataTable().rowCount(), 101);
}

void ExtractionTest::followsRotatedPlot() {
    plot = drawPlot(QSize(800, 600), threeCurves(), 10);
    program->placePicture(plot.picture);
    // The axes of the turned plot, picked at whole pixels as a user clicks them.
    const QPointF origin = plot.pictureAt({100, 400});
    const QPointF ends[3] = {origin, plot.pictureAt({500, 400}), plot.pictureAt({100, 100})};
    program->trigger(QStringLiteral("tools_calibrate"));
    program->clickButton("resetButton");
    const QStringList values = {"0", "0", "10", "0", "0", "5"};
    for (int r = 1; r <= 3; ++r) {
        picks[r - 1] = QPointF(ends[r - 1].toPoint());
        program->clickPicture(ends[r - 1].toPoint().x(), ends[r - 1].toPoint().y());
        program->session().setReferenceCell(3, r, values[2 * (r - 1)]);
        program->session().setReferenceCell(4, r, values[2 * (r - 1) + 1]);
    }
    program->clickButton("calibrateButton");
    program->find("calibrationDialog")->hide();
    QVERIFY(program->session().isCalibrated());

    QVERIFY(extract(0));
    QTest::mouseClick(acceptButton(), Qt::LeftButton);
    const QVector<QPointF> positions = rowPositions();
    QVERIFY(positions.size() > 100);
    const TextTable& table = program->dataTable();
    for (int row = 2; row <= positions.size(); ++row)
        QVERIFY(table.cell(1, row).toDouble() > table.cell(1, row - 1).toDouble());
    const ExtractionError error = extractionError(plot, 0, positions);
    QVERIFY2(error.rms <= 0.5 && error.worst <= 1.5 && error.onOtherCurve == 0,
             qPrintable(QStringLiteral("rms %1, worst %2, on another curve %3")
                            .arg(error.rms)
                            .arg(error.worst)
                            .arg(error.onOtherCurve)));
}

void ExtractionTest::boxLimitsTheSearch() {
    QVERIFY(extract(0));
    const QRect box(QPoint(150, 40), QPoint(450, 540));
    dragPicture(box.topLeft(), box.bottomRight());
    QVERIFY(QTest::qWaitFor([this] { return acceptButton()->isEnabled(); }, 10000));
    QTest::mouseClick(acceptButton(), Qt::LeftButton);
    QVERIFY(program->takeBoxes().isEmpty());
    const QVector<QPointF> positions = rowPositions();
    QVERIFY(positions.size() > 40);
    for (const QPointF& position : positions)
        QVERIFY2(QRectF(box).adjusted(-0.5, -0.5, 0.5, 0.5).contains(position),
                 qPrintable(QStringLiteral("%1, %2").arg(position.x()).arg(position.y())));
    QVERIFY(positions.first().x() < box.left() + 10 && positions.last().x() > box.right() - 10);
    QVERIFY(extractionError(plot, 0, positions).rms <= 0.5);
}

void ExtractionTest::undoKeepsPastedTexts() {
    const auto paste = [this](int row, const QString& text) {
        program->dataView()->selectCells(QRect(1, row, 1, 1));
        QGuiApplication::clipboard()->setText(text);
        program->trigger(QStringLiteral("edit_paste"));
    };
    paste(1, QStringLiteral("7\t8\r\n"));
    QVERIFY(extract(0));
    QTest::mouseClick(acceptButton(), Qt::LeftButton);
    const int rows = program->session().pointCount();
    QVERIFY(rows > 100);
    QVERIFY(program->dataTable().cell(1, 1) != QStringLiteral("7"));
    // A paste from the last row on grows the table further; taking the extraction back keeps it.
    paste(rows, QStringLiteral("\r\n").repeated(50) + QStringLiteral("9\t9\r\n"));
    QCOMPARE(program->dataTable().rowCount(), rows + 51);

    program->clickPicture(300, 300, Qt::RightButton);
    const TextTable& table = program->dataTable();
    QCOMPARE(table.cell(1, 1), QStringLiteral("7"));
    QCOMPARE(table.cell(2, 1), QStringLiteral("8"));
    QVERIFY(table.cell(1, 2).isEmpty() && table.cell(1, rows).isEmpty());
    QCOMPARE(table.rowCount(), rows + 51);
    QCOMPARE(table.cell(1, rows + 50), QStringLiteral("9"));
    QCOMPARE(program->session().pointCount(), 0);
}

void ExtractionTest::exportHoldsExtractedRows() {
    QVERIFY(extract(0));
    QTest::mouseClick(acceptButton(), Qt::LeftButton);
    const int rows = program->session().pointCount();
    QVERIFY(rows > 100);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("curve.txt"));
    program->window().exportText(path);
    QVERIFY(program->takeBoxes().isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), rows + 2); // a header line and a row per point, each ending in CR LF
    const QByteArray lastX = program->dataTable().cell(1, rows).toLatin1();
    QVERIFY2(lines[rows].contains(" " + lastX + " "), lines[rows].constData());
}

void ExtractionTest::refusalsChangeNothing_data() {
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QRect>("box"); // dragged after the click; none when empty
    QTest::addColumn<QString>("reason");
    const QPoint onCurve = curvePixel(0, 300);
    QTest::newRow("paper, not a curve") << QPoint(250, 80) << QRect() << "fills an area";
    QTest::newRow("box away from the curve clicked")
        << onCurve << QRect(600, 60, 80, 60) << "outside the search area";
    QTest::newRow("box outside the picture")
        << onCurve << QRect(-90, -80, 40, 40) << "outside the picture";
}

void ExtractionTest::refusalsChangeNothing() {
    QFETCH(QPoint, click);
    QFETCH(QRect, box);
    QFETCH(QString, reason);
    program->trigger(QStringLiteral("tools_extract_curve"));
    program->clickPicture(click.x(), click.y());
    if (!box.isEmpty())
        dragPicture(box.topLeft(), box.bottomRight());
    QVERIFY(QTest::qWaitFor([this] { return !program->boxes.isEmpty(); }, 10000));
    const QStringList boxes = program->takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(QStringLiteral("Extract Curve: ")) && boxes[0].contains(reason),
             qPrintable(boxes[0]));
    QVERIFY(!acceptButton()->isEnabled());
    QTest::mouseClick(acceptButton(), Qt::LeftButton);
    QCOMPARE(program->session().pointCount(), 0);
    QCOMPARE(program->dataTable().rowCount(), 101);
    QVERIFY(program->session().picture() == plot.picture);
}

void ExtractionTest::refusedWithoutCalibration() {
    program->trigger(QStringLiteral("options_plot_type_semilog"));
    program->find("calibrationDialog")->hide();
    program->takeBoxes();
    program->trigger(QStringLiteral("tools_extract_curve"));
    QCOMPARE(
        program->takeBoxes(),
        QStringList{QStringLiteral("Image Not Calibrated: This image must 1st be calibrated!")});
    QVERIFY(!dialogShown());
    // Clicks on the curve take no point either.
    const QPoint seed = curvePixel(0, 300);
    program->clickPicture(seed.x(), seed.y());
    QCOMPARE(program->session().pointCount(), 0);
}

// A dashed curve is taken across its gaps, which stay gaps unless the user asks to fill them in,
// and the status tells how many gaps were bridged.
void ExtractionTest::dashedCurveTellsItsGaps() {
    plot = drawPlot(QSize(800, 600), dashedCurves());
    showPlot(plot.picture);
    // x = 306 lies on a dash.
    QVERIFY(extract(0, 0, 1, {}, 306));
    const QRegularExpression kept(QStringLiteral(
        "^(\\d+) point\\(s\\) found\\. (\\d+) gap\\(s\\) in the curve bridged and kept "
        "as gaps\\."));
    const QRegularExpressionMatch keptMatch = kept.match(status());
    QVERIFY2(keptMatch.hasMatch(), qPrintable(status()));
    QVERIFY(keptMatch.captured(2).toInt() >= 30);
    const int withGaps = keptMatch.captured(1).toInt();

    program->find<QCheckBox>(QStringLiteral("extractionInterpolate"))->setChecked(true);
    QVERIFY(QTest::qWaitFor([this] { return acceptButton()->isEnabled(); }, 10000));
    const QRegularExpressionMatch filled =
        QRegularExpression(QStringLiteral("^(\\d+) point\\(s\\) found\\. \\d+ gap\\(s\\) in "
                                          "the curve bridged and filled in\\."))
            .match(status());
    QVERIFY2(filled.hasMatch(), qPrintable(status()));
    QVERIFY(filled.captured(1).toInt() > withGaps + 150);
    QTest::mouseClick(acceptButton(), Qt::LeftButton);
    const QVector<QPointF> positions = rowPositions();
    QCOMPARE(positions.size(), filled.captured(1).toInt());
    QVERIFY(positions.first().x() < 66 && positions.last().x() > 730);
}

// N points evenly spread on a curve crossed by curves of its own and other colours are N rows.
void ExtractionTest::evenlySpreadGivesThePointsAsked() {
    plot = drawPlot(QSize(800, 600), crossedCurves());
    showPlot(plot.picture);
    QVERIFY(extract(0, 2, 20));
    QVERIFY2(status().startsWith(QStringLiteral("20 point(s) found.")), qPrintable(status()));
    QTest::mouseClick(acceptButton(), Qt::LeftButton);
    const QVector<QPointF> positions = rowPositions();
    QCOMPARE(positions.size(), 20);
    QVERIFY(extractionError(plot, 0, positions).worst <= 1.0);
}

// In the Markers mode one click on a scatter marker takes every marker of its kind, one row
// each at its centre, in order along X; the status tells the pairs split and the blobs left out.
void ExtractionTest::markersModeTakesEveryMarker() {
    const ScatterPlot scatter = drawScatter();
    showPlot(scatter.picture);
    program->trigger(QStringLiteral("tools_extract_curve"));
    program->find<QComboBox>(QStringLiteral("extractionTarget"))->setCurrentIndex(1);
    QVERIFY(!program->find<QComboBox>(QStringLiteral("extractionSpacingMode"))->isEnabled());
    const QPoint marker = scatter.pictureAt(scatter.series[0].centres[4]).toPoint();
    program->clickPicture(marker.x(), marker.y());
    QVERIFY(QTest::qWaitFor([this] { return acceptButton()->isEnabled(); }, 10000));
    QVERIFY2(status().startsWith(QStringLiteral("14 marker(s) found. 2 group(s) of touching "
                                                "markers split. ")),
             qPrintable(status()));
    QVERIFY(status().contains(QStringLiteral("of the colour of another size or shape left out.")));
    QTest::mouseClick(acceptButton(), Qt::LeftButton);
    const QVector<QPointF> positions = rowPositions();
    QCOMPARE(positions.size(), 14);
    const MarkerFigures figures = markerFigures(scatter, 0, positions);
    QCOMPARE(figures.found, 14);
    QVERIFY2(figures.rms <= 0.2, QByteArray::number(figures.rms));
    const TextTable& table = program->dataTable();
    for (int row = 2; row <= positions.size(); ++row)
        QVERIFY(table.cell(1, row).toDouble() >= table.cell(1, row - 1).toDouble());
}

// The dialog opens beside the picture, on the screen; once the user moved it, it opens where
// it was left.
void ExtractionTest::opensBesidePictureOnScreen() {
    QWidget& window = program->window();
    window.setGeometry(QRect(QPoint(10, 10), window.minimumSizeHint().expandedTo(QSize(420, 380))));
    QVERIFY(QTest::qWaitFor([&window] { return window.width() < 500; }, 2000));
    program->trigger(QStringLiteral("tools_extract_curve"));
    QDialog* extraction = dialog();
    QVERIFY(extraction->isVisible());
    const QRect screen = extraction->screen()->availableGeometry();
    const QWidget* view = program->pictureView();
    // The part of the picture on show: the view scrolls a picture larger than the window.
    const QRect picture =
        view->visibleRegion().boundingRect().translated(view->mapToGlobal(QPoint(0, 0)));
    QVERIFY(!picture.isEmpty());
    QVERIFY2(screen.contains(extraction->frameGeometry()),
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(extraction->x())
                            .arg(extraction->y())
                            .arg(extraction->width())
                            .arg(extraction->height())));
    QVERIFY2(!extraction->frameGeometry().intersects(picture),
             qPrintable(QStringLiteral("dialog %1,%2 %3x%4, picture %5,%6 %7x%8, screen %9")
                            .arg(extraction->frameGeometry().x())
                            .arg(extraction->frameGeometry().y())
                            .arg(extraction->frameGeometry().width())
                            .arg(extraction->frameGeometry().height())
                            .arg(picture.x())
                            .arg(picture.y())
                            .arg(picture.width())
                            .arg(picture.height())
                            .arg(screen.width())));

    const QPoint movedTo = screen.topLeft() + QPoint(40, 30);
    extraction->move(movedTo);
    program->clickButton("extractionCancelButton");
    QVERIFY(!extraction->isVisible());
    program->trigger(QStringLiteral("tools_extract_curve"));
    QCOMPARE(extraction->pos(), movedTo);
}

QTEST_MAIN(ExtractionTest)
#include "tst_extraction.moc"
