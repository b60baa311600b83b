// Feeds arbitrary bytes to the JPEG decoder and to the BMP reader. Either may refuse the bytes
// with a KurvexError; anything else (a crash, a sanitizer report, a hang) is a fault.

#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegDecoder.h"
#include "platform/KurvexError.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        decodeJpeg(bytes);
    } catch (const KurvexError&) {
    }
    try {
        decodeBitmap(bytes);
    } catch (const KurvexError&) {
    }
    return 0;
}
