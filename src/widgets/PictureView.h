#pragma once

#include <QImage>
#include <QWidget>

// The picture control: shows a picture at 1:1, with a cross cursor, and reports mouse moves and
// presses in picture pixels. It paints only the exposed part, so huge pictures stay responsive.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    // For drawing into the picture; call pictureChanged for the area drawn.
    QImage& mutablePicture() { return picture_; }
    // Replaces the picture and sizes the control to it.
    void setPicture(const QImage& picture);
    void pictureChanged(const QRect& area);

    QSize sizeHint() const override { return size(); }

signals:
    void mouseMoved(int x, int y);
    void mousePressed(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};
