#include "core/MarkerUndo.h"

#include <cstring>

bool MarkerUndo::push(const QImage& picture, const PixelRect& area) {
    if (size() >= capacity)
        return false;
    const QRect wanted(area.left, area.top, area.width(), area.height());
    Patch patch{area, wanted.intersected(picture.rect()), QImage()};
    // copy() of a null rectangle would copy the whole picture, so an empty part saves nothing.
    if (!patch.saved.isEmpty())
        patch.pixels = picture.copy(patch.saved);
    patches_.push_back(std::move(patch));
    return true;
}

PixelRect MarkerUndo::pop(QImage& picture) {
    if (patches_.empty())
        return PixelRect();
    const Patch patch = std::move(patches_.back());
    patches_.pop_back();

    const QRect target = patch.saved.intersected(picture.rect());
    if (target.isEmpty())
        return patch.area;
    // A patch always comes from this picture; converting guards against writing bytes of another
    // layout should a caller forget to clear the stack when the picture is replaced.
    QImage pixels = patch.pixels;
    if (pixels.format() != picture.format())
        pixels = picture.colorCount() > 0
                     ? pixels.convertToFormat(picture.format(), picture.colorTable())
                     : pixels.convertToFormat(picture.format());

    const int sourceX = target.left() - patch.saved.left();
    const int sourceY = target.top() - patch.saved.top();
    if (picture.depth() % 8 == 0) {
        const int bytesPerPixel = picture.depth() / 8;
        const size_t rowBytes = size_t(target.width()) * bytesPerPixel;
        for (int y = 0; y < target.height(); ++y) {
            const uchar* from = pixels.constScanLine(sourceY + y) + sourceX * bytesPerPixel;
            uchar* to = picture.scanLine(target.top() + y) + target.left() * bytesPerPixel;
            std::memcpy(to, from, rowBytes);
        }
    } else {
        // 1-bit pictures: the patch need not start on a byte boundary.
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x)
                picture.setPixel(target.left() + x, target.top() + y,
                                 uint(pixels.pixelIndex(sourceX + x, sourceY + y)));
    }
    return patch.area;
}
