/*
 * Tests the table text features that need no printing: the shape initDataTable gives a TextTable,
 * copying a block as tab-separated text, pasting such text back, and the space-padded export that
 * asciiExportText builds and writeAsciiExport writes. Cells are described as "col,row=text"
 * strings, which setCells writes into a table and filledCells reads back row by row, so whole
 * tables compare as string lists. Paste tests build the expected table by copying the starting
 * one, resizing it and applying the changes. Failure tests check that a refused paste or export
 * throws UserError with an exact message and leaves the table or the old file unchanged.
 */
#include "core/DataTable.h"
#include "core/UserError.h"
#include "io/export/AsciiExport.h"
#include "io/export/ClipboardText.h"

#include "FileContents.h"
#include "FileSizeLimit.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Cells written as "col,row=text".
void setCells(TextTable& grid, const QStringList& cells) {
    // Only the first comma and the first equals sign are used, so the text may itself contain
    // commas and equals signs, as in 1,1= <b>1,5</b> . An entry with nothing after the equals sign
    // empties its cell.
    for (const QString& entry : cells) {
        const qsizetype comma = entry.indexOf(u',');
        const qsizetype equals = entry.indexOf(u'=');
        grid.setCell(entry.left(comma).toInt(), entry.mid(comma + 1, equals - comma - 1).toInt(),
                     entry.mid(equals + 1));
    }
}

// Every non-empty cell as "col,row=text", row by row.
QStringList filledCells(const TextTable& grid) {
    // Empty cells are left out, so two tables compare equal when their texts sit at the same
    // places, whatever their sizes.
    QStringList cells;
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.colCount(); ++c)
            if (!grid.cell(c, r).isEmpty())
                cells << QStringLiteral("%1,%2=%3").arg(c).arg(r).arg(grid.cell(c, r));
    return cells;
}

} // namespace

class TestTableText : public QObject {
    Q_OBJECT
private slots:
    void dataTableAsCreated();
    void copy_data();
    void copy();
    void paste_data();
    void paste();
    void pasteAnnouncesOneReset();
    void pasteBeyondLimits_data();
    void pasteBeyondLimits();
    void pasteLongCellTextSaysWhere();
    void asciiTableAsCreated();
    void asciiTwoPoints();
    void asciiField_data();
    void asciiField();
    void asciiFileWritten();
    void asciiFileCannotBeCreated();
    void asciiFailedWriteKeepsOldFile();
    void asciiExportTooLargeNamesLongestCell();
};

void TestTableText::dataTableAsCreated() {
    // The table starts at 7 by 7 with a text in it; initDataTable must replace both the size and
    // the content, so the old text is gone.
    TextTable grid(7, 7, 0, 0);
    grid.setCell(5, 5, QStringLiteral("old"));
    initDataTable(grid);
    QCOMPARE(grid.colCount(), 3);
    QCOMPARE(grid.rowCount(), 101);
    QCOMPARE(grid.fixedCols(), 1);
    QCOMPARE(grid.fixedRows(), 1);
    // Column 0, which holds the row numbers, is 50 pixels wide and the two data columns are 70;
    // rows are 21 pixels high.
    QCOMPARE(QList<int>({grid.colWidth(0), grid.colWidth(1), grid.colWidth(2)}),
             QList<int>({50, 70, 70}));
    QCOMPARE(grid.rowHeight(100), 21);
    grid.resize(4, 102);
    QCOMPARE(grid.colWidth(3), 64);
    QCOMPARE(grid.rowHeight(101), 21);
    QCOMPARE(grid.cell(0, 0), QString());
    QCOMPARE(grid.alignment(0, 0), CellAlignment::Left);
    QCOMPARE(grid.cell(1, 0), QStringLiteral("X"));
    QCOMPARE(grid.alignment(1, 0), CellAlignment::Center);
    QCOMPARE(grid.cell(2, 0), QStringLiteral("Y"));
    QCOMPARE(grid.alignment(2, 0), CellAlignment::Center);
    QCOMPARE(grid.cell(0, 100), QStringLiteral("100"));
    QCOMPARE(grid.alignment(0, 100), CellAlignment::Center);
    QCOMPARE(grid.alignment(1, 1), CellAlignment::Left);
    // 102 filled cells means X, Y and the row numbers 1 to 100, with the old text not among them.
    QCOMPARE(filledCells(grid).size(), 102);
}

