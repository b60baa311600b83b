// The view options: the zoom window, its magnification and crosshair, the marker colour, the
// About box and the manual.
#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "app/UserLanguage.h"
#include "app/ZoomWindow.h"
#include "core/Session.h"
#include "widgets/DialogStacking.h"
#include "widgets/HelpWindow.h"
#include "widgets/PictureCanvas.h"
#include "widgets/PictureView.h"
#include "widgets/WindowPlaces.h"

#include <QAction>
#include <QColorDialog>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <algorithm>
#include <cmath>

// The menu item's check mark is set from the new state, so the item agrees with the window after
// each toggle.
void MainWindow::toggleZoomWindow() {
    const bool show = !m_zoomWindow->isVisible();
    m_zoomWindow->setVisible(show);
    action("tools_zoom_window")->setChecked(show);
}

// The chosen action carries the magnification as its data, read as a whole number.
void MainWindow::setMagnification(QAction* choice) {
    m_zoomWindow->setMagnification(choice->data().toInt());
}

// The action's data becomes the crosshair pen's width.
void MainWindow::setCrosshairWidth(QAction* choice) {
    m_zoomWindow->setCrosshairWidth(choice->data().toInt());
}

// One colour dialog, made on first use, serves the crosshair, marker and grid colours alike. It
// returns an invalid QColor on cancel, which each caller takes as keeping its present colour.
QColor MainWindow::askColor() {
    if (!m_colorDialog) {
        m_colorDialog = new QColorDialog(Qt::black, this);
        m_colorDialog->setObjectName(QStringLiteral("colorDialog"));
        m_colorDialog->setOption(QColorDialog::DontUseNativeDialog);
        keepAboveToolWindows(*m_colorDialog);
    }
    // A colour the user cancelled is not offered again.
    m_colorDialog->setCurrentColor(m_lastColor);
    // The place is restored before exec and saved after it, so the dialog reopens where the user
    // left it.
    restoreWindowPlace(*m_colorDialog, QStringLiteral("colorDialog"));
    const int result = m_colorDialog->exec();
    saveWindowPlace(*m_colorDialog, QStringLiteral("colorDialog"));
    if (result != QDialog::Accepted)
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

// The dialog is made once, kept as a child of the window and shown modally each time.
void MainWindow::showAbout() {
    if (!m_aboutDialog)
        m_aboutDialog = new AboutDialog(this);
    m_aboutDialog->exec();
}

void MainWindow::showHelp() {
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(this);
    m_helpWindow->setObjectName(QStringLiteral("helpWindow"));
    // The manual is looked up on every call, following the system's languages as they are at that
    // moment.
    m_helpWindow->showManual(manualInLanguage(m_helpFile, QLocale::system().uiLanguages()));
}

namespace {
constexpr double kMinimumZoom = 1.0 / 16;
constexpr double kMaximumZoom = 16;
// Zoom factors are whole powers of the square root of two.
double zoomForStep(double step) {
    return std::pow(2.0, step / 2);
}
double stepOf(double zoom) {
    return 2 * std::log2(zoom);
}
} // namespace

// Zoom 1 gives step 0, so the next zoom is 2^(1/2), about 1.414. The 1e-6 makes a zoom that sits a
// hair below a step, such as step 0.9999999, count as that step, so the result moves on to zoom 2.
double nextZoomStep(double zoom) {
    return zoomForStep(std::floor(stepOf(zoom) + 1e-6) + 1);
}

double previousZoomStep(double zoom) {
    // Zoom 1 gives step 0, and ceil(-1e-6) - 1 is -1, so the previous zoom is about 0.707.
    return zoomForStep(std::ceil(stepOf(zoom) - 1e-6) - 1);
}

// The centre of the visible part, in picture view coordinates, anchors the zoom keys so that what
// is in the middle stays in the middle.
QPointF MainWindow::visibleCentre() const {
    const QRect viewport = m_scrollArea->viewport()->rect();
    return QPointF(m_pictureView->mapFrom(m_scrollArea->viewport(), viewport.center()));
}

void MainWindow::zoomViewIn() {
    zoomView(nextZoomStep(m_pictureView->zoom()), visibleCentre());
}

void MainWindow::zoomViewOut() {
    zoomView(previousZoomStep(m_pictureView->zoom()), visibleCentre());
}

void MainWindow::showActualSize() {
    zoomView(1.0, visibleCentre());
}

// The smaller ratio fits both sides: room 800 x 600 with a picture of 1600 x 800 gives 0.5 against
// 0.75, so the zoom is 0.5. With no picture, nothing changes.
void MainWindow::fitToWindow() {
    const QSize picture = m_session->picture().size();
    if (picture.isEmpty())
        return;
    const QSize room = m_scrollArea->maximumViewportSize();
    zoomView(
        std::min(double(room.width()) / picture.width(), double(room.height()) / picture.height()),
        QPointF(0, 0));
    // After fitting, the view is put at the top-left corner of the canvas.
    m_pictureCanvas->placeView(QPoint(0, 0));
}

// Out-of-range factors are clamped, so 20 becomes 16. The picture point under the anchor and the
// anchor's place in the viewport are taken before the zoom changes; after it, the view is shifted
// by their difference.
void MainWindow::zoomView(double zoom, QPointF viewAnchor) {
    zoom = std::clamp(zoom, kMinimumZoom, kMaximumZoom);
    // The picture position under the anchor stays at the same place of the window, whatever the
    // picture's size: the canvas makes the room this takes.
    const QPointF picturePoint = m_pictureView->picturePosition(viewAnchor);
    const QPoint atViewport = m_pictureView->mapTo(m_scrollArea->viewport(), viewAnchor.toPoint());
    m_pictureView->setZoom(zoom);
    const QPointF moved = m_pictureView->viewPosition(picturePoint);
    m_pictureCanvas->placeView(QPoint(int(std::lround(atViewport.x() - moved.x())),
                                      int(std::lround(atViewport.y() - moved.y()))));
    // The percentage is rounded, so 0.707 shows as "Zoom 71%".
    m_zoomPanel->setText(tr("Zoom %1%").arg(std::lround(zoom * 100)));
}

void MainWindow::toggleCalibrationGrid(bool shown) {
    m_pictureView->showCalibrationGrid(shown, m_gridColor);
}

void MainWindow::chooseGridColor() {
    const QColor color = askColor();
    if (!color.isValid())
        return;
    m_gridColor = color;
    // The new colour is applied with the grid's current checked state, so a hidden grid stays
    // hidden and an open one is redrawn at once.
    m_pictureView->showCalibrationGrid(action("view_calibration_grid")->isChecked(), m_gridColor);
}
