/*
 * Tests the calibration file reader and writer against record bytes built by hand, and tests
 * saving and loading against real files. The helpers in the anonymous namespace encode each record
 * and property value without using the writer, so the output of writeCalibrationRecords can be
 * compared byte for byte. describe turns a table into text, so the result of
 * readCalibrationRecords can be compared with an expected table. Error cases go through readError,
 * which turns a thrown UserError into its message, and most of them also check that the target
 * table is left as it was. Some cases read fixture files, and a final loop passes every saved fuzz
 * input and fixture through the reader.
 */
#include "core/ReferenceTable.h"
#include "io/calfile/CalibrationFile.h"
#include "core/UserError.h"

#include "FileSizeLimit.h"
#include "ScratchMount.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Record bytes laid out by hand from the file layout, independently of the writer under test.
QByteArray shortString(const QByteArray& text) {
    // Length-prefixed text: one length byte, then the bytes. Text must therefore stay within 255
    // bytes. For example, "Col" becomes 0x03 followed by C, o, l.
    return QByteArray(1, char(text.size())) + text;
}

// A whole record is the TPF0 signature, the class name as a short string, one zero byte, the
// property list, and two closing zero bytes. The bad-file cases cut or alter exactly these parts.
QByteArray record(const QByteArray& recordClass, const QByteArray& properties) {
    return "TPF0" + shortString(recordClass) + QByteArray(1, '\0') + properties +
           QByteArray(2, '\0');
}

// A property is its name as a short string, followed directly by its already tagged value. No
// separator lies between properties.
QByteArray prop(const QByteArray& name, const QByteArray& value) {
    return shortString(name) + value;
}

