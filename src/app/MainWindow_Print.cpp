// Printing the data table and the picture, all on the one printer Print Setup chooses.
#include "app/MainWindow.h"
#include "core/Session.h"
#include "printing/ui/PrintCommands.h"
#include "printing/ui/PrintJob.h"
#include "printing/ui/PrintSettingsDialog.h"
#include "widgets/DialogStacking.h"
#include "widgets/TableView.h"

#include <QPrinter>

// Made on first use at high resolution and kept for the window's life, so the choices made in
// Print Setup carry over to every later print command.
QPrinter& MainWindow::printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void MainWindow::printTable() {
    printWholeTable(this, printer(), m_session->dataTable(), m_printSettings);
}

void MainWindow::printSelectedRows() {
    const QRect selection = m_dataView->selectedCells();
    // Only the rows of the selection are passed, from top to bottom, and its columns play no part;
    // an empty selection prints nothing.
    if (!selection.isEmpty())
        printTableRows(this, printer(), m_session->dataTable(), m_printSettings, selection.top(),
                       selection.bottom());
}

void MainWindow::showPrintSettings() {
    PrintSettingsDialog dialog(m_session->dataTable(), m_printSettings, printer().pageLayout(),
                               this);
    keepAboveToolWindows(dialog);
    dialog.exec();
}

void MainWindow::showPrintSetup() {
    runPrintSetup(this, printer());
}

void MainWindow::printPicture() {
    // Without an opened picture the command does nothing and shows no message.
    if (!m_session->hasOpenedPicture())
        return;
    printPictureWithDialog(this, printer(), m_session->markedPicture());
}
