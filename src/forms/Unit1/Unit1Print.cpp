// Printing the data table and the picture.
#include "forms/Unit1/Unit1.h"
#include "widgets/DialogStacking.h"
#include "widgets/TableView.h"
#include "widgets/PictureView.h"
#include "printing/ui/PrintCommands.h"
#include "printing/ui/PrintJob.h"
#include "printing/ui/PrintSettingsDialog.h"

#include <QPrinter>

QPrinter& TForm1::printer() {
    // Created at high resolution on first use and kept, so page setup choices carry over to later
    // print jobs.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TForm1::filePrintExecute() {
    printWholeTable(this, printer(), *DataGridTable, printSettings);
}

void TForm1::filePrintRowsExecute() {
    // Prints from the selection's top row to its bottom row. An empty selection prints nothing.
    const QRect selection = DataGrid->selectedCells();
    if (!selection.isEmpty())
        printTableRows(this, printer(), *DataGridTable, printSettings, selection.top(),
                       selection.bottom());
}

void TForm1::filePrintigAdvExecute() {
    PrintSettingsDialog dialog(*DataGridTable, printSettings, printer().pageLayout(), this);
    // Stacked above the tool windows before the modal run, so it is not hidden behind them.
    keepAboveToolWindows(dialog);
    dialog.exec();
}

void TForm1::FilePrintSetup1Execute() {
    runPrintSetup(this, printer());
}

void TForm1::printImageActionExecute() {
    // Nothing is printed until a picture file has been opened.
    if (state_.imageFileName == QLatin1String("Untitled"))
        return;
    printPictureWithDialog(this, printer(), Image1->picture());
}
