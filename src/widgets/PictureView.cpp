#include "widgets/PictureView.h"

#include "core/Session.h"
#include "widgets/TraceEvents.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {
const QColor kMaskColour(255, 0, 255, 110);
const QColor kPreviewColour(255, 140, 0);
const QColor kExtractedColour(0, 170, 170);
constexpr double kPointRadius = 2.5;

void paintPoints(QPainter& painter, const QVector<QPointF>& points, const QColor& colour,
                 const QRect& exposed) {
    painter.setPen(QPen(colour, 1.2));
    painter.setBrush(Qt::NoBrush);
    const QRectF reach = QRectF(exposed).adjusted(-4, -4, 4, 4);
    for (const QPointF& point : points) {
        // Pixel centres are at whole picture positions and at half pixels on the screen.
        const QPointF centre = point + QPointF(0.5, 0.5);
        if (reach.contains(centre))
            painter.drawEllipse(centre, kPointRadius, kPointRadius);
    }
}
} // namespace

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
        QVector<QPointF> extracted = m_session.extractedPositions();
        if (extracted != m_extractedPoints) {
            m_extractedPoints = std::move(extracted);
            update();
        }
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
    paintOverlay(painter, area);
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

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->button(), QPointF(event->position().toPoint()));
}

void PictureView::setExtractionPreview(const ExtractionPreview& preview) {
    m_preview = preview;
    update();
}

void PictureView::paintOverlay(QPainter& painter, const QRect& exposed) {
    const QRect maskArea =
        QRect(m_preview.mask.offset(), m_preview.mask.size()).intersected(exposed);
    if (!m_preview.mask.isNull() && !maskArea.isEmpty()) {
        // The matching pixels tint the picture: the mask cuts a plain colour to their shape.
        QImage tint(maskArea.size(), QImage::Format_ARGB32_Premultiplied);
        tint.fill(kMaskColour);
        QPainter cut(&tint);
        cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        cut.drawImage(0, 0, m_preview.mask.copy(maskArea.translated(-m_preview.mask.offset())));
        cut.end();
        painter.drawImage(maskArea.topLeft(), tint);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!m_preview.searchBox.isEmpty()) {
        painter.setPen(QPen(kPreviewColour, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(m_preview.searchBox).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    paintPoints(painter, m_extractedPoints, kExtractedColour, exposed);
    paintPoints(painter, m_preview.points, kPreviewColour, exposed);
    painter.setRenderHint(QPainter::Antialiasing, false);
}