// Writes the value in little-endian byte order into a buffer exactly sizeof(T) bytes long,
// whatever the host byte order.
template <typename T> QByteArray littleEndian(T value) {
    QByteArray bytes(sizeof(T), '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Tag 0x02 and one signed byte. Callers keep values in −128..127, since the cast to qint8 wraps
// anything else. The −1 spans of header cells, for example, give 0xFF.
QByteArray int8(int value) {
    return QByteArray(1, '\x02') + char(qint8(value));
}
// Tag 0x03 and two little-endian bytes; for example, 300 gives 03 2C 01.
QByteArray int16(int value) {
    return '\x03' + littleEndian(qint16(value));
}
// Tag 0x04 and four little-endian bytes. ColCount 1000000 in the size cases needs this form.
QByteArray int32(qint32 value) {
    return '\x04' + littleEndian(value);
}
// Tag 0x06 and a short string: the 8-bit text form, limited to 255 bytes.
QByteArray text8(const QByteArray& text) {
    return '\x06' + shortString(text);
}
// Tag 0x0C with a 32-bit byte count, for 8-bit text longer than a short string can hold, such as
// the 256-byte rows.
QByteArray longText(const QByteArray& text) {
    return '\x0C' + littleEndian(qint32(text.size())) + text;
}
// Tag 0x14 with a 32-bit count of UTF-8 bytes, not characters: "Kurve_ä" counts 8.
QByteArray utf8Text(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return '\x14' + littleEndian(qint32(utf8.size())) + utf8;
}
// Tag 0x12 with a 32-bit count of UTF-16 code units, each written as two little-endian bytes. "äö"
// gives count 2 and 4 data bytes, and a character outside the BMP counts 2.
QByteArray wideText(const QString& text) {
    QByteArray bytes = '\x12' + littleEndian(qint32(text.size()));
    for (const QChar unit : text)
        bytes += littleEndian(quint16(unit.unicode()));
    return bytes;
}
// Tag 0x07 and a short string: an identifier such as taCenter or clBlack, used for enumerations
// and named colours.
QByteArray ident(const QByteArray& name) {
    return '\x07' + shortString(name);
}
// Booleans carry no payload: the tag byte alone is the value.
const QByteArray kTrue("\x09");
const QByteArray kFalse("\x08");

// Written as the table record's ID property. The tests only need the same value in each writer
// call and in the expected bytes.
constexpr qint32 kWindowId = 0x00120A3C;

QByteArray tableRecord(int cols, int rows, const QByteArray& widths, const QByteArray& heights,
                       bool fullGrid = true) {
    // The property order is ColCount, RowCount, ColWidths, RowHeights, FullGrid, ID. Widths and
    // heights are comma-separated text, one number per column or row. With fullGrid false, the
    // later cell records form a block, as the block cases below show.
    return record("TGridPropIO",
                  prop("ColCount", int8(cols)) + prop("RowCount", int8(rows)) +
                      prop("ColWidths", text8(widths)) + prop("RowHeights", text8(heights)) +
                      prop("FullGrid", fullGrid ? kTrue : kFalse) + prop("ID", int32(kWindowId)));
}

// `cellValue` is the encoded "Cell" value, or empty when the record has none.
QByteArray cellRecord(int col, int row, const QByteArray& cellValue, bool hasProp = false) {
    // The properties run Col, Row, an optional Cell, then HasProp. HasProp true announces that a
    // properties record follows directly.
    return record("TGridCellIO",
                  prop("Col", int8(col)) + prop("Row", int8(row)) +
                      (cellValue.isEmpty() ? QByteArray() : prop("Cell", cellValue)) +
                      prop("HasProp", hasProp ? kTrue : kFalse));
}

// The properties record of a header cell as the calibration dialog formats it.
QByteArray headerPropertiesRecord(int col, int row, bool hasGraphic = false) {
    // Every member name carries this prefix; only HasGraphic does not.
    const QByteArray p = "CellProperties.";
    // Member order here fixes the expected bytes. No FontName is written for header cells, and
    // FontStyle 0x0B 0x00 holds no style names at all.
    return record(
        "TGridCellPropIO",
        prop(p + "IsBaseCell", kTrue) + prop(p + "CellSpanX", int8(-1)) +
            prop(p + "CellSpanY", int8(-1)) + prop(p + "OwnerCol", int8(col)) +
            prop(p + "OwnerRow", int8(row)) + prop(p + "Alignment", ident("taCenter")) +
            prop(p + "BorderColor", ident("clBlack")) + prop(p + "BorderWidth", int8(0)) +
            prop(p + "BrushColor", ident("clNone")) + prop(p + "BrushStyle", ident("bsSolid")) +
            prop(p + "FontColor", ident("clNone")) + prop(p + "FontSize", int8(0)) +
            prop(p + "FontStyle", QByteArray("\x0B\x00", 2)) +
            prop(p + "Editor", ident("edNormal")) + prop(p + "ReadOnly", kFalse) +
            prop(p + "VAlignment", ident("vtaTop")) + prop(p + "WordWrap", kFalse) +
            prop(p + "NodeLevel", int8(0)) + prop("HasGraphic", hasGraphic ? kTrue : kFalse));
}

using CellTexts = QMap<QPair<int, int>, QByteArray>;

// Three reference points in rows 1 to 3, columns 1 to 4, kept as Latin-1 text. The header cells of
// row 0 and column 0 are added separately.
const CellTexts kReferenceValues = {{{1, 1}, "52"}, {{2, 1}, "310"}, {{3, 1}, "0"},
                                    {{4, 1}, "0"},  {{1, 2}, "410"}, {{2, 2}, "305"},
                                    {{3, 2}, "10"}, {{4, 2}, "0"},   {{1, 3}, "55"},
                                    {{2, 3}, "20"}, {{3, 3}, "0"},   {{4, 3}, "100"}};

// The records of a reference table file, one entry per record.
QList<QByteArray> referenceFileRecords(const QByteArray& picturePath, const CellTexts& values) {
    // The header texts a reference table is expected to hold. Each one gets HasProp true and its
    // own properties record.
    const QMap<QPair<int, int>, QByteArray> headers = {
        {{1, 0}, "Pixel X"},   {{2, 0}, "Pixel Y"},   {{3, 0}, "Data X"},   {{4, 0}, "Data Y"},
        {{0, 1}, "1st Point"}, {{0, 2}, "2nd Point"}, {{0, 3}, "3rd Point"}};
    // The table record always comes first: 5 columns by 4 rows, with the widths and heights of a
    // fresh reference table.
    QList<QByteArray> records{tableRecord(5, 4, "100,60,60,60,60", "21,21,21,21")};
    // Columns form the outer loop and rows the inner one, because the byte comparisons depend on
    // the records following this column-by-column order.
    for (int col = 0; col < 5; ++col) {
        for (int row = 0; row < 4; ++row) {
            // The corner cell holds the picture path. With no path, no record is written, since an
            // empty cell without properties gives none.
            if (col == 0 && row == 0) {
                if (!picturePath.isEmpty())
                    records << cellRecord(0, 0, text8(picturePath));
            } else if (headers.contains({col, row})) {
                // A header cell yields two records: the cell, then its properties record right
                // after it. Seven headers give the 14 records of an empty table.
                records << cellRecord(col, row, text8(headers[{col, row}]), true)
                        << headerPropertiesRecord(col, row);
            } else if (values.contains({col, row})) {
                // Cells that are neither headers nor listed values stay empty and are left out.
                records << cellRecord(col, row, text8(values[{col, row}]));
            }
        }
    }
    return records;
}

// The same records, concatenated into one file image.
QByteArray referenceFile(const QByteArray& picturePath, const CellTexts& values) {
    return referenceFileRecords(picturePath, values).join();
}

// Builds the table that the expected bytes describe: the reference layout first, then the path in
// the corner and each value at its (column, row) key.
void fillReferenceTable(TextTable& grid, const QString& picturePath, const CellTexts& values) {
    initReferenceTable(grid);
    grid.setCell(0, 0, picturePath);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        grid.setCell(it.key().first, it.key().second, QString::fromLatin1(it.value()));
}

// Puts every member of a property set on one line, so that a QCOMPARE of two descriptions points
// at the member that differs.
QString describe(const CellProperties& p) {
    return QStringLiteral("base=%1 span=%2,%3 owner=%4,%5 align=%6 border=%7/%8 brush=%9/%10 "
                          "font=%11/%12/%13/%14 editor=%15 ro=%16 valign=%17 wrap=%18 level=%19")
        .arg(p.isBaseCell)
        .arg(p.cellSpanX)
        .arg(p.cellSpanY)
        .arg(p.ownerCol)
        .arg(p.ownerRow)
        .arg(int(p.alignment))
        .arg(p.borderColor)
        .arg(p.borderWidth)
        .arg(p.brushColor)
        .arg(p.brushStyle)
        .arg(p.fontColor)
        .arg(p.fontName)
        .arg(p.fontSize)
        .arg(p.fontStyle.join(QLatin1Char('+')))
        .arg(p.editor)
        .arg(p.readOnly)
        .arg(int(p.vAlignment))
        .arg(p.wordWrap)
        .arg(p.nodeLevel);
}

// Everything a calibration file keeps of a table, as text, so that a difference shows plainly.
QString describe(const TextTable& grid) {
    QStringList widths, heights;
    for (int col = 0; col < grid.colCount(); ++col)
        widths << QString::number(grid.colWidth(col));
    for (int row = 0; row < grid.rowCount(); ++row)
        heights << QString::number(grid.rowHeight(row));
    // The header line holds both counts and every width and height. A fresh reference table, for
    // example, gives "5x4 widths 100,60,60,60,60 heights 21,21,21,21".
    QString out = QStringLiteral("%1x%2 widths %3 heights %4\n")
                      .arg(grid.colCount())
                      .arg(grid.rowCount())
                      .arg(widths.join(QLatin1Char(',')), heights.join(QLatin1Char(',')));
    for (int col = 0; col < grid.colCount(); ++col) {
        for (int row = 0; row < grid.rowCount(); ++row) {
            const auto props = grid.properties(col, row);
            // Cells that are empty and have no properties are skipped. A cell with default
            // properties is still listed, because props is set, so its survival is checked too.
            if (grid.cell(col, row).isEmpty() && !props)
                continue;
            out += QStringLiteral("(%1,%2) '%3' %4\n")
                       .arg(col)
                       .arg(row)
                       .arg(grid.cell(col, row), props ? describe(*props) : QString());
        }
    }
    return out;
}

// Reads a file from the fixtures' calfiles folder. A missing fixture stops the whole run through
// qFatal, rather than failing a single case.
QByteArray fixture(const QString& name) {
    QFile file(QStringLiteral(KURVEX_FIXTURES "/calfiles/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Returns the UserError message of a failed read, or an empty string when the read succeeds. Other
// exceptions pass through.
QString readError(const QByteArray& bytes, TextTable& grid) {
    try {
        readCalibrationRecords(bytes, grid);
    } catch (const UserError& error) {
        return error.text();
    }
    return QString();
}

using GridSetup = void (*)(TextTable&);

} // namespace

// Lets QFETCH carry one setup function per data row; captureless lambdas convert to this function
// pointer type.
Q_DECLARE_METATYPE(GridSetup)

class TestCalibrationFile : public QObject {
    Q_OBJECT
private slots:
    // For each slot X with a matching X_data slot, QtTest runs X_data first to build the rows,
    // then runs X once per row.
    void workedExampleCellRecord();
    void referenceTableLayout_data();
    void referenceTableLayout();
    void gridSurvivesRoundTrip_data();
    void gridSurvivesRoundTrip();
    void bytesSurviveRoundTrip_data();
    void bytesSurviveRoundTrip();
    void partialFilePlacesBlockAtCorner();
    void badFileLeavesGridUnchanged_data();
    void badFileLeavesGridUnchanged();
    void fileCutInsideRecordIsRefused();
    void tableOfMostColumnsIsRead();
    void strayTrailingByteIsAccepted();
    void sixRowFileResizesTable();
    void textWritingForm_data();
    void textWritingForm();
    void eightBitText_data();
    void eightBitText();
    void windows1252PicturePath();
    void writerRefusesUnwritableProperties_data();
    void writerRefusesUnwritableProperties();
    void savePath_data();
    void savePath();
    void saveAndLoadFile();
    void failedSaveKeepsOldFile();
    void saveIntoReadOnlyFolderFails();
    void loadFailures();
    void savedCrashersReadSafely();
};

// A hand count of the cell record: 4 signature + 12 class name + 1 zero + 6 Col + 6 Row + 9 Cell +
// 9 HasProp + 2 closing zeros = 49 bytes.
void TestCalibrationFile::workedExampleCellRecord() {
    TextTable grid(2, 2);
    grid.setCell(1, 1, QStringLiteral("52"));
    // Cell (1, 1) holds "52" with no properties, so HasProp is false and no properties record
    // follows.
    const QByteArray cell = QByteArray("TPF0") + '\x0B' + "TGridCellIO" + '\0' + '\x03' + "Col" +
                            '\x02' + '\x01' + '\x03' + "Row" + '\x02' + '\x01' + '\x04' + "Cell" +
                            '\x06' + '\x02' + "52" + '\x07' + "HasProp" + '\x08' + '\0' + '\0';
    QCOMPARE(cell.size(), 49);
    // A plain 2 by 2 table writes widths 64,64 and heights 21,21. Only the set cell gets a record,
    // since empty cells are left out.
    QCOMPARE(writeCalibrationRecords(grid, kWindowId), tableRecord(2, 2, "64,64", "21,21") + cell);
}

void TestCalibrationFile::referenceTableLayout_data() {
    QTest::addColumn<QString>("picturePath");
    QTest::addColumn<CellTexts>("values");
    QTest::newRow("empty table: header record and 14 header cell records")
        << QString() << CellTexts();
    QTest::newRow("picture path in the corner cell")
        << QStringLiteral("C:\\plots\\graph.bmp") << CellTexts();
    QTest::newRow("three reference points")
        << QStringLiteral("/home/ute/plots/graph.bmp") << kReferenceValues;
}

void TestCalibrationFile::referenceTableLayout() {
    QFETCH(QString, picturePath);
    QFETCH(CellTexts, values);
    TextTable grid(1, 1);
    fillReferenceTable(grid, picturePath, values);
    // The path is compared as Latin-1 because these paths are ASCII, which the writer keeps in the
    // 8-bit short form.
    QCOMPARE(writeCalibrationRecords(grid, kWindowId),
             referenceFile(picturePath.toLatin1(), values));
}

void TestCalibrationFile::gridSurvivesRoundTrip_data() {
    QTest::addColumn<GridSetup>("setup");
    QTest::newRow("reference table with points and path") << GridSetup([](TextTable& grid) {
        fillReferenceTable(grid, QStringLiteral("C:\\plots\\graph.bmp"), kReferenceValues);
    });
    // Sets every member away from its default, including values that need wider integers (300,
    // −100000) and a colour with its high byte set, and places them at (2, 1) after a resize.
    QTest::newRow("every cell property changed") << GridSetup([](TextTable& grid) {
        CellProperties p;
        p.isBaseCell = false;
        p.cellSpanX = 300;
        p.cellSpanY = -100000;
        p.ownerCol = 2;
        p.ownerRow = 1;
        p.alignment = CellAlignment::Right;
        p.borderColor = 0x0000FF;
        p.borderWidth = 2;
        p.brushColor = 0x123456;
        p.brushStyle = QStringLiteral("bsDiagCross");
        p.fontColor = 0xFF00000F; // a system colour: high byte set
        p.fontName = QStringLiteral("DejaVu Sans – Bold");
        p.fontSize = -11;
        p.fontStyle = QStringList{QStringLiteral("fsBold"), QStringLiteral("fsStrikeOut")};
        p.editor = QStringLiteral("edSpinEdit");
        p.readOnly = true;
        p.vAlignment = CellVAlignment::Bottom;
        p.wordWrap = true;
        p.nodeLevel = 3;
        grid.resize(3, 3);
        grid.setProperties(2, 1, p);
        // Default properties at the corner must survive as well, even though the cell text is
        // empty.
        grid.setProperties(0, 0, CellProperties{});
        grid.setCell(1, 2, QStringLiteral("no properties"));
    });
    // Edge sizes and texts: widths 0 and 32767, a 300-character text beyond the short form, a lone
    // surrogate that only UTF-16 keeps, and 70000 two-byte characters.
    QTest::newRow("odd sizes and texts of every kind") << GridSetup([](TextTable& grid) {
        grid.resize(6, 7);
        grid.setColWidth(0, 0);
        grid.setColWidth(5, 32767);
        grid.setRowHeight(6, 130);
        grid.setCell(0, 0, QString(300, QLatin1Char('x')));
        grid.setCell(5, 6, QStringLiteral("Kurve_ä.bmp"));
        grid.setCell(2, 3, QStringLiteral("日本語のグラフ"));
        grid.setCell(3, 3, QStringLiteral("a") + QChar(0xD800) + QStringLiteral("bcdefgh"));
        grid.setCell(4, 4, QString(70000, QChar(0x00E4)));
    });
    QTest::newRow("one cell") << GridSetup([](TextTable& grid) { grid.resize(1, 1); });
    // With zero columns there are no cells, yet the row count of three must still come back
    // through the file.
    QTest::newRow("no columns") << GridSetup([](TextTable& grid) { grid.resize(0, 3); });
}

void TestCalibrationFile::gridSurvivesRoundTrip() {
    QFETCH(GridSetup, setup);
    // The original starts at 5 by 4 before its setup, so a setup that leaves sizes alone tests
    // that size.
    TextTable original(5, 4);
    setup(original);
    TextTable copy(5, 4);
    initReferenceTable(copy);
    // The copy starts as a reference table with a stale cell, so the test passes only if reading
    // replaces the whole table instead of merging into it.
    copy.setCell(3, 2, QStringLiteral("stale"));
    readCalibrationRecords(writeCalibrationRecords(original, kWindowId), copy);
    QCOMPARE(describe(copy), describe(original));
}

void TestCalibrationFile::bytesSurviveRoundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray p = "CellProperties.";
    QTest::newRow("reference table file")
        << referenceFile("C:\\plots\\graph.bmp", kReferenceValues);
    // Rewriting must give the same bytes, so the reader has to keep each value's encoded form.
    // Examples are int16 for 300, int32 for 100000, the named clRed beside a numeric brush colour,
    // and a FontName that header cells lack.
    QTest::newRow("cell properties of every kind")
        << tableRecord(3, 2, "64,10,64", "21,0") + cellRecord(2, 1, QByteArray(), true) +
               record("TGridCellPropIO",
                      prop(p + "IsBaseCell", kFalse) + prop(p + "CellSpanX", int16(300)) +
                          prop(p + "CellSpanY", int32(100000)) + prop(p + "OwnerCol", int8(2)) +
                          prop(p + "OwnerRow", int8(1)) +
                          prop(p + "Alignment", ident("taRightJustify")) +
                          prop(p + "BorderColor", ident("clRed")) +
                          prop(p + "BorderWidth", int8(2)) +
                          prop(p + "BrushColor", int32(0x123456)) +
                          prop(p + "BrushStyle", ident("bsDiagCross")) +
                          prop(p + "FontColor", int32(qint32(0xFF00000F))) +
                          prop(p + "FontName", text8("Tahoma")) + prop(p + "FontSize", int8(8)) +
                          prop(p + "FontStyle", QByteArray("\x0B\x06"
                                                           "fsBold\x0B"
                                                           "fsUnderline\x00",
                                                           21)) +
                          prop(p + "Editor", ident("edSpinEdit")) + prop(p + "ReadOnly", kTrue) +
                          prop(p + "VAlignment", ident("vtaBottom")) + prop(p + "WordWrap", kTrue) +
                          prop(p + "NodeLevel", int8(3)) + prop("HasGraphic", kFalse));
    // The same kind of content in each of the four text forms, each matching the writer's choice.
    // "äöü", for example, takes 6 bytes in both UTF-8 and UTF-16 and is written wide.
    QTest::newRow("texts in all four forms")
        << tableRecord(2, 2, "64,64", "21,21") + cellRecord(0, 0, text8("short")) +
               cellRecord(0, 1, longText(QByteArray(256, 'L'))) +
               cellRecord(1, 0, utf8Text(QStringLiteral("Kurve_ä"))) +
               cellRecord(1, 1, wideText(QStringLiteral("äöü")));
}

void TestCalibrationFile::bytesSurviveRoundTrip() {
    QFETCH(QByteArray, bytes);
    TextTable grid(5, 4);
    // Starting from a filled reference table shows that nothing of it leaks into the rewritten
    // bytes.
    initReferenceTable(grid);
    readCalibrationRecords(bytes, grid);
    QCOMPARE(writeCalibrationRecords(grid, kWindowId), bytes);
}

void TestCalibrationFile::partialFilePlacesBlockAtCorner() {
    TextTable grid(1, 1);
    fillReferenceTable(grid, QString(), kReferenceValues);
    // With a block file, the file's cells are written into the existing table. Everything outside
    // the block therefore stays as the reference table had it, which is why expected is built from
    // the same table.
    readCalibrationRecords(fixture(QStringLiteral("block-not-full-grid.cal")), grid);

    TextTable expected(1, 1);
    fillReferenceTable(expected, QString(), kReferenceValues);
    expected.setCell(0, 0, QStringLiteral("a"));
    expected.setCell(1, 1, QStringLiteral("b"));
    CellProperties rightAligned;
    rightAligned.alignment = CellAlignment::Right;
    rightAligned.ownerCol = 11;
    rightAligned.ownerRow = 21;
    rightAligned.cellSpanX = rightAligned.cellSpanY = -1;
    expected.setProperties(1, 1, rightAligned);
    expected.setCell(0, 2, QString()); // a record without "Cell" empties its cell
    QCOMPARE(describe(grid), describe(expected));
}

void TestCalibrationFile::badFileLeavesGridUnchanged_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray header = tableRecord(5, 4, "100,60,60,60,60", "21,21,21,21");
    const QByteArray good = referenceFile("C:\\plots\\graph.bmp", kReferenceValues);
    const QString invalidValue = QStringLiteral("Error reading %1: Invalid property value");

    // Input that does not begin with the TPF0 signature is refused as a format error.
    QTest::newRow("text file") << QByteArray("Col;Row\n1;2\n") << "Invalid stream format";
    QTest::newRow("bitmap") << QByteArray("BM\x36\x00\x00\x00", 6) << "Invalid stream format";
    // mid(1) drops the T of the cell record's TPF0.
    QTest::newRow("cell record without signature")
        << header + cellRecord(1, 1, text8("52")).mid(1) << "Invalid stream format";
    // chopped(1) drops the record's last closing zero. The 0x01 placed there is refused as a
    // format error, not read further.
    QTest::newRow("record with a sub-record")
        << header + cellRecord(1, 1, text8("52")).chopped(1) + "\x01"
        << "Invalid stream format";
    // Running out of bytes gives "Stream read error" wherever the cut falls: empty input, half a
    // signature, a cut table record or a cut text.
    QTest::newRow("empty file") << QByteArray() << "Stream read error";
    QTest::newRow("cut inside the signature") << QByteArray("TPF") << "Stream read error";
    QTest::newRow("cut inside the table record") << header.left(40) << "Stream read error";
    QTest::newRow("cut inside a text")
        << good.left(good.indexOf("graph.bmp") + 3) << "Stream read error";
    // HasProp true promises a properties record, so ending right after the cell record counts as a
    // truncation.
    QTest::newRow("properties record missing")
        << header + cellRecord(1, 0, text8("Pixel X"), true) << "Stream read error";
    QTest::newRow("cut inside a properties record")
        << header + cellRecord(1, 0, text8("Pixel X"), true) + headerPropertiesRecord(1, 0).left(90)
        << "Stream read error";
    // A count far beyond the remaining bytes must fail as a truncation, including 0xFFFFFFFF read
    // as a wide-text count.
    QTest::newRow("text longer than the file")
        << header + cellRecord(1, 1, '\x0C' + littleEndian(qint32(0x7FFFFFF0)) + "52")
        << "Stream read error";
    QTest::newRow("wide text longer than the file")
        << header + cellRecord(1, 1, '\x12' + littleEndian(quint32(0xFFFFFFFF)) + "52")
        << "Stream read error";
    // Unknown names are reported as class.property, together with the name alone.
    QTest::newRow("unknown table property")
        << record("TGridPropIO", prop("ColCount", int8(5)) + prop("Foo", int8(1)))
        << "Error reading TGridPropIO.Foo: Property Foo does not exist";
    QTest::newRow("unknown property in the last record")
        << fixture(QStringLiteral("unknown-property-in-last-record.cal"))
        << "Error reading TGridCellIO.Colour: Property Colour does not exist";
    // A properties record with no HasProp cell before it is named TGridCellIO in the message.
    // After such a cell, as in the next row, it is named TGridCellPropIO.
    QTest::newRow("unknown cell property")
        << header + record("TGridCellPropIO", prop("CellProperties.Colour", ident("clRed")))
        << "Error reading TGridCellIO.CellProperties.Colour: Property CellProperties.Colour does "
           "not exist";
    QTest::newRow("unknown member of the properties record")
        << header + cellRecord(1, 0, text8("Pixel X"), true) +
               record("TGridCellPropIO", prop("CellProperties.Colour", ident("clRed")))
        << "Error reading TGridCellPropIO.CellProperties.Colour: Property CellProperties.Colour "
           "does not exist";
    // Each value must have the form its property expects: a text where a number is due, a number
    // where text is due, or tag 0x05 followed by ten bytes all give "Invalid property value".
    QTest::newRow("column as text") << header + record("TGridCellIO", prop("Col", text8("1")))
                                    << invalidValue.arg("TGridCellIO.Col");
    QTest::newRow("text as a number") << header + record("TGridCellIO", prop("Cell", int8(52)))
                                      << invalidValue.arg("TGridCellIO.Cell");
    QTest::newRow("text as a floating-point value")
        << header + record("TGridCellIO", prop("Cell", QByteArray(11, '\x05')))
        << invalidValue.arg("TGridCellIO.Cell");
    QTest::newRow("FullGrid as a number") << record("TGridPropIO", prop("FullGrid", int8(1)))
                                          << invalidValue.arg("TGridPropIO.FullGrid");
    QTest::newRow("ID as text") << record("TGridPropIO", prop("ID", text8("12")))
                                << invalidValue.arg("TGridPropIO.ID");
    // Widths and heights are checked item by item. A letter O, a minus sign, or an empty item
    // between commas each make the list invalid.
    QTest::newRow("column width not a number")
        << tableRecord(5, 4, "100,6O,60,60,60", "21,21,21,21")
        << invalidValue.arg("TGridPropIO.ColWidths");
    QTest::newRow("negative row height") << tableRecord(5, 4, "100,60,60,60,60", "21,-21,21,21")
                                         << invalidValue.arg("TGridPropIO.RowHeights");
    QTest::newRow("empty item in the widths") << tableRecord(5, 4, "100,60,,60,60", "21,21,21,21")
                                              << invalidValue.arg("TGridPropIO.ColWidths");
    // Identifiers outside the known sets are refused; taJustify, clPink and fsBlink are the
    // examples these rows use.
    QTest::newRow("unknown alignment")
        << header + cellRecord(1, 0, text8("Pixel X"), true) +
               record("TGridCellPropIO", prop("CellProperties.Alignment", ident("taJustify")))
        << invalidValue.arg("TGridCellPropIO.CellProperties.Alignment");
    QTest::newRow("unknown colour name")
        << header + cellRecord(1, 0, text8("Pixel X"), true) +
               record("TGridCellPropIO", prop("CellProperties.BrushColor", ident("clPink")))
        << invalidValue.arg("TGridCellPropIO.CellProperties.BrushColor");
    QTest::newRow("unknown font style")
        << header + cellRecord(1, 0, text8("Pixel X"), true) +
               record("TGridCellPropIO", prop("CellProperties.FontStyle", QByteArray("\x0B\x07"
                                                                                     "fsBlink\x00",
                                                                                     10)))
        << invalidValue.arg("TGridCellPropIO.CellProperties.FontStyle");
    // A properties record with HasGraphic set is refused with its own message.
    QTest::newRow("picture inside a cell")
        << fixture(QStringLiteral("cell-with-graphic.cal"))
        << "Error reading TGridCellPropIO.HasGraphic: Pictures inside cells are not supported";
    const QString tableSize = QStringLiteral("Invalid table size in calibration file");
    QTest::newRow("header claims 2e9 columns")
        << fixture(QStringLiteral("header-claims-2e9-columns.cal")) << tableSize;
    QTest::newRow("negative row count")
        << fixture(QStringLiteral("header-negative-row-count.cal")) << tableSize;
    // A valid file of 1,000,000 columns by 1 row, within the cell cap, once hung the program
    // for minutes while the table view sized its columns. 2 MB of widths; made here.
    QByteArray millionWidths;
    millionWidths.reserve(3000000);
    for (int col = 0; col < 1000000; ++col)
        millionWidths += col == 0 ? "64" : ",64";
    // 1,000,000 columns by 1 row is exactly a million cells, but it exceeds the 16384-column
    // limit, so the size check refuses it.
    QTest::newRow("header-claims-1e6-columns")
        << record("TGridPropIO", prop("ColCount", int32(1000000)) + prop("RowCount", int8(1)) +
                                     prop("ColWidths", longText(millionWidths)) +
                                     prop("RowHeights", text8("21")) + prop("FullGrid", kTrue))
        << tableSize;
    // 16384 columns read, as tableOfMostColumnsIsRead shows; 16385 is refused.
    QTest::newRow("header claims 16385 columns, one more than a table takes")
        << fixture(QStringLiteral("header-claims-16385-columns.cal")) << tableSize;
    // 1001 × 1000 = 1,001,000 cells, which is over a million even though each count is small.
    QTest::newRow("more than a million cells")
        << record("TGridPropIO", prop("ColCount", int32(1001)) + prop("RowCount", int32(1000)))
        << tableSize;
    // The number of widths must equal ColCount, and the number of heights must equal RowCount.
    // Four widths for 5 columns, or five heights for 4 rows, are size errors.
    QTest::newRow("fewer widths than columns")
        << tableRecord(5, 4, "100,60,60,60", "21,21,21,21") << tableSize;
    QTest::newRow("more heights than rows")
        << tableRecord(5, 4, "100,60,60,60,60", "21,21,21,21,21") << tableSize;
    // Positions in these messages are the file's own (column, row) coordinates.
    QTest::newRow("cell outside the table")
        << fixture(QStringLiteral("cell-outside-table.cal"))
        << "Cell (7, 2) of the calibration file lies outside the table";
    QTest::newRow("negative column")
        << header + cellRecord(-1, 0, text8("x"))
        << "Cell (-1, 0) of the calibration file lies outside the table";
    // With FullGrid false, the first cell record anchors the block at (0, 0), and later cells keep
    // their offset from it. (15, 10) would land at (5, 0), one past the last of 5 columns, and the
    // error names the file's (15, 10).
    QTest::newRow("block reaching past the table")
        << tableRecord(5, 4, "100,60,60,60,60", "21,21,21,21", false) +
               cellRecord(10, 10, text8("a")) + cellRecord(15, 10, text8("b"))
        << "Cell (15, 10) of the calibration file lies outside the table";
    // (9, 12) lies one column left of the anchor (10, 10), which would place it at column −1.
    QTest::newRow("block starting left of its first cell")
        << tableRecord(5, 4, "100,60,60,60,60", "21,21,21,21", false) +
               cellRecord(10, 10, text8("a")) + cellRecord(9, 12, text8("b"))
        << "Cell (9, 12) of the calibration file lies outside the table";
}

void TestCalibrationFile::badFileLeavesGridUnchanged() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    TextTable grid(1, 1);
    fillReferenceTable(grid, QString(), kReferenceValues);
    const QString before = describe(grid);
    // No reset or cellsChanged signal may fire: a refused file must not touch the table at all,
    // not even to restore it.
    QSignalSpy resets(&grid, &TextTable::reset);
    QSignalSpy changes(&grid, &TextTable::cellsChanged);

    QCOMPARE(readError(bytes, grid), message);
    QCOMPARE(describe(grid), before);
    QCOMPARE(resets.count() + changes.count(), 0);
}

void TestCalibrationFile::fileCutInsideRecordIsRefused() {
    const QList<QByteArray> records =
        referenceFileRecords("C:\\plots\\graph.bmp", kReferenceValues);
    const QByteArray whole = records.join();
    // A cut just after a record, or one byte further, leaves a shorter file that is still sound.
    // Properties records belong to the cell record before them.
    QSet<qsizetype> soundCuts;
    // The sound ends are the table record's end plus each later record's running total.
    qsizetype end = records[0].size();
    for (qsizetype i = 1; i < records.size(); ++i) {
        end += records[i].size();
        // A cut between a cell record and its properties record leaves a HasProp true with nothing
        // after it, so such ends are not sound.
        const bool propertiesFollow =
            i + 1 < records.size() && records[i + 1].startsWith("TPF0\x0FTGridCellPropIO");
        // One byte further holds only the T of the next record's signature, which these cases
        // expect to be accepted like a stray trailing byte.
        if (!propertiesFollow)
            soundCuts << end << end + 1;
    }
    // A cut right after the table record, with no cells at all, is sound as well.
    soundCuts << records[0].size() << records[0].size() + 1;
    // Every other length, from 0 up to one byte short of the whole file, must give "Stream read
    // error" and leave the table as it was.
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        TextTable grid(1, 1);
        initReferenceTable(grid);
        const QString before = describe(grid);
        const QString error = readError(whole.left(cut), grid);
        if (soundCuts.contains(cut)) {
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("cut at %1").arg(cut)));
        } else {
            QVERIFY2(error == QLatin1String("Stream read error"),
                     qPrintable(QStringLiteral("cut at %1: %2").arg(cut).arg(error)));
            QCOMPARE(describe(grid), before);
        }
    }
}

