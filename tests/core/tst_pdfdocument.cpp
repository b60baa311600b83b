/*
 * Checks PdfDocument against a plot PDF written once into a temporary folder and against small
 * PDFs that the test helpers build in memory. Documents are opened with open for a path or with
 * fromBytes for bytes. The tests then ask for page sizes in points, the pixel size a page will
 * have at a resolution, full renders and previews. Refusals are compared by the exact text that
 * errorTextOf catches, so any change to a message's wording must be made here too. Pixels are
 * compared with pdftoppm when it is installed, and rendering is also run under cancellation, under
 * a time limit and in another thread.
 */
#include "PdfTestFiles.h"
#include "PictureTestFiles.h"
#include "io/pictures/PdfDocument.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

class PdfDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void listsPagesWithTheirSizes();
    void rendersThePixelsPdftoppmRenders_data();
    void rendersThePixelsPdftoppmRenders();
    void predictsTheRenderedSize_data();
    void predictsTheRenderedSize();
    void pageTooLargeIsRefusedBeforeRendering_data();
    void pageTooLargeIsRefusedBeforeRendering();
    void refusesBadDocuments_data();
    void refusesBadDocuments();
    void showsUpdateOrRefusesItCutShort();
    void refusesPagesAndResolutionsOutOfRange_data();
    void refusesPagesAndResolutionsOutOfRange();
    void cancelledOrOverlongRenderGivesNoPicture();
    void previewFitsItsLongestSide_data();
    void previewFitsItsLongestSide();
    void rendersInAWorkerThread();
    void missingFileCannotBeOpened();

private:
    // Every file these tests write lies in this folder, which is removed with its files when the
    // test object is destroyed. Names such as bad.pdf are reused, and each row overwrites the
    // last.
    QTemporaryDir m_dir;
    // Set by initTestCase, which QtTest runs before any test or data function, so
    // refusesBadDocuments_data can already read the plot's bytes from it.
    QString m_plotPath;
};

namespace {

// The one text expected for every malformed document, whatever part of the file is damaged.
const QString kNotValid = QStringLiteral("PDF document is not valid");

// The error that opening `bytes` gives, as the file `path` and from memory: both ways must agree.
QString openingError(const QByteArray& bytes, const QString& path) {
    // The same file name is overwritten for each row, so only the current row's bytes are on disk.
    writeFileBytes(path, bytes);
    const QString fromFile = errorTextOf([&] { PdfDocument::open(path); });
    const QString fromBytes = errorTextOf([&] { PdfDocument::fromBytes(bytes); });
    // When the two texts differ, both are returned joined by " / ". The comparison then fails and
    // shows each way's message.
    return fromFile == fromBytes ? fromFile : fromFile + QStringLiteral(" / ") + fromBytes;
}

} // namespace

void PdfDocumentTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_plotPath = m_dir.filePath(QStringLiteral("plot.pdf"));
    // Every later test opens this file. Its first page is 576 x 432 points and its second is about
    // A5 landscape, as listsPagesWithTheirSizes checks.
    writePlotPdf(m_plotPath);
}

void PdfDocumentTest::listsPagesWithTheirSizes() {
    const PdfDocument document = PdfDocument::open(m_plotPath);
    QCOMPARE(document.pageCount(), 2);
    QCOMPARE(document.pageSizeInPoints(0), QSizeF(576, 432));
    const QSizeF a5Landscape = document.pageSizeInPoints(1);
    // The A5 page is allowed within one point of 595 x 420 rather than matched exactly, and the
    // failure message prints the size that was found.
    QVERIFY2(
        qAbs(a5Landscape.width() - 595) < 1 && qAbs(a5Landscape.height() - 420) < 1,
        qPrintable(QStringLiteral("%1 x %2").arg(a5Landscape.width()).arg(a5Landscape.height())));
    // 576 x 432 points is 8 x 6 inches at 72 points per inch, so 300 dpi gives 2400 x 1800 pixels.
    QCOMPARE(document.renderedPageSize(0, 300), QSize(2400, 1800));
}

void PdfDocumentTest::rendersThePixelsPdftoppmRenders_data() {
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<int>("dpi");
    QTest::newRow("plot page at 300 dpi") << 0 << 300;
    QTest::newRow("plot page at 97 dpi") << 0 << 97;
    QTest::newRow("A5 page at 150 dpi") << 1 << 150;
}

