#include "core/DataTable.h"
#include "core/TextTable.h"
#include "core/UserError.h"
#include "printing/ui/PrintCommands.h"
#include "printing/ui/PrintJob.h"
#include "tests/core/FileContents.h"
#include "tests/core/FileSizeLimit.h"
#include "tests/core/ScratchMount.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {
QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(program));
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList pdfWords(const QString& path) {
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"})
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The page count poppler's pdfinfo reads from a file, or -1 when it cannot read it.
int pdfPageCount(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(QString::fromUtf8(process.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QImage redPicture() {
    QImage picture(481, 401, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return picture;
}
} // namespace

// The print commands where no printer is installed: each asks for a PDF file and prints into it.
class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        if (havePrinter())
            QSKIP("A printer is installed; these tests print into PDF files");
        grid = std::make_unique<TextTable>(3, 101);
        initDataTable(*grid);
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        chooserCalls = 0;
        chosen = dir.filePath(QStringLiteral("out.pdf"));
        QFile::remove(chosen);
        setPdfFileChooser([this](QWidget*) -> std::optional<QString> {
            ++chooserCalls;
            if (chosen.isEmpty())
                return std::nullopt;
            return chosen;
        });
    }
    void cleanup() {
        setPdfFileChooser({});
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void commandsPrintIntoChosenFile_data();
    void commandsPrintIntoChosenFile();
    void cancelledFileChoicePrintsNothing();
    void failedJobKeepsExistingFile();
    void fullTemporaryFolderPrintsWholeFile_data();
    void fullTemporaryFolderPrintsWholeFile();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void cutFileIsRefused();
    void emptyPictureRefusedBeforeAsking();
    void tableOrientationForThisJobOnly();
    void printSetupChangesLaterPrinting();
    void printSetupWithoutPrinterSetsUpThePage();

private:
    QTemporaryDir dir;
    std::unique_ptr<TextTable> grid;
    std::unique_ptr<QPrinter> printer;
    QString chosen;
    int chooserCalls = 0;
};

void PrintingTest::commandsPrintIntoChosenFile_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("firstWords");
    QTest::newRow("Print Data") << "table" << 2 << QStringList({"X", "Y", "1", "2"});
    QTest::newRow("Print Selected Rows") << "rows" << 1 << QStringList({"3", "4", "5", "6", "7"});
    QTest::newRow("Print Image") << "picture" << 1 << QStringList();
}

void PrintingTest::commandsPrintIntoChosenFile() {
    QFETCH(QString, command);
    QFETCH(int, pages);
    QFETCH(QStringList, firstWords);
    const TablePrintSettings settings;
    if (command == QLatin1String("table"))
        printWholeTable(nullptr, *printer, *grid, settings);
    else if (command == QLatin1String("rows"))
        printTableRows(nullptr, *printer, *grid, settings, 3, 7);
    else
        printPictureWithDialog(nullptr, *printer, redPicture());
    QCOMPARE(chooserCalls, 1);
    QCOMPARE(pdfPageCount(chosen), pages);
    const QStringList words = pdfWords(chosen);
    QCOMPARE(words.mid(0, firstWords.size()), firstWords);
    if (command == QLatin1String("rows"))
        QCOMPARE(words.size(), 5);
    // The printer is left as it was, ready for the next choice.
    QVERIFY(printer->outputFileName().isEmpty());
}

void PrintingTest::cancelledFileChoicePrintsNothing() {
    chosen.clear();
    printWholeTable(nullptr, *printer, *grid, TablePrintSettings{});
    printTableRows(nullptr, *printer, *grid, TablePrintSettings{}, 1, 1);
    printPictureWithDialog(nullptr, *printer, redPicture());
    QCOMPARE(chooserCalls, 3);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// A job that fails half-way leaves the file that was there, and the normal cursor comes back.
void PrintingTest::failedJobKeepsExistingFile() {
    QFile old(chosen);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    const auto failing = [](QPrinter& target) {
        QPainter painter(&target);
        painter.drawText(100, 100, QStringLiteral("half a page"));
        throw UserError(QStringLiteral("Paper jam"));
    };
    QVERIFY_THROWS_EXCEPTION(UserError, runPrintJob(nullptr, *printer, failing));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old contents"));
    QVERIFY(printer->outputFileName().isEmpty());

    chosen = dir.filePath(QStringLiteral("no-such-folder/out.pdf"));
    try {
        printWholeTable(nullptr, *printer, *grid, TablePrintSettings{});
        QFAIL("printing into a missing folder should fail");
    } catch (const UserError& e) {
        QCOMPARE(e.text(),
                 QStringLiteral("Cannot create file %1: No such file or directory").arg(chosen));
    }
}

// Runs Print Data or Print Image into the chosen file.
static void printCommand(const QString& command, QPrinter& printer, const TextTable& grid) {
    if (command == QLatin1String("table"))
        printWholeTable(nullptr, printer, grid, TablePrintSettings{});
    else
        printPictureWithDialog(nullptr, printer, redPicture());
}

void PrintingTest::fullTemporaryFolderPrintsWholeFile_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("pages");
    QTest::newRow("Print Data") << "table" << 2;
    QTest::newRow("Print Image") << "picture" << 1;
}

// With the temporary folder on a full disk, the PDF was once printed there, cut to nothing
// without a word, and the empty file put in place of the old one. It is printed beside the
// target now, so a full temporary folder does not matter.
void PrintingTest::fullTemporaryFolderPrintsWholeFile() {
    QFETCH(QString, command);
    QFETCH(int, pages);
    const FullTemporaryFolder fullTemporaryFolder;
    if (!fullTemporaryFolder.isReady())
        QSKIP(qPrintable(fullTemporaryFolder.whyNot()));
    QCOMPARE(QDir::tempPath(), fullTemporaryFolder.path());
    writeFile(chosen, "old file");
    printCommand(command, *printer, *grid);
    QCOMPARE(pdfPageCount(chosen), pages);
    QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("out.pdf")});
}