void TestTableText::copy_data() {
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QRect>("block");
    QTest::addColumn<QString>("text");

    // Copy writes a TAB between the cells of a row and a CR LF after each row, but only when the
    // block has more than one row; a single row, even a single cell, gets no line end.
    const QStringList abcd{"1,1=a", "2,1=b", "1,2=c", "2,2=d"};
    QTest::newRow("single cell has no line end") << abcd << QRect(2, 2, 1, 1) << "d";
    QTest::newRow("two by two ends every row with CR LF")
        << abcd << QRect(1, 1, 2, 2) << "a\tb\r\nc\td\r\n";
    QTest::newRow("single row has no line end") << abcd << QRect(1, 1, 2, 1) << "a\tb";
    QTest::newRow("single column ends every row") << abcd << QRect(1, 1, 1, 2) << "a\r\nc\r\n";
    // Column 1 is empty in both rows, so each row starts with a TAB, and row 1 is only a TAB
    // followed by CR LF.
    QTest::newRow("empty cells keep their TABs")
        << QStringList{"2,2=d"} << QRect(1, 1, 2, 2) << "\t\r\n\td\r\n";
    // The table has columns 0 to 2 and rows 0 to 100, so a 5 by 5 block from (2,100) keeps only
    // cell (2,100).
    QTest::newRow("block past the table is cut at its edge")
        << QStringList{"2,100=z"} << QRect(2, 100, 5, 5) << "z";
    QTest::newRow("texts are copied as they stand")
        << QStringList{"1,1= <b>1,5</b> "} << QRect(1, 1, 1, 1) << " <b>1,5</b> ";
}

void TestTableText::copy() {
    QFETCH(QStringList, cells);
    QFETCH(QRect, block);
    QFETCH(QString, text);
    TextTable grid(1, 1);
    initDataTable(grid);
    setCells(grid, cells);
    QCOMPARE(clipboardTextOf(grid, block), text);
}

