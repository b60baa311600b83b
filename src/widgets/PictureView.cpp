#include "widgets/PictureView.h"

#include "core/Session.h"
#include "widgets/TraceEvents.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

PictureView::PictureView(const Session& session, QWidget* parent)
    : QWidget(parent), m_session(session) {
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(Session::kBlankWidth, Session::kBlankHeight);
    connect(&session, &Session::pictureReplaced, this, &PictureView::fitPicture);
    connect(&session, &Session::pictureChanged, this, qOverload<const QRect&>(&QWidget::update));
    connect(&session, &Session::pointsChanged, this, [this] {
        if (m_session.pointCount() > 0)
            m_pendingTrace = "point-painted";
    });
}

void PictureView::fitPicture() {
    m_pendingTrace = "picture-painted";
    if (!m_session.picture().isNull())
        setFixedSize(m_session.picture().size());
    update();
}

void PictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, palette().window());
    if (!m_paintedOnce) {
        m_paintedOnce = true;
        traceEvent("window-painted");
    }
    const QImage& picture = m_session.picture();
    const QRect area = exposed.intersected(picture.rect());
    if (area.isEmpty())
        return;
    // Only the exposed part is converted for the screen, whatever the picture's own format.
    painter.drawImage(area.topLeft(), picture.copy(area));
    if (m_pendingTrace) {
        traceEvent(m_pendingTrace);
        m_pendingTrace = nullptr;
    }
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
    emit moved(QPointF(event->position().toPoint()));
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button(), QPointF(event->position().toPoint()));
}
