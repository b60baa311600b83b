#include "core/Markers.h"

#include "core/UserError.h"

#include <QCache>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QVector>

namespace {

// The context of these messages in the translation catalogues.
struct MarkersText {
    Q_DECLARE_TR_FUNCTIONS(Markers)
};

// A small sans font as a desktop's 8-point default at 96 dpi, drawn without antialiasing so that
// every pixel of a number is either the marker colour or white, also on palette pictures.
struct MarkerFont {
    QFont font;
    QFontMetrics metrics;
};

QFont makeMarkerFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Made once: matching a font costs more than drawing a marker. Markers are drawn on the thread of
// the program's windows only. Never destroyed, as the fonts behind it end with the application.
const MarkerFont& markerFont() {
    static const MarkerFont* const made = [] {
        const QFont font = makeMarkerFont();
        return new MarkerFont{font, QFontMetrics(font)};
    }();
    return *made;
}

QPoint textTopLeft(QPoint click) {
    return click + QPoint(2, 2);
}

// The white box of the number: its text cell, widened to any glyph ink that reaches beyond it.
QRect numberBox(QPoint click, const QString& text, const QFontMetrics& metrics) {
    const QPoint topLeft = textTopLeft(click);
    const QRect cell(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height()));
    const QRect ink = metrics.boundingRect(text).translated(topLeft + QPoint(0, metrics.ascent()));
    return cell.united(ink);
}

// The cross covers pixels X-5..X+4 of row Y and Y-5..Y+4 of column X.
QRect horizontalArm(QPoint click) {
    return QRect(click.x() - 5, click.y(), 10, 1);
}
QRect verticalArm(QPoint click) {
    return QRect(click.x(), click.y() - 5, 1, 10);
}

bool hasPalette(QImage::Format format) {
    return format == QImage::Format_Indexed8 || format == QImage::Format_Mono ||
           format == QImage::Format_MonoLSB;
}

// The palette index whose colour is nearest to `color` by squared RGB distance; the first of
// equals.
int nearestPaletteIndex(const QVector<QRgb>& palette, QRgb color) {
    int best = 0;
    int bestDistance = -1;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(color);
        const int dg = qGreen(palette[i]) - qGreen(color);
        const int db = qBlue(palette[i]) - qBlue(color);
        const int distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// The values setPixel takes for the marker colour and for white: palette indices on palette
// pictures, opaque colours otherwise.
struct MarkerValues {
    uint ink;
    uint paper;
};

MarkerValues markerValues(const QImage& picture, QRgb markerColor) {
    if (hasPalette(picture.format())) {
        const QVector<QRgb> palette = picture.colorTable();
        return {uint(nearestPaletteIndex(palette, markerColor)),
                uint(nearestPaletteIndex(palette, qRgb(255, 255, 255)))};
    }
    return {qRgb(qRed(markerColor), qGreen(markerColor), qBlue(markerColor)), qRgb(255, 255, 255)};
}

// Whether the palette has an entry close enough to the colour to draw it in the palette's own
// form; otherwise markers of that colour are drawn on an RGB copy.
bool paletteHasColourNear(const QImage& picture, QRgb wanted) {
    constexpr int kNearEnough = 48 * 48;
    for (const QRgb entry : picture.colorTable()) {
        const int dr = qRed(entry) - qRed(wanted);
        const int dg = qGreen(entry) - qGreen(wanted);
        const int db = qBlue(entry) - qBlue(wanted);
        if (dr * dr + dg * dg + db * db <= kNearEnough)
            return true;
    }
    return false;
}

} // namespace

QRect markerArea(QPoint click, int number) {
    const QRect box = numberBox(click, QString::number(number), markerFont().metrics);
    return box.united(horizontalArm(click)).united(verticalArm(click));
}

void paintMarker(QPainter& painter, QPoint click, int number, const QColor& ink) {
    const QString text = QString::number(number);
    const QFontMetrics& metrics = markerFont().metrics;
    const QRect box = numberBox(click, text, metrics);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(box, Qt::white);
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(markerFont().font);
    painter.setPen(ink);
    painter.drawText(textTopLeft(click) + QPoint(0, metrics.ascent()), text);
    painter.restore();
    painter.fillRect(horizontalArm(click), ink);
    painter.fillRect(verticalArm(click), ink);
}

void drawMarker(QImage& picture, QPoint click, int number, QRgb markerColor) {
    const QRect drawn = markerArea(click, number).intersected(picture.rect());
    if (drawn.isEmpty())
        return;

    // The marker is rendered into a small mask first, only as large as the part of it inside the
    // picture: transparent where the picture stays, white for the number's box, black for ink.
    // Palette pictures cannot be painted on directly, and this keeps the cost to the marker's size.
    QImage mask(drawn.size(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.translate(-drawn.topLeft());
        paintMarker(painter, click, number, Qt::black);
    }

    const MarkerValues values = markerValues(picture, markerColor);
    for (int y = 0; y < mask.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            const bool ink = qRed(row[x]) < 128;
            picture.setPixel(drawn.left() + x, drawn.top() + y, ink ? values.ink : values.paper);
        }
    }
}

QRect pointMarkerArea(const TakenPoint& point, int index,
                      const std::function<QPointF(QPointF)>& toView) {
    return markerArea(toView(point.position).toPoint(), index + 1);
}

void paintPointMarkers(QPainter& painter, const QVector<TakenPoint>& points,
                       const std::function<QPointF(QPointF)>& toView, const QRect& exposed) {
    // Drawing a number is slow next to copying a small picture of it: a view full of markers
    // copies each from a picture made once for its number and colour. Every pixel of such a
    // picture is opaque or transparent, so the copy shows exactly what painting would.
    static QCache<quint64, QImage> rendered(4096);
    for (int i = 0; i < points.size(); ++i) {
        const TakenPoint& point = points[i];
        if (!point.marked)
            continue;
        const int number = i + 1;
        const quint64 key = (quint64(quint32(number)) << 32) | point.markerColor;
        QImage* marker = rendered.object(key);
        if (!marker) {
            // The picture's offset is its top-left corner from the click.
            const QRect area = markerArea(QPoint(0, 0), number);
            marker = new QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
            marker->fill(Qt::transparent);
            QPainter markerPainter(marker);
            markerPainter.translate(-area.topLeft());
            paintMarker(markerPainter, QPoint(0, 0), number, QColor::fromRgb(point.markerColor));
            markerPainter.end();
            marker->setOffset(area.topLeft());
            rendered.insert(key, marker);
        }
        const QPoint topLeft = toView(point.position).toPoint() + marker->offset();
        if (QRect(topLeft, marker->size()).intersects(exposed))
            painter.drawImage(topLeft, *marker);
    }
}

QImage markedPicture(const QImage& picture, const QVector<TakenPoint>& points) {
    QImage marked = picture;
    for (int i = 0; i < points.size(); ++i) {
        const TakenPoint& point = points[i];
        if (!point.marked)
            continue;
        if (hasPalette(marked.format()) && !paletteHasColourNear(marked, point.markerColor))
            marked = marked.convertToFormat(QImage::Format_RGB888);
        else if (!marked.isDetached())
            marked = marked.copy();
        if (marked.isNull())
            throw UserError(MarkersText::tr("Out of memory"));
        drawMarker(marked, point.position.toPoint(), i + 1, point.markerColor);
    }
    return marked;
}
