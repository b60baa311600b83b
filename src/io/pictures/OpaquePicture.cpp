#include "io/pictures/OpaquePicture.h"

#include <QColor>
#include <utility>

namespace {

int overWhite(int channel, int alpha) {
    return (channel * alpha + 255 * (255 - alpha) + 127) / 255;
}

QRgb opaqueOverWhite(QRgb colour) {
    const int alpha = qAlpha(colour);
    return qRgb(overWhite(qRed(colour), alpha), overWhite(qGreen(colour), alpha),
                overWhite(qBlue(colour), alpha));
}

QImage withOpaquePalette(QImage picture) {
    QVector<QRgb> palette = picture.colorTable();
    for (QRgb& colour : palette)
        colour = opaqueOverWhite(colour);
    picture.setColorTable(palette);
    return picture;
}

// The grey bytes as palette indexes into a palette of the 256 greys: no copy of the pixels.
QImage greyAsPalette(QImage grey) {
    if (!grey.reinterpretAsFormat(QImage::Format_Indexed8))
        return QImage();
    QVector<QRgb> palette(256);
    for (int i = 0; i < 256; ++i)
        palette[i] = qRgb(i, i, i);
    grey.setColorTable(palette);
    return grey;
}

// Lays the pixels over white in place, in 32-bit ARGB without premultiplied alpha.
QImage argbOverWhite(QImage picture) {
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(line[x]) != 255)
                line[x] = opaqueOverWhite(line[x]);
    }
    if (!picture.reinterpretAsFormat(QImage::Format_RGB32))
        return QImage();
    return picture;
}

} // namespace

QImage opaquePicture(QImage picture) {
    switch (picture.format()) {
    case QImage::Format_Mono:
    case QImage::Format_Indexed8:
        return withOpaquePalette(std::move(picture));
    case QImage::Format_MonoLSB:
        return withOpaquePalette(std::move(picture).convertToFormat(QImage::Format_Mono));
    case QImage::Format_Grayscale8:
        return greyAsPalette(std::move(picture));
    case QImage::Format_Grayscale16:
        return greyAsPalette(std::move(picture).convertToFormat(QImage::Format_Grayscale8));
    case QImage::Format_RGB888:
    case QImage::Format_RGB32:
        return picture;
    default:
        // Converting a moved picture reuses its memory where the pixel size stays the same.
        if (!picture.hasAlphaChannel())
            return std::move(picture).convertToFormat(QImage::Format_RGB32);
        return argbOverWhite(std::move(picture).convertToFormat(QImage::Format_ARGB32));
    }
}
