/*
 * Swaps red and blue through Qt's image conversion, using a scratch row that only grows and is
 * reused between calls.
 */
#include "io/pictures/RedBlueSwap.h"

#include <algorithm>

void RedBlueSwap::copySwapped(const uchar* from, uchar* to, int count) {
    if (count <= 0)
        return;
    if (m_row.width() < count)
        m_row = QImage(count, 1, QImage::Format_RGB888);
    // A previous call left the row as BGR888, so it is relabelled as RGB888 before the bytes are
    // copied in.
    m_row.reinterpretAsFormat(QImage::Format_RGB888);
    const qsizetype bytes = 3 * qsizetype(count);
    // The input is copied into the row first, which lets `from` and `to` be the same buffer.
    std::copy_n(from, bytes, m_row.bits());
    m_row.convertTo(QImage::Format_BGR888);
    std::copy_n(m_row.constBits(), bytes, to);
}
