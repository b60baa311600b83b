#pragma once

#include <QImage>

// Turns runs of 3-byte pixels between red-green-blue and blue-green-red order. Qt swaps the
// bytes in place with the processor's vector instructions, a few times faster than a loop over
// bytes; the pixels go through a row of Qt's own, kept between calls.
class RedBlueSwap {
public:
    // Writes `count` pixels of `from` to `to` with red and blue exchanged; `from` may be `to`.
    void copySwapped(const uchar* from, uchar* to, int count);

private:
    QImage m_row;
};
