// The Edit menu: the data table's cell commands, clearing the points and taking back an
// extraction. The cell commands
// change only the table's cells, never the points taken.
#include "app/MainWindow.h"
#include "app/ZoomWindow.h"
#include "core/Session.h"
#include "io/export/ClipboardText.h"
#include "widgets/TableView.h"
#include "widgets/WaitCursor.h"

#include <QClipboard>
#include <QGuiApplication>

void MainWindow::deleteCells() {
    m_session->dataTable().clearRect(m_dataView->selectedCells());
}

void MainWindow::copyCells() {
    const QRect selection = m_dataView->selectedCells();
    if (!selection.isEmpty())
        QGuiApplication::clipboard()->setText(clipboardTextOf(m_session->dataTable(), selection));
}

void MainWindow::cutCells() {
    copyCells();
    deleteCells();
}

void MainWindow::pasteCells() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    const QRect selection = m_dataView->selectedCells();
    const QPoint start = selection.isEmpty() ? QPoint(1, 1) : selection.topLeft();
    WaitCursor wait;
    pasteClipboardText(m_session->dataTable(), start.x(), start.y(), text);
}

void MainWindow::clearPoints() {
    m_session->clearPoints();
    m_zoomWindow->refresh();
}

void MainWindow::undoExtraction() {
    m_session->undoExtraction();
}
