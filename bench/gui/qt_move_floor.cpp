// The floor of the pointer-move benchmark: a window of the same toolkit, maximized like the
// program's, that follows the pointer and paints nothing for it. What it spends per move is what
// the toolkit's event path costs before any program's own work.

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
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), palette().window());
        if (!m_painted) {
            m_painted = true;
            traceEvent("picture-painted");
        }
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PointerFollower window;
    window.setWindowTitle(QStringLiteral("Kurvex floor"));
    window.showMaximized();
    return app.exec();
}
