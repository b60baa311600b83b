#pragma once

#include <QImage>
#include <QVector>
#include <QWidget>

class Session;

// What an extraction being set up shows over the picture: the pixels matching the chosen colour
// (an Alpha8 mask whose offset() is its place on the picture), the search box and the points found.
struct ExtractionPreview {
    QImage mask;
    QRect searchBox;
    QVector<QPointF> points;
};

// The picture control: shows the session's picture at 1:1, with a cross cursor, and reports
// mouse moves, presses and releases in picture pixels. It paints only the exposed part, so huge
// pictures stay responsive, and holds no copy of the picture. Extracted points and an extraction's
// preview are painted over the picture, never into it.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(const Session& session, QWidget* parent = nullptr);

    QSize sizeHint() const override { return size(); }
    void setExtractionPreview(const ExtractionPreview& preview);

signals:
    void moved(QPointF position);
    void pressed(Qt::MouseButton button, QPointF position);
    void released(Qt::MouseButton button, QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitPicture();
    void paintOverlay(QPainter& painter, const QRect& exposed);

    const Session& m_session;
    // The moment the benchmarks wait for, marked when the next paint has shown it.
    const char* m_pendingTrace = nullptr;
    bool m_paintedOnce = false;
    QVector<QPointF> m_extractedPoints;
    ExtractionPreview m_preview;
};
