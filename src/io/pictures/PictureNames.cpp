#include "io/pictures/PictureNames.h"

bool isBitmapName(const QString& path) {
    return path.contains(QLatin1String(".bmp")) || path.contains(QLatin1String(".BMP"));
}

bool isJpegName(const QString& path) {
    return path.contains(QLatin1String(".jpg")) || path.contains(QLatin1String(".jpeg")) ||
           path.contains(QLatin1String(".JPG")) || path.contains(QLatin1String(".JPEG"));
}