void PdfDocumentTest::rendersThePixelsPdftoppmRenders() {
    QFETCH(int, pageIndex);
    QFETCH(int, dpi);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // Without pdftoppm on the PATH the rows are skipped rather than failed.
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    const QString outputBase =
        m_dir.filePath(QStringLiteral("reference-%1-%2").arg(pageIndex).arg(dpi));
    // pdftoppm numbers pages from 1, while renderPage takes an index from 0.
    const QString page = QString::number(pageIndex + 1);
    // -f and -l name the same page, so one page is drawn. -singlefile makes pdftoppm write
    // outputBase.png with no page number in the name, which is the name read back below.
    QCOMPARE(QProcess::execute(pdftoppm,
                               {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                page, QStringLiteral("-l"), page, QStringLiteral("-singlefile"),
                                QStringLiteral("-png"), m_plotPath, outputBase}),
             0);
    const QImage reference(outputBase + QStringLiteral(".png"));
    QVERIFY(!reference.isNull());

    const QImage rendered = PdfDocument::open(m_plotPath).renderPage(pageIndex, dpi);

    QCOMPARE(rendered.format(), QImage::Format_RGB32);
    QCOMPARE(rendered.size(), reference.size());
    // Every channel of every pixel must match exactly, not just come close.
    QCOMPARE(largestChannelDifference(rendered, reference), 0);
}

void PdfDocumentTest::predictsTheRenderedSize_data() {
    QTest::addColumn<QByteArray>("mediaBox");
    QTest::addColumn<int>("rotate");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("size");

    // 144 x 72 points is 2 x 1 inches, so 100 dpi gives 200 x 100 pixels.
    QTest::newRow("upright") << QByteArray("0 0 144 72") << 0 << 100 << QSize(200, 100);
    QTest::newRow("fractional, rounded down")
        << QByteArray("0 0 100.3 50.2") << 0 << 72 << QSize(100, 50);
    QTest::newRow("fractional, rounded up")
        << QByteArray("0 0 100 50") << 0 << 301 << QSize(418, 209);
    // A Rotate of 90 swaps the sides, so 200 x 100 becomes 100 x 200.
    QTest::newRow("turned a quarter") << QByteArray("0 0 144 72") << 90 << 100 << QSize(100, 200);
    QTest::newRow("turned three quarters")
        << QByteArray("10 20 154 92") << 270 << 50 << QSize(50, 100);
    // A half turn keeps width and height as they were.
    QTest::newRow("upside down") << QByteArray("0 0 144 72") << 180 << 100 << QSize(200, 100);
}

void PdfDocumentTest::predictsTheRenderedSize() {
    QFETCH(QByteArray, mediaBox);
    QFETCH(int, rotate);
    QFETCH(int, dpi);
    QFETCH(QSize, size);
    HandMadePdfPage page;
    page.mediaBox = mediaBox;
    page.rotate = rotate;
    const PdfDocument document = PdfDocument::fromBytes(handMadePdf({page}));

    QCOMPARE(document.renderedPageSize(0, dpi), size);
    // For every row, the predicted size and the size of the real render must agree.
    QCOMPARE(document.renderPage(0, dpi).size(), size);
}

void PdfDocumentTest::pageTooLargeIsRefusedBeforeRendering_data() {
    QTest::addColumn<QByteArray>("mediaBox");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("size");
    // The largest page a PDF may describe: 200 inches square.
    const QByteArray poster = "0 0 14400 14400";
    // 14400 points is 200 inches, and 200 x 300 = 60000 pixels a side.
    QTest::newRow("poster at 300 dpi") << poster << 300 << "60000 x 60000";
    QTest::newRow("poster at 120 dpi") << poster << 120 << "24000 x 24000";
    QTest::newRow("poster at 2400 dpi") << poster << 2400 << "480000 x 480000";
    // Sides of 2^32 + 500 pixels, which in 32 bits once came out as a page of 500 x 500 pixels.
    QTest::newRow("sides past 32 bits")
        << QByteArray("0 0 1030792271 1030792271") << 300 << "4294967796 x 4294967796";
    // 515396076 points at 300 dpi is exactly 2147483650 pixels, just past 2^31. Its one-point
    // height is 4.17 pixels, expected as 4.
    QTest::newRow("a thin strip of 2^31 pixels")
        << QByteArray("0 0 515396076 1") << 300 << "2147483650 x 4";
}

