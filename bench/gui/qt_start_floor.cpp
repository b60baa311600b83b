// The floor of the start benchmarks: a main window of the same toolkit with a menu bar and a
// table, maximized like the program's and started the same way. The time from its exec to its
// first paint is what the toolkit, the X server and the window manager cost before any program's
// own start.

#include "widgets/TraceEvents.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>

namespace {

class FirstPaintTable : public QTableWidget {
public:
    FirstPaintTable() : QTableWidget(100, 3) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QTableWidget::paintEvent(event);
        if (!m_painted) {
            m_painted = true;
            traceEvent("window-painted");
        }
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kurvex floor"));
    for (const char* title : {"&File", "&Edit", "&View", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("Item"));
    }
    window.setCentralWidget(new FirstPaintTable);
    window.showMaximized();
    return app.exec();
}