void TestCalibrationFile::strayTrailingByteIsAccepted() {
    TextTable grid(5, 4);
    // The grid starts as an empty 5 by 4 table and must end as the full reference table with its
    // path, the extra byte ignored.
    readCalibrationRecords(fixture(QStringLiteral("stray-trailing-byte.cal")), grid);
    TextTable expected(1, 1);
    fillReferenceTable(expected, QStringLiteral("C:\\plots\\graph.bmp"), kReferenceValues);
    QCOMPARE(describe(grid), describe(expected));
}

void TestCalibrationFile::sixRowFileResizesTable() {
    TextTable grid(1, 1);
    initReferenceTable(grid);
    // The six-row file replaces the reference table's four rows. New rows take their heights from
    // the file, such as 30 for row 5, and the first rows' path and values come through too.
    readCalibrationRecords(fixture(QStringLiteral("six-rows.cal")), grid);
    QCOMPARE(grid.colCount(), 5);
    QCOMPARE(grid.rowCount(), 6);
    QCOMPARE(grid.rowHeight(3), 21);
    QCOMPARE(grid.rowHeight(5), 30);
    QCOMPARE(grid.cell(1, 4), QStringLiteral("7"));
    QCOMPARE(grid.cell(2, 5), QStringLiteral("8"));
    QCOMPARE(grid.cell(4, 3), QStringLiteral("100"));
    QCOMPARE(grid.cell(0, 0), QStringLiteral("C:\\plots\\graph.bmp"));
}

