// The exported workbook and document as a real client reads them: LibreOffice, headless, converts
// them to CSV and to text, which must hold the table's cells (numbers, texts, empty cells,
// non-ASCII letters). Skipped where LibreOffice is not installed (scripts/install-deps.sh installs
// Debian's libreoffice-calc-nogui and libreoffice-writer-nogui). Two conversions, each in a fresh
// user profile; LibreOffice takes a few seconds each.

#include "io/export/DocxExport.h"
#include "io/export/XlsxExport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

// The table: a header row, numbers (one in exponent form), texts, empty cells, letters outside
// ASCII and outside the BMP's Latin part.
const char* const kCells[4][4] = {
    {"", "X", "Y", "Name"},
    {"1", "1.5", "-3.25", "Größe µ"},
    {"2", "", "1E3", "日本語 €"},
    {"3", "abc", "", ""},
};

constexpr int kConversionTimeoutMs = 180000;

} // namespace

class LibreOfficeExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void xlsxReadsAsTheTable();
    void docxReadsAsTheTable();

private:
    // Converts `path` with soffice to `format` (its --convert-to argument) and gives the converted
    // file's bytes.
    QByteArray converted(const QString& path, const QString& format, const QString& extension);

    QString soffice_;
    QTemporaryDir folder_;
    TextTable grid_{4, 4};
};

void LibreOfficeExportTest::initTestCase() {
    soffice_ = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice_.isEmpty())
        QSKIP("LibreOffice (soffice) is not installed");
    QVERIFY(folder_.isValid());
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            grid_.setCell(c, r, QString::fromUtf8(kCells[r][c]));
}

QByteArray LibreOfficeExportTest::converted(const QString& path, const QString& format,
                                            const QString& extension) {
    QTemporaryDir profile;
    const QString outFolder = folder_.filePath(QStringLiteral("converted"));
    QDir().mkpath(outFolder);
    QProcess office;
    office.setProcessChannelMode(QProcess::MergedChannels);
    office.start(
        soffice_,
        {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
         QStringLiteral("--headless"), QStringLiteral("--norestore"),
         QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), outFolder, path});
    if (!office.waitForFinished(kConversionTimeoutMs)) {
        office.kill();
        office.waitForFinished();
        qWarning("soffice did not finish: %s", office.readAll().constData());
        return QByteArray();
    }
    const QByteArray output = office.readAll();
    const QString result =
        outFolder + QLatin1Char('/') + QFileInfo(path).completeBaseName() + extension;
    QFile file(result);
    if (office.exitCode() != 0 || !file.open(QIODevice::ReadOnly)) {
        qWarning("soffice failed (exit code %d): %s", office.exitCode(), output.constData());
        return QByteArray();
    }
    return file.readAll();
}

// In CSV, a number appears as LibreOffice formats it (1E3 became the number 1000), a text as it
// was, an empty cell as nothing.
void LibreOfficeExportTest::xlsxReadsAsTheTable() {
    const QString path = folder_.filePath(QStringLiteral("table.xlsx"));
    writeXlsxExport(grid_, path, u'.');
    // Comma-separated, quoted with ", UTF-8 (76).
    const QByteArray csv = converted(
        path, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral(".csv"));
    QCOMPARE(QString::fromUtf8(csv).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             QStringList({",X,Y,Name", "1,1.5,-3.25,Größe µ", "2,,1000,日本語 €", "3,abc,,"}));
}

// As text, each cell of the document's table is a paragraph of its own, row by row.
void LibreOfficeExportTest::docxReadsAsTheTable() {
    const QString path = folder_.filePath(QStringLiteral("table.docx"));
    writeDocxExport(grid_, path);
    QByteArray text =
        converted(path, QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral(".txt"));
    QVERIFY(!text.isEmpty());
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QStringList paragraphs = QString::fromUtf8(text).remove(u'\r').split(QLatin1Char('\n'));
    QStringList cells;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            cells << QString::fromUtf8(kCells[r][c]);
    QVERIFY2(paragraphs.size() >= cells.size(), qPrintable(paragraphs.join(u'|')));
    QCOMPARE(paragraphs.mid(0, cells.size()), cells);
    // After the table only the document's closing empty paragraph.
    for (const QString& rest : paragraphs.mid(cells.size()))
        QCOMPARE(rest, QString());
}

QTEST_GUILESS_MAIN(LibreOfficeExportTest)
#include "tst_libreofficeexport.moc"
