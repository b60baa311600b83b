#pragma once

#include <QPoint>
#include <QWidget>

class QScrollArea;

// The scroll area's widget that holds the picture view. The view sits at its top-left corner
// until a zoom asks for a picture point to stay under the pointer: then the canvas keeps the room
// around the view that this needs, also when the picture is smaller than the window, so a small
// picture zooms around the pointer as a large one does.
class PictureCanvas : public QWidget {
    Q_OBJECT
public:
    // Puts itself into `area` with `view` inside.
    PictureCanvas(QWidget* view, QScrollArea* area);

    // Shows the view's top-left corner at `topLeft` of the scroll area's viewport, which may lie
    // right of or below the viewport's corner or beyond its top-left, with the room and the
    // scroll positions that take.
    void placeView(QPoint topLeft);
    // The view back at the top-left corner with no room around it, as a new picture starts.
    void resetPlacement();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_view;
    QScrollArea* m_area;
};
