// The view options: the zoom window, its magnification and crosshair, the marker colour, the
// About box and the manual.
#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "app/ZoomWindow.h"
#include "core/Session.h"
#include "widgets/HelpWindow.h"

#include <QAction>
#include <QColorDialog>

void MainWindow::toggleZoomWindow() {
    const bool show = !m_zoomWindow->isVisible();
    m_zoomWindow->setVisible(show);
    action("tools_zoom_window")->setChecked(show);
}

void MainWindow::setMagnification(QAction* choice) {
    m_zoomWindow->setMagnification(choice->data().toInt());
}

void MainWindow::setCrosshairWidth(QAction* choice) {
    m_zoomWindow->setCrosshairWidth(choice->data().toInt());
}

void MainWindow::chooseCrosshairColor() {
    if (m_colorDialog->exec() == QDialog::Accepted)
        m_zoomWindow->setCrosshairColor(m_colorDialog->currentColor());
}

void MainWindow::chooseMarkerColor() {
    if (m_colorDialog->exec() == QDialog::Accepted)
        m_session->setMarkerColor(m_colorDialog->currentColor());
}

void MainWindow::showAbout() {
    m_aboutDialog->exec();
}

void MainWindow::showHelp() {
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(this);
    m_helpWindow->setObjectName(QStringLiteral("helpWindow"));
    m_helpWindow->showManual(m_helpFile);
}
