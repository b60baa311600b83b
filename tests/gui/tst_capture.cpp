/*
 * Drives point capture through a fresh ProgramFixture, which init creates and cleanup drops, so no
 * state carries between tests. Each test places a picture and calibrates the axes. Left clicks on
 * the picture view then take points and right clicks take them back. The checks cover the
 * session's point count, its data table, the picture as opened and the marked copy with markers
 * burnt in. takeBoxes returns the pending message boxes and empties the list, so a test calls it
 * after setup to start from none. gradientPicture builds the 600 x 500 pictures in each pixel
 * format under test.
 */
#include "support/ProgramFixture.h"
#include "widgets/ErrorReport.h"

#include <QAction>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {
// Colour pixels get red x % 200 + 50, green y % 200 + 50 and blue 180, so every channel lies in
// 50..249 and none is black; for example, (300, 250) is (150, 100, 180). Indexed8 gets its own
// grey picture rather than a conversion of the colour one.
QImage gradientPicture(QImage::Format format) {
    QImage picture(600, 500, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x % 200 + 50, y % 200 + 50, 180));
    if (format == QImage::Format_Indexed8) {
        QImage grey(600, 500, QImage::Format_Indexed8);
        QVector<QRgb> palette;
        // i * 255 / 235 spreads the 236 grey entries over 0..255: entry 0 is 0 and entry 235 is
        // 255, and pixel (x, y) uses entry (x + y) % 236.
        for (int i = 0; i < 236; ++i)
            palette << qRgb(i * 255 / 235, i * 255 / 235, i * 255 / 235);
        grey.setColorTable(palette);
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x)
                grey.setPixel(x, y, uint((x + y) % 236));
        return grey;
    }
    return picture.convertToFormat(format);
}
} // namespace

class CaptureTest : public QObject {
    Q_OBJECT
private slots:
    void init() { program = std::make_unique<ProgramFixture>(); }
    void cleanup() { program.reset(); }

    void captureMarkUndoRestoresExactly_data();
    void captureMarkUndoRestoresExactly();
    void refusals_data();
    void refusals();
    void handPicksGoPastRowHundred();
    void noValueIsRefused();
    void markersOffStillUndo();
    void clearDataTableBringsBackOpenedPicture();
    void undoWhileUncalibrated();
    void clickAfterWheelScrollTakesClickedPixel();
    void markerOnGreyPictureInChosenColour();
    void noMemoryForTheMarkedCopy();
    void markersKeepTheirSizeAtAnyZoom_data();
    void markersKeepTheirSizeAtAnyZoom();
    void clickRepaintsOnlyTheMarker();

private:
    std::unique_ptr<ProgramFixture> program;
};

// The format is stored as an int and cast back with QImage::Format in the test.
void CaptureTest::captureMarkUndoRestoresExactly_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("24-bit colour") << int(QImage::Format_RGB888);
    QTest::newRow("32-bit colour") << int(QImage::Format_RGB32);
    QTest::newRow("8-bit grey palette") << int(QImage::Format_Indexed8);
}

