#include "widgets/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kInk(40, 40, 40);
const QColor kBlue(30, 90, 200);
const QColor kRed(200, 40, 40);
const QColor kGreen(30, 140, 60);
const QColor kPaper(250, 250, 245);

void page(QPainter& p, QColor fold = kInk) {
    p.setPen(fold);
    p.setBrush(kPaper);
    p.drawPolygon(QPolygon({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}}));
    p.drawLine(10, 1, 10, 4);
    p.drawLine(10, 4, 13, 4);
}

void letter(QPainter& p, const QString& text, QColor background) {
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRect(5, 6, 10, 9);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(5, 6, 10, 9), Qt::AlignCenter, text);
}

void drawImage(QPainter& p, CommandImage image) {
    switch (image) {
    case ImageCut:
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(5, 1, 10, 10);
        p.drawLine(11, 1, 6, 10);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kRed, 1.5));
        p.drawEllipse(QRectF(2, 10, 4, 4));
        p.drawEllipse(QRectF(10, 10, 4, 4));
        break;
    case ImageCopy:
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawRect(1, 1, 8, 10);
        p.drawRect(6, 5, 8, 10);
        p.setPen(kBlue);
        for (int y = 8; y <= 12; y += 2)
            p.drawLine(8, y, 12, y);
        break;
    case ImagePaste:
        p.setPen(kInk);
        p.setBrush(QColor(190, 140, 70));
        p.drawRect(2, 2, 10, 12);
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(5, 1, 4, 2);
        p.setBrush(kPaper);
        p.drawRect(7, 6, 7, 9);
        break;
    case ImageDelete:
        p.setPen(QPen(kRed, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(3, 3, 12, 12);
        p.drawLine(12, 3, 3, 12);
        break;
    case ImageOpen:
        p.setPen(kInk);
        p.setBrush(QColor(230, 190, 80));
        p.drawPolygon(QPolygon({{1, 3}, {6, 3}, {7, 5}, {14, 5}, {14, 14}, {1, 14}}));
        p.setBrush(QColor(250, 215, 110));
        p.drawPolygon(QPolygon({{3, 8}, {15, 8}, {13, 14}, {1, 14}}));
        break;
    case ImagePrint:
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawRect(4, 1, 8, 6);
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(1, 6, 14, 6);
        p.setBrush(kPaper);
        p.drawRect(4, 10, 8, 5);
        p.setPen(kGreen);
        p.drawPoint(13, 8);
        break;
    case ImageExit:
        p.setPen(kInk);
        p.setBrush(QColor(150, 100, 60));
        p.drawRect(2, 1, 8, 14);
        p.setPen(QPen(kRed, 2));
        p.drawLine(7, 8, 14, 8);
        p.drawLine(11, 5, 14, 8);
        p.drawLine(11, 11, 14, 8);
        break;
    case ImageAscii:
        page(p);
        p.setPen(kInk);
        for (int y = 6; y <= 12; y += 2)
            p.drawLine(5, y, 11, y);
        break;
    case ImageWord:
        page(p);
        letter(p, QStringLiteral("W"), kBlue);
        break;
    case ImageExcel:
        page(p);
        letter(p, QStringLiteral("X"), kGreen);
        break;
    case ImageMagnify:
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(10, 10, 14, 14);
        break;
    case ImageHelp:
        p.setPen(kBlue);
        p.setBrush(kBlue);
        p.drawEllipse(1, 1, 14, 14);
        {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(12);
            font.setBold(true);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(QRect(1, 1, 15, 15), Qt::AlignCenter, QStringLiteral("?"));
        }
        break;
    case ImageCalibrate:
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(2, 1, 2, 14);
        p.drawLine(2, 14, 15, 14);
        p.setPen(QPen(kRed, 1.5));
        for (const QPoint& c : {QPoint(2, 3), QPoint(13, 14), QPoint(2, 14)}) {
            p.drawLine(c.x() - 2, c.y(), c.x() + 2, c.y());
            p.drawLine(c.x(), c.y() - 2, c.x(), c.y() + 2);
        }
        break;
    case ImageSaveCalibration:
        p.setPen(kInk);
        p.setBrush(kBlue);
        p.drawRect(1, 1, 14, 14);
        p.setBrush(kPaper);
        p.drawRect(4, 1, 8, 5);
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(4, 9, 8, 6);
        p.setPen(kRed);
        p.drawLine(6, 12, 10, 12);
        p.drawLine(8, 10, 8, 14);
        break;
    }
}

QPixmap curvePicture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 3, 3);
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(QPointF(6, 4), QPointF(6, 26));
    p.drawLine(QPointF(6, 26), QPointF(28, 26));
    QPainterPath curve(QPointF(6, 24));
    curve.cubicTo(QPointF(14, 23), QPointF(18, 16), QPointF(27, 6));
    p.setPen(QPen(kBlue, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setPen(QPen(kRed, 2));
    p.drawLine(QPointF(13, 20), QPointF(21, 20));
    p.drawLine(QPointF(17, 16), QPointF(17, 24));
    return pixmap;
}

} // namespace

QIcon commandIcon(CommandImage image) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawImage(painter, image);
    painter.end();
    return QIcon(pixmap);
}

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(curvePicture(size));
    return icon;
}
