#include "io/pictures/PictureNames.h"

#include <QtTest>

class PictureNamesTest : public QObject {
    Q_OBJECT

private slots:
    void kindIsToldByPath_data();
    void kindIsToldByPath();
};

void PictureNamesTest::kindIsToldByPath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("bitmap");
    QTest::addColumn<bool>("jpeg");

    QTest::newRow("lower-case bmp") << "/home/u/graph.bmp" << true << false;
    QTest::newRow("upper-case BMP") << "/home/u/GRAPH.BMP" << true << false;
    QTest::newRow("mixed-case Bmp is no bitmap") << "/home/u/plot.Bmp" << false << false;
    QTest::newRow("lower-case jpg") << "scan.jpg" << false << true;
    QTest::newRow("lower-case jpeg") << "scan.jpeg" << false << true;
    QTest::newRow("upper-case JPG") << "SCAN.JPG" << false << true;
    QTest::newRow("upper-case JPEG") << "SCAN.JPEG" << false << true;
    QTest::newRow("mixed-case Jpg is no jpeg") << "PLOT.Jpg" << false << false;
    QTest::newRow("mixed-case JPeG is no jpeg") << "plot.JPeG" << false << false;
    QTest::newRow("jpe is no jpeg") << "plot.jpe" << false << false;
    QTest::newRow("calibration file is neither") << "plot.cal" << false << false;
    QTest::newRow("bmp before cal counts") << "graph.bmp.cal" << true << false;
    QTest::newRow("match in a folder name") << "/pics.bmp/plot.png" << true << false;
    QTest::newRow("both kinds in one path") << "/old.jpg/plot.bmp" << true << true;
    QTest::newRow("no dot before extension") << "/home/u/graphbmp" << false << false;
    QTest::newRow("empty path") << "" << false << false;
}

void PictureNamesTest::kindIsToldByPath() {
    QFETCH(QString, path);
    QFETCH(bool, bitmap);
    QFETCH(bool, jpeg);
    QCOMPARE(isBitmapName(path), bitmap);
    QCOMPARE(isJpegName(path), jpeg);
}

QTEST_GUILESS_MAIN(PictureNamesTest)
#include "tst_picturenames.moc"
