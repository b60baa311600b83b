#pragma once

#include "core/UserError.h"
#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegDecoder.h"
#include "io/pictures/QtPictureReader.h"

#include <QByteArray>

// Feeds bytes to every picture decoder, as the fuzz target and the replay of its saved inputs do:
// a refusal is fine, a crash or a hang is not.
inline void feedPictureDecoders(const QByteArray& bytes) {
    try {
        decodeJpeg(bytes);
    } catch (const UserError&) {
    }
    try {
        decodeBitmap(bytes);
    } catch (const UserError&) {
    }
    for (const PictureKind kind :
         {PictureKind::Png, PictureKind::Tiff, PictureKind::Gif, PictureKind::WebP}) {
        try {
            decodeQtPicture(bytes, kind);
        } catch (const UserError&) {
        }
    }
}