void TestTableText::paste_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QSize>("size");

    const QStringList abcd{"1,1=a", "2,1=b", "1,2=c", "2,2=d"};
    // This is the text that copying the abcd block gives, so pasting it back at (1,1) must change
    // nothing.
    const QString twoRows = QStringLiteral("a\tb\r\nc\td\r\n");
    QTest::newRow("copied block pasted back changes nothing")
        << abcd << QPoint(1, 1) << twoRows << QStringList() << QSize(3, 101);
    // Two lines pasted at row 100 need row 101, so the table grows by one row, and the new row
    // gets no number in column 0.
    QTest::newRow("block at row 100 adds a row without number")
        << QStringList() << QPoint(1, 100) << twoRows
        << QStringList{"1,100=a", "2,100=b", "1,101=c", "2,101=d"} << QSize(3, 102);
    // Three fields starting at column 1 need column 3, so the table grows to 4 columns and the new
    // column gets no header text.
    QTest::newRow("three fields at column 1 add a column without header")
        << QStringList() << QPoint(1, 1) << "p\tq\tr" << QStringList{"1,1=p", "2,1=q", "3,1=r"}
        << QSize(4, 101);
    QTest::newRow("LF alone ends a line")
        << QStringList() << QPoint(1, 1) << "a\nb\tc" << QStringList{"1,1=a", "1,2=b", "2,2=c"}
        << QSize(3, 101);
    // The trailing LF ends the last line without starting another, so no empty row is pasted and
    // the two fields fill only columns 1 and 2.
    QTest::newRow("LF line ends as Linux programs copy add no column")
        << QStringList() << QPoint(1, 1) << "1\t2\n3\t4\n"
        << QStringList{"1,1=1", "2,1=2", "1,2=3", "2,2=4"} << QSize(3, 101);
    // An LF followed by a CR is not joined into one line end; it gives an empty line between them.
    // That empty line empties cell (1,2), which held c, while (2,2) keeps d because the empty line
    // has only one field.
    QTest::newRow("LF then CR are two line ends")
        << abcd << QPoint(1, 1) << "x\n\ry" << QStringList{"1,1=x", "1,2=", "1,3=y"}
        << QSize(3, 101);
    QTest::newRow("CR alone ends a line")
        << QStringList() << QPoint(1, 1) << "a\rb\rc" << QStringList{"1,1=a", "1,2=b", "1,3=c"}
        << QSize(3, 101);
    QTest::newRow("line end at the end starts no further line")
        << QStringList() << QPoint(1, 100) << "z\r\n"
        << QStringList{"1,100=z"} << QSize(3, 101);
    // An empty field empties one cell, and an empty line empties only the first cell of its row.
    // Cells past a line's last field keep their text, so (2,2) keeps d.
    QTest::newRow("empty fields and lines empty their cells only")
        << abcd << QPoint(1, 1) << "\tx\r\n\r\n"
        << QStringList{"1,1=", "2,1=x", "1,2="} << QSize(3, 101);
    QTest::newRow("empty text changes nothing")
        << abcd << QPoint(1, 1) << "" << QStringList() << QSize(3, 101);
    // From (2,101), line one writes z in column 4 after two empty fields, line two is empty at row
    // 102, and line three puts y at (2,103), so the table grows to 5 columns and 104 rows.
    QTest::newRow("block beyond both edges grows both")
        << QStringList() << QPoint(2, 101) << "\t\tz\r\n\r\ny" << QStringList{"4,101=z", "2,103=y"}
        << QSize(5, 104);
}

void TestTableText::paste() {
    QFETCH(QStringList, before);
    QFETCH(QPoint, topLeft);
    QFETCH(QString, text);
    QFETCH(QStringList, changes);
    QFETCH(QSize, size);

    TextTable grid(1, 1);
    initDataTable(grid);
    setCells(grid, before);
    TextTable expected(1, 1);
    // The expected table begins as a copy of the prepared grid, grows to the expected size, and
    // then takes the changes.
    expected.assign(grid);
    expected.resize(size.width(), size.height());
    setCells(expected, changes);

    pasteClipboardText(grid, topLeft.x(), topLeft.y(), text);
    QCOMPARE(QSize(grid.colCount(), grid.rowCount()), size);
    // Comparing filled cells checks both that each change happened and that no other cell was
    // touched.
    QCOMPARE(filledCells(grid), filledCells(expected));
}

void TestTableText::pasteAnnouncesOneReset() {
    TextTable grid(1, 1);
    initDataTable(grid);
    // The spies count the table's signals: the paste must announce itself with one reset and no
    // cellsChanged.
    QSignalSpy changes(&grid, &TextTable::cellsChanged);
    QSignalSpy resets(&grid, &TextTable::reset);
    QString text;
    // 300 lines of two fields, i and -i, pasted from row 1 reach row 300, so the table grows to
    // 301 rows and cell (2,300) holds -299.
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("%1\t%2\r\n").arg(i).arg(-i);
    pasteClipboardText(grid, 1, 1, text);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(grid.rowCount(), 301);
    QCOMPARE(grid.cell(2, 300), QStringLiteral("-299"));

    // Pasting the same text again changes no cell and no size, and no further reset is sent.
    pasteClipboardText(grid, 1, 1, text);
    QCOMPARE(resets.count(), 1);
}

