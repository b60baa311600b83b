/*
 * Checks readPicture, which picks a reader by the file's extension and reads picture bytes of
 * another kind as what they are. Also checks writePngPicture, which must leave an earlier file
 * whole when it fails. The helpers make test pictures in memory, which are written into a
 * temporary folder and read back. BMP and JPEG results are compared with their own readers, and
 * other kinds with Qt's reader. A PDF is recognised by name only, and its path can carry a page
 * and resolution built by formatPictureLocation. Reads are also checked with a cancel flag already
 * set and on a link to a device.
 */
#include "FileSizeLimit.h"
#include "PdfTestFiles.h"
#include "PictureTestFiles.h"
#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegDecoder.h"
#include "io/pictures/JpegEncoder.h"
#include "io/pictures/PictureFile.h"
#include "io/pictures/PictureLocation.h"
#include "io/pictures/PictureNames.h"
#include "io/pictures/PngWriter.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>
#include <jerror.h>

class PictureFileTest : public QObject {
    Q_OBJECT

private slots:
    void readsEveryKindByItsName_data();
    void readsEveryKindByItsName();
    void refusesMisnamedFiles_data();
    void refusesMisnamedFiles();
    void readsMisnamedFilesByContent_data();
    void readsMisnamedFilesByContent();
    void pdfPagePathRendersThatPageAgain();
    void refusesUnknownKind();
    void cancelledReadGivesNoPicture_data();
    void cancelledReadGivesNoPicture();
    void deviceIsNotReadAsPicture_data();
    void deviceIsNotReadAsPicture();
    void pngKeepsPixelsAndPalette_data();
    void pngKeepsPixelsAndPalette();
    void failedPngSaveKeepsOldFile_data();
    void failedPngSaveKeepsOldFile();

private:
    // Every file of these tests is written into this folder and removed with it. File names are
    // reused across rows, each row overwriting the last.
    QTemporaryDir m_dir;
};

namespace {

// Each call makes the same 96 x 64 picture. readsEveryKindByItsName compares a read-back file with
// a fresh call, so the two must have equal pixels.
QImage colourPlot() {
    return blockPicture(96, 64);
}

} // namespace

void PictureFileTest::readsEveryKindByItsName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    const QImage plot = colourPlot();
    QTest::newRow("bmp") << "plot.bmp" << bmp24File(plot, false);
    QTest::newRow("mixed-case Bmp") << "scan.Bmp" << bmp24File(plot, true);
    // Upper-case extensions must be recognised as well as lower-case ones.
    QTest::newRow("upper-case JPG") << "PLOT.JPG" << encodeJpeg(plot);
    QTest::newRow("jpeg") << "plot.jpeg" << encodeJpeg(plot);
    QTest::newRow("png") << "plot.png" << qtPictureFile(plot, "png");
    QTest::newRow("upper-case TIF") << "SCAN.TIF" << qtPictureFile(plot, "tiff");
    QTest::newRow("gif") << "plot.gif" << gifFile(plot);
    QTest::newRow("webp") << "plot.webp" << qtPictureFile(plot, "webp");
}

void PictureFileTest::readsEveryKindByItsName() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(name);
    writeFileBytes(path, bytes);

    const QImage read = readPicture(path);

    // BMP and JPEG files go to their own readers, whose results stay exactly as they were.
    if (isBitmapName(path))
        QCOMPARE(read, readBitmapPicture(path));
    else if (isJpegName(path))
        QCOMPARE(read, readJpegPicture(path));
    else
        QCOMPARE(largestChannelDifference(read, QImage(path)), 0);
    // JPEG encoding loses detail, so only the other kinds must match the original picture exactly.
    if (!isJpegName(path))
        QCOMPARE(largestChannelDifference(read, colourPlot()), 0);
}

void PictureFileTest::refusesMisnamedFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // Bytes of no picture kind go to the reader the name says; a PDF is told by its name only.
    const QImage plot = colourPlot();
    const QByteArray png = qtPictureFile(plot, "png");
    const QByteArray text("Notes, not a picture at all");
    // The message quotes the text's first two bytes, "N" and "o", and the libjpeg error code from
    // jerror.h.
    QTest::newRow("text named jpg")
        << "plot.jpg" << text
        << QStringLiteral("JPEG error #%1: Not a JPEG file: starts with 0x4e 0x6f")
               .arg(JERR_NO_SOI);
    QTest::newRow("text named bmp") << "plot.BMP" << text << "Bitmap image is not valid";
    QTest::newRow("text named png") << "plot.png" << text << "PNG image is not valid";
    // Unlike the rows of readsMisnamedFilesByContent, these PNG bytes are not read as PNG: a .pdf
    // name sends them to the PDF reader.
    QTest::newRow("PNG named pdf") << "plot.pdf" << png << "PDF document is not valid";
    QTest::newRow("PDF named png")
        << "paper.png" << handMadePdf({HandMadePdfPage()}) << "PNG image is not valid";
}

