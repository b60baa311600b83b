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

QColor MainWindow::askColor() {
    // A colour the user cancelled is not offered again.
    m_colorDialog->setCurrentColor(m_lastColor);
    if (m_colorDialog->exec() != QDialog::Accepted)
        return QColor();
    m_lastColor = m_colorDialog->currentColor();
    return m_lastColor;
}

void MainWindow::chooseCrosshairColor() {
    const QColor color = askColor();
    if (color.isValid())
        m_zoomWindow->setCrosshairColor(color);
}

void MainWindow::chooseMarkerColor() {
    const QColor color = askColor();
    if (color.isValid())
        m_session->setMarkerColor(color);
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
