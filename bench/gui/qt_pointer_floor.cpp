// The floor of the pointer benchmarks: a window of the same toolkit, maximized like the program's,
// that follows the pointer and paints nothing for it, and repaints itself after a click. What it
// spends per move, and the time from a click to its repaint, are what the toolkit and the X server
// cost before any program's own work.

#include "widgets/TraceEvents.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

class PointerFollower : public QWidget {
public:
    PointerFollower() { setMouseTracking(true); }
    double lastX = 0;

protected:
    void mouseMoveEvent(QMouseEvent* event) override { lastX = event->position().x(); }
    void mousePressEvent(QMouseEvent* event) override {
        m_clicked = true;
        update(QRect(event->position().toPoint() - QPoint(4, 4), QSize(9, 9)));
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).fillRect(event->rect(), palette().window());
        if (!m_painted) {
            m_painted = true;
            traceEvent("picture-painted");
        }
        if (m_clicked) {
            m_clicked = false;
            traceEvent("point-painted");
        }
    }

private:
    bool m_painted = false;
    bool m_clicked = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PointerFollower window;
    window.setWindowTitle(QStringLiteral("Kurvex floor"));
    window.showMaximized();
    return app.exec();
}
