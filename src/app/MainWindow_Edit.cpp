// The Edit menu: the data table's cell commands and clearing the points, each an undoable command
// of the session. The cell commands change only the table's cells, never the points taken.
#include "app/MainWindow.h"
#include "core/Session.h"
#include "io/export/ClipboardText.h"
#include "widgets/TableView.h"
#include "widgets/WaitCursor.h"

#include <QClipboard>
#include <QGuiApplication>

void MainWindow::deleteCells() {
    m_session->deleteCells(m_dataView->selectedCells(), tr("Delete"));
}

void MainWindow::copyCells() {
    const QRect selection = m_dataView->selectedCells();
    if (!selection.isEmpty())
        QGuiApplication::clipboard()->setText(clipboardTextOf(m_session->dataTable(), selection));
}

void MainWindow::cutCells() {
    copyCells();
    m_session->deleteCells(m_dataView->selectedCells(), tr("Cut"));
}

void MainWindow::pasteCells() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    const QRect selection = m_dataView->selectedCells();
    const QPoint start = selection.isEmpty() ? QPoint(1, 1) : selection.topLeft();
    WaitCursor wait;
    m_session->pasteCells(start.x(), start.y(), text);
}

void MainWindow::clearPoints() {
    m_session->clearPoints();
}
