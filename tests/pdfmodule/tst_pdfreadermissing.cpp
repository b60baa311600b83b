// Built into a folder of its own, where neither the program's folder nor the private library
// folder beside it holds the PDF reader module: a PDF then gets a message naming where the module
// was looked for, every time it is tried, and everything else still reads.

#include "io/pictures/PdfDocument.h"
#include "io/pictures/PictureFile.h"
#include "tests/core/PdfTestFiles.h"
#include "tests/core/PictureTestFiles.h"

#include <QTemporaryDir>
#include <QtTest>

class PdfReaderMissingTest : public QObject {
    Q_OBJECT

private slots:
    void pdfGetsAMessageNamingWhereTheReaderWasLookedFor();
    void otherPicturesStillRead();
};

void PdfReaderMissingTest::pdfGetsAMessageNamingWhereTheReaderWasLookedFor() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("plot.pdf"));
    writePlotPdf(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    const QString folder = QCoreApplication::applicationDirPath();
    const QString expected =
        QStringLiteral("PDF pages cannot be read: the PDF reader of Kurvex is not installed "
                       "(%1/kurvex_pdf.so, %2/kurvex_pdf.so).")
            .arg(folder, QFileInfo(folder + QStringLiteral("/../lib/kurvex")).absoluteFilePath());
    // Asked again, the answer is the same.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QCOMPARE(errorTextOf([&] { PdfDocument::open(path); }), expected);
        QCOMPARE(errorTextOf([&] { PdfDocument::fromBytes(bytes); }), expected);
        QCOMPARE(errorTextOf([&] { readPicture(path); }), expected);
    }
}

void PdfReaderMissingTest::otherPicturesStillRead() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("plot.png"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(path));
    QCOMPARE(readPicture(path).pixelColor(5, 5), QColor(Qt::blue));
}

QTEST_MAIN(PdfReaderMissingTest)
#include "tst_pdfreadermissing.moc"