void PdfDocumentTest::pageTooLargeIsRefusedBeforeRendering() {
    QFETCH(QByteArray, mediaBox);
    QFETCH(int, dpi);
    QFETCH(QString, size);
    HandMadePdfPage large;
    large.mediaBox = mediaBox;
    // The oversized page comes second, so the refusal must name page 2, one more than the index 1
    // passed below. The small first page shows that the document itself still opens.
    const PdfDocument document = PdfDocument::fromBytes(handMadePdf({HandMadePdfPage(), large}));

    // The page chooser is told before anything is rendered, and rendering is refused alike: it
    // would need 1.6 GB and more of pixels.
    const QString refusal =
        QStringLiteral("PDF page 2 is too large to render at %1 dpi (%2 pixels)")
            .arg(dpi)
            .arg(size);
    QCOMPARE(errorTextOf([&] { document.renderedPageSize(1, dpi); }), refusal);
    QCOMPARE(errorTextOf([&] { document.renderPage(1, dpi); }), refusal);
}

void PdfDocumentTest::refusesBadDocuments_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QByteArray plot = fileBytes(m_plotPath);
    // A plot of over 1000 bytes gives each percentage cut below a real part of the file. A failing
    // QVERIFY in a data function stops any further rows from being added.
    QVERIFY(plot.size() > 1000);
    QTest::newRow("empty file") << QByteArray() << kNotValid;
    QTest::newRow("PNG named pdf") << qtPictureFile(blockPicture(16, 16), "png") << kNotValid;
    QTest::newRow("text") << QByteArray("%PDF-1.4 is all there is\n%%EOF\n") << kNotValid;
    for (const int percent : {5, 50, 95})
        QTest::addRow("cut at %d %%", percent)
            << plot.left(plot.size() * percent / 100) << kNotValid;
    // Only three bytes short; the rest of the file is whole.
    QTest::newRow("cut inside the end marker") << plot.left(plot.size() - 3) << kNotValid;
    // A hand-made file puts its objects first, so that the renderer could rebuild its index
    // and draw a page with what is left.
    const QByteArray handMade = handMadePdf({HandMadePdfPage(), HandMadePdfPage()});
    // indexOf finds the first "xref", so everything from the cross-reference table onward is
    // dropped.
    QTest::newRow("hand-made cut before its table")
        << handMade.left(handMade.indexOf("xref")) << kNotValid;
    QByteArray missingCatalog = plot;
    missingCatalog.replace("/Root 2 0 R", "/Root 99 0 R");
    // If the plot did not contain "/Root 2 0 R", replace would change nothing and the row would
    // test a valid file. This check prevents that.
    QVERIFY(missingCatalog != plot);
    QTest::newRow("trailer names a missing catalog") << missingCatalog << kNotValid;
    // Keeps the plot's length: every byte but the last 100 becomes zero, and the trailer at the
    // end stays intact.
    QTest::newRow("zeros before the trailer")
        << QByteArray(plot.size() - 100, '\0') + plot.right(100) << kNotValid;
    // A document built from an empty page list.
    QTest::newRow("no pages") << handMadePdf({}) << kNotValid;
    QTest::newRow("locked by a password")
        << passwordProtectedPdf() << QStringLiteral("PDF document is protected by a password");
}

void PdfDocumentTest::refusesBadDocuments() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    // Each row's bytes are tried both as a file and from memory, through openingError.
    QCOMPARE(openingError(bytes, m_dir.filePath(QStringLiteral("bad.pdf"))), error);
}

void PdfDocumentTest::showsUpdateOrRefusesItCutShort() {
    const UpdatedPdf updated = redBoxUpdate();
    const QImage page = PdfDocument::fromBytes(updated.bytes).renderPage(0, 72);
    // At 72 dpi one pixel is one point, and pixel (30, 40) must show the red that the update
    // draws.
    QCOMPARE(page.pixel(30, 40), qRgb(255, 0, 0));

    // Cut short, the file still holds the page as it was, which the renderer would show.
    const QString path = m_dir.filePath(QStringLiteral("updated.pdf"));
    // One cut falls 40 bytes into the appended update and the other at the start of its table.
    // Both must be refused as invalid rather than show the older page.
    for (const qsizetype cut : {updated.updateStart + 40, updated.tableStart})
        QCOMPARE(openingError(updated.bytes.left(cut), path), kNotValid);
}