void TestTableText::pasteBeyondLimits_data() {
    QTest::addColumn<QString>("text");
    // Each text is later wrapped in x and y, so a run of n separators gives n + 1 fields or lines,
    // one more than the limit allows.
    QTest::newRow("too many columns") << QString(int(pasteColLimit), u'\t');
    QTest::newRow("too many rows") << QString(int(pasteRowLimit), u'\r');
    // 1999 TABs and then 5000 CRs make a block 2000 columns wide and 5001 lines high.
    QTest::newRow("too many cells") << QString(1999, u'\t') + QString(5000, u'\r');
    // pasteCellTextLimit - 1 letters plus the x and y make one field one character over the limit.
    QTest::newRow("cell text longer than a worksheet cell holds")
        << QString(int(pasteCellTextLimit) - 1, u'w');
    // Such a paste once froze the window for 70 s and took 1.8 GB.
    QTest::newRow("one line of 50 million characters") << QString(50000000, u'w');
    QTest::newRow("long text in a later field of a later line")
        << QStringLiteral("\t1\r\n2\t") + QString(int(pasteCellTextLimit) + 1, u'w');
}

void TestTableText::pasteBeyondLimits() {
    QFETCH(QString, text);
    TextTable grid(1, 1);
    initDataTable(grid);
    grid.setCell(1, 1, QStringLiteral("kept"));
    const QStringList before = filledCells(grid);
    try {
        pasteClipboardText(grid, 1, 1, QStringLiteral("x") + text + QStringLiteral("y"));
        QFAIL("the paste was accepted");
    } catch (const UserError& error) {
        QVERIFY2(error.text().startsWith(QStringLiteral("The pasted text does not fit")),
                 qPrintable(error.text()));
    }
    // A refused paste must leave the size and every cell as they were, including the kept text at
    // (1,1).
    QCOMPARE(QSize(grid.colCount(), grid.rowCount()), QSize(3, 101));
    QCOMPARE(filledCells(grid), before);
}

void TestTableText::pasteLongCellTextSaysWhere() {
    TextTable grid(1, 1);
    initDataTable(grid);
    const QString longest = QString(int(pasteCellTextLimit), u'w');
    pasteClipboardText(grid, 1, 1, QStringLiteral("a\tb\r\nc\t") + longest);
    QCOMPARE(grid.cell(2, 2), longest);
    const QStringList before = filledCells(grid);
    try {
        pasteClipboardText(grid, 1, 1, QStringLiteral("a\tb\r\nc\t") + longest + u'w');
        QFAIL("the paste was accepted");
    } catch (const UserError& error) {
        // The message counts fields and lines from 1 and quotes a limit of 32767 characters.
        QCOMPARE(error.text(),
                 QStringLiteral("The pasted text does not fit: field 2 of line 2 is 32768 "
                                "characters long, and a cell holds at most 32767 characters"));
    }
    QCOMPARE(filledCells(grid), before);
}

void TestTableText::asciiTableAsCreated() {
    TextTable grid(1, 1);
    initDataTable(grid);
    // Widths 3, 1 and 1: the header line, then each row number centred in 3 characters and two
    // empty fields of 2.
    QByteArray expected = "    X Y \r\n";
    // Each field takes its column width plus one separator space. A centred text with a gap of g
    // gets (g + 1) / 2 spaces before it and the rest after it, plus the separator. For example,
    // row number 5 in width 3 has g = 2: one space before and two after.
    for (int row = 1; row <= 9; ++row)
        expected += " " + QByteArray::number(row) + "      \r\n";
    // Two-digit numbers leave g = 1: one space before the number and one after, followed by the
    // four spaces of the two empty fields.
    for (int row = 10; row <= 99; ++row)
        expected += " " + QByteArray::number(row) + "     \r\n";
    // 100 fills its width, leaving only the separator space.
    expected += "100     \r\n";
    QCOMPARE(asciiExportText(grid), expected);
}

