#pragma once

#include "core/ZoomGeometry.h"
#include "core/PixelRect.h"

#include <QPen>
#include <QWidget>

// The zoom window: a tool window that stays on top and shows the cursor's neighbourhood magnified,
// with a crosshair through its middle. It paints from the last copy it was given, so uncovering or
// resizing it shows the same content again.
class TZoomForm : public QWidget {
    Q_OBJECT
public:
    explicit TZoomForm(QWidget* parent = nullptr);
    ~TZoomForm() override;

    // The crosshair pen: its colour and width are view options.
    QPen pen() const { return pen_; }
    void setPenColor(const QColor& color) { pen_.setColor(color); }
    void setPenWidth(int width) { pen_.setWidth(width); }

    // Shows a new zoom copy with the crosshair.
    void showCopy(const ZoomPatch& patch, const PixelRect& sourceRect, const PixelRect& destRect);
    // Draws the crosshair again over the last copy.
    void showCrosshair();
    // Paints the window now rather than at the next pass of the event loop.
    void paintNow() { repaint(); }

    void FormCreate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QPen pen_;
    bool drawn_ = false;
    ZoomPatch patch_;
    PixelRect sourceRect_;
    PixelRect destRect_;
};

extern TZoomForm* ZoomForm;