void TestCalibrationFile::textWritingForm_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("ASCII") << QStringLiteral("52") << text8("52");
    // 255 bytes is the most a short string holds; one more byte switches to the long form.
    QTest::newRow("ASCII of 255 bytes")
        << QString(255, QLatin1Char('a')) << text8(QByteArray(255, 'a'));
    QTest::newRow("ASCII of 256 bytes: long text")
        << QString(256, QLatin1Char('a')) << longText(QByteArray(256, 'a'));
    // These rows expect UTF-8 only where it is shorter than UTF-16. "aä" is 3 bytes against 4,
    // while "äö" ties at 4 and "日本語" is 9 against 6, so both of those are written wide.
    QTest::newRow("mostly ASCII: UTF-8") << QStringLiteral("C:\\Bilder\\Kurve_ä.bmp")
                                         << utf8Text(QStringLiteral("C:\\Bilder\\Kurve_ä.bmp"));
    QTest::newRow("one ASCII, one two-byte character: UTF-8")
        << QStringLiteral("aä") << utf8Text(QStringLiteral("aä"));
    QTest::newRow("two-byte characters only: UTF-16")
        << QStringLiteral("äö") << wideText(QStringLiteral("äö"));
    QTest::newRow("CJK: UTF-16") << QStringLiteral("日本語") << wideText(QStringLiteral("日本語"));
    QTest::newRow("outside the BMP: UTF-16")
        << QStringLiteral("\U0001F4C8") << wideText(QStringLiteral("\U0001F4C8"));
    QTest::newRow("long non-ASCII: UTF-8")
        << QString(300, QLatin1Char('x')) + QChar(0x00E9)
        << utf8Text(QString(300, QLatin1Char('x')) + QChar(0x00E9));
    const QString loneSurrogate = QStringLiteral("abcdefgh") + QChar(0xDC00);
    // A lone surrogate has no UTF-8 form, so only the wide form keeps the text unchanged.
    QTest::newRow("lone surrogate: UTF-16 keeps it") << loneSurrogate << wideText(loneSurrogate);
}

