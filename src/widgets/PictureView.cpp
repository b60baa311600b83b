#include "widgets/PictureView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(481, 401);
}

void PictureView::setPicture(const QImage& picture) {
    picture_ = picture;
    if (!picture_.isNull())
        setFixedSize(picture_.size());
    update();
}

void PictureView::pictureChanged(const QRect& area) {
    update(area);
}

void PictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, palette().window());
    const QRect area = exposed.intersected(picture_.rect());
    if (area.isEmpty())
        return;
    // Only the exposed part is converted for the screen, whatever the picture's own format.
    painter.drawImage(area.topLeft(), picture_.copy(area));
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseMoved(p.x(), p.y());
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mousePressed(event->button(), p.x(), p.y());
}