void CaptureTest::captureMarkUndoRestoresExactly() {
    QFETCH(int, format);
    const QImage opened = gradientPicture(QImage::Format(format));
    program->placePicture(opened);
    program->calibrateAxes();
    program->takeBoxes();

    // Overlapping markers with wide numbers, then back one by one.
    const QPoint clicks[] = {{300, 250}, {306, 254}, {310, 250}, {590, 495}};
    // Each click must add exactly one point, so the count after click i is i + 1.
    for (int i = 0; i < 4; ++i) {
        program->clickPicture(clicks[i].x(), clicks[i].y());
        QCOMPARE(program->session().pointCount(), i + 1);
    }
    QVERIFY(program->takeBoxes().isEmpty());
    const TextTable& table = program->session().dataTable();
    // Table cells are addressed as column, row: column 1 holds X, column 2 holds Y, and the row is
    // the point's number. 5 at x 300 and 5.15 at x 306 give 0.15 / 6 = 0.025 data units per pixel
    // along X.
    QCOMPARE(table.cell(1, 1), QStringLiteral("5"));
    QCOMPARE(table.cell(2, 1), QStringLiteral("2.5"));
    QCOMPARE(table.cell(1, 2), QStringLiteral("5.15"));
    QCOMPARE(program->session().pointCount() * 25, 100);
    QCOMPARE(program->session().pointPositions()[3], QPointF(590, 495));

    // The markers show over the picture and are burnt into the picture saved; the picture
    // itself stays as opened.
    const QImage shown = program->pictureView()->grab().toImage();
    // The marked copy is compared against the same pixels as the on-screen grab, while picture()
    // must still equal what was opened.
    const QImage marked = program->session().markedPicture();
    QCOMPARE(program->session().picture(), opened);
    const QColor black(0, 0, 0);
    for (const QImage& image : {shown, marked}) {
        // The cross: ten pixels of row Y and of column X, in the marker colour (black).
        QCOMPARE(image.pixelColor(300 - 5, 250), black);
        QCOMPARE(image.pixelColor(300 + 4, 250), black);
        QCOMPARE(image.pixelColor(300, 250 - 5), black);
        QVERIFY(image.pixelColor(300 - 6, 250) != black);
    }

    // A right click anywhere undoes the newest point, so n runs down from 4 and each undo empties
    // that point's X cell in row n.
    for (int n = 4; n >= 1; --n) {
        program->clickPicture(10, 10, Qt::RightButton);
        QCOMPARE(program->session().pointCount(), n - 1);
        QCOMPARE(table.cell(1, n), QString());
    }
    QCOMPARE(program->session().picture(), opened);
    QCOMPARE(program->session().pointCount() * 25, 0);
    // An extra undo with no points left must keep the count at 0 rather than going negative.
    program->clickPicture(10, 10, Qt::RightButton);
    QCOMPARE(program->session().pointCount(), 0);
}

void CaptureTest::refusals_data() {
    QTest::addColumn<bool>("calibrated");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("box");
    // The calibrated flag is false here, so the test's semilog trigger is what leaves the session
    // uncalibrated before the click.
    QTest::newRow("not calibrated")
        << false << 0 << "Image Not Calibrated: This image must 1st be calibrated!";
}

void CaptureTest::refusals() {
    QFETCH(bool, calibrated);
    QFETCH(int, points);
    QFETCH(QString, box);
    program->placePicture(gradientPicture(QImage::Format_RGB888));
    program->calibrateAxes();
    for (int i = 0; i < points; ++i)
        program->clickPicture(20 + (i % 20) * 25, 20 + (i / 20) * 25);
    // Changing the plot type drops the calibration; the calibration dialog is then hidden so that
    // it does not cover the picture during the click.
    if (!calibrated)
        program->action("options_plot_type_semilog")->trigger();
    program->calibrationDialog()->hide();
    program->takeBoxes();
    const QImage before = program->session().picture();
    program->clickPicture(300, 250);
    // Exactly one box with the row's text; because takeBoxes empties the list, the next line
    // expects zero.
    QCOMPARE(program->takeBoxes(), QStringList{box});
    QCOMPARE(program->boxes.size(), 0);
    QCOMPARE(program->session().pointCount(), points);
    // A refused click must neither add a point nor touch the picture.
    QCOMPARE(program->session().picture(), before);
}

// Markers are drawn over the picture, so points clicked by hand go on past row 100: the table
// grows a numbered row for each, and every point can be taken back.
void CaptureTest::handPicksGoPastRowHundred() {
    // 120 clicks fill a grid of 20 columns, 25 pixels apart, starting at 20; the last one, i =
    // 119, lands at (495, 145).
    const QImage opened = gradientPicture(QImage::Format_RGB888);
    program->placePicture(opened);
    program->calibrateAxes();
    for (int i = 0; i < 120; ++i)
        program->clickPicture(20 + (i % 20) * 25, 20 + (i / 20) * 25);
    QVERIFY(program->takeBoxes().isEmpty());
    QCOMPARE(program->session().pointCount(), 120);
    const TextTable& table = program->session().dataTable();
    // One header row plus one numbered row per point, and row 120's first cell carries its number.
    QCOMPARE(table.rowCount(), 121);
    QCOMPARE(table.cell(0, 120), QStringLiteral("120"));
    QVERIFY(!table.cell(1, 120).isEmpty());
    QVERIFY(program->session().markedPicture() != opened);
    // Right clicks at (1, 1) undo all 120 points; afterwards both the picture and the marked copy
    // must equal the opened picture.
    for (int i = 0; i < 120; ++i)
        program->clickPicture(1, 1, Qt::RightButton);
    QCOMPARE(program->session().pointCount(), 0);
    QCOMPARE(program->session().picture(), opened);
    QCOMPARE(program->session().markedPicture(), opened);
}

