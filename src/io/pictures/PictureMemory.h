#pragma once

#include <QImage>

// A new picture of the given size and format with its pixels not yet set, or a null picture when
// the memory cannot be had. The pixel memory of a large picture is asked of the system in 2 MB
// pages where it offers them: touching a large picture the first time then costs a few hundred
// page faults instead of tens of thousands, which on some machines takes longer than decoding it.
QImage allocatePicture(int width, int height, QImage::Format format);
