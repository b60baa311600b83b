#pragma once

#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegDecoder.h"
#include "core/UserError.h"

#include <QByteArray>

// Feeds bytes to both picture decoders, as the fuzz target and the replay of its saved inputs do:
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
}
