/*
 * Paints the session's picture at the current zoom with overlays over it, and turns mouse, wheel
 * and key input into signals in picture positions. Session signals drive it: a replaced picture
 * resizes the widget, changed points repaint only the markers that changed, and a changed
 * calibration repaints only while the grid is shown. paintEvent works from the exposed rectangle
 * alone: the picture, then the extraction and Find Axes overlays in a painter scaled to picture
 * pixels, then the grid and markers in view pixels.
 */
#include "widgets/PictureView.h"

#include "core/CalibrationGrid.h"
#include "core/Markers.h"
#include "core/Session.h"
#include "widgets/TraceEvents.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace {
const QColor kMaskColour(255, 0, 255, 110);
const QColor kPreviewColour(255, 140, 0);
const QColor kExtractedColour(0, 170, 170);
// Find Axes: labels that follow the scale, labels that do not, and the proposed points.
const QColor kFittedLabelColour(0, 150, 0);
const QColor kStrayLabelColour(220, 0, 0);
const QColor kAxisPickColour(200, 0, 200);
// On the screen, whatever the zoom.
constexpr double kPointRadius = 2.5;

// The painter is scaled by zoom, so dividing the radius and the 4-pixel margin by zoom keeps them
// in screen pixels, and the cosmetic pen stays 1.2 screen pixels wide. The margin lets rings
// centred just outside the exposed part still draw their visible edge.
void paintPoints(QPainter& painter, const QVector<QPointF>& points, const QColor& colour,
                 const QRect& exposed, double zoom) {
    QPen pen(colour, 1.2);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double radius = kPointRadius / zoom;
    const QRectF reach = QRectF(exposed).adjusted(-4 / zoom, -4 / zoom, 4 / zoom, 4 / zoom);
    for (const QPointF& point : points) {
        // Pixel centres are at whole picture positions and at half pixels of the painter.
        const QPointF centre = point + QPointF(0.5, 0.5);
        if (reach.contains(centre))
            painter.drawEllipse(centre, radius, radius);
    }
}
} // namespace

PictureView::PictureView(const Session& session, QWidget* parent)
    : QWidget(parent), m_session(session) {
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the exposed part itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(Session::kBlankWidth, Session::kBlankHeight);
    connect(&session, &Session::pictureReplaced, this, &PictureView::fitPicture);
    connect(&session, &Session::calibrationChanged, this, [this] {
        if (m_gridShown)
            update();
    });
    connect(&session, &Session::pointsChanged, this, [this] {
        if (m_session.pointCount() > 0)
            m_pendingTrace = "point-painted";
        updateMarkers();
        // Extracted points repaint the whole view, so only a real change triggers it.
        QVector<QPointF> extracted = m_session.extractedPositions();
        if (extracted != m_extractedPoints) {
            m_extractedPoints = std::move(extracted);
            update();
        }
    });
}

void PictureView::setZoom(double zoom) {
    m_zoom = zoom;
    fitPicture();
}

void PictureView::showCalibrationGrid(bool shown, const QColor& color) {
    m_gridShown = shown;
    m_gridColor = color;
    update();
}

void PictureView::paintCalibrationGrid(QPainter& painter) {
    const std::optional<Calibration>& calibration = m_session.calibration();
    if (!m_gridShown || !calibration || m_session.picture().isNull())
        return;
    // The picture's area in picture positions: whole positions stand at pixel centres.
    const QRectF area = QRectF(m_session.picture().rect()).translated(-0.5, -0.5);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Pen width 0 draws one-device-pixel lines; the ends are mapped with viewPosition because this
    // painter is not scaled.
    painter.setPen(QPen(m_gridColor, 0));
    for (const GridLine& grid : calibrationGrid(*calibration, m_session.plotType(), area))
        painter.drawLine(QLineF(viewPosition(grid.line.p1()), viewPosition(grid.line.p2())));
}

void PictureView::fitPicture() {
    m_pendingTrace = "picture-painted";
    const QSize pictureSize = m_session.picture().size();
    // A null picture leaves the size as it was; otherwise the size rounds up so a partly covered
    // last pixel shows, e.g. 101 pixels at zoom 0.5 give 51.
    if (!m_session.picture().isNull())
        setFixedSize(int(std::ceil(pictureSize.width() * m_zoom)),
                     int(std::ceil(pictureSize.height() * m_zoom)));
    update();
}

