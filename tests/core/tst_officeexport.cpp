/*
 * Checks the xlsx and docx exporters by reading what they wrote back with libzip and
 * QXmlStreamReader. zipPart extracts one part and readXml walks it. sheetCells and documentTable
 * turn worksheet and document XML into cells that the tests compare with grid_, which init()
 * rebuilds as the data table before every test. Failure tests make writing fail (a plain file as
 * folder, a file-size limit, a tiny tmpfs, a full temporary folder) and require the old file to
 * survive with nothing beside it. rezipped damages a sound workbook so damageInZipPackage's reason
 * can be checked for each kind of damage.
 */
#include "core/DataTable.h"
#include "core/UserError.h"
#include "io/export/DocxExport.h"
#include "io/export/XlsxExport.h"
#include "io/export/ZipPackageCheck.h"

#include "FileContents.h"
#include "FileSizeLimit.h"
#include "ScratchMount.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>
#include <zip.h>

namespace {

// One part of a zip package, read with libzip; a missing part fails the test.
QByteArray zipPart(const QString& path, const char* name) {
    // The buffer is sized from zip_stat. A short read clears it, so callers never compare a
    // partial part.
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive) {
        qWarning("cannot open %s as zip: %d", qPrintable(path), error);
        return QByteArray();
    }
    QByteArray bytes;
    zip_stat_t stat;
    zip_file_t* file = nullptr;
    // zip_fopen is tried only when zip_stat found the name, so file stays null for a missing part.
    if (zip_stat(archive, name, 0, &stat) == 0 && (file = zip_fopen(archive, name, 0))) {
        bytes.resize(qsizetype(stat.size));
        if (zip_fread(file, bytes.data(), stat.size) != zip_int64_t(stat.size))
            bytes.clear();
        zip_fclose(file);
    } else {
        qWarning("no part %s in %s", name, qPrintable(path));
    }
    zip_close(archive);
    return bytes;
}

// Walks an XML part; a part that is not well-formed fails the test.
bool readXml(const QByteArray& xml, const std::function<void(QXmlStreamReader&)>& onElement) {
    // onElement sees every start element in document order. A callback may call readElementText,
    // which moves the reader past that element's end.
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            onElement(reader);
    }
    if (reader.hasError())
        qWarning("XML error: %s", qPrintable(reader.errorString()));
    // An empty input counts as failure too, so a part zipPart could not read makes the caller's
    // check fail.
    return !reader.hasError() && !xml.isEmpty();
}

// A worksheet text as a spreadsheet shows it: _xHHHH_ stands for the character HHHH.
QString decodedSheetText(const QString& text) {
    // Text between matches is copied as it is, and each match becomes the single UTF-16 unit its
    // four hex digits name. Only a lowercase x introduces an escape here, while the hex digits may
    // be either case.
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString decoded;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : escape.globalMatch(text)) {
        decoded += text.mid(done, match.capturedStart() - done);
        decoded += QChar(match.captured(1).toUShort(nullptr, 16));
        done = match.capturedEnd();
    }
    return decoded + text.mid(done);
}

struct SheetCell {
    // type stays empty for a number cell because the c element has no t attribute.
    QString type; // the t attribute: "s" for a shared string, empty for a number
    QString value;
};

// The cells of a worksheet by reference ("A1"), shared strings resolved into value.
QHash<QString, SheetCell> sheetCells(const QString& path) {
    QStringList sharedStrings;
    // Each si opens a new entry and every t inside it appends to that entry, so rich-text runs of
    // one string join into one value.
    const bool stringsRead = readXml(zipPart(path, "xl/sharedStrings.xml"), [&](auto& reader) {
        if (reader.name() == QLatin1String("si"))
            sharedStrings << QString();
        else if (reader.name() == QLatin1String("t"))
            sharedStrings.last() += decodedSheetText(reader.readElementText());
    });
    QHash<QString, SheetCell> cells;
    QString ref;
    // A c element records its reference, and the next v fills that cell. The dimension's ref is
    // stored under the key "dimension", so the hash size counts it as one extra entry.
    const bool sheetRead = readXml(zipPart(path, "xl/worksheets/sheet1.xml"), [&](auto& reader) {
        if (reader.name() == QLatin1String("c")) {
            ref = reader.attributes().value(QLatin1String("r")).toString();
            cells[ref].type = reader.attributes().value(QLatin1String("t")).toString();
        } else if (reader.name() == QLatin1String("v")) {
            SheetCell& cell = cells[ref];
            cell.value = reader.readElementText();
            // An index with no shared string gives "<no string>", so the comparison fails with a
            // visible value instead of an empty one.
            if (cell.type == QLatin1String("s"))
                cell.value = sharedStrings.value(cell.value.toInt(), QStringLiteral("<no string>"));
        } else if (reader.name() == QLatin1String("dimension")) {
            cells[QStringLiteral("dimension")].value =
                reader.attributes().value(QLatin1String("ref")).toString();
        }
    });
    // If either part is unreadable, the result is an empty hash, which fails every cell
    // comparison.
    if (!stringsRead || !sheetRead)
        return {};
    return cells;
}

