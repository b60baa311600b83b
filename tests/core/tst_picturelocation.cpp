/*
 * Table-driven checks that parsePictureLocation splits a location text into a file path, a PDF
 * page number and a resolution, and that formatPictureLocation turns a parsed location back into
 * the very same text. The rows expect a trailing "#page=N&dpi=M" to be split off from names ending
 * in .pdf in any letter case. A picture suffix, page 0, a missing dpi, swapped keys, a sign,
 * trailing text or a page beyond int each leave the whole text as the file path, with page and dpi
 * 0.
 */
#include "io/pictures/PictureLocation.h"

#include <QtTest>

class PictureLocationTest : public QObject {
    Q_OBJECT

private slots:
    void readsPicturePath_data();
    void readsPicturePath();
    void writesWhatItReads_data();
    void writesWhatItReads();
};

// Each row gives the input text and the expected path, page and dpi; page 0 and dpi 0 stand for a
// location that is not a PDF page.
void PictureLocationTest::readsPicturePath_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("dpi");

    QTest::newRow("picture file") << "/home/u/plot.png"
                                  << "/home/u/plot.png" << 0 << 0;
    QTest::newRow("plain pdf") << "/home/u/paper.pdf"
                               << "/home/u/paper.pdf" << 0 << 0;
    QTest::newRow("pdf page") << "/home/u/paper.pdf#page=3&dpi=300"
                              << "/home/u/paper.pdf" << 3 << 300;
    QTest::newRow("upper-case pdf page") << "PAPER.PDF#page=12&dpi=150"
                                         << "PAPER.PDF" << 12 << 150;
    QTest::newRow("relative pdf page") << "paper.pdf#page=1&dpi=72"
                                       << "paper.pdf" << 1 << 72;
    // An earlier '#' in a folder or PDF name stays part of the path; only the trailing
    // "#page=...&dpi=..." is split off.
    QTest::newRow("'#' in a folder name") << "/data#2/paper.pdf#page=2&dpi=300"
                                          << "/data#2/paper.pdf" << 2 << 300;
    QTest::newRow("'#' in a pdf file name") << "/u/fig#1.pdf#page=2&dpi=300"
                                            << "/u/fig#1.pdf" << 2 << 300;
    // Paths of files whose names contain '#' stay as they are.
    QTest::newRow("'#' in a picture name") << "/u/plot#page=3&dpi=300.png"
                                           << "/u/plot#page=3&dpi=300.png" << 0 << 0;
    // A page suffix after a name that is not a PDF is not taken apart, so the whole text is the
    // path of a PNG.
    QTest::newRow("'#' after a picture name") << "/u/plot.png#page=3&dpi=300"
                                              << "/u/plot.png#page=3&dpi=300" << 0 << 0;
    QTest::newRow("pdf file named with '#'") << "/u/paper#draft.pdf"
                                             << "/u/paper#draft.pdf" << 0 << 0;
    // Page numbers start at 1, so page 0 is no page and the text stays whole.
    QTest::newRow("page 0") << "paper.pdf#page=0&dpi=300"
                            << "paper.pdf#page=0&dpi=300" << 0 << 0;
    QTest::newRow("no dpi") << "paper.pdf#page=3"
                            << "paper.pdf#page=3" << 0 << 0;
    QTest::newRow("swapped order") << "paper.pdf#dpi=300&page=3"
                                   << "paper.pdf#dpi=300&page=3" << 0 << 0;
    QTest::newRow("trailing text") << "paper.pdf#page=3&dpi=300x"
                                   << "paper.pdf#page=3&dpi=300x" << 0 << 0;
    QTest::newRow("signed page") << "paper.pdf#page=+3&dpi=300"
                                 << "paper.pdf#page=+3&dpi=300" << 0 << 0;
    // 99999999999 does not fit in an int; the parse neither wraps nor clamps it, and the whole
    // text is kept as the path.
    QTest::newRow("page beyond int") << "paper.pdf#page=99999999999&dpi=300"
                                     << "paper.pdf#page=99999999999&dpi=300" << 0 << 0;
    // No upper bound on the resolution is checked: 100000 is taken as given.
    QTest::newRow("any resolution") << "paper.pdf#page=1&dpi=100000"
                                    << "paper.pdf" << 1 << 100000;
}

void PictureLocationTest::readsPicturePath() {
    QFETCH(QString, text);
    QFETCH(QString, filePath);
    QFETCH(int, page);
    QFETCH(int, dpi);
    const PictureLocation location = parsePictureLocation(text);
    QCOMPARE(location.filePath, filePath);
    QCOMPARE(location.pdfPageNumber, page);
    QCOMPARE(location.dpi, dpi);
    // isPdfPage must agree with the parsed page: it is true exactly when the page is above 0.
    QCOMPARE(location.isPdfPage(), page > 0);
}

// Covers plain files with and without '#' as well as PDF pages, so formatting must rebuild the
// "#page=N&dpi=M" suffix in exactly this order.
void PictureLocationTest::writesWhatItReads_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("picture file") << "/home/u/plot.bmp";
    QTest::newRow("file named with '#'") << "/home/u/plot#2.jpg";
    QTest::newRow("pdf page") << "/home/u/paper.pdf#page=3&dpi=300";
    QTest::newRow("pdf named with '#'") << "/u/fig#1.pdf#page=10&dpi=600";
}

void PictureLocationTest::writesWhatItReads() {
    QFETCH(QString, text);
    // Formatting the parsed location must give back the input character for character, so a plain
    // path comes back untouched and a PDF page gets its suffix rebuilt.
    QCOMPARE(formatPictureLocation(parsePictureLocation(text)), text);
}

QTEST_GUILESS_MAIN(PictureLocationTest)
#include "tst_picturelocation.moc"