void TestTableText::asciiTwoPoints() {
    TextTable grid(1, 1);
    initDataTable(grid);
    setCells(grid, {"1,1=1.5", "2,1=2.25", "1,2=10", "2,2=-3.1"});
    // Widths 3, 3 and 4: lines of 13 characters.
    QByteArray expected = "     X    Y  \r\n"
                          " 1  1.5 2.25 \r\n"
                          " 2  10  -3.1 \r\n";
    // In the rows above, data cells are left-aligned, so 1.5 and 10 are padded on the right, while
    // the header's X and Y stay centred: X in width 3 is ' X  ' and Y in width 4 is '  Y  '.
    for (int row = 3; row <= 9; ++row)
        expected += " " + QByteArray::number(row) + "           \r\n";
    expected += " 10          \r\n";
    for (int row = 11; row <= 99; ++row)
        expected += " " + QByteArray::number(row) + "          \r\n";
    expected += "100          \r\n";
    QCOMPARE(asciiExportText(grid), expected);
}

void TestTableText::asciiField_data() {
    QTest::addColumn<QString>("widest");
    QTest::addColumn<QString>("text");
    QTest::addColumn<CellAlignment>("alignment");
    QTest::addColumn<QByteArray>("line");

    // Each row sets the column's widest text, which fixes its width, and a text placed below it
    // with an alignment; the expected line includes the trailing separator space.
    QTest::newRow("left pads on the right") << "12345"
                                            << "ab" << CellAlignment::Left << QByteArray("ab    ");
    QTest::newRow("centred, odd gap, as many spaces each side")
        << "12345"
        << "ab" << CellAlignment::Center << QByteArray("  ab  ");
    QTest::newRow("centred, even gap, one more on the right")
        << "12345"
        << "a" << CellAlignment::Center << QByteArray("  a   ");
    // With no gap, only the separator space follows the text.
    QTest::newRow("centred, no gap, one space on the right")
        << "12345"
        << "abcde" << CellAlignment::Center << QByteArray("abcde ");
    // Right alignment puts the whole gap before the text and only the separator after it.
    QTest::newRow("right pads on the left, one space after")
        << "12345"
        << "ab" << CellAlignment::Right << QByteArray("   ab ");
    QTest::newRow("empty text is all spaces") << "123"
                                              << "" << CellAlignment::Center << QByteArray("    ");
    // The widest text has three characters, one of them outside the BMP and stored as a surrogate
    // pair. That character counts once, so the width is 3 and a one-character text gets two
    // padding spaces plus the separator, while the output is UTF-8.
    QTest::newRow("UTF-8, letters outside the BMP count once")
        << QString::fromUtf8("\xF0\x9D\x84\x9E\xC3\xA9\xE2\x82\xAC") << "\xC3\xA9"
        << CellAlignment::Left << QByteArray("\xC3\xA9   ");
    // Width 4 and a two-character text give g = 2, so one space goes before and two after, even
    // though the text is six UTF-8 bytes.
    QTest::newRow("width counts characters, not bytes")
        << "1234" << QString::fromUtf8("\xE2\x82\xAC\xE2\x82\xAC") << CellAlignment::Center
        << QByteArray(" \xE2\x82\xAC\xE2\x82\xAC  ");
}

void TestTableText::asciiField() {
    QFETCH(QString, widest);
    QFETCH(QString, text);
    QFETCH(CellAlignment, alignment);
    QFETCH(QByteArray, line);
    // One column and two rows: row 0 holds the widest text, so its line is that text followed by
    // the separator space.
    TextTable grid(1, 2, 0, 0);
    grid.setCell(0, 0, widest);
    grid.setCell(0, 1, text);
    grid.setAlignment(0, 1, alignment);
    const QByteArray exported = asciiExportText(grid);
    QCOMPARE(exported, widest.toUtf8() + " \r\n" + line + "\r\n");
}

