#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVector>

class QWidget;

// Holds the repaints of a few widgets to at most one per display frame. Pointer moves arrive
// faster than a screen shows frames (mice report up to 1000 times a second); painting the read-outs
// and the zoom window for each move would spend CPU on pictures nobody sees. A request after a
// quiet frame repaints at once; requests within a frame are merged into one repaint at its end,
// which shows the state of the last request.
class RepaintPacer : public QObject {
    Q_OBJECT
public:
    explicit RepaintPacer(QObject* parent = nullptr);

    // Repaints `widget` now, or at the end of the current frame when one was painted in it.
    void requestRepaint(QWidget* widget);

private:
    void repaintWaiting();

    QTimer m_frame;
    QVector<QPointer<QWidget>> m_waiting;
};
