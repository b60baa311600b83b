#pragma once

#include <QString>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// Whether any printer is installed.
bool havePrinter();

// Runs a print job on the shared printer. Where no printer is installed, the user first chooses a
// PDF file (a save dialog, "PDF Files (*.pdf)") and the job is printed into it; the printer's own
// output is restored afterwards. The job is printed into a file beside the chosen one, which it
// replaces only when the job succeeded and the file written is a whole PDF; otherwise UserError
// says why and the old file stays. The same holds for a job that the print dialog sent to a file.
// The hourglass shows while the job runs. Returns false when the user cancelled the file choice.
bool runPrintJob(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& job);

// Print Setup: where a printer is installed, the print dialog in which the user chooses the
// printer and its properties; otherwise the page set-up dialog (paper, orientation, margins) of
// the PDF output. The choices stay with the printer for all later printing.
void runPrintSetup(QWidget* parent, QPrinter& printer);

// Replaces the choice of the PDF file, for tests; it returns the path, or nothing for a cancel.
// An empty chooser restores the save dialog.
using PdfFileChooser = std::function<std::optional<QString>(QWidget* parent)>;
void setPdfFileChooser(PdfFileChooser chooser);
