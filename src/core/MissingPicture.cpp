/*
 * Draws the missing-picture placeholder into a new RGB32 image: a white ground, an 8-pixel red
 * circle with bold centred text, then a flat-capped diagonal across the circle.
 */
#include "core/MissingPicture.h"

#include <QPainter>

QImage missingPicturePlaceholder() {
    QImage image(153, 145, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red(255, 0, 0);
    painter.setPen(QPen(red, 8));
    const QRectF circle(16, 12, 121, 121);
    painter.drawEllipse(circle);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(30);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(circle, Qt::AlignCenter, QStringLiteral("IMAGE"));
    painter.setPen(QPen(red, 8, Qt::SolidLine, Qt::FlatCap));
    // Radius times about 1/√2 puts the line's ends on the circle at 45°: 60.5 × 0.7071 ≈ 42.8
    // pixels along each axis from the centre (76.5, 72.5).
    const double r = circle.width() / 2 * 0.7071;
    painter.drawLine(QPointF(circle.center().x() - r, circle.center().y() - r),
                     QPointF(circle.center().x() + r, circle.center().y() + r));
    return image;
}