void TestCalibrationFile::textWritingForm() {
    QFETCH(QString, text);
    QFETCH(QByteArray, value);
    TextTable grid(1, 1);
    grid.setCell(0, 0, text);
    const QByteArray bytes = writeCalibrationRecords(grid, kWindowId);
    // Each case is written and then read back, so the chosen form must also decode to the same
    // text.
    QCOMPARE(bytes, tableRecord(1, 1, "64", "21") + cellRecord(0, 0, value));

    TextTable back(1, 1);
    readCalibrationRecords(bytes, back);
    QCOMPARE(back.cell(0, 0), text);
}

void TestCalibrationFile::eightBitText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // These rows expect 8-bit text to be read as UTF-8 when it is valid UTF-8 and as Windows-1252
    // otherwise. Bytes that Windows-1252 leaves unassigned, such as 0x81, become the code point of
    // the same number.
    QTest::newRow("Windows-1252 umlaut")
        << QByteArray("C:\\Bilder\\Kurve_\xE4.bmp") << QStringLiteral("C:\\Bilder\\Kurve_ä.bmp");
    QTest::newRow("Windows-1252 euro and quotes")
        << QByteArray("\x80 \x93x\x94 \x9F") << QStringLiteral("€ “x” Ÿ");
    QTest::newRow("unassigned Windows-1252 byte")
        << QByteArray("a\x81") << QStringLiteral("a") + QChar(0x81);
    QTest::newRow("valid UTF-8") << QByteArray("Kurve_\xC3\xA4.bmp")
                                 << QStringLiteral("Kurve_ä.bmp");
    // A cut or overlong sequence is not valid UTF-8, so each byte is decoded alone: 0xC3 becomes
    // Ã.
    QTest::newRow("UTF-8 cut at the end: Windows-1252")
        << QByteArray("ab\xC3") << QStringLiteral("abÃ");
    QTest::newRow("overlong UTF-8: Windows-1252") << QByteArray("\xC0\xAF") << QStringLiteral("À¯");
    // A UTF-8 byte-order mark is not stripped; it is kept as U+FEFF.
    QTest::newRow("byte-order mark kept") << QByteArray("\xEF\xBB\xBF"
                                                        "a")
                                          << QChar(0xFEFF) + QStringLiteral("a");
}