void PrintingTest::fullDiskKeepsOldFile_data() {
    fullTemporaryFolderPrintsWholeFile_data();
}

// Printing into a file on a disk that fills up fails with the system's reason; the old file
// stays and nothing is left beside it.
void PrintingTest::fullDiskKeepsOldFile() {
    QFETCH(QString, command);
    ScratchMount disk("size=64k");
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.whyNot()));
    chosen = disk.filePath(QStringLiteral("old.pdf"));
    writeFile(chosen, "old file");
    QVERIFY(disk.fill());
    try {
        printCommand(command, *printer, *grid);
        QFAIL("printing onto a full disk succeeded");
    } catch (const UserError& error) {
        QCOMPARE(error.text(),
                 QStringLiteral("Cannot create file %1: No space left on device").arg(chosen));
    }
    QCOMPARE(readFile(chosen), QByteArray("old file"));
    QCOMPARE(folderEntries(disk.path()), QStringList({"filler", "old.pdf"}));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(printer->outputFileName().isEmpty());
}

// A PDF cut short where the system gives no reason the next write would tell (a file-size limit
// of the process) is refused by the check of the file written.
void PrintingTest::cutFileIsRefused() {
    writeFile(chosen, "old file");
    QString text;
    {
        const FileSizeLimit limit(2048);
        try {
            printCommand(QStringLiteral("table"), *printer, *grid);
        } catch (const UserError& error) {
            text = error.text();
        }
    }
    QCOMPARE(text, QStringLiteral("Cannot create file %1: the PDF file written is damaged (PDF "
                                  "document is not valid)")
                       .arg(chosen));
    QCOMPARE(readFile(chosen), QByteArray("old file"));
    QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("out.pdf")});
}

void PrintingTest::emptyPictureRefusedBeforeAsking() {
    QVERIFY_THROWS_EXCEPTION(UserError, printPictureWithDialog(nullptr, *printer, QImage()));
    QCOMPARE(chooserCalls, 0);
}

// The table's orientation is the print settings', and the printer keeps its own for the picture.
void PrintingTest::tableOrientationForThisJobOnly() {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(chosen);
    TablePrintSettings settings;
    settings.orientation = QPageLayout::Landscape;
    QCOMPARE(printTableOn(*printer, *grid, 0, 100, true, settings), 3);
    QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Portrait);
    const QString info = runTool(QStringLiteral("pdfinfo"), {chosen});
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+84[12][.\\d]* x 595[.\\d]* pts")),
             qPrintable(info));
}

// Choices made in Print Setup (here the paper, as the page set-up dialog makes them) hold for
// all later printing.
void PrintingTest::printSetupChangesLaterPrinting() {
    printer->setPageSize(QPageSize(QPageSize::A5));
    printPictureWithDialog(nullptr, *printer, redPicture());
    const QString info = runTool(QStringLiteral("pdfinfo"), {chosen});
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+4(19|20)[.\\d]* x 595[.\\d]* pts")),
             qPrintable(info));
}

// Without a printer there is no printer to choose: Print Setup shows the page set-up dialog of
// the shared printer.
void PrintingTest::printSetupWithoutPrinterSetsUpThePage() {
    QPrinter* setUp = nullptr;
    QTimer::singleShot(0, [&setUp] {
        auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no page set-up dialog");
        setUp = dialog->printer();
        dialog->reject();
    });
    runPrintSetup(nullptr, *printer);
    QCOMPARE(setUp, printer.get());
}

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
