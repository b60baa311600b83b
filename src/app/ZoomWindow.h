#pragma once

#include "core/ZoomGeometry.h"

#include <QPen>
#include <QWidget>

class QMenu;
class RepaintPacer;
class Session;

// The zoom window: a tool window that stays on top and shows the cursor's neighbourhood of the
// session's picture magnified, with a crosshair through its middle. It takes its copy of the
// picture when it paints after a move or a refresh, so uncovering or resizing it shows the same
// content again.
class ZoomWindow : public QWidget {
    Q_OBJECT
public:
    // Repaints after moves come at most once per frame of `pacer`.
    ZoomWindow(const Session& session, RepaintPacer& pacer, QWidget* parent = nullptr);

    double magnification() const { return m_magnification; }
    void setMagnification(double magnification);
    QPen crosshairPen() const { return m_pen; }
    void setCrosshairColor(const QColor& color);
    void setCrosshairWidth(int width);
    // The menu the window's right click opens.
    void setContextMenu(QMenu* menu) { m_contextMenu = menu; }

    // Shows the neighbourhood of a picture pixel, or only the crosshair again when the pixel lies
    // right of or below the picture.
    void followCursor(QPoint pixel);
    // Takes the last shown part again from the picture as it is now.
    void refresh();
    // The half sizes of the last cursor position and the rectangles of the last copy.
    const ZoomGeometry& geometryInForce() const { return m_geometry; }

signals:
    void closed();
    // A left click in the window picks the picture position under it, between pixels to a
    // fraction of one over the magnification; the crosshair's pixel picks the pointer's pixel.
    void picturePicked(QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const Session& m_session;
    RepaintPacer& m_pacer;
    double m_magnification = 2.0;
    QPen m_pen;
    bool m_drawn = false;
    // False while the part of the picture shown is still to be taken from the session.
    bool m_patchTaken = false;
    ZoomPatch m_patch;
    PixelRect m_patchPixels;
    ZoomGeometry m_geometry;
    QMenu* m_contextMenu = nullptr;
};