struct DocCell {
    QString text;
    QString alignment;
};

// The document's table as rows of cells: texts with tabs and breaks as TAB and LF.
QList<QList<DocCell>> documentTable(const QString& path, QStringList* gridColumns = nullptr) {
    QList<QList<DocCell>> rows;
    // reader.name() is the local name, so w:tr matches "tr". Attributes are looked up by their
    // qualified w: names. tr opens a row and tc a cell, and jc, t, tab and br all go to the last
    // cell opened.
    const bool read = readXml(zipPart(path, "word/document.xml"), [&](auto& reader) {
        const auto name = reader.name();
        if (name == QLatin1String("tr"))
            rows.append(QList<DocCell>());
        else if (name == QLatin1String("tc"))
            rows.last().append(DocCell());
        else if (name == QLatin1String("jc"))
            rows.last().last().alignment =
                reader.attributes().value(QLatin1String("w:val")).toString();
        else if (name == QLatin1String("t"))
            rows.last().last().text += reader.readElementText();
        else if (name == QLatin1String("tab"))
            rows.last().last().text += u'\t';
        else if (name == QLatin1String("br"))
            rows.last().last().text += u'\n';
        else if (name == QLatin1String("gridCol") && gridColumns)
            *gridColumns << reader.attributes().value(QLatin1String("w:w")).toString();
    });
    return read ? rows : QList<QList<DocCell>>();
}

// A data table of `rows` numbered rows below its header, every cell a number or a text.
TextTable& fillRows(TextTable& grid, int rows) {
    // With rows = 20000 the table has 20001 rows, and its last row holds 20000, 5000 and "y20000".
    // Tests check the worksheet's B20001 and C20001 against these.
    initDataTable(grid);
    TextTable::BatchUpdate batch(grid);
    grid.resize(3, rows + 1);
    for (int r = 1; r <= rows; ++r) {
        grid.setCell(0, r, QString::number(r));
        grid.setCell(1, r, QString::number(r * 0.25));
        grid.setCell(2, r, QStringLiteral("y%1").arg(r));
    }
    return grid;
}

// The bytes of a zip archive with one part replaced (stored uncompressed when asked) or, without
// a new part, deleted; made with libzip.
QByteArray rezipped(const QByteArray& package, const char* name, const QByteArray* part,
                    bool stored = false) {
    // The bytes go through a temporary file, because libzip edits archives on disk. Any failed
    // step returns empty bytes, which callers catch with QVERIFY(!damaged.isEmpty()).
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("package.zip"));
    writeFile(path, package);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), 0, &error);
    if (!archive)
        return QByteArray();
    const zip_int64_t index = zip_name_locate(archive, name, 0);
    bool done = index >= 0;
    if (done && part) {
        // With freep 0 libzip does not take the buffer, so `part` must live until zip_close writes
        // the archive; it does, since zip_close runs before this function returns. Because libzip
        // never took the source when the replace fails, it is freed here.
        zip_source_t* source =
            zip_source_buffer(archive, part->constData(), zip_uint64_t(part->size()), 0);
        done = source && zip_file_replace(archive, zip_uint64_t(index), source, 0) == 0;
        if (!done)
            zip_source_free(source);
        if (done && stored)
            done = zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) == 0;
    } else if (done) {
        done = zip_delete(archive, zip_uint64_t(index)) == 0;
    }
    // zip_close writes every change. When it fails, or an earlier step failed, zip_discard drops
    // the open archive unchanged.
    if (!done || zip_close(archive) < 0) {
        zip_discard(archive);
        return QByteArray();
    }
    return readFile(path);
}

