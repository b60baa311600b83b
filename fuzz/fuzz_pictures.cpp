// Feeds arbitrary bytes to the JPEG decoder, the BMP reader and Qt's PNG, TIFF, GIF and WebP
// readers. Each may refuse the bytes with a UserError; anything else (a crash, a sanitizer report,
// a hang) is a fault.
//
// Run it with a scratch corpus folder first (libFuzzer adds new inputs to the first folder) and the
// seed pictures second:
//   build-fuzz/fuzz_pictures -max_total_time=300 -timeout=10 CORPUS fuzz/seeds/pictures
// Inputs that crashed it belong in tests/fixtures/fuzz-pictures, which tst_picturefuzzreplay runs.

#include "PictureDecoders.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>

namespace {

// Qt's readers report every refused input as a warning; printing them would slow the run down.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler(dropMessage);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    feedPictureDecoders(bytes);
    return 0;
}
