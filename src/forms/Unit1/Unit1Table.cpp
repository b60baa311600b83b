// The data table's cell commands and exports. They change only the table's cells, never the
// point bookkeeping.
#include "forms/Unit1/Unit1.h"
#include "io/export/DocxExport.h"
#include "io/export/XlsxExport.h"
#include "io/export/AsciiExport.h"
#include "io/export/ClipboardText.h"
#include "core/NumberFormat.h"
#include "widgets/TableView.h"
#include "widgets/WaitCursor.h"

#include <QClipboard>
#include <QGuiApplication>

void TForm1::editDeleteExecute() {
    // Only cells change; pointCount stays, so the next captured point still goes after the old
    // last row.
    DataGridTable->clearRect(DataGrid->selectedCells());
}

void TForm1::editCopyExecute() {
    const QRect selection = DataGrid->selectedCells();
    if (!selection.isEmpty())
        QGuiApplication::clipboard()->setText(clipboardTextOf(*DataGridTable, selection));
}

void TForm1::editCutExecute() {
    // Copies, then clears the same selection. With an empty selection the copy does nothing and
    // the clear gets an empty rectangle.
    editCopyExecute();
    editDeleteExecute();
}

void TForm1::editPasteExecute() {
    const QString text = QGuiApplication::clipboard()->text();
    // An empty clipboard leaves the table untouched.
    if (text.isEmpty())
        return;
    const QRect selection = DataGrid->selectedCells();
    // Pasting starts at the selection's top-left cell. With no selection it starts at column 1,
    // row 1, the first cell capturePoint fills.
    const QPoint start = selection.isEmpty() ? QPoint(1, 1) : selection.topLeft();
    WaitCursor wait;
    pasteClipboardText(*DataGridTable, start.x(), start.y(), text);
}

void TForm1::FileSaveAsASCIIAccept(const QString& path) {
    WaitCursor wait;
    writeAsciiExport(*DataGridTable, path);
}

void TForm1::FileSaveAsExcelAccept(const QString& path) {
    WaitCursor wait;
    // Only the Excel export receives the user's decimal separator.
    writeXlsxExport(*DataGridTable, path, userDecimalSeparator());
}

void TForm1::FileSaveAsWordAccept(const QString& path) {
    WaitCursor wait;
    writeDocxExport(*DataGridTable, path);
}