enum class Exporter { Xlsx, Docx };

void exportTo(Exporter exporter, const TextTable& grid, const QString& path) {
    // The xlsx export always uses the point separator here.
    if (exporter == Exporter::Xlsx)
        writeXlsxExport(grid, path, u'.');
    else
        writeDocxExport(grid, path);
}

} // namespace

class TestOfficeExport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void xlsxTableAsCreated();
    void xlsxCellKinds_data();
    void xlsxCellKinds();
    void xlsxTooLongTextFailsAndKeepsOldFile();
    void docxTableAsCreated();
    void docxPackageParts();
    void docxCellTexts_data();
    void docxCellTexts();
    void docxAlignmentAndWidths();
    void exportCannotBeCreated_data();
    void exportCannotBeCreated();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void xlsxFullTemporaryFolderLeavesWorkbookWhole();
    void xlsxCutTemporaryFileIsRefused();
    void damagedPackageIsCaught_data();
    void damagedPackageIsCaught();

private:
    QTemporaryDir folder_;
    // Starts as 1 by 1; init() makes it the full data table before each test.
    TextTable grid_{1, 1};
};

void TestOfficeExport::init() {
    // QtTest runs init() before each test function and each data row, so a cell set by one row
    // never reaches the next.
    initDataTable(grid_);
}

void TestOfficeExport::xlsxTableAsCreated() {
    // The .xls name shows the exporter accepts a target without the .xlsx extension. The empty
    // corner cell writes no c element, so the count is the dimension, B1, C1 and A2 to A101.
    const QString path = folder_.filePath(QStringLiteral("created.xls"));
    writeXlsxExport(grid_, path, u'.');
    const QHash<QString, SheetCell> cells = sheetCells(path);
    QCOMPARE(cells.value(QStringLiteral("dimension")).value, QStringLiteral("A1:C101"));
    QVERIFY(!cells.contains(QStringLiteral("A1")));
    // Texts become shared strings (t="s"), while the row numbers in column A carry no t attribute.
    QCOMPARE(cells.value(QStringLiteral("B1")).type, QStringLiteral("s"));
    QCOMPARE(cells.value(QStringLiteral("B1")).value, QStringLiteral("X"));
    QCOMPARE(cells.value(QStringLiteral("C1")).value, QStringLiteral("Y"));
    for (int row = 1; row <= 100; ++row) {
        const SheetCell number = cells.value(QStringLiteral("A%1").arg(row + 1));
        QCOMPARE(number.type, QString());
        QCOMPARE(number.value, QString::number(row));
    }
    QCOMPARE(cells.size(), 1 + 2 + 100);
}

void TestOfficeExport::xlsxCellKinds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");

    // The text goes to B2. The separator decides whether "1,5" counts as a number, and "1E999"
    // stays text because it overflows a double.
    QTest::newRow("point decimal is a number") << "1.5" << QChar(u'.') << ""
                                               << "1.5";
    QTest::newRow("comma decimal is a number with comma separator") << "1,5" << QChar(u',') << ""
                                                                    << "1.5";
    QTest::newRow("comma decimal is text with point separator") << "1,5" << QChar(u'.') << "s"
                                                                << "1,5";
    QTest::newRow("exponent and blanks read as a number") << " -3.1E2 " << QChar(u'.') << ""
                                                          << "-310";
    QTest::newRow("word is a shared string") << "abc" << QChar(u'.') << "s"
                                             << "abc";
    QTest::newRow("number too large for a double stays text") << "1E999" << QChar(u'.') << "s"
                                                              << "1E999";
    QTest::newRow("formula-like text stays text") << "=1+2" << QChar(u'.') << "s"
                                                  << "=1+2";
    QTest::newRow("markup characters are escaped") << "<a & b>" << QChar(u'.') << "s"
                                                   << "<a & b>";
    // CR is removed before the cell is judged, so "2\r" is still a number.
    QTest::newRow("CR is removed, LF kept") << "a\r\nb\r" << QChar(u'.') << "s"
                                            << "a\nb";
    QTest::newRow("CR removed before reading the number") << "2\r" << QChar(u'.') << ""
                                                          << "2";
    QTest::newRow("control characters kept") << "a\x01"
                                                "b"
                                             << QChar(u'.') << "s"
                                             << "a\x01"
                                                "b";
    // Read through decodedSheetText, this text comes back as typed only if the exporter escapes
    // it.
    QTest::newRow("text like an escape stays as typed") << "_x0041_ _X004a_" << QChar(u'.') << "s"
                                                        << "_x0041_ _X004a_";
    // U+FFFE and U+FFFF cannot appear in XML 1.0, so they are dropped.
    QTest::newRow("non-characters are left out")
        << QStringLiteral("a") + QChar(0xFFFE) + u'b' + QChar(0xFFFF) << QChar(u'.') << "s"
        << "ab";
    QTest::newRow("non-ASCII text") << QString::fromUtf8("\xC3\xA9\xF0\x9D\x84\x9E") << QChar(u'.')
                                    << "s" << QString::fromUtf8("\xC3\xA9\xF0\x9D\x84\x9E");
}

