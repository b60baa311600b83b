#include "widgets/RepaintPacer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {

// One frame of the primary screen, kept between 4 ms (a 240 Hz screen) and 17 ms (60 Hz), also
// when the screen reports no rate.
int frameMilliseconds() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen ? screen->refreshRate() : 0.0;
    if (!(rate > 0))
        return 16;
    return qBound(4, int(std::floor(1000.0 / rate)), 17);
}

} // namespace

RepaintPacer::RepaintPacer(QObject* parent) : QObject(parent) {
    m_frame.setSingleShot(true);
    m_frame.setTimerType(Qt::PreciseTimer);
    connect(&m_frame, &QTimer::timeout, this, &RepaintPacer::repaintWaiting);
}

void RepaintPacer::requestRepaint(QWidget* widget) {
    if (!m_frame.isActive()) {
        widget->update();
        m_frame.start(frameMilliseconds());
        return;
    }
    if (!m_waiting.contains(widget))
        m_waiting.append(widget);
}

void RepaintPacer::repaintWaiting() {
    if (m_waiting.isEmpty())
        return;
    for (const QPointer<QWidget>& widget : std::as_const(m_waiting))
        if (widget)
            widget->update();
    m_waiting.clear();
    m_frame.start(frameMilliseconds());
}
