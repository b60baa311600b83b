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

ZoomWindow::ZoomWindow(const Session& session, RepaintPacer& pacer, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_session(session), m_pacer(pacer),
      m_pen(QColor(255, 0, 0), 1, Qt::SolidLine, Qt::FlatCap) {
    setObjectName(QStringLiteral("zoomWindow"));
    setWindowTitle(tr("Zoom 2X"));
    setWindowIcon(commandIcon(ImageMagnify));
    setCursor(Qt::ForbiddenCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(193, 167);
    restoreWindowPlace(*this, QStringLiteral("zoomWindow"), QPoint(208, 295));
    // A new picture is taken again; the markers of the points are drawn over the copy.
    connect(&session, &Session::pictureReplaced, this, &ZoomWindow::refresh);
    connect(&session, &Session::pointsChanged, this, [this] {
        if (m_drawn)
            m_pacer.requestRepaint(this);
    });
}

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
    if (!m_session.hasOpenedPicture())
        return;
    const ZoomGeometry zoom =
        zoomGeometry(pixel.x(), pixel.y(), size(), m_magnification, m_session.picture().size());
    m_geometry.halfWidth = zoom.halfWidth;
    m_geometry.halfHeight = zoom.halfHeight;
    if (zoom.copies) {
        m_geometry.sourceRect = zoom.sourceRect;
        m_geometry.destRect = zoom.destRect;
        m_patchTaken = false;
    }
    m_drawn = true;
    m_pacer.requestRepaint(this);
}

void ZoomWindow::refresh() {
    m_patchTaken = false;
    m_drawn = true;
    m_pacer.requestRepaint(this);
}

void ZoomWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Button);
    if (!m_drawn) {
        painter.fillRect(rect(), background);
        return;
    }
    // The part is taken when it is shown, not for each pointer move between two frames.
    if (!m_patchTaken) {
        m_patch = zoomSourcePatch(m_session.picture(), m_geometry.sourceRect);
        m_patchTaken = true;
    }
    paintZoom(painter, m_patch, m_geometry.sourceRect, m_geometry.destRect, background, m_pen,
              size());
    const PixelRect& source = m_geometry.sourceRect;
    const PixelRect& dest = m_geometry.destRect;
    if (source.width() <= 0 || source.height() <= 0)
        return;
    // Whole picture positions stand at pixel centres, as in the picture view.
    const double scaleX = double(dest.width()) / source.width();
    const double scaleY = double(dest.height()) / source.height();
    paintPointMarkers(
        painter, m_session.points(),
        [&](QPointF position) {
            return QPointF(dest.left + (position.x() + 0.5 - source.left) * scaleX - 0.5,
                           dest.top + (position.y() + 0.5 - source.top) * scaleY - 0.5);
        },
        rect());
}

void ZoomWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    saveWindowPlace(*this, QStringLiteral("zoomWindow"));
}

void ZoomWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

void ZoomWindow::mousePressEvent(QMouseEvent* event) {
    const PixelRect& source = m_geometry.sourceRect;
    const PixelRect& dest = m_geometry.destRect;
    if (event->button() != Qt::LeftButton || !m_drawn || source.width() <= 0 || dest.width() <= 0 ||
        source.height() <= 0 || dest.height() <= 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Whole picture positions stand at pixel centres: the source rectangle starts half a pixel
    // before its first pixel's position, and a client pixel is taken at its centre.
    const QPointF client = event->position();
    const double x = source.left - 0.5 +
                     (std::floor(client.x()) + 0.5 - dest.left) * source.width() / dest.width();
    const double y = source.top - 0.5 +
                     (std::floor(client.y()) + 0.5 - dest.top) * source.height() / dest.height();
    emit picturePicked(QPointF(x, y));
}

void ZoomWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (m_contextMenu)
        m_contextMenu->popup(event->globalPos());
}
