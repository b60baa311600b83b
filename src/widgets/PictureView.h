#pragma once

#include <QImage>
#include <QRect>
#include <QVector>
#include <QWidget>

#include "core/TakenPoint.h"

class Session;

// What Find Axes shows over the picture while the user checks its proposal: the boxes of the tick
// labels with the text read (those that follow the scale apart from those that do not) and the
// four axis points proposed.
struct AxesOverlay {
    struct Label {
        QRectF box;
        QString text;
        bool fits = false;
    };
    QVector<Label> labels;
    QVector<QPointF> picks;
};

// What an extraction being set up shows over the picture: the pixels matching the chosen colour
// (an Alpha8 mask whose offset() is its place on the picture), the search box and the points found.
struct ExtractionPreview {
    QImage mask;
    QRect searchBox;
    QVector<QPointF> points;
};

// The picture control: shows the session's picture at a zoom factor (1:1 unless the user zooms),
// with a cross cursor, and reports mouse moves and presses in picture positions, between pixels
// when zoomed in. Whole positions stand at pixel centres. It paints only the exposed part, so huge
// pictures stay responsive, and holds no copy of the picture. Over it, the arrow keys move the
// pointer by one screen pixel (ten with Shift) and Enter presses at the pointer. The numbered
// markers of the points, extracted points, an extraction's preview and the calibration grid are
// painted over the picture, never into it; markers keep their size at every zoom.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(const Session& session, QWidget* parent = nullptr);

    QSize sizeHint() const override { return size(); }
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // The picture position under a point of the view, and the reverse.
    QPointF picturePosition(QPointF viewPosition) const;
    QPointF viewPosition(QPointF picturePosition) const;
    // Draws the data grid of the calibration in force over the picture, not into it.
    void showCalibrationGrid(bool shown, const QColor& color);
    void setExtractionPreview(const ExtractionPreview& preview);
    void setAxesOverlay(const AxesOverlay& overlay);

signals:
    void moved(QPointF position);
    void pressed(Qt::MouseButton button, QPointF position);
    void released(Qt::MouseButton button, QPointF position);
    // Ctrl+wheel: zoom in (positive steps) or out around a point of the view.
    void zoomRequested(int steps, QPointF viewAnchor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The view shows no focus frame: taking or losing the focus repaints nothing, where a widget
    // would repaint all of itself, a whole screen of a large picture on the first click.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    void fitPicture();
    void paintCalibrationGrid(QPainter& painter);
    // Paints the extraction overlay over the exposed part, given in picture pixels.
    void paintOverlay(QPainter& painter, const QRect& exposed);
    void paintAxesOverlay(QPainter& painter);
    // Repaints the markers that changed since the points were shown last.
    void updateMarkers();
    QPointF eventPosition(QPointF viewPosition) const;

    const Session& m_session;
    double m_zoom = 1.0;
    bool m_gridShown = false;
    QColor m_gridColor;
    // The moment the benchmarks wait for, marked when the next paint has shown it.
    const char* m_pendingTrace = nullptr;
    bool m_paintedOnce = false;
    QVector<QPointF> m_extractedPoints;
    // The points as shown, to repaint only the markers that change.
    // The points of each curve as the markers show them.
    QVector<QVector<TakenPoint>> m_shownPoints;
    ExtractionPreview m_preview;
    AxesOverlay m_axesOverlay;
};
