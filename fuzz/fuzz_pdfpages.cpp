// Feeds arbitrary bytes to the PDF reader as the page chooser uses it: opening the document, then
// the sizes and small previews of its first pages, each render held to a short time. Damage the
// renderer meets must come back as a UserError, never as a crash, a sanitizer report or a hang.
// The page size arithmetic is checked at the lowest, the usual and the highest resolution: a size
// given is never empty and never beyond the picture size limit, whatever the page's box says
// (a box of a billion points once wrapped round to a small page). The seed huge-page.pdf holds
// such boxes.
// Only the program's own code is instrumented, so libFuzzer learns little about the renderer's
// insides; the seeds carry most of the structure.
//
//   ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz_pdfpages -max_total_time=300 -timeout=20 \
//     CORPUS fuzz/seeds/pdf
// (The renderer's font lookup keeps a few hundred bytes of fontconfig memory for some damaged
// fonts, which the leak check would report at exit.) An input that crashes it belongs under
// tests/fixtures with a replay test, as for the picture readers.

#include "core/UserError.h"
#include "io/pictures/PdfDocument.h"
#include "io/pictures/PictureLimits.h"

#include <QByteArray>
#include <QtGlobal>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void checkPageSizes(const PdfDocument& document, int page) {
    for (const int dpi : {kMinPdfDpi, kDefaultPdfDpi, kMaxPdfDpi}) {
        try {
            const QSize size = document.renderedPageSize(page, dpi);
            if (size.width() < 1 || size.height() < 1 ||
                qint64(size.width()) * size.height() * 4 > kMaxPictureBytes)
                std::abort();
            // A size that wrapped round is within the limit but not the page's.
            const QSizeF points = document.pageSizeInPoints(page);
            if (std::abs(size.width() - points.width() * dpi / 72.0) > 1 ||
                std::abs(size.height() - points.height() * dpi / 72.0) > 1)
                std::abort();
        } catch (const UserError&) {
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const PdfDocument document = PdfDocument::fromBytes(
            QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        PdfRenderControl control;
        control.timeLimit = std::chrono::milliseconds(2000);
        for (int page = 0; page < qMin(document.pageCount(), 3); ++page) {
            checkPageSizes(document, page);
            try {
                document.renderPreview(page, 64, control);
            } catch (const UserError&) {
            }
        }
    } catch (const UserError&) {
    }
    return 0;
}
