#pragma once

#include "core/PixelRect.h"

#include <QImage>
#include <QRect>
#include <vector>

// The undo store of the point markers: a stack of saved picture patches, one per captured point.
// A patch is saved before its marker is drawn and written back when the point is taken back, so
// taking points back in reverse order restores exactly the pixels that lay under each marker, even
// where markers overlap.
class MarkerUndo {
public:
    static constexpr int capacity = 100;

    // Saves the picture's pixels inside `area`. The area may reach outside the picture; that part
    // is neither saved nor later restored. Returns false and saves nothing when the stack is full.
    bool push(const QImage& picture, const PixelRect& area);

    // Writes the last saved patch back into the picture, in the picture's own pixel format, and
    // returns its area; pixels outside it are not touched. The picture must be the one the patch
    // was taken from (clear the stack whenever the picture is replaced). Returns an empty rectangle
    // and changes nothing when the stack is empty.
    PixelRect pop(QImage& picture);

    int size() const { return int(patches_.size()); }
    void clear() { patches_.clear(); }

private:
    struct Patch {
        PixelRect area;
        QRect saved; // the part of the area inside the picture, in picture pixels
        QImage pixels;
    };
    std::vector<Patch> patches_;
};
