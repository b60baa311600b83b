/*
 * Keeps one line of text and asks the shared RepaintPacer for a repaint when it changes;
 * paintEvent copies a cached picture of the empty frame and draws the text over it, rebuilding the
 * cache only after a resize, palette or style change.
 */
#include "widgets/StatusBarPanel.h"

#include "widgets/RepaintPacer.h"

#include <QPainter>
#include <QEvent>

StatusBarPanel::StatusBarPanel(const QString& text, RepaintPacer& pacer, QWidget* parent)
    : QFrame(parent), m_text(text), m_pacer(pacer) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Qt does not clear the panel before painting, so paintEvent must cover every pixel, which the
    // full-size blank copy does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatusBarPanel::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    m_pacer.requestRepaint(this);
}

QSize StatusBarPanel::sizeHint() const {
    return minimumSizeHint();
}

QSize StatusBarPanel::minimumSizeHint() const {
    return QSize(minimumWidth(), fontMetrics().height() + 2 * frameWidth());
}

void StatusBarPanel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        m_blank = QPixmap();
}

void StatusBarPanel::paintEvent(QPaintEvent*) {
    // The empty sunken panel is drawn by the style once per size and palette; a new text costs a
    // copy of it and the text.
    if (m_blank.size() != size() * devicePixelRatioF()) {
        // Sized in device pixels so the cached frame stays sharp on high-density screens.
        m_blank = QPixmap(size() * devicePixelRatioF());
        m_blank.setDevicePixelRatio(devicePixelRatioF());
        QPainter blank(&m_blank);
        blank.fillRect(rect(), palette().window());
        drawFrame(&blank);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_blank);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect area = contentsRect().adjusted(1, 0, -1, 0);
    painter.setClipRect(area);
    const QFontMetrics metrics = fontMetrics();
    // Centres the line: a 20-pixel area with 16-pixel-high text and ascent 12 puts the baseline 2
    // + 12 = 14 below its top.
    const int baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawText(QPoint(area.left(), baseline), m_text);
}
