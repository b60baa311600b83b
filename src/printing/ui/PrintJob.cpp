#include "printing/ui/PrintJob.h"
#include "widgets/DialogStacking.h"

#include "core/UserError.h"
#include "io/AtomicFile.h"
#include "printing/PrintedPdfCheck.h"
#include "widgets/FileCommandDialog.h"
#include "widgets/WaitCursor.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The context of these messages in the translation catalogues.
struct PrintingText {
    Q_DECLARE_TR_FUNCTIONS(Printing)
};
PdfFileChooser& pdfFileChooser() {
    static PdfFileChooser chooser;
    return chooser;
}

std::optional<QString> choosePdfFile(QWidget* parent) {
    if (pdfFileChooser())
        return pdfFileChooser()(parent);
    // Remembers the file chosen last for the next print.
    static FileCommandDialog dialog(FileCommandDialog::Mode::Save,
                                    PrintingText::tr("PDF Files|*.pdf"), QStringLiteral("pdf"));
    return dialog.run(parent, PrintingText::tr("Print to PDF File"));
}

// Sends the printer's output into a file for one job and puts the previous output back.
class PdfOutput {
public:
    PdfOutput(QPrinter& printer, const QString& path)
        : printer_(printer), format_(printer.outputFormat()), fileName_(printer.outputFileName()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(path);
    }
    ~PdfOutput() {
        printer_.setOutputFileName(fileName_);
        printer_.setOutputFormat(format_);
    }
    PdfOutput(const PdfOutput&) = delete;
    PdfOutput& operator=(const PdfOutput&) = delete;

private:
    QPrinter& printer_;
    QPrinter::OutputFormat format_;
    QString fileName_;
};

// Prints into a file in a private folder beside the target, on the target's own disk, and renames
// it over the target only once it is checked whole: the PDF printer reports success after writes
// that failed (a full disk), which once left an empty file in place of the old one.
void printToPdfFile(QPrinter& printer, const QString& path,
                    const std::function<void(QPrinter&)>& job) {
    const QString cannotCreate = PrintingText::tr("Cannot create file %1").arg(path);
    QTemporaryDir folder(QFileInfo(path).absolutePath() + QStringLiteral("/.kurvex-print-XXXXXX"));
    if (!folder.isValid())
        throw UserError(withFailureReason(cannotCreate, folder.errorString()));
    const QString scratch = folder.filePath(QStringLiteral("print.pdf"));
    {
        PdfOutput output(printer, scratch);
        job(printer);
    }
    const QString damage = damageInPrintedPdf(scratch);
    if (!damage.isEmpty()) {
        const QString refusal = writeRefusalIn(folder.path());
        throw UserError(withFailureReason(cannotCreate, refusal.isEmpty() ? damage : refusal));
    }
    replaceFileWith(scratch, path, cannotCreate);
}
} // namespace

bool havePrinter() {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

bool runPrintJob(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& job) {
    if (havePrinter()) {
        WaitCursor wait;
        // The print dialog can send the job to a PDF file instead of the printer.
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            printToPdfFile(printer, printer.outputFileName(), job);
        else
            job(printer);
        return true;
    }
    const std::optional<QString> path = choosePdfFile(parent);
    if (!path)
        return false;
    WaitCursor wait;
    printToPdfFile(printer, *path, job);
    return true;
}

void runPrintSetup(QWidget* parent, QPrinter& printer) {
    if (!havePrinter()) {
        QPageSetupDialog dialog(&printer, parent);
        keepAboveToolWindows(dialog);
        dialog.exec();
        return;
    }
    QPrintDialog dialog(&printer, parent);
    keepAboveToolWindows(dialog);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog only chooses; the print commands print later.
    for (auto* buttons : dialog.findChildren<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    }
    dialog.exec();
}

void setPdfFileChooser(PdfFileChooser chooser) {
    pdfFileChooser() = std::move(chooser);
}