void PictureFileTest::readsMisnamedFilesByContent_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("rightName");

    const QImage plot = colourPlot();
    const QByteArray png = qtPictureFile(plot, "png");
    // Each row also writes the same bytes under a name that matches their kind, and the two reads
    // must give identical images.
    QTest::newRow("PNG named jpg") << "plot.jpg" << png << "right.png";
    QTest::newRow("PNG named bmp") << "plot.BMP" << png << "right.png";
    QTest::newRow("JPEG named png") << "plot.png" << encodeJpeg(plot) << "right.jpg";
    QTest::newRow("BMP named tiff") << "plot.tiff" << bmp24File(plot, false) << "right.bmp";
    QTest::newRow("PNG named gif") << "plot.gif" << png << "right.png";
    QTest::newRow("GIF named webp") << "plot.webp" << gifFile(plot) << "right.gif";
    QTest::newRow("TIFF named jpeg") << "plot.jpeg" << qtPictureFile(plot, "tiff") << "right.tif";
}

// A picture whose bytes are another kind read here than its name says is read as what it is,
// exactly as under its right name.
void PictureFileTest::readsMisnamedFilesByContent() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, rightName);
    const QString path = m_dir.filePath(name);
    const QString rightPath = m_dir.filePath(rightName);
    writeFileBytes(path, bytes);
    writeFileBytes(rightPath, bytes);
    // Both copies hold the same bytes, so any difference between the two reads comes from the name
    // alone.
    QCOMPARE(readPicture(path), readPicture(rightPath));
}

void PictureFileTest::refusesMisnamedFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const QString path = m_dir.filePath(name);
    writeFileBytes(path, bytes);
    // The error comes from the reader that the name chose, as each row's expected text shows.
    QCOMPARE(errorTextOf([&] { readPicture(path); }), error);
}

void PictureFileTest::pdfPagePathRendersThatPageAgain() {
    HandMadePdfPage first;
    HandMadePdfPage second;
    second.mediaBox = "0 0 200 100";
    // 200 x 100 points at 144 dpi is 400 x 200 pixels. The rectangle fills the left 50 points,
    // which is 100 pixels, across the full height, with green at 0.5, expected as 128 in 8 bits.
    second.content = "0 0.5 0 rg 0 0 50 100 re f";
    // The '#' in the folder's name is part of the path, not of the page's address.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("draft #2")));
    // The .PDF extension is upper case and must still be recognised.
    const QString pdfPath = m_dir.filePath(QStringLiteral("draft #2/Paper.PDF"));
    writeFileBytes(pdfPath, handMadePdf({first, second}));
    // Page numbers in a location start at 1, so page 2 is compared below with renderPage index 1.
    const QString picturePath = formatPictureLocation({pdfPath, 2, 144});

    const QImage read = readPicture(picturePath);

    QCOMPARE(read, PdfDocument::open(pdfPath).renderPage(1, 144));
    QCOMPARE(read.size(), QSize(400, 200));
    // Pixel (10, 10) lies inside the green rectangle.
    QCOMPARE(read.pixel(10, 10), qRgb(0, 128, 0));
    // A PDF opened without a page gives its first page at the usual resolution.
    QCOMPARE(readPicture(pdfPath), PdfDocument::open(pdfPath).renderPage(0, kDefaultPdfDpi));
    QCOMPARE(errorTextOf([&] {
                 readPicture(formatPictureLocation({pdfPath, 3, 144}));
             }),
             QStringLiteral("PDF document has no page 3"));
}

void PictureFileTest::refusesUnknownKind() {
    const QString path = m_dir.filePath(QStringLiteral("notes.txt"));
    // Valid PNG bytes do not rescue a file whose extension is of no picture kind. The message
    // names the whole path.
    writeFileBytes(path, qtPictureFile(colourPlot(), "png"));
    QCOMPARE(errorTextOf([&] { readPicture(path); }),
             "Not a picture file that can be opened: " + path);
}

void PictureFileTest::cancelledReadGivesNoPicture_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    const QImage plot = colourPlot();
    QTest::newRow("jpeg") << "plot.jpg" << encodeJpeg(plot);
    QTest::newRow("png") << "plot.png" << qtPictureFile(plot, "png");
    QTest::newRow("tiff") << "plot.tif" << qtPictureFile(plot, "tiff");
    QTest::newRow("gif") << "plot.gif" << gifFile(plot);
    QTest::newRow("webp") << "plot.webp" << qtPictureFile(plot, "webp");
}

