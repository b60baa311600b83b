/*
 * Shows the picture around the pointer, magnified, in a tool window. followCursor stores the
 * geometry computed by zoomGeometry and marks the copied part as stale. paintEvent takes a new
 * copy from the session's picture only when it is stale or when the pixels shown have changed,
 * then draws the zoom and each curve's point markers mapped into its blocks. All repaints go
 * through the pacer. A replaced picture forces a new copy, while changed points only repaint once
 * something has been drawn.
 */
#include "app/ZoomWindow.h"

#include "core/Markers.h"
#include "core/Session.h"
#include "widgets/Icons.h"
#include "widgets/RepaintPacer.h"
#include "widgets/WindowPlaces.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

// The default crosshair is a solid red pen 1 pixel wide with flat ends.
ZoomWindow::ZoomWindow(const Session& session, RepaintPacer& pacer, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_session(session), m_pacer(pacer),
      m_pen(QColor(255, 0, 0), 1, Qt::SolidLine, Qt::FlatCap) {
    setObjectName(QStringLiteral("zoomWindow"));
    setWindowTitle(tr("Zoom 2X"));
    setWindowIcon(commandIcon(ImageMagnify));
    setCursor(Qt::ForbiddenCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // This size and the point given below are used only when no saved place is found.
    resize(193, 167);
    restoreWindowPlace(*this, QStringLiteral("zoomWindow"), QPoint(208, 295));
    // A new picture is taken again; the markers of the points are drawn over the copy.
    connect(&session, &Session::pictureReplaced, this, &ZoomWindow::refresh);
    connect(&session, &Session::pointsChanged, this, [this] {
        if (m_drawn)
            m_pacer.requestRepaint(this);
    });
}

// The title shows the magnification cut to a whole number, so 2.5 shows as "Zoom 2X".
void ZoomWindow::setMagnification(double magnification) {
    m_magnification = magnification;
    setWindowTitle(tr("Zoom %1X").arg(int(magnification)));
}

void ZoomWindow::setCrosshairColor(const QColor& color) {
    m_pen.setColor(color);
}

void ZoomWindow::setCrosshairWidth(int width) {
    m_pen.setWidth(width);
}

void ZoomWindow::followCursor(QPoint pixel) {
    // Without an opened picture the pointer is ignored and the window keeps what it showed.
    if (!m_session.hasOpenedPicture())
        return;
    const ZoomGeometry zoom =
        zoomGeometry(pixel.x(), pixel.y(), size(), m_magnification, m_session.picture().size());
    m_geometry.halfWidth = zoom.halfWidth;
    m_geometry.halfHeight = zoom.halfHeight;
    // When nothing is copied only the half sizes change, so the old rectangles stay and paintEvent
    // shows only the crosshair.
    if (zoom.copies) {
        m_geometry.sourceRect = zoom.sourceRect;
        m_geometry.destRect = zoom.destRect;
        m_geometry.centrePixel = zoom.centrePixel;
        m_geometry.blockSize = zoom.blockSize;
        m_patchTaken = false;
    }
    m_drawn = true;
    m_pacer.requestRepaint(this);
}

// Forces the next paint to copy from the picture as it is now, for example after a new picture has
// replaced the old one.
void ZoomWindow::refresh() {
    m_patchTaken = false;
    m_drawn = true;
    m_pacer.requestRepaint(this);
}

void ZoomWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Button);
    // Until the first followCursor or refresh, the window shows only the button colour.
    if (!m_drawn) {
        painter.fillRect(rect(), background);
        return;
    }
    // The part is taken when it is shown, not for each pointer move between two frames, and again
    // when a resize shows more of the picture.
    const PixelRect shown = zoomShownPixels(m_geometry, size());
    if (!m_patchTaken || shown != m_patchPixels) {
        m_patch = zoomSourcePatch(m_session.picture(), shown);
        m_patchPixels = shown;
        m_patchTaken = true;
    }
    paintZoom(painter, m_patch, m_geometry, background, m_pen, size());
    // A block size of zero or less means no pixel is shown, so there is nothing to place markers
    // on.
    if (m_geometry.blockSize <= 0)
        return;
    // A picture position shows at the centre of its block; the pointer's pixel is the block
    // under the crosshair.
    const QPoint centre = crosshairCentre(size());
    const double block = m_geometry.blockSize;
    // With centre (96, 83), centrePixel (10, 10) and block 2, the position (12.5, 10) maps to
    // (101, 83).
    const auto toZoom = [&](QPointF position) {
        return QPointF(centre.x() + (position.x() - m_geometry.centrePixel.x()) * block,
                       centre.y() + (position.y() - m_geometry.centrePixel.y()) * block);
    };
    for (const Curve& curve : m_session.curves())
        paintPointMarkers(painter, curve.points, toZoom, rect());
}

void ZoomWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The place is saved on every hide, so it survives the window being closed or hidden from the
    // menu.
    saveWindowPlace(*this, QStringLiteral("zoomWindow"));
}

void ZoomWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Accepts the close and emits closed, so whoever listens can react to it.
    emit closed();
}

void ZoomWindow::mousePressEvent(QMouseEvent* event) {
    // Other buttons, clicks before the first draw and clicks on an empty view go to the default
    // handling.
    if (event->button() != Qt::LeftButton || !m_drawn || m_geometry.blockSize <= 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The click picks within the block under it, as shown.
    const QPointF client = event->position();
    // The click is floored to the window pixel it falls in before it is turned into a picture
    // position.
    const QPoint pixel(int(std::floor(client.x())), int(std::floor(client.y())));
    emit picturePicked(zoomPicturePosition(m_geometry, size(), pixel));
}

void ZoomWindow::contextMenuEvent(QContextMenuEvent* event) {
    // Without a menu set, a right click does nothing.
    if (m_contextMenu)
        m_contextMenu->popup(event->globalPos());
}