void TestOfficeExport::xlsxCellKinds() {
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(QString, type);
    QFETCH(QString, value);
    grid_.setCell(1, 1, text);
    const QString path = folder_.filePath(QStringLiteral("kinds.xlsx"));
    writeXlsxExport(grid_, path, separator);
    const SheetCell cell = sheetCells(path).value(QStringLiteral("B2"));
    QCOMPARE(cell.type, type);
    // Numbers are compared as doubles, since the written value may differ in form: " -3.1E2 " must
    // read as -310.
    if (type.isEmpty())
        QCOMPARE(cell.value.toDouble(), value.toDouble());
    else
        QCOMPARE(cell.value, value);
}

void TestOfficeExport::xlsxTooLongTextFailsAndKeepsOldFile() {
    const QString path = folder_.filePath(QStringLiteral("long.xlsx"));
    writeFile(path, "old workbook");
    // Column 2, row 7 is the cell the message names C8.
    grid_.setCell(2, 7, QString(40000, u'x'));
    try {
        writeXlsxExport(grid_, path, u'.');
        QFAIL("the export succeeded");
    } catch (const UserError& error) {
        QCOMPARE(error.text(),
                 QStringLiteral("Cannot Create file %1: the text of cell C8 is longer "
                                "than a worksheet cell holds")
                     .arg(path));
    }
    // The old bytes must remain, so the failure happens before the target is replaced.
    QCOMPARE(readFile(path), QByteArray("old workbook"));
}

void TestOfficeExport::docxTableAsCreated() {
    const QString path = folder_.filePath(QStringLiteral("created.doc"));
    writeDocxExport(grid_, path);
    const QList<QList<DocCell>> rows = documentTable(path);
    QCOMPARE(rows.size(), 101);
    for (int r = 0; r < 101; ++r) {
        QCOMPARE(rows[r].size(), 3);
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(rows[r][c].text, grid_.cell(c, r));
            // A cell is centred when exactly one of "header row" and "first column" holds. So
            // (0,1) and (5,0) are centred, while the empty corner (0,0) and data cells such as
            // (5,1) have no jc.
            const bool centred = (r == 0) != (c == 0);
            QCOMPARE(rows[r][c].alignment, centred ? QStringLiteral("center") : QString());
        }
    }
}

void TestOfficeExport::docxPackageParts() {
    const QString path = folder_.filePath(QStringLiteral("parts.docx"));
    writeDocxExport(grid_, path);
    QString mainType;
    // The override for /word/document.xml must carry the main document content type.
    QVERIFY(readXml(zipPart(path, "[Content_Types].xml"), [&](auto& reader) {
        if (reader.attributes().value(QLatin1String("PartName")) ==
            QLatin1String("/word/document.xml"))
            mainType = reader.attributes().value(QLatin1String("ContentType")).toString();
    }));
    QCOMPARE(mainType, QStringLiteral("application/"
                                      "vnd.openxmlformats-officedocument.wordprocessingml."
                                      "document.main+xml"));
    QString target;
    // If there are several Relationship elements, target keeps the last one seen.
    QVERIFY(readXml(zipPart(path, "_rels/.rels"), [&](auto& reader) {
        if (reader.name() == QLatin1String("Relationship"))
            target = reader.attributes().value(QLatin1String("Target")).toString();
    }));
    QCOMPARE(target, QStringLiteral("word/document.xml"));
}

