#pragma once

#include <QString>

// The file kind is told by case-sensitive substring tests over the whole path, folder names
// included; the bitmap test is made first.

// True when the path contains ".bmp" or ".BMP".
bool isBitmapName(const QString& path);

// True when the path contains ".jpg", ".jpeg", ".JPG" or ".JPEG".
bool isJpegName(const QString& path);
