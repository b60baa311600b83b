/*
 * Reads picture colours as RGB seen over white paper. The constructor picks a layout from the
 * picture's format and keeps a pointer to the bytes of a held QImage. That image is either the
 * picture itself or, for other formats, a converted copy of just the area, whose corner it records
 * as m_imageOrigin. readRow decodes straight from those bytes with one loop per layout, pixel
 * reads a single sample through readRow, and colourAt blends up to four pixel reads.
 */
#include "core/PixelReader.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// A pixel of partial opacity as it shows over white paper.
QRgb overWhite(QRgb argb) {
    const int alpha = qAlpha(argb);
    if (alpha == 255)
        return argb;
    // Mixes each channel with white by the alpha share in integer arithmetic: a channel of 0 at
    // alpha 128 gives (0 + 255 × 127) / 255 = 127.
    const auto blend = [alpha](int channel) {
        return (channel * alpha + 255 * (255 - alpha)) / 255;
    };
    return qRgb(blend(qRed(argb)), blend(qGreen(argb)), blend(qBlue(argb)));
}

RgbF fromRgb(QRgb rgb) {
    return {float(qRed(rgb)), float(qGreen(rgb)), float(qBlue(rgb))};
}

} // namespace

PixelReader::PixelReader(const QImage& picture, QRect area) : m_area(area) {
    switch (picture.format()) {
    case QImage::Format_RGB888:
        m_layout = Layout::Rgb888;
        break;
    case QImage::Format_RGB32:
        m_layout = Layout::Rgb32;
        break;
    case QImage::Format_ARGB32:
        m_layout = Layout::Argb32;
        break;
    case QImage::Format_ARGB32_Premultiplied:
        m_layout = Layout::Argb32Premultiplied;
        break;
    case QImage::Format_Indexed8:
        m_layout = Layout::Indexed8;
        // Palette entries are blended over white once here, so each Indexed8 read is a single
        // table lookup.
        m_palette = picture.colorTable();
        // Indices beyond the table read as black, as QImage::pixel does.
        m_palette.resize(256, qRgb(0, 0, 0));
        for (QRgb& colour : m_palette)
            colour = overWhite(colour);
        break;
    case QImage::Format_Grayscale8:
        m_layout = Layout::Grayscale8;
        break;
    // Any other format is converted once to a 32-bit layout, copying only the area, and readRow
    // maps picture positions into the copy through m_imageOrigin.
    default: {
        const bool alpha = picture.hasAlphaChannel();
        m_layout = alpha ? Layout::Argb32 : Layout::Rgb32;
        m_image = picture.copy(area).convertToFormat(alpha ? QImage::Format_ARGB32
                                                           : QImage::Format_RGB32);
        // A failed copy or conversion gives a null image, which is reported rather than read.
        if (m_image.isNull())
            throw UserError(QCoreApplication::translate(
                "PixelReader", "There is not enough memory to read the picture's colours."));
        m_imageOrigin = area.topLeft();
        m_bits = m_image.constBits();
        m_bytesPerLine = m_image.bytesPerLine();
        // Returns early so that the assignment of the whole picture below does not replace the
        // converted copy.
        return;
    }
    }
    // Formats read in place address rows in the whole picture, so m_imageOrigin stays at (0, 0).
    m_image = picture;
    m_bits = m_image.constBits();
    m_bytesPerLine = m_image.bytesPerLine();
}

RgbF PixelReader::pixel(int x, int y) const {
    QRgb rgb;
    readRow(y, x, 1, &rgb);
    return fromRgb(rgb);
}

void PixelReader::readRow(int y, int x, int count, QRgb* out) const {
    // The qsizetype multiply keeps the byte offset of a far row from overflowing int on large
    // pictures.
    const uchar* line = m_bits + qsizetype(y - m_imageOrigin.y()) * m_bytesPerLine;
    const int column = x - m_imageOrigin.x();
    const QRgb* rgb = reinterpret_cast<const QRgb*>(line) + column;
    switch (m_layout) {
    case Layout::Rgb888:
        for (int i = 0; i < count; ++i) {
            const uchar* p = line + qsizetype(column + i) * 3;
            out[i] = qRgb(p[0], p[1], p[2]);
        }
        return;
    case Layout::Rgb32:
        std::copy(rgb, rgb + count, out);
        return;
    case Layout::Argb32:
        for (int i = 0; i < count; ++i)
            out[i] = overWhite(rgb[i]);
        return;
    case Layout::Argb32Premultiplied:
        for (int i = 0; i < count; ++i) {
            // Premultiplied channels already hold colour × alpha, so adding the paper's share 255
            // − alpha blends over white. For example, red 128 at alpha 128 gives 128 + 127 = 255.
            const int paper = 255 - qAlpha(rgb[i]);
            out[i] = qRgb(qMin(255, qRed(rgb[i]) + paper), qMin(255, qGreen(rgb[i]) + paper),
                          qMin(255, qBlue(rgb[i]) + paper));
        }
        return;
    case Layout::Indexed8:
        for (int i = 0; i < count; ++i)
            out[i] = m_palette[line[column + i]];
        return;
    case Layout::Grayscale8:
        for (int i = 0; i < count; ++i)
            out[i] = qRgb(line[column + i], line[column + i], line[column + i]);
        return;
    }
}

RgbF PixelReader::colourAt(double x, double y) const {
    const double left = std::floor(x);
    const double top = std::floor(y);
    const float fx = float(x - left);
    const float fy = float(y - top);
    // Clamping to the area makes positions beyond it read the nearest edge pixel.
    const int x0 = qBound(m_area.left(), int(left), m_area.right());
    const int y0 = qBound(m_area.top(), int(top), m_area.bottom());
    // Whole-pixel positions, the common case of an upright axis, need one read.
    if (fx == 0 && fy == 0)
        return pixel(x0, y0);
    // At the area's right or bottom edge, x1 or y1 clamps onto x0 or y0, so the blend repeats the
    // edge pixel.
    const int x1 = qBound(m_area.left(), int(left) + 1, m_area.right());
    const int y1 = qBound(m_area.top(), int(top) + 1, m_area.bottom());
    const RgbF a = pixel(x0, y0);
    const RgbF b = pixel(x1, y0);
    const RgbF c = pixel(x0, y1);
    const RgbF d = pixel(x1, y1);
    // Bilinear weights sum to 1. At (10.25, 4.5) they are 0.375, 0.125, 0.375 and 0.125 for the
    // pixels (10,4), (11,4), (10,5) and (11,5).
    const float wa = (1 - fx) * (1 - fy);
    const float wb = fx * (1 - fy);
    const float wc = (1 - fx) * fy;
    const float wd = fx * fy;
    return {wa * a.red + wb * b.red + wc * c.red + wd * d.red,
            wa * a.green + wb * b.green + wc * c.green + wd * d.green,
            wa * a.blue + wb * b.blue + wc * c.blue + wd * d.blue};
}