void TestOfficeExport::docxCellTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("markup characters are escaped") << "<a & b> \"c\""
                                                   << "<a & b> \"c\"";
    QTest::newRow("blanks around the text stay") << "  x  "
                                                 << "  x  ";
    QTest::newRow("TAB becomes a tab") << "a\tb"
                                       << "a\tb";
    // CR, LF and CR LF each become exactly one break.
    QTest::newRow("LF, CR and CR LF become breaks") << "a\nb\rc\r\nd"
                                                    << "a\nb\nc\nd";
    // Unlike the xlsx export, which keeps control characters, the document leaves them out.
    QTest::newRow("control characters are left out") << "a\x01\x1F"
                                                        "b"
                                                     << "ab";
    QTest::newRow("letters outside the BMP stay") << QString::fromUtf8("\xC3\xA9\xF0\x9D\x84\x9E")
                                                  << QString::fromUtf8("\xC3\xA9\xF0\x9D\x84\x9E");
    // D800 is followed by 'b' and DC00 follows 'b', so neither surrogate has a partner.
    const QString broken =
        QStringLiteral("a") + QChar(0xD800) + u'b' + QChar(0xDC00) + u'c' + QChar(0xFFFE) + u'd';
    QTest::newRow("unpaired surrogates and non-characters are left out") << broken << "abcd";
}

void TestOfficeExport::docxCellTexts() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // Column 2 of row 3, read back as rows[3][2]; its neighbour rows[3][1] must still be empty.
    grid_.setCell(2, 3, text);
    const QString path = folder_.filePath(QStringLiteral("texts.docx"));
    writeDocxExport(grid_, path);
    const QList<QList<DocCell>> rows = documentTable(path);
    QCOMPARE(rows.size(), 101);
    QCOMPARE(rows[3][2].text, shown);
    QCOMPARE(rows[3][1].text, QString());
}

void TestOfficeExport::docxAlignmentAndWidths() {
    // A fourth column is added and widened to 140, and one of its cells is set to right alignment.
    grid_.resize(4, 101);
    grid_.setColWidth(3, 140);
    grid_.setCell(3, 5, QStringLiteral("r"));
    grid_.setAlignment(3, 5, CellAlignment::Right);
    const QString path = folder_.filePath(QStringLiteral("widths.docx"));
    writeDocxExport(grid_, path);
    QStringList widths;
    const QList<QList<DocCell>> rows = documentTable(path, &widths);
    QCOMPARE(rows[5][3].alignment, QStringLiteral("right"));
    QCOMPARE(rows[5][3].text, QStringLiteral("r"));
    // Widths 50, 70, 70 and 140 share the 9026 twips of text width of an A4 page with one-inch
    // margins.
    QCOMPARE(widths, QStringList({"1367", "1914", "1914", "3829"}));
}

void TestOfficeExport::exportCannotBeCreated_data() {
    QTest::addColumn<Exporter>("exporter");
    QTest::newRow("xlsx") << Exporter::Xlsx;
    QTest::newRow("docx") << Exporter::Docx;
}

void TestOfficeExport::exportCannotBeCreated() {
    QFETCH(Exporter, exporter);
    // A plain file used as a folder makes every file below it impossible to create, so the system
    // reason is "Not a directory".
    const QString notAFolder = folder_.filePath(QStringLiteral("plain"));
    writeFile(notAFolder, "x");
    const QString path = notAFolder + QStringLiteral("/table.xls");
    try {
        exportTo(exporter, grid_, path);
        QFAIL("the export succeeded");
    } catch (const UserError& error) {
        QCOMPARE(error.text(), QStringLiteral("Cannot Create file ") + path + ": Not a directory");
    }
    // No hidden .kurvex* entry may remain in folder_ after the failure.
    QCOMPARE(QDir(folder_.path())
                 .entryList({QStringLiteral(".kurvex*")}, QDir::AllEntries | QDir::Hidden),
             QStringList());
}

void TestOfficeExport::failedWriteKeepsOldFile_data() {
    // Runs once for each exporter.
    exportCannotBeCreated_data();
}