void PictureView::updateMarkers() {
    const QVector<Curve>& curves = m_session.curves();
    const auto toView = [this](QPointF position) { return viewPosition(position); };
    // The markers that went and the markers that came, from each curve's first point that differs.
    QRect changed;
    // Curves gone since the last call are walked too, as empty lists, so their markers are
    // cleared; the list is cut back to the curve count afterwards.
    const qsizetype curveCount = std::max(curves.size(), m_shownPoints.size());
    m_shownPoints.resize(curveCount);
    for (qsizetype c = 0; c < curveCount; ++c) {
        const QVector<TakenPoint> points =
            c < curves.size() ? curves[c].points : QVector<TakenPoint>();
        QVector<TakenPoint>& shown = m_shownPoints[c];
        int first = 0;
        const int common = int(std::min(points.size(), shown.size()));
        // E.g. shown a,b,c and now a,b,d,e give first = 2, so the areas of c, d and e are
        // repainted where marked, and a and b are left alone.
        while (first < common && points[first] == shown[first])
            ++first;
        const auto addAreas = [&](const QVector<TakenPoint>& list) {
            for (int i = first; i < list.size(); ++i)
                if (list[i].marked)
                    changed |= pointMarkerArea(list[i], i, toView);
        };
        addAreas(points);
        addAreas(shown);
        shown = points;
    }
    m_shownPoints.resize(curves.size());
    if (!changed.isEmpty())
        update(changed);
}

QPointF PictureView::picturePosition(QPointF view) const {
    if (m_zoom == 1.0)
        return view;
    // Inverse of viewPosition: at zoom 2, view 4.5 gives (4.5 + 0.5) / 2 - 0.5 = 2.
    return QPointF((view.x() + 0.5) / m_zoom - 0.5, (view.y() + 0.5) / m_zoom - 0.5);
}

QPointF PictureView::viewPosition(QPointF picture) const {
    if (m_zoom == 1.0)
        return picture;
    // Scales about pixel centres: at zoom 2 picture position 2, the centre of pixel 2, lands at
    // view 4.5, midway between the view pixels 4 and 5 that show it.
    return QPointF((picture.x() + 0.5) * m_zoom - 0.5, (picture.y() + 0.5) * m_zoom - 0.5);
}

QPointF PictureView::eventPosition(QPointF viewPosition) const {
    // At 1:1 a position is the whole pixel under the pointer, as it always was.
    return picturePosition(QPointF(viewPosition.toPoint()));
}

void PictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    // Filled first because the widget is opaque-painted; this shows wherever the picture does not
    // reach.
    painter.fillRect(exposed, palette().window());
    if (!m_paintedOnce) {
        m_paintedOnce = true;
        traceEvent("window-painted");
    }
    const QImage& picture = m_session.picture();
    if (m_zoom == 1.0) {
        const QRect area = exposed.intersected(picture.rect());
        // An exposed part outside the picture ends the paint here, before the overlays, grid,
        // markers and pending trace.
        if (area.isEmpty())
            return;
        // Only the exposed part is converted for the screen, whatever the picture's own format.
        painter.drawImage(area.topLeft(), picture.copy(area));
    } else {
        const QRectF wanted(QPointF(exposed.topLeft()) / m_zoom, QSizeF(exposed.size()) / m_zoom);
        // toAlignedRect widens to whole picture pixels so partly exposed ones are drawn: at zoom 2
        // exposed (3,3 4x4) gives wanted (1.5,1.5 2x2), area (1,1 3x3) and target (2,2 6x6).
        const QRect area = wanted.toAlignedRect().intersected(picture.rect());
        if (area.isEmpty())
            return;
        // Zoomed in, every picture pixel is a sharp block; zoomed out, pixels are averaged.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, m_zoom < 1.0);
        const QRectF target(QPointF(area.topLeft()) * m_zoom, QSizeF(area.size()) * m_zoom);
        painter.drawImage(target, picture, area);
    }
    {
        // The overlay is drawn in picture pixels.
        painter.save();
        // restore undoes the scale, so the grid and markers below are drawn in view pixels.
        painter.scale(m_zoom, m_zoom);
        const QRectF wanted(QPointF(exposed.topLeft()) / m_zoom, QSizeF(exposed.size()) / m_zoom);
        paintOverlay(painter, wanted.toAlignedRect().intersected(picture.rect()));
        painter.restore();
    }
    paintCalibrationGrid(painter);
    for (const Curve& curve : m_session.curves())
        paintPointMarkers(
            painter, curve.points, [this](QPointF position) { return viewPosition(position); },
            exposed);
    if (m_pendingTrace) {
        // Traced after everything is painted, then cleared so each armed moment is reported once.
        traceEvent(m_pendingTrace);
        m_pendingTrace = nullptr;
    }
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
    emit moved(eventPosition(event->position()));
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    // Taking the focus on a click lets the arrow keys and Enter act at once.
    setFocus(Qt::MouseFocusReason);
    emit pressed(event->button(), eventPosition(event->position()));
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->button(), eventPosition(event->position()));
}