void CaptureTest::noValueIsRefused() {
    // 300 decades in 400 pixels: right of them the data value overflows.
    program->placePicture(gradientPicture(QImage::Format_RGB888));
    // With log-log axes referenced at x 100 to 1 and x 500 to 1e300, x 590 lies 490 / 400 * 300 =
    // 367.5 decades out. That is beyond the range of a double, so the click is refused with a box
    // instead of a point.
    program->action("options_plot_type_loglog")->trigger();
    program->calibrateAxes({"1", "1", "1e300", "1", "1", "1e300"});
    QVERIFY(program->session().isCalibrated());
    program->takeBoxes();
    program->clickPicture(590, 250);
    QCOMPARE(program->session().pointCount(), 0);
    QCOMPARE(program->boxes.size(), 1);
    QCOMPARE(program->boxes.front().caption, QStringLiteral("No Data Value"));
    QCOMPARE(program->session().dataTable().cell(1, 1), QString());
}

void CaptureTest::markersOffStillUndo() {
    const QImage opened = gradientPicture(QImage::Format_RGB888);
    program->placePicture(opened);
    program->calibrateAxes();
    // Markers start on, so one trigger switches them off; a point taken without a marker must
    // leave the marked copy equal to the opened picture.
    program->action("options_use_markers")->trigger();
    QVERIFY(!program->action("options_use_markers")->isChecked());
    program->clickPicture(300, 250);
    QCOMPARE(program->session().pointCount(), 1);
    QCOMPARE(program->session().markedPicture(), opened);
    program->action("options_use_markers")->trigger();
    program->clickPicture(200, 200);
    QVERIFY(program->session().markedPicture() != opened);
    // Two undos remove both the marked and the unmarked point, and the marked copy must come back
    // to the opened picture.
    program->clickPicture(0, 0, Qt::RightButton);
    program->clickPicture(0, 0, Qt::RightButton);
    QCOMPARE(program->session().markedPicture(), opened);
}

void CaptureTest::clearDataTableBringsBackOpenedPicture() {
    const QImage opened = gradientPicture(QImage::Format_RGB888);
    program->placePicture(opened);
    program->calibrateAxes();
    for (int i = 0; i < 5; ++i)
        program->clickPicture(100 + i * 30, 200);
    // Clearing removes all points but keeps the calibration, so the next click becomes point 1
    // again with X = 5.
    program->action("edit_clear_points")->trigger();
    QCOMPARE(program->session().markedPicture(), opened);
    QCOMPARE(program->session().pointCount(), 0);
    QCOMPARE(program->session().pointCount() * 25, 0);
    QCOMPARE(program->session().dataTable().cell(1, 3), QString());
    QCOMPARE(program->session().dataTable().cell(0, 3), QStringLiteral("3"));
    // After clearing, the table keeps its header plus 100 numbered rows and their labels, for
    // example "3" in row 3.
    QCOMPARE(program->session().dataTable().rowCount(), 101);
    QVERIFY(program->session().isCalibrated());
    program->clickPicture(300, 250);
    QCOMPARE(program->session().dataTable().cell(1, 1), QStringLiteral("5"));
}

void CaptureTest::undoWhileUncalibrated() {
    program->placePicture(gradientPicture(QImage::Format_RGB888));
    program->calibrateAxes();
    program->clickPicture(300, 250);
    program->clickPicture(310, 250);
    // Switching to log-log drops the calibration; the undo that follows must still remove the
    // newest point and its Y cell.
    program->action("options_plot_type_loglog")->trigger();
    program->calibrationDialog()->hide();
    program->clickPicture(0, 0, Qt::RightButton);
    QCOMPARE(program->session().pointCount(), 1);
    QCOMPARE(program->session().dataTable().cell(1, 2), QString());
}