void TestOfficeExport::failedWriteKeepsOldFile() {
    QFETCH(Exporter, exporter);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.doc"));
    const QByteArray old = "the file as it was";
    // Each run writes into its own folder, so the entry list below sees only this test's files.
    writeFile(path, old);
    try {
        // Too small for the exported file; a temporary file the exporter writes elsewhere may fail
        // too, which must end the same way.
        const FileSizeLimit limit(256);
        // The limit lives only inside the try block, so the read-back below runs without it.
        exportTo(exporter, grid_, path);
        QFAIL("the export succeeded");
    } catch (const UserError& error) {
        // The reason follows the words: the system's, or what the read-back found damaged.
        QVERIFY2(error.text().startsWith(QStringLiteral("Cannot Create file ") + path + ": "),
                 qPrintable(error.text()));
    }
    QCOMPARE(readFile(path), old);
    // The only entry left is the old file, so no temporary file remains beside it.
    QCOMPARE(folderEntries(folder.path()), QStringList{QStringLiteral("table.doc")});
}

// A disk that fills up while the table is exported (a 64 KiB tmpfs holding the old file): the
// export fails with the system's reason and the old file stays. The workbook of 20,000 rows takes
// about 200 KB, its temporary files more.
void TestOfficeExport::fullDiskKeepsOldFile_data() {
    exportCannotBeCreated_data();
}

void TestOfficeExport::fullDiskKeepsOldFile() {
    QFETCH(Exporter, exporter);
    // If a 64 KiB tmpfs cannot be mounted here, the test is skipped with the reason.
    ScratchMount disk("size=64k");
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.whyNot()));
    const QString path = disk.filePath(QStringLiteral("table.xlsx"));
    const QByteArray old = "the file as it was";
    writeFile(path, old);
    // 20000 rows make output far beyond the 64 KiB the disk holds.
    fillRows(grid_, 20000);
    try {
        exportTo(exporter, grid_, path);
        QFAIL("the export succeeded");
    } catch (const UserError& error) {
        // This check prints the whole text on failure before the exact comparison below.
        QVERIFY2(error.text().startsWith(QStringLiteral("Cannot Create file ") + path + ": "),
                 qPrintable(error.text()));
        QCOMPARE(error.text(),
                 QStringLiteral("Cannot Create file ") + path + ": No space left on device");
    }
    QCOMPARE(readFile(path), old);
    QCOMPARE(folderEntries(disk.path()), QStringList{QStringLiteral("table.xlsx")});
}

// With the temporary folder full, libxlsxwriter's temporary files were once cut and a
// workbook of 165 of 20,000 rows was reported as written. They are now kept beside the target.
void TestOfficeExport::xlsxFullTemporaryFolderLeavesWorkbookWhole() {
    const FullTemporaryFolder fullTemporaryFolder;
    if (!fullTemporaryFolder.isReady())
        QSKIP(qPrintable(fullTemporaryFolder.whyNot()));
    // Unless QDir::tempPath() points at the full folder, the export below would prove nothing.
    QCOMPARE(QDir::tempPath(), fullTemporaryFolder.path());

    const QString path = folder_.filePath(QStringLiteral("whole.xlsx"));
    fillRows(grid_, 20000);
    writeXlsxExport(grid_, path, u'.');

    const QHash<QString, SheetCell> cells = sheetCells(path);
    QCOMPARE(cells.value(QStringLiteral("dimension")).value, QStringLiteral("A1:C20001"));
    QCOMPARE(cells.value(QStringLiteral("C20001")).value, QStringLiteral("y20000"));
    QCOMPARE(cells.value(QStringLiteral("B20001")).value.toDouble(), 5000.0);
    // The dimension entry, B1 and C1, then three cells per data row.
    QCOMPARE(cells.size(), 1 + 2 + 3 * 20000);
}

// The fault itself: libxlsxwriter's temporary file of the worksheet is cut at the file-size limit,
// the library does not notice and reports success with a small, damaged workbook. The read-back
// refuses it (or, should the library ever notice, its reason is given).
void TestOfficeExport::xlsxCutTemporaryFileIsRefused() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cut.xlsx"));
    const QByteArray old = "the file as it was";
    writeFile(path, old);
    fillRows(grid_, 20000);
    QString text;
    try {
        // A 30000-byte limit lets the export start but cuts the worksheet written along the way.
        const FileSizeLimit limit(30000);
        writeXlsxExport(grid_, path, u'.');
    } catch (const UserError& error) {
        text = error.text();
    }
    const QString words = QStringLiteral("Cannot Create file ") + path + QStringLiteral(": ");
    // Either the read-back's damage message or the system's "File too large" is accepted, but
    // nothing else, and an empty text (no error) fails.
    QVERIFY2(text == words + "the workbook written is damaged: part xl/worksheets/sheet1.xml ends "
                             "before its XML does" ||
                 text == words + "File too large",
             qPrintable(text));
    QCOMPARE(readFile(path), old);
    QCOMPARE(folderEntries(folder.path()), QStringList{QStringLiteral("cut.xlsx")});
}