void TestCalibrationFile::eightBitText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    TextTable grid(1, 1);
    // The text is written twice into the same cell, short form then long form, so the long form
    // overwrites the short. The next read then checks the short form alone.
    readCalibrationRecords(tableRecord(1, 1, "64", "21") + cellRecord(0, 0, text8(bytes)) +
                               cellRecord(0, 0, longText(bytes)),
                           grid);
    QCOMPARE(grid.cell(0, 0), text);
    readCalibrationRecords(tableRecord(1, 1, "64", "21") + cellRecord(0, 0, text8(bytes)), grid);
    QCOMPARE(grid.cell(0, 0), text);
}

// The picture path of a file written on a Windows machine.
void TestCalibrationFile::windows1252PicturePath() {
    TextTable grid(1, 1);
    readCalibrationRecords(fixture(QStringLiteral("windows-1252-picture-path.cal")), grid);
    QCOMPARE(grid.cell(0, 0), QStringLiteral("C:\\Bilder\\Kurve_ä.bmp"));
    QCOMPARE(grid.cell(1, 1), QStringLiteral("52"));
}

void TestCalibrationFile::writerRefusesUnwritableProperties_data() {
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("value");
    // Each row sets one property value that the writer must refuse instead of writing.
    QTest::newRow("editor with a blank") << "Editor"
                                         << "ed Normal";
    QTest::newRow("unknown brush style") << "BrushStyle"
                                         << "bsDotted";
    QTest::newRow("unknown font style") << "FontStyle"
                                        << "fsBlink";
}

