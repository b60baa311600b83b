// Feeds arbitrary bytes to the JPEG decoder and to the BMP reader. Either may refuse the bytes
// with a KurvexError; anything else (a crash, a sanitizer report, a hang) is a fault.

#include "io/pictures/BitmapFile.h"
#include "io/pictures/JpegDecoder.h"
#include "platform/KurvexError.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Qt's image reader looks for its plugins through the application object.
QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "fuzz_pictures";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    application();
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
