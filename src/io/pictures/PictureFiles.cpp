/*
 * Picks the reader by file name alone: a .bmp name goes to the bitmap reader, and every other name
 * goes to the JPEG reader.
 */
#include "io/pictures/PictureFiles.h"

#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegDecoder.h"
#include "io/pictures/PictureNames.h"

bool isPictureFileName(const QString& path) {
    return isBitmapName(path) || isJpegName(path);
}

QImage readPictureFile(const QString& path) {
    return isBitmapName(path) ? readBitmapPicture(path) : readJpegPicture(path);
}