void TestTableText::asciiFileWritten() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.txt"));
    // A 5000-byte file already exists at the path and must be replaced by the export.
    writeFile(path, QByteArray(5000, 'o'));
    TextTable grid(1, 1);
    initDataTable(grid);
    // One long text widens every line of its column: the file is written in several pieces.
    setCells(grid, {"1,1=1.5", "2,7=" + QString(20000, u'w')});
    writeAsciiExport(grid, path);
    // Each line is 3 + 1 for the row number, 3 + 1 for column 1 (whose widest text is 1.5), 20000
    // + 1 for column 2 and 2 for CR LF, which is 20010 bytes, over 101 lines. The file must also
    // match asciiExportText byte for byte.
    QCOMPARE(QFileInfo(path).size(), 101 * (3 + 1 + 3 + 1 + 20000 + 1 + 2));
    QCOMPARE(readFile(path), asciiExportText(grid));
}

void TestTableText::asciiFileCannotBeCreated() {
    QTemporaryDir folder;
    const QString notAFolder = folder.filePath(QStringLiteral("plain"));
    // A plain file stands where a folder would have to be, so creating table.txt below it fails
    // with Not a directory, and the plain file keeps its content.
    writeFile(notAFolder, "x");
    const QString path = notAFolder + QStringLiteral("/table.txt");
    TextTable grid(1, 1);
    initDataTable(grid);
    try {
        writeAsciiExport(grid, path);
        QFAIL("the export succeeded");
    } catch (const UserError& error) {
        QCOMPARE(error.text(), QStringLiteral("Cannot Create file ") + path + ": Not a directory");
    }
    QCOMPARE(readFile(notAFolder), QByteArray("x"));
}

void TestTableText::asciiFailedWriteKeepsOldFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.txt"));
    const QByteArray old = "the file as it was";
    writeFile(path, old);
    TextTable grid(1, 1);
    initDataTable(grid);
    try {
        // The export must fail with File too large while this FileSizeLimit object exists; the
        // object goes out of scope before the file is checked.
        const FileSizeLimit limit(512);
        writeAsciiExport(grid, path);
        QFAIL("the export succeeded");
    } catch (const UserError& error) {
        QCOMPARE(error.text(), QStringLiteral("Cannot Create file ") + path + ": File too large");
    }
    // The old content must survive, and no other file, hidden ones included, may be left beside
    // it.
    QCOMPARE(readFile(path), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("table.txt")});
}

// One long text in a column of many rows once made an export of 5 GB, every row padded to it.
// Lines of 20,006 characters in 60,000 rows would take 1,200,360,000 bytes.
void TestTableText::asciiExportTooLargeNamesLongestCell() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.txt"));
    const QByteArray old = "the file as it was";
    writeFile(path, old);
    // Only (0,1) holds 1 and a 20000-character text sits at (2,7), so the column widths are 1, 0
    // and 20000, and each line takes 2 + 1 + 20001 + 2 = 20006 bytes.
    TextTable grid(3, 60000);
    grid.setCell(0, 1, QStringLiteral("1"));
    grid.setCell(2, 7, QString(20000, u'w'));
    // 1,200,360,000 bytes are about 1144.75 MiB, shown as 1145. The cell at column 2, row 7 is
    // named as row 8, column 3 because the message counts from 1.
    const QString reason = QStringLiteral(
        "the export would take 1145 MiB, more than the 1024 MiB an export may take, because every "
        "row is padded to the longest text of each column; the longest text, 20000 characters, is "
        "in row 8, column 3 (counted from the top-left cell as 1, 1)");
    try {
        // The refused export must leave the old file exactly as it was.
        writeAsciiExport(grid, path);
        QFAIL("the export succeeded");
    } catch (const UserError& error) {
        QCOMPARE(error.text(), QStringLiteral("Cannot Create file ") + path + ": " + reason);
    }
    QCOMPARE(readFile(path), old);
    try {
        // Building the text in memory is refused with the same reason, with its first letter
        // capitalised because it starts the message.
        asciiExportText(grid);
        QFAIL("the export text was made");
    } catch (const UserError& error) {
        QCOMPARE(error.text(), u'T' + reason.mid(1));
    }
}

QTEST_GUILESS_MAIN(TestTableText)
#include "tst_tabletext.moc"
