#pragma once

#include <QtGlobal>

// The largest pixel buffer a decoded picture may need. A 12000 x 9000 colour picture (324 MB at 24
// bits, 432 MB at 32 bits) opens; headers claiming more are refused before anything is allocated.
constexpr qint64 kMaxPictureBytes = qint64(1536) * 1024 * 1024;
