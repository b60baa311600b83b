/*
 * Turns table and picture printing into jobs. The public commands hand a lambda to runPrintJob,
 * which chooses the printer or a PDF file, and the lambda calls printTableOn or printPictureOn.
 * These begin a painter on the target, draw, and end it, turning a failed begin or end into a
 * UserError. Table jobs apply the settings' page layout for the one job, and KeepPageLayout puts
 * the printer's layout back as the function leaves, even when it throws.
 */
#include "printing/ui/PrintCommands.h"
#include "widgets/DialogStacking.h"

#include "core/TextTable.h"
#include "core/UserError.h"
#include "printing/PicturePrint.h"
#include "printing/TablePrint.h"
#include "printing/ui/PrintJob.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The context of these messages in the translation catalogues.
struct PrintingText {
    Q_DECLARE_TR_FUNCTIONS(Printing)
};
// Puts the printer's page layout back after a job that changed it.
class KeepPageLayout {
public:
    explicit KeepPageLayout(QPrinter& printer) : printer_(printer), layout_(printer.pageLayout()) {}
    ~KeepPageLayout() { printer_.setPageLayout(layout_); }
    KeepPageLayout(const KeepPageLayout&) = delete;
    KeepPageLayout& operator=(const KeepPageLayout&) = delete;

private:
    QPrinter& printer_;
    QPageLayout layout_;
};

// A painter that cannot begin is reported by output. A PDF target names the file that could not be
// created; any other target names the printer.
void beginPrinting(QPainter& painter, QPrinter& printer) {
    if (painter.begin(&printer))
        return;
    if (printer.outputFormat() == QPrinter::PdfFormat)
        throw UserError(PrintingText::tr("Cannot create file %1").arg(printer.outputFileName()));
    throw UserError(PrintingText::tr("The printer %1 cannot print").arg(printer.printerName()));
}

// end() finishes the job, so its failure is reported here with the printer's name, even for PDF
// output.
void endPrinting(QPainter& painter, QPrinter& printer) {
    if (!painter.end())
        throw UserError(PrintingText::tr("Printing on %1 failed").arg(printer.printerName()));
}
} // namespace

int printTableOn(QPrinter& printer, const TextTable& grid, int firstRow, int lastRow,
                 bool includeHeaderRow, const TablePrintSettings& settings) {
    // Built before applyTablePageSettings, so the layout it saves is the printer's own. It is
    // restored even when beginPrinting or printTable throws.
    const KeepPageLayout keep(printer);
    applyTablePageSettings(printer, settings);
    QPainter painter;
    beginPrinting(painter, printer);
    const int pages =
        printTable(painter, printer, grid, firstRow, lastRow, includeHeaderRow, settings);
    endPrinting(painter, printer);
    return pages;
}

void printPictureOn(QPrinter& printer, const QImage& picture) {
    // Refused before a page is started, so an empty picture leaves no blank page behind.
    picturePrintRect(picture.size(), 1);
    QPainter painter;
    beginPrinting(painter, printer);
    // The picture gets the whole printable page in device pixels, from printer.width() and
    // printer.height().
    printPicture(painter, QRect(0, 0, printer.width(), printer.height()), picture);
    endPrinting(painter, printer);
}

void printWholeTable(QWidget* parent, QPrinter& printer, const TextTable& grid,
                     const TablePrintSettings& settings) {
    runPrintJob(parent, printer, [&](QPrinter& target) {
        // Rows 0 to rowCount() - 1 with the header row. The page count that printTableOn returns
        // is not used.
        printTableOn(target, grid, 0, grid.rowCount() - 1, true, settings);
    });
}

void printTableRows(QWidget* parent, QPrinter& printer, const TextTable& grid,
                    const TablePrintSettings& settings, int firstRow, int lastRow) {
    // Checked before runPrintJob, so an empty range opens no file dialog and starts no job.
    if (firstRow > lastRow)
        return;
    runPrintJob(parent, printer, [&](QPrinter& target) {
        printTableOn(target, grid, firstRow, lastRow, false, settings);
    });
}

void printPictureWithDialog(QWidget* parent, QPrinter& printer, const QImage& picture) {
    // The same early refusal as in printPictureOn, here before any dialog is shown.
    picturePrintRect(picture.size(), 1);
    // Without an installed printer the dialog is skipped, and runPrintJob then asks for a PDF file
    // instead.
    if (havePrinter()) {
        QPrintDialog dialog(&printer, parent);
        keepAboveToolWindows(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    runPrintJob(parent, printer, [&](QPrinter& target) { printPictureOn(target, picture); });
}
