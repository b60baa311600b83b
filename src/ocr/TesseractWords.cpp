// The OCR module: the words of a sheet of number labels, read with the English model restricted
// to the characters of numbers.
#include "core/axes/OcrWords.h"

#include <memory>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

namespace {

// The engine is kept per thread between calls: loading it costs more than a reading.
tesseract::TessBaseAPI* engine() {
    thread_local std::unique_ptr<tesseract::TessBaseAPI> api;
    if (!api) {
        auto created = std::make_unique<tesseract::TessBaseAPI>();
        if (created->Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) != 0)
            return nullptr;
        created->SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
        created->SetVariable("tessedit_char_whitelist", "0123456789.,-+eEx^");
        created->SetVariable("debug_file", "/dev/null");
        api = std::move(created);
    }
    return api.get();
}

} // namespace

extern "C" Q_DECL_EXPORT OcrReading kurvexReadWords(const QImage& sheet) {
    OcrReading reading;
    tesseract::TessBaseAPI* api = engine();
    if (!api)
        return reading;
    reading.engineLoaded = true;
    api->SetImage(sheet.constBits(), sheet.width(), sheet.height(), 1,
                  int(sheet.bytesPerLine()));
    api->SetSourceResolution(300);
    if (api->Recognize(nullptr) == 0) {
        if (const std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator()); it) {
            do {
                int left = 0, top = 0, right = 0, bottom = 0;
                if (!it->BoundingBox(tesseract::RIL_WORD, &left, &top, &right, &bottom))
                    continue;
                const std::unique_ptr<char[]> word(it->GetUTF8Text(tesseract::RIL_WORD));
                if (word)
                    reading.words.append({QRect(left, top, right - left, bottom - top),
                                          QString::fromUtf8(word.get())});
            } while (it->Next(tesseract::RIL_WORD));
        }
    }
    api->Clear();
    return reading;
}