void TestCalibrationFile::writerRefusesUnwritableProperties() {
    QFETCH(QString, member);
    QFETCH(QString, value);
    CellProperties props;
    if (member == QLatin1String("Editor"))
        props.editor = value;
    else if (member == QLatin1String("BrushStyle"))
        props.brushStyle = value;
    else
        props.fontStyle = QStringList{QStringLiteral("fsBold"), value};
    TextTable grid(3, 3);
    grid.setProperties(2, 1, props);
    try {
        writeCalibrationRecords(grid, kWindowId);
        // Reaching QFAIL means the writer did not throw.
        QFAIL("written");
    } catch (const UserError& error) {
        // The message names the cell as (column, row), quotes the value, and ends with the
        // prefixed member name, such as CellProperties.Editor.
        QVERIFY2(error.text().startsWith(QLatin1String("Cannot write cell (2, 1): '")) &&
                     error.text().endsWith(QLatin1String("CellProperties.") + member),
                 qPrintable(error.text()));
    }
}

// The column cap is what a table takes in (pastes are held to the same): a file at the cap reads.
void TestCalibrationFile::tableOfMostColumnsIsRead() {
    // tableColLimit is 16384, as the checks below confirm. A cell in the last column and one
    // changed width show that the data came through, not just the size.
    TextTable widest(int(tableColLimit), 1);
    widest.setCell(int(tableColLimit) - 1, 0, QStringLiteral("last"));
    widest.setColWidth(3, 100);
    const QByteArray bytes = writeCalibrationRecords(widest, kWindowId);
    TextTable grid(1, 1);
    initReferenceTable(grid);
    readCalibrationRecords(bytes, grid);
    QCOMPARE(grid.colCount(), 16384);
    QCOMPARE(grid.rowCount(), 1);
    QCOMPARE(grid.cell(16383, 0), QStringLiteral("last"));
    QCOMPARE(grid.colWidth(3), 100);
}

