#pragma once

#include <QtGlobal>

// The largest pixel buffer a decoded picture may need. A 12000 x 9000 colour picture (324 MB at 24
// bits, 432 MB at 32 bits) opens; headers claiming more are refused before anything is allocated.
constexpr qint64 kMaxPictureBytes = qint64(1536) * 1024 * 1024;

// The largest picture file read. A BMP file holds its pixels at most as large as the picture and a
// JPEG file far smaller, so a larger file is mostly something else: a small picture followed by
// gigabytes of junk once froze the program while the decoder read them. The margin leaves room
// for headers, palettes and run-length data.
constexpr qint64 kMaxPictureFileBytes = kMaxPictureBytes + qint64(64) * 1024 * 1024;
