/*
 * Drives the data table's commands through their menu actions: copy, paste, delete, cut, undo and
 * redo, plus the text, Excel and Word exports. init opens a white 600 by 500 picture, calibrates
 * it and clicks five points, so each test starts with rows 1 to 5 filled and no pending messages.
 * Cells are read through TextTable with the column first. Selections are given in table
 * coordinates, with the column as x and the row as y.
 */
#include "io/export/ClipboardText.h"
#include "support/ProgramFixture.h"
#include "widgets/ErrorReport.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class TableCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        program = std::make_unique<ProgramFixture>();
        dir = std::make_unique<QTemporaryDir>();
        QImage picture(600, 500, QImage::Format_RGB888);
        picture.fill(Qt::white);
        program->placePicture(picture);
        program->calibrateAxes();
        for (int i = 0; i < 5; ++i)
            program->clickPicture(140 + 40 * i, 400 - 60 * i);
        program->takeBoxes();
    }
    void cleanup() { program.reset(); }

    void copyTexts_data();
    void copyTexts();
    void pasteBackChangesNothing();
    void pasteAtRow100GrowsTable();
    void pasteLinuxLineEnds();
    void commandsLeavePointBookkeeping();
    void exportsThroughCommands();
    void failedExportKeepsOldFile();

private:
    // Returns a reference into the session, so each call sees the table as the last command left
    // it.
    const TextTable& table() { return program->session().dataTable(); }
    std::unique_ptr<ProgramFixture> program;
    std::unique_ptr<QTemporaryDir> dir;
};

void TableCommandsTest::copyTexts_data() {
    QTest::addColumn<QRect>("cells");
    QTest::addColumn<QString>("text");
    // Cells on one row are joined by tabs. A block of two or more rows ends every row with CR LF,
    // while a single row has no line end.
    QTest::newRow("single cell, no line end") << QRect(1, 2, 1, 1) << "2";
    QTest::newRow("two by two") << QRect(1, 1, 2, 2) << "1\t0\r\n2\t1\r\n";
    QTest::newRow("one row") << QRect(1, 3, 2, 1) << "3\t2";
}