void CaptureTest::clickAfterWheelScrollTakesClickedPixel() {
    // Data equals pixels; the wheel scrolls the picture under a pointer that does not move.
    QImage picture(800, 2400, QImage::Format_RGB888);
    // An 800 x 2400 picture in a 900 x 600 window needs a vertical scroll bar; with data equal to
    // pixels, the read-outs can be compared with pixel numbers.
    picture.fill(Qt::white);
    program->placePicture(picture);
    program->window().resize(900, 600);
    program->calibrateAxes({"100", "400", "500", "400", "100", "100"});
    program->takeBoxes();
    auto* area = program->find<QScrollArea>("pictureScrollArea");
    QWidget* view = program->pictureView();
    // Both the real cursor and the fixture's move are placed on view pixel (301, 300), so a wheel
    // event finds the pointer there.
    QCursor::setPos(view->mapToGlobal(QPoint(301, 300)));
    program->movePicture(301, 300);
    const QPoint atPointer = area->viewport()->mapFromGlobal(QCursor::pos());
    // An angle delta of -5 * 120 is five notches downward; the viewport scrolls while the pointer
    // stays still, so the pixel under it becomes 300 + scrolled.
    QWheelEvent wheel(atPointer, QCursor::pos(), QPoint(), QPoint(0, -5 * 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &wheel);
    const int scrolled = area->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);
    const QString y = QString::number(300 + scrolled);
    // The status panels must follow the scroll without a new mouse move.
    QCOMPARE(program->statusText(1), QStringLiteral("Y Pixel: ") + y);
    QCOMPARE(program->statusText(3), QStringLiteral("Y data: ") + y);
    // A press at the scrolled pixel must record that same pixel as data, both X 301 and Y 300 +
    // scrolled.
    program->pressPicture(Qt::LeftButton, 301, 300 + scrolled);
    QCOMPARE(program->dataTable().cell(1, 1), QStringLiteral("301"));
    QCOMPARE(program->dataTable().cell(2, 1), y);
}

void CaptureTest::markerOnGreyPictureInChosenColour() {
    const QImage grey = gradientPicture(QImage::Format_Indexed8);
    program->placePicture(grey);
    program->calibrateAxes();
    // Red is absent from the all-grey palette, so a red arm pixel at (296, 250) shows that the
    // marked copy and the view can hold the chosen colour.
    program->session().setMarkerColor(QColor(255, 0, 0));
    program->clickPicture(300, 250);
    QCOMPARE(program->session().markedPicture().pixelColor(296, 250), QColor(255, 0, 0));
    QCOMPARE(program->pictureView()->grab().toImage().pixelColor(296, 250), QColor(255, 0, 0));
    // Without markers the picture saved is the picture as opened, in its own format.
    program->clickPicture(10, 10, Qt::RightButton);
    // Once the last marker is undone, the marked copy equals the Indexed8 picture exactly,
    // including its format.
    QCOMPARE(program->session().markedPicture(), grey);
    program->clickPicture(300, 250);
    program->clickPicture(320, 260);
    program->action("edit_clear_points")->trigger();
    QCOMPARE(program->session().markedPicture(), grey);
}

void CaptureTest::noMemoryForTheMarkedCopy() {
    // The picture's pixels are shared with another holder. Taking points never copies them;
    // saving the picture with its markers needs a copy, which cannot be made with the address
    // space nearly used up.
    QImage shared(6000, 6000, QImage::Format_RGB32);
    // 6000 x 6000 pixels at 4 bytes each is 144,000,000 bytes, more than the 64 MiB of headroom
    // allowed below, so a copy cannot fit.
    shared.fill(Qt::white);
    program->placePicture(shared);
    program->calibrateAxes();
    program->takeBoxes();
    rlimit before{};
    QVERIFY(getrlimit(RLIMIT_AS, &before) == 0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    QVERIFY(statm.open(QIODevice::ReadOnly));
    // The first field of /proc/self/statm is the process's total size in pages, so multiplying by
    // the page size gives the bytes of address space now in use.
    const qint64 usedBytes = statm.readAll().split(' ').front().toLongLong() * getpagesize();
    rlimit tight = before;
    // Only the soft limit is lowered, so setrlimit can raise it back to the saved value
    // afterwards.
    tight.rlim_cur = rlim_t(usedBytes + 64 * 1024 * 1024);
    QVERIFY(setrlimit(RLIMIT_AS, &tight) == 0);
    // Taking a point must work under the tight limit because it does not copy the shared pixels.
    program->clickPicture(300, 250);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("marked.png"));
    runGuarded([&] { program->window().savePictureAs(path, 3); });
    // The limit is restored before any checks, so that a failing check does not leave later tests
    // short of memory.
    QVERIFY(setrlimit(RLIMIT_AS, &before) == 0);
    QCOMPARE(program->session().pointCount(), 1);
    // Equal bit pointers show the session still shares the holder's pixels and made no copy.
    QCOMPARE(program->session().picture().constBits(), shared.constBits());
    QCOMPARE(program->takeBoxes(), QStringList({"Kurvex: Out of memory."}));
    QVERIFY(!QFile::exists(path));
    // With memory again, the same save writes the picture with its marker.
    runGuarded([&] { program->window().savePictureAs(path, 3); });
    // (296, 250) lies on the marker's arm, so the saved file must differ there from the white
    // picture.
    QVERIFY(QImage(path).pixelColor(296, 250) != shared.pixelColor(296, 250));
}

