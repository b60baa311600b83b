/*
 * Table-driven checks that a path's picture kind, and whether it names a calibration file, are
 * decided by the file name's last suffix alone, in any letter case, with folder names ignored. The
 * kind test also ties each yes/no helper (isBitmapName, isJpegName, isPdfName) to the answer of
 * pictureKindOfName, so the helpers and the kind table cannot disagree. The pattern test checks
 * that the list of readable file patterns follows the formats Qt's image reader reports on the
 * running system.
 */
#include "io/pictures/PictureNames.h"

#include <QImageReader>
#include <QtTest>

// Lets PictureKind values be stored in a test data column and read back with QFETCH.
Q_DECLARE_METATYPE(PictureKind)

class PictureNamesTest : public QObject {
    Q_OBJECT

private slots:
    void kindIsToldBySuffixInAnyCase_data();
    void kindIsToldBySuffixInAnyCase();
    void calibrationNameIsToldBySuffixInAnyCase_data();
    void calibrationNameIsToldBySuffixInAnyCase();
    void patternsListEveryKindTheSystemReads();
};

void PictureNamesTest::kindIsToldBySuffixInAnyCase_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<PictureKind>("kind");

    QTest::newRow("lower-case bmp") << "/home/u/graph.bmp" << PictureKind::Bitmap;
    QTest::newRow("upper-case BMP") << "/home/u/GRAPH.BMP" << PictureKind::Bitmap;
    QTest::newRow("mixed-case Bmp") << "/home/u/scan.Bmp" << PictureKind::Bitmap;
    QTest::newRow("lower-case jpg") << "scan.jpg" << PictureKind::Jpeg;
    QTest::newRow("lower-case jpeg") << "scan.jpeg" << PictureKind::Jpeg;
    QTest::newRow("upper-case JPG") << "PLOT.JPG" << PictureKind::Jpeg;
    QTest::newRow("upper-case JPEG") << "SCAN.JPEG" << PictureKind::Jpeg;
    QTest::newRow("mixed-case Jpg") << "PLOT.Jpg" << PictureKind::Jpeg;
    QTest::newRow("mixed-case JPeG") << "plot.JPeG" << PictureKind::Jpeg;
    // Only "jpg" and "jpeg" count as JPEG; the "jpe" spelling gives Unknown.
    QTest::newRow("jpe is no jpeg") << "plot.jpe" << PictureKind::Unknown;
    QTest::newRow("png") << "shot.png" << PictureKind::Png;
    QTest::newRow("upper-case PNG") << "SHOT.PNG" << PictureKind::Png;
    QTest::newRow("tif") << "scan.tif" << PictureKind::Tiff;
    QTest::newRow("upper-case TIFF") << "SCAN.TIFF" << PictureKind::Tiff;
    QTest::newRow("gif") << "chart.GIF" << PictureKind::Gif;
    QTest::newRow("webp") << "figure.WebP" << PictureKind::WebP;
    QTest::newRow("pdf") << "paper.PDF" << PictureKind::Pdf;
    QTest::newRow("calibration file is no picture") << "plot.cal" << PictureKind::Unknown;
    // The old rule looked for ".bmp" and ".jpg" anywhere in the path; only the suffix counts now.
    QTest::newRow("bmp before cal is a calibration file")
        << "graph.bmp.cal" << PictureKind::Unknown;
    // Dots in folder names do not count: only the file name's own suffix decides, so
    // "/pics.bmp/plot.png" is a PNG.
    QTest::newRow("folder named like a bitmap") << "/pics.bmp/plot.png" << PictureKind::Png;
    QTest::newRow("folder named like a jpeg") << "/old.jpg/plot.bmp" << PictureKind::Bitmap;
    QTest::newRow("folder named like a bitmap, no suffix") << "/x.bmp/plot" << PictureKind::Unknown;
    // A path ending in '/' has no file name and so no suffix, even though the folder looks like a
    // bitmap.
    QTest::newRow("folder path itself") << "/x.bmp/" << PictureKind::Unknown;
    QTest::newRow("no dot before extension") << "/home/u/graphbmp" << PictureKind::Unknown;
    // Read as a plain name, the text after the last dot is "pdf#page=3&dpi=300", not "pdf", so a
    // PDF page location is expected to give Unknown.
    QTest::newRow("PDF page path") << "paper.pdf#page=3&dpi=300" << PictureKind::Unknown;
    // An empty path must give Unknown, not a match.
    QTest::newRow("empty path") << "" << PictureKind::Unknown;
}

void PictureNamesTest::kindIsToldBySuffixInAnyCase() {
    QFETCH(QString, path);
    QFETCH(PictureKind, kind);
    QCOMPARE(pictureKindOfName(path), kind);
    // Each helper must answer yes for its own kind and no for every other row; "plot.jpe", for
    // example, gives false from all three.
    QCOMPARE(isBitmapName(path), kind == PictureKind::Bitmap);
    QCOMPARE(isJpegName(path), kind == PictureKind::Jpeg);
    QCOMPARE(isPdfName(path), kind == PictureKind::Pdf);
}

void PictureNamesTest::calibrationNameIsToldBySuffixInAnyCase_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("calibration");

    QTest::newRow("lower-case") << "/home/u/plot.cal" << true;
    QTest::newRow("upper-case") << "OLD.CAL" << true;
    QTest::newRow("mixed-case") << "old.Cal" << true;
    // Calibration is also decided by the last suffix, so a picture name followed by ".cal" is a
    // calibration file, and the rows above expect it to be no picture.
    QTest::newRow("picture name before cal") << "graph.bmp.cal" << true;
    // "calib" is a different suffix: the suffix must equal "cal", not merely start with it.
    QTest::newRow("cal inside the name") << "graph.calib" << false;
    QTest::newRow("folder named cal") << "/data.cal/plot.bmp" << false;
    QTest::newRow("picture") << "plot.bmp" << false;
}

void PictureNamesTest::calibrationNameIsToldBySuffixInAnyCase() {
    QFETCH(QString, path);
    QFETCH(bool, calibration);
    QCOMPARE(isCalibrationName(path), calibration);
}

// The expected list is built in the order the patterns must come: bmp, jpg, jpeg and png always,
// tif/tiff and webp only when Qt reports those formats, gif always and pdf last, so the test holds
// with or without those image plugins.
void PictureNamesTest::patternsListEveryKindTheSystemReads() {
    const QStringList patterns = readablePicturePatterns();
    const QList<QByteArray> qtFormats = QImageReader::supportedImageFormats();
    QStringList expected = {"*.bmp", "*.jpg", "*.jpeg", "*.png"};
    if (qtFormats.contains("tiff"))
        expected << "*.tif"
                 << "*.tiff";
    expected << "*.gif";
    if (qtFormats.contains("webp"))
        expected << "*.webp";
    expected << "*.pdf";
    QCOMPARE(patterns, expected);
    // Each pattern "*.ext" becomes "/a/b/PICTURE.EXT": mid(1) drops the '*', and the upper case
    // checks that matching ignores case.
    for (const QString& pattern : patterns)
        QVERIFY(isReadablePictureName(QStringLiteral("/a/b/PICTURE") + pattern.mid(1).toUpper()));
    // A calibration file is not a readable picture, though its name is checked by the same suffix
    // rule.
    QVERIFY(!isReadablePictureName(QStringLiteral("plot.cal")));
}

QTEST_GUILESS_MAIN(PictureNamesTest)
#include "tst_picturenames.moc"