void PictureView::setAxesOverlay(const AxesOverlay& overlay) {
    m_axesOverlay = overlay;
    update();
}

void PictureView::paintAxesOverlay(QPainter& painter) {
    if (m_axesOverlay.labels.isEmpty() && m_axesOverlay.picks.isEmpty())
        return;
    QFont font = painter.font();
    // In the scaled painter 12 / zoom picture pixels is about 12 on the screen; at zoom 4 that is
    // 3, and the size never drops below 1.
    font.setPixelSize(std::max(1, int(std::lround(12 / m_zoom))));
    painter.setFont(font);
    painter.setBrush(Qt::NoBrush);
    for (const AxesOverlay::Label& label : m_axesOverlay.labels) {
        QPen pen(label.fits ? kFittedLabelColour : kStrayLabelColour, 1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        const QRectF box = label.box.adjusted(-1, -1, 2, 2);
        painter.drawRect(box);
        painter.drawText(box.bottomLeft() + QPointF(0, 13 / m_zoom),
                         label.text.isEmpty() ? QStringLiteral("?") : label.text);
    }
    QPen pen(kAxisPickColour, 2);
    pen.setCosmetic(true);
    painter.setPen(pen);
    for (int i = 0; i < m_axesOverlay.picks.size(); ++i) {
        // Picks are numbered from 1 in list order, each with a ring of 6 screen pixels around its
        // pixel centre.
        const QPointF centre = m_axesOverlay.picks[i] + QPointF(0.5, 0.5);
        const double radius = 6 / m_zoom;
        painter.drawEllipse(centre, radius, radius);
        painter.drawText(centre + QPointF(radius, -radius), QString::number(i + 1));
    }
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
        // DestinationIn keeps the tint only where the mask has coverage, weighted by the mask's
        // alpha.
        cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        cut.drawImage(0, 0, m_preview.mask.copy(maskArea.translated(-m_preview.mask.offset())));
        cut.end();
        painter.drawImage(maskArea.topLeft(), tint);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!m_preview.searchBox.isEmpty()) {
        QPen dashed(kPreviewColour, 1, Qt::DashLine);
        dashed.setCosmetic(true);
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        // Shrunk by half a pixel so the one-pixel outline runs along the centres of the box's edge
        // pixels.
        painter.drawRect(QRectF(m_preview.searchBox).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    paintPoints(painter, m_extractedPoints, kExtractedColour, exposed, m_zoom);
    paintPoints(painter, m_preview.points, kPreviewColour, exposed, m_zoom);
    paintAxesOverlay(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void PictureView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // Ignored so the plain wheel goes on to the scroll area and scrolls.
        event->ignore();
        return;
    }
    // One standard notch is 120; a smaller delta, e.g. from a touchpad, gives 0 steps and no zoom,
    // yet the event is still accepted.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        emit zoomRequested(steps, event->position());
    event->accept();
}

void PictureView::keyPressEvent(QKeyEvent* event) {
    // The step is in screen pixels, so its length in the picture shrinks as the zoom grows.
    const int distance = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left:
        step = QPoint(-distance, 0);
        break;
    case Qt::Key_Right:
        step = QPoint(distance, 0);
        break;
    case Qt::Key_Up:
        step = QPoint(0, -distance);
        break;
    case Qt::Key_Down:
        step = QPoint(0, distance);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter acts as a left press at the pointer; no release is emitted for it.
        emit pressed(Qt::LeftButton, eventPosition(mapFromGlobal(QCursor::pos())));
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    QCursor::setPos(QCursor::pos() + step);
    emit moved(eventPosition(mapFromGlobal(QCursor::pos())));
}
