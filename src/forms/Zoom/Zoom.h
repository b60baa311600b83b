#pragma once

#include <QPen>
#include <QWidget>

// The zoom window: a tool window that stays on top and shows the cursor's neighbourhood magnified,
// with a crosshair through its middle.
class TZoomForm : public QWidget {
    Q_OBJECT
public:
    explicit TZoomForm(QWidget* parent = nullptr);
    ~TZoomForm() override;

    // The crosshair pen: its colour and width are view options.
    QPen pen() const { return pen_; }
    void setPenColor(const QColor& color) { pen_.setColor(color); }
    void setPenWidth(int width) { pen_.setWidth(width); }

    void FormCreate();

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QPen pen_;
};

extern TZoomForm* ZoomForm;
