#include "io/pictures/PictureMemory.h"

#include <cstdlib>
#include <sys/mman.h>

namespace {

constexpr qsizetype kLargePage = 2 * 1024 * 1024;

void freePixels(void* pixels) {
    std::free(pixels);
}

} // namespace

QImage allocatePicture(int width, int height, QImage::Format format) {
    if (width <= 0 || height <= 0)
        return QImage();
    const qsizetype bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype bytesPerLine = (qsizetype(width) * bitsPerPixel + 31) / 32 * 4;
    const qsizetype size = bytesPerLine * height;
    if (size < 8 * kLargePage)
        return QImage(width, height, format);
    const size_t roundedSize = size_t((size + kLargePage - 1) / kLargePage * kLargePage);
    void* pixels = std::aligned_alloc(size_t(kLargePage), roundedSize);
    if (!pixels)
        return QImage();
    madvise(pixels, roundedSize, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(pixels), width, height, bytesPerLine, format, freePixels,
                  pixels);
}