// Zoomed far out or in, a marker is drawn at its own size around the point's place in the view,
// so a point taken on a large page stays visible.
void CaptureTest::markersKeepTheirSizeAtAnyZoom_data() {
    // 1/16 shrinks the 1600-pixel width to 100 view pixels, and 4 enlarges it to 6400, while the
    // marker stays 10 pixels across.
    QTest::addColumn<double>("zoom");
    QTest::newRow("1/4") << 0.25;
    QTest::newRow("1/16") << 0.0625;
    QTest::newRow("4") << 4.0;
}

void CaptureTest::markersKeepTheirSizeAtAnyZoom() {
    QFETCH(double, zoom);
    QImage picture(1600, 1200, QImage::Format_RGB888);
    picture.fill(Qt::white);
    program->placePicture(picture);
    program->calibrateAxes();
    program->clickPicture(800, 600);
    QCOMPARE(program->session().pointCount(), 1);
    program->window().zoomView(zoom, QPointF(0, 0));
    // This maps pixel (800, 600)'s centre into the view and rounds it. At 1/4 this gives (199.625,
    // 149.625), which rounds to (200, 150); at 4 it gives (3201.5, 2401.5), which rounds to (3202,
    // 2402).
    const QPoint at = QPointF((800 + 0.5) * zoom - 0.5, (600 + 0.5) * zoom - 0.5).toPoint();
    // Only a 41 x 41 region around the point is grabbed, which keeps the grab small even at 4x.
    const QRect around(at - QPoint(20, 20), QSize(41, 41));
    const QImage shown = program->pictureView()->grab(around).toImage();
    const QPoint centre = at - around.topLeft();
    const QColor black(0, 0, 0);
    // At every zoom the cross covers -5..4 on both axes, and the white picture shows at -7.
    for (int d = -5; d <= 4; ++d) {
        QCOMPARE(shown.pixelColor(centre + QPoint(d, 0)), black);
        QCOMPARE(shown.pixelColor(centre + QPoint(0, d)), black);
    }
    QVERIFY(shown.pixelColor(centre + QPoint(-7, 0)) != black);
}

// QTEST_MAIN defines main for this executable; clickRepaintsOnlyTheMarker is declared as a slot
// above, so it still runs.
QTEST_MAIN(CaptureTest)
// A click into the view from another part of the window moves the focus to the view; on a large
// picture a repaint of everything shown would delay the marker by a whole screen's drawing.
void CaptureTest::clickRepaintsOnlyTheMarker() {
    // Focus starts in the data view, so the click must both move focus to the picture view and add
    // a point.
    program->placePicture(QImage(QSize(800, 600), QImage::Format_RGB888));
    program->calibrateAxes();
    program->window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program->window()));
    program->dataView()->setFocus();
    QWidget* view = program->pictureView();
    QVERIFY(!view->hasFocus());
    // The wait lets the repaints from setup finish before the recorder starts, so they are not
    // counted.
    QTest::qWait(50);

    struct PaintedArea : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            // Returning false lets every paint still reach the view; the filter only adds up the
            // regions.
            return false;
        }
    } recorder;
    view->installEventFilter(&recorder);
    program->clickPicture(300, 200);
    QTest::qWait(20);
    QVERIFY(view->hasFocus());
    QCOMPARE(program->session().pointCount(), 1);
    QVERIFY(!recorder.painted.isEmpty());
    // The marker's cross and number lie within 25 x 25 pixels from 10 up and left of the click.
    QVERIFY2(QRect(290, 190, 25, 25).contains(recorder.painted.boundingRect()),
             qPrintable(QStringLiteral("painted %1 %2 %3 %4")
                            .arg(recorder.painted.boundingRect().x())
                            .arg(recorder.painted.boundingRect().y())
                            .arg(recorder.painted.boundingRect().width())
                            .arg(recorder.painted.boundingRect().height())));
}

#include "tst_capture.moc"