void TestCalibrationFile::savePath_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    // These rows expect .cal to be added only when the chosen path holds no lower-case ".cal"
    // anywhere. graph.calib and a folder named x.cal keep their path, while GRAPH.CAL and
    // graph.txt gain the extension.
    QTest::newRow("no extension") << "graph"
                                  << "graph.cal";
    QTest::newRow("contains .cal") << "graph.calib"
                                   << "graph.calib";
    QTest::newRow(".cal") << "/home/ute/graph.cal"
                          << "/home/ute/graph.cal";
    QTest::newRow("upper case") << "GRAPH.CAL"
                                << "GRAPH.CAL.cal";
    QTest::newRow(".cal in a folder name") << "/home/ute/x.cal/graph"
                                           << "/home/ute/x.cal/graph";
    QTest::newRow("other extension") << "graph.txt"
                                     << "graph.txt.cal";
}

void TestCalibrationFile::savePath() {
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    QCOMPARE(calibrationSavePath(chosen), saved);
}

void TestCalibrationFile::saveAndLoadFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("graph.cal"));
    {
        // A longer old file at the same path checks that saving replaces it entirely, leaving no
        // old bytes at the end.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(10000, 'o'));
    }
    TextTable grid(1, 1);
    fillReferenceTable(grid, QStringLiteral("/home/ute/plots/Kurve_ä.bmp"), kReferenceValues);
    saveCalibrationFile(grid, path, kWindowId);

    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), writeCalibrationRecords(grid, kWindowId));
    // Only the saved file may remain in the folder; no hidden or temporary file may be left
    // behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("graph.cal")});

    TextTable loaded(1, 1);
    loadCalibrationFile(path, loaded);
    QCOMPARE(describe(loaded), describe(grid));
}

void TestCalibrationFile::failedSaveKeepsOldFile() {
    QTemporaryDir dir;
    TextTable grid(1, 1);
    fillReferenceTable(grid, QStringLiteral("C:\\plots\\graph.bmp"), kReferenceValues);

    // A missing parent folder must fail the save with the system's reason in the message.
    const QString missingParent = dir.filePath(QStringLiteral("missing/graph.cal"));
    try {
        saveCalibrationFile(grid, missingParent, kWindowId);
        QFAIL("saved");
    } catch (const UserError& error) {
        QCOMPARE(error.text(), QStringLiteral("Cannot create file ") + missingParent +
                                   ": No such file or directory");
    }

    // The disk fills up half way through the new file.
    const QString path = dir.filePath(QStringLiteral("graph.cal"));
    // An existing file at the path must survive a failed save untouched.
    const QByteArray oldBytes = referenceFile("C:\\old.bmp", {});
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(oldBytes);
    }
    try {
        // The limit lives for the save call only, so the reads after the catch are not bound by
        // it. 1024 bytes is less than the full reference file with its fourteen header records.
        FileSizeLimit limit(1024);
        saveCalibrationFile(grid, path, kWindowId);
        QFAIL("saved");
    } catch (const UserError& error) {
        QCOMPARE(error.text(), QStringLiteral("Cannot create file ") + path + ": File too large");
    }
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), oldBytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("graph.cal")});
}

void TestCalibrationFile::saveIntoReadOnlyFolderFails() {
    ReadOnlyFolder folder(QStringLiteral("graph.cal"), "old");
    // The case is skipped, with the helper's reason, where no read-only folder can be set up.
    if (!folder.isReady())
        QSKIP(qPrintable(folder.whyNot()));
    const QString path = folder.filePath();

    TextTable grid(1, 1);
    initReferenceTable(grid);
    try {
        saveCalibrationFile(grid, path, kWindowId);
        QFAIL("saved");
    } catch (const UserError& error) {
        // The message ends with the reason the folder helper reports.
        QCOMPARE(error.text(),
                 QStringLiteral("Cannot create file ") + path + ": " + folder.reason());
    }
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
}

void TestCalibrationFile::loadFailures() {
    QTemporaryDir dir;
    TextTable grid(1, 1);
    initReferenceTable(grid);
    const QString before = describe(grid);
    // Returns the load error text, or an empty string when loading succeeds.
    const auto loadError = [&](const QString& path) {
        try {
            loadCalibrationFile(path, grid);
        } catch (const UserError& error) {
            return error.text();
        }
        return QString();
    };

    const QString missing = dir.filePath(QStringLiteral("missing.cal"));
    QCOMPARE(loadError(missing), QStringLiteral("Cannot open file ") + missing);
    // A folder path fails the same way as a missing file.
    QCOMPARE(loadError(dir.path()), QStringLiteral("Cannot open file ") + dir.path());

    const QString huge = dir.filePath(QStringLiteral("huge.cal"));
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over 64 MiB, which must be refused for its size.
        QVERIFY(file.resize(64 * 1024 * 1024 + 1)); // sparse: costs no disk space
    }
    QCOMPARE(loadError(huge),
             QStringLiteral("The file %1 is too large to be a calibration file").arg(huge));
    // None of the failed loads may have changed the table.
    QCOMPARE(describe(grid), before);
}

// Inputs that once crashed or hung the reader, and the regression files: each must be read or
// refused with an error.
void TestCalibrationFile::savedCrashersReadSafely() {
    // Both the fuzz inputs and the regression fixtures go through the reader. A file passes if the
    // read returns or throws UserError; the message itself is not checked.
    for (const char* folder : {"/fuzz-calfile", "/calfiles"}) {
        const QDir dir(QStringLiteral(KURVEX_FIXTURES) + QLatin1String(folder));
        for (const QFileInfo& info : dir.entryInfoList(QDir::Files)) {
            // The folder's notes file is not an input.
            if (info.fileName() == QLatin1String("README.md"))
                continue;
            QFile file(info.filePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            TextTable grid(1, 1);
            initReferenceTable(grid);
            readError(file.readAll(), grid);
        }
    }
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestCalibrationFile)
#include "tst_calibrationfile.moc"