// The read-back that stands between the library and the rename: workbooks damaged as the full
// temporary folder damaged them are refused with what is wrong.
void TestOfficeExport::damagedPackageIsCaught_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    // What the check without XML (for packages whose XML is made in memory) finds.
    QTest::addColumn<QString>("unparsedReason");
    const QString sheet = QStringLiteral("part xl/worksheets/sheet1.xml ");
    QTest::newRow("worksheet-cut-at-16384-bytes")
        << "cut" << sheet + "ends before its XML does" << QString();
    QTest::newRow("worksheet-of-165-rows")
        << "rows" << sheet + "holds 165 of the 20001 rows of the table" << QString();
    QTest::newRow("worksheet-not-xml")
        << "garbage" << sheet + "is not well-formed XML: Start tag expected." << QString();
    const QString crc = sheet + "cannot be read: CRC error";
    QTest::newRow("member-with-wrong-crc") << "crc" << crc << crc;
    const QString missing = QStringLiteral("the archive has no part xl/worksheets/sheet1.xml");
    QTest::newRow("worksheet-missing") << "missing" << missing << missing;
    const QString notZip =
        QStringLiteral("the written archive cannot be opened: Not a zip archive");
    QTest::newRow("not-an-archive") << "truncated" << notZip << notZip;
}

void TestOfficeExport::damagedPackageIsCaught() {
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    QFETCH(QString, unparsedReason);
    const QString path = folder_.filePath(QStringLiteral("sound.xlsx"));
    writeXlsxExport(fillRows(grid_, 20000), path, u'.');
    const QByteArray sound = readFile(path);
    const char* const sheetName = "xl/worksheets/sheet1.xml";
    // The undamaged workbook must pass, so every reason below comes from the damage alone.
    QCOMPARE(damageInZipPackage(sound, sheetName, "row", 20001), QString());

    const QByteArray sheet = zipPart(path, sheetName);
    QByteArray damaged;
    if (damage == QLatin1String("cut")) {
        const QByteArray cut = sheet.left(16384);
        damaged = rezipped(sound, sheetName, &cut);
    } else if (damage == QLatin1String("rows")) {
        // Rows 166 on left out; the worksheet stays well-formed.
        const qsizetype from = sheet.indexOf("<row r=\"166\"");
        const qsizetype to = sheet.indexOf("</sheetData>");
        // from > 0 confirms the workbook has a row 166 to cut at.
        QVERIFY(from > 0 && to > from);
        const QByteArray fewer = sheet.left(from) + sheet.mid(to);
        damaged = rezipped(sound, sheetName, &fewer);
    } else if (damage == QLatin1String("garbage")) {
        const QByteArray zeros(16384, '\0');
        damaged = rezipped(sound, sheetName, &zeros);
    } else if (damage == QLatin1String("crc")) {
        // An uncompressed copy of the worksheet with one byte changed behind libzip's back.
        QByteArray marked = sheet;
        // The replacement keeps the length, so offsets stay the same. Setting index 9 back to 'a'
        // restores well-formed XML, but the CRC libzip stored was computed for the 'A' version.
        marked.replace("<sheetData>", "<sheetDatA>");
        damaged = rezipped(sound, sheetName, &marked, true);
        const qsizetype at = damaged.indexOf("<sheetDatA>");
        QVERIFY(at > 0);
        damaged[at + 9] = 'a';
    } else if (damage == QLatin1String("missing")) {
        damaged = rezipped(sound, sheetName, nullptr);
    } else {
        // Half the bytes lose the archive's end, so libzip cannot open it as a zip at all.
        damaged = sound.left(sound.size() / 2);
    }
    QVERIFY(!damaged.isEmpty());
    QCOMPARE(damageInZipPackage(damaged, sheetName, "row", 20001), reason);
    // The check without XML still catches archive-level damage (CRC, missing part, not a zip) but
    // not damaged XML.
    QCOMPARE(damageInZipPackage(damaged, sheetName), unparsedReason);
}

QTEST_GUILESS_MAIN(TestOfficeExport)
#include "tst_officeexport.moc"