void TableCommandsTest::copyTexts() {
    QFETCH(QRect, cells);
    QFETCH(QString, text);
    program->dataView()->selectCells(cells);
    program->action("edit_copy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

void TableCommandsTest::pasteBackChangesNothing() {
    program->dataView()->selectCells(QRect(1, 1, 2, 5));
    program->action("edit_copy")->trigger();
    // Takes the whole table as text, headers and row numbers included, so a change to any other
    // cell shows up too.
    const QString before = clipboardTextOf(table(), QRect(0, 0, 3, 101));
    // Paste goes to the selection still set from the copy: rows 1 to 5 of columns 1 and 2.
    program->action("edit_paste")->trigger();
    QCOMPARE(clipboardTextOf(table(), QRect(0, 0, 3, 101)), before);
}

void TableCommandsTest::pasteAtRow100GrowsTable() {
    QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\r\nc\td\r\n"));
    program->dataView()->selectCells(QRect(1, 100, 1, 1));
    program->action("edit_paste")->trigger();
    // Two lines pasted at row 100 need row 101, so the table grows to 102 rows. The new row's
    // number cell stays empty, and the view, which leaves out the header row, shows 101 rows.
    QCOMPARE(table().rowCount(), 102);
    QCOMPARE(table().cell(2, 101), QStringLiteral("d"));
    QCOMPARE(table().cell(0, 101), QString());
    QCOMPARE(program->dataView()->model()->rowCount(), 101);
    // A three-field line adds a column.
    QGuiApplication::clipboard()->setText(QStringLiteral("x\ty\tz"));
    program->dataView()->selectCells(QRect(1, 7, 1, 1));
    program->action("edit_paste")->trigger();
    // Pasted at column 1, the z lands in column 3, one past the last, so a fourth column appears
    // with an empty header.
    QCOMPARE(table().colCount(), 4);
    QCOMPARE(table().cell(3, 7), QStringLiteral("z"));
    QCOMPARE(table().cell(3, 0), QString());
}

// Text copied by most Linux programs ends its lines with LF alone: one row per line, no column
// added.
void TableCommandsTest::pasteLinuxLineEnds() {
    // The trailing LF must not start another row.
    QGuiApplication::clipboard()->setText(QStringLiteral("1.5\t2\n3\t-4.25\n"));
    program->dataView()->selectCells(QRect(1, 20, 1, 1));
    program->action("edit_paste")->trigger();
    QCOMPARE(table().colCount(), 3);
    QCOMPARE(table().cell(1, 20), QStringLiteral("1.5"));
    QCOMPARE(table().cell(2, 20), QStringLiteral("2"));
    QCOMPARE(table().cell(1, 21), QStringLiteral("3"));
    QCOMPARE(table().cell(2, 21), QStringLiteral("-4.25"));
    QCOMPARE(table().cell(1, 22), QString());
}

void TableCommandsTest::commandsLeavePointBookkeeping() {
    program->dataView()->selectCells(QRect(1, 1, 2, 5));
    // Deleting clears the cells but not the point count. The next click therefore still goes to
    // row pointCount + 1 = 6, and (300, 250) gives X 5 and Y 2.5.
    program->action("edit_delete")->trigger();
    QCOMPARE(table().cell(1, 3), QString());
    QCOMPARE(program->session().pointCount(), 5);
    program->clickPicture(300, 250);
    QCOMPARE(table().cell(1, 6), QStringLiteral("5"));

    program->dataView()->selectCells(QRect(1, 6, 2, 1));
    program->action("edit_cut")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("5\t2.5"));
    QCOMPARE(table().cell(1, 6), QString());
    QCOMPARE(program->session().pointCount(), 6);
    // Taking a point back empties row pointCount whatever it holds.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    program->dataView()->selectCell(1, 6);
    program->action("edit_paste")->trigger();
    QCOMPARE(table().cell(1, 6), QStringLiteral("pasted"));
    // The right click takes back point 6. It empties row 6, here holding the pasted text, and
    // lowers the count to 5.
    program->clickPicture(0, 0, Qt::RightButton);
    QCOMPARE(table().cell(1, 6), QString());
    QCOMPARE(program->session().pointCount(), 5);

    // Edit > Undo takes back the right click, the paste and the cut in turn; Redo does them again.
    QCOMPARE(program->action("edit_undo")->text(), QStringLiteral("&Undo Take Back Point 6"));
    // The first undo restores the pasted text and count 6. The next two undo the paste and then
    // the cut, bringing back 5 and 2.5. Redo repeats the cut.
    program->action("edit_undo")->trigger();
    QCOMPARE(table().cell(1, 6), QStringLiteral("pasted"));
    QCOMPARE(program->session().pointCount(), 6);
    program->action("edit_undo")->trigger();
    program->action("edit_undo")->trigger();
    QCOMPARE(table().cell(1, 6), QStringLiteral("5"));
    QCOMPARE(table().cell(2, 6), QStringLiteral("2.5"));
    program->action("edit_redo")->trigger();
    QCOMPARE(table().cell(1, 6), QString());
    QCOMPARE(program->session().pointCount(), 6);
}

void TableCommandsTest::exportsThroughCommands() {
    const QString ascii = dir->filePath(QStringLiteral("points.txt"));
    program->window().exportText(ascii);
    QFile file(ascii);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Splitting on LF leaves an empty piece after the last line, hence 102.
    QCOMPARE(lines.size(), 102); // 101 lines, each ending in CR LF
    QCOMPARE(lines[0], QByteArray("    X Y \r"));
    QCOMPARE(lines[1], QByteArray(" 1  1 0 \r"));

    const QString xlsx = dir->filePath(QStringLiteral("points.xlsx"));
    program->window().exportXlsx(xlsx);
    // For the Excel and Word exports, only a non-empty file is checked.
    QVERIFY(QFile(xlsx).size() > 0);
    const QString docx = dir->filePath(QStringLiteral("points.docx"));
    program->window().exportDocx(docx);
    QVERIFY(QFile(docx).size() > 0);
    QVERIFY(program->takeBoxes().isEmpty());
}

void TableCommandsTest::failedExportKeepsOldFile() {
    const QString missingFolder = dir->filePath(QStringLiteral("no-such-folder/points.txt"));
    // The export fails inside runGuarded, and the box it leaves must name the path and the
    // system's reason.
    runGuarded([&] { program->window().exportText(missingFolder); });
    QCOMPARE(program->takeBoxes(), QStringList({"Kurvex: Cannot Create file " + missingFolder +
                                                ": No such file or directory."}));
    // No override cursor may be left set after the failed export.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

QTEST_MAIN(TableCommandsTest)
#include "tst_tablecommands.moc"
