#pragma once

#include <QImage>
#include <QRect>
#include <QVector>

// A colour as three channels 0..255, kept as floats so that blends between pixels stay exact.
struct RgbF {
    float red = 0;
    float green = 0;
    float blue = 0;
};

// Reads the colours of one area of a picture of any format. Transparent parts are seen over white
// paper, as a printed plot would show them. Common formats are read in place, so a large picture
// is not copied; other formats are converted once, and only over the area.
class PixelReader {
public:
    // `area` must lie inside the picture.
    PixelReader(const QImage& picture, QRect area);

    QRect area() const { return m_area; }

    // The colour of the pixel at (x, y), which must lie inside the area.
    RgbF pixel(int x, int y) const;
    // The colours of `count` pixels of row y from column x on, all inside the area, for work over
    // whole rows.
    void readRow(int y, int x, int count, QRgb* out) const;

    // The colour at a picture position, pixel centres being at whole numbers: a blend of the four
    // pixels around it, weighted by nearness (pixels beyond the area count as the nearest inside).
    RgbF colourAt(double x, double y) const;

private:
    enum class Layout { Rgb888, Rgb32, Argb32, Argb32Premultiplied, Indexed8, Grayscale8 };

    QImage m_image;
    QPoint m_imageOrigin; // the picture position of m_image's pixel (0, 0)
    QRect m_area;
    Layout m_layout = Layout::Rgb32;
    QVector<QRgb> m_palette; // Indexed8: the colour table, already seen over white
    const uchar* m_bits = nullptr;
    qsizetype m_bytesPerLine = 0;
};