// The decoders that take long on a large picture read their file as they decode; once the flag
// of the window's Cancel is set (here before the read starts), the read stops with no picture.
void PictureFileTest::cancelledReadGivesNoPicture() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(name);
    writeFileBytes(path, bytes);
    // The flag is already true when readPicture starts. The same PdfRenderControl type that
    // carries a PDF render's cancel flag is passed to every reader.
    const std::atomic<bool> cancelled{true};
    PdfRenderControl control;
    control.cancelled = &cancelled;
    QCOMPARE(errorTextOf([&] { readPicture(path, control); }),
             QStringLiteral("Reading %1 was cancelled").arg(path));
}

void PictureFileTest::deviceIsNotReadAsPicture_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"zero.bmp", "zero.jpg", "zero.png", "zero.pdf", "zero.pdf#page=1&dpi=72"})
        QTest::newRow(name) << name;
}

// A link to a device that never ends, named as a picture of each kind, is refused before a reader
// starts on it.
void PictureFileTest::deviceIsNotReadAsPicture() {
    QFETCH(QString, name);
    // Cutting at the first "#" gives the file on disk. The full name, page location included, goes
    // to readPicture.
    const QString file = m_dir.filePath(name.section(QLatin1Char('#'), 0, 0));
    // QFile::link does not replace an existing file, and an earlier row may already have made the
    // same link, so it is removed first.
    QFile::remove(file);
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    // The refusal names the file without its page location.
    QCOMPARE(errorTextOf([&] { readPicture(m_dir.filePath(name)); }),
             file + QStringLiteral(" is not a regular file"));
}

void PictureFileTest::pngKeepsPixelsAndPalette_data() {
    QTest::addColumn<QImage>("picture");
    QTest::newRow("24-bit") << colourPlot();
    QTest::newRow("32-bit") << colourPlot().convertToFormat(QImage::Format_RGB32);
    // The palette and 1-bit versions check that writePngPicture keeps colour tables, which is
    // compared below.
    QTest::newRow("palette") << colourPlot().convertToFormat(QImage::Format_Indexed8,
                                                             Qt::ThresholdDither);
    QTest::newRow("1-bit") << colourPlot().convertToFormat(QImage::Format_Mono,
                                                           Qt::ThresholdDither);
}

void PictureFileTest::pngKeepsPixelsAndPalette() {
    QFETCH(QImage, picture);
    const QString path = m_dir.filePath(QStringLiteral("saved.png"));

    writePngPicture(picture, path);

    QImageReader reader(path);
    // Qt must take the saved file as PNG.
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage independent = reader.read();
    QCOMPARE(largestChannelDifference(independent, picture), 0);
    // Only palette pictures have a colour table. It must come back with the same entries in the
    // same order.
    if (picture.colorCount() > 0)
        QCOMPARE(independent.colorTable(), picture.colorTable());
}

void PictureFileTest::failedPngSaveKeepsOldFile_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("no picture") << QImage() << false;
    // 800 x 800 pixels is expected to need more bytes than the old 96 x 64 file. The size limit,
    // set to the old file's size, therefore cuts the write partway.
    QTest::newRow("disk full part-way") << blockPicture(800, 800) << true;
}

void PictureFileTest::failedPngSaveKeepsOldFile() {
    QFETCH(QImage, picture);
    QFETCH(bool, diskFull);
    const QString path = m_dir.filePath(QStringLiteral("old.png"));
    // The old file is a valid PNG of colourPlot. Its bytes are kept to compare after the failed
    // save.
    writePngPicture(colourPlot(), path);
    const QByteArray before = fileBytes(path);

    const QString error = [&] {
        if (!diskFull)
            return errorTextOf([&] { writePngPicture(picture, path); });
        // The limit lives only until the lambda returns, so fileBytes and the folder listing below
        // run without it.
        const FileSizeLimit limit(before.size());
        return errorTextOf([&] { writePngPicture(picture, path); });
    }();

    // A full disk adds the system's reason; a picture that cannot be encoded has none.
    QVERIFY(error == "Cannot create file " + path ||
            error == "Cannot create file " + path + ": File too large");
    // The failed save must leave the old file byte for byte as it was.
    QCOMPARE(fileBytes(path), before);
    // No other file whose name starts with old.png, such as a leftover partial file, may remain
    // beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("old.png*")}, QDir::Files),
             QStringList{QStringLiteral("old.png")});
}

QTEST_GUILESS_MAIN(PictureFileTest)
#include "tst_picturefile.moc"
