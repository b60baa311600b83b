#pragma once

#include <QWidget>

class Session;

// The picture control: shows the session's picture at 1:1, with a cross cursor, and reports
// mouse moves and presses in picture pixels. It paints only the exposed part, so huge pictures
// stay responsive, and holds no copy of the picture.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(const Session& session, QWidget* parent = nullptr);

    QSize sizeHint() const override { return size(); }

signals:
    void moved(QPointF position);
    void pressed(Qt::MouseButton button, QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void fitPicture();

    const Session& m_session;
    // The moment the benchmarks wait for, marked when the next paint has shown it.
    const char* m_pendingTrace = nullptr;
    bool m_paintedOnce = false;
};