void PdfDocumentTest::refusesPagesAndResolutionsOutOfRange_data() {
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("error");

    const QString resolution = QStringLiteral("Resolution must be from 10 to 2400 dpi");
    // Messages number pages from 1, so index -1 is reported as page 0, and index 2, past the two
    // pages, as page 3.
    QTest::newRow("page before the first") << -1 << 300 << "PDF document has no page 0";
    QTest::newRow("page after the last") << 2 << 300 << "PDF document has no page 3";
    QTest::newRow("9 dpi") << 0 << 9 << resolution;
    QTest::newRow("2401 dpi") << 0 << 2401 << resolution;
    // errorTextOf gives "(no error)" when the call returns, so these rows check that both ends of
    // the 10 to 2400 dpi range are accepted.
    QTest::newRow("10 dpi") << 0 << 10 << "(no error)";
    QTest::newRow("2400 dpi") << 1 << 2400 << "(no error)";
}

void PdfDocumentTest::refusesPagesAndResolutionsOutOfRange() {
    QFETCH(int, pageIndex);
    QFETCH(int, dpi);
    QFETCH(QString, error);
    const PdfDocument document =
        PdfDocument::fromBytes(handMadePdf({HandMadePdfPage(), HandMadePdfPage()}));
    QCOMPARE(errorTextOf([&] { document.renderPage(pageIndex, dpi); }), error);
}

void PdfDocumentTest::cancelledOrOverlongRenderGivesNoPicture() {
    HandMadePdfPage busy;
    busy.content = manyBoxes(20000);
    const PdfDocument document = PdfDocument::fromBytes(handMadePdf({busy}));

    // The flag is already set before the call, so the render is refused and gives no picture.
    std::atomic<bool> cancelled{true};
    PdfRenderControl cancelledControl;
    cancelledControl.cancelled = &cancelled;
    QCOMPARE(errorTextOf([&] { document.renderPage(0, 300, cancelledControl); }),
             QStringLiteral("Rendering PDF page 1 was cancelled"));

    // No time left: the renderer is stopped at its first look, inside the page.
    PdfRenderControl noTime;
    noTime.timeLimit = std::chrono::milliseconds(0);
    QCOMPARE(errorTextOf([&] { document.renderPage(0, 300, noTime); }),
             QStringLiteral("Rendering PDF page 1 took too long"));

    cancelled = false;
    // The same control object, with its flag cleared, renders normally, so the flag is read at
    // each render. 600 x 300 pixels at 300 dpi means the default hand-made page is 144 x 72
    // points.
    QCOMPARE(document.renderPage(0, 300, cancelledControl).size(), QSize(600, 300));
}

void PdfDocumentTest::previewFitsItsLongestSide_data() {
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<QSize>("size");
    // 576 x 432 points scaled so that the longest side is 200: 432 x 200 / 576 = 150.
    QTest::newRow("8 x 6 inch page") << 0 << QSize(200, 150);
    // About 595 x 420 points: 420 x 200 / 595 = 141.2, expected as 141.
    QTest::newRow("A5 landscape page") << 1 << QSize(200, 141);
}

void PdfDocumentTest::previewFitsItsLongestSide() {
    QFETCH(int, pageIndex);
    QFETCH(QSize, size);
    const PdfDocument document = PdfDocument::open(m_plotPath);
    const QImage preview = document.renderPreview(pageIndex, 200);
    QCOMPARE(preview.size(), size);
    // The page's drawing is there, not blank paper.
    QImage paper(size, QImage::Format_RGB32);
    paper.fill(Qt::white);
    // Some channel must differ from white by more than 100, so a blank page fails.
    QVERIFY(largestChannelDifference(preview, paper) > 100);
}

void PdfDocumentTest::rendersInAWorkerThread() {
    const QImage here = PdfDocument::open(m_plotPath).renderPage(1, 100);
    QImage there;
    QString error;
    // The lambda catches UserError itself, because an exception leaving a std::thread ends the
    // program. The caught text is checked after join.
    std::thread worker([&] {
        try {
            there = PdfDocument::open(m_plotPath).renderPage(1, 100);
        } catch (const UserError& e) {
            error = e.text();
        }
    });
    // join makes the worker's writes to there and error visible before the comparisons.
    worker.join();
    QCOMPARE(error, QString());
    // The render from the other thread must be exactly the image rendered on this one.
    QCOMPARE(there, here);
}

void PdfDocumentTest::missingFileCannotBeOpened() {
    const QString path = m_dir.filePath(QStringLiteral("missing.pdf"));
    // The message ends with the full path that was asked for.
    QCOMPARE(errorTextOf([&] { PdfDocument::open(path); }), "Cannot open file " + path);
}

QTEST_MAIN(PdfDocumentTest)
#include "tst_pdfdocument.moc"
