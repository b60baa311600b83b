#include "widgets/PictureCanvas.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

PictureCanvas::PictureCanvas(QWidget* view, QScrollArea* area)
    : QWidget(area), m_view(view), m_area(area) {
    setObjectName(QStringLiteral("pictureCanvas"));
    view->setParent(this);
    view->move(0, 0);
    resize(view->size());
    view->installEventFilter(this);
    area->setWidget(this);
}

void PictureCanvas::placeView(QPoint topLeft) {
    const QSize viewport = m_area->viewport()->size();
    const QSize view = m_view->size();
    // Room left of and above the view where its corner lies inside the viewport, a scroll
    // position where it lies beyond; on the other side, room up to the viewport's edge while
    // scrolled, so that the scroll position can be reached.
    const QPoint room(std::max(topLeft.x(), 0), std::max(topLeft.y(), 0));
    const QPoint scroll(std::max(-topLeft.x(), 0), std::max(-topLeft.y(), 0));
    const int width = room.x() + view.width();
    const int height = room.y() + view.height();
    m_view->move(room);
    resize(scroll.x() > 0 ? std::max(width, scroll.x() + viewport.width()) : width,
           scroll.y() > 0 ? std::max(height, scroll.y() + viewport.height()) : height);
    m_area->horizontalScrollBar()->setValue(scroll.x());
    m_area->verticalScrollBar()->setValue(scroll.y());
}

void PictureCanvas::resetPlacement() {
    m_view->move(0, 0);
    resize(m_view->size());
}

bool PictureCanvas::eventFilter(QObject* watched, QEvent* event) {
    // A view that grows or shrinks keeps the room before it and none after it.
    if (watched == m_view && event->type() == QEvent::Resize)
        resize(m_view->x() + m_view->width(), m_view->y() + m_view->height());
    return QWidget::eventFilter(watched, event);
}
