#include "core/axes/TickLabelOcr.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <QPainter>
#include <memory>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

namespace {

// Every piece is scaled to this height of text on the sheet, the size the engine reads best.
constexpr int kPieceHeight = 36;
constexpr int kPieceGap = 28;
constexpr int kSheetMargin = 16;

tesseract::TessBaseAPI& engine() {
    thread_local std::unique_ptr<tesseract::TessBaseAPI> api;
    if (!api) {
        auto created = std::make_unique<tesseract::TessBaseAPI>();
        if (created->Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) != 0)
            throw UserError(QCoreApplication::translate(
                "TickLabelOcr", "The OCR engine could not load its English language data. "
                                "Install the package tesseract-ocr-eng."));
        created->SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
        created->SetVariable("tessedit_char_whitelist", "0123456789.,-+eEx^");
        created->SetVariable("debug_file", "/dev/null");
        api = std::move(created);
    }
    return *api;
}

} // namespace

QStringList readTextPieces(const QVector<QImage>& pieces) {
    QStringList texts;
    if (pieces.isEmpty())
        return texts;
    QVector<QImage> scaled;
    int width = 0;
    for (const QImage& piece : pieces) {
        const QImage image = piece.height() > 0
                                 ? piece.scaledToHeight(kPieceHeight, Qt::SmoothTransformation)
                                 : QImage(1, kPieceHeight, QImage::Format_Grayscale8);
        width = std::max(width, image.width());
        scaled.append(image.convertToFormat(QImage::Format_Grayscale8));
    }
    const int stride = kPieceHeight + kPieceGap;
    QImage sheet(width + 2 * kSheetMargin, int(scaled.size()) * stride + 2 * kSheetMargin,
                 QImage::Format_Grayscale8);
    sheet.fill(255);
    {
        QPainter painter(&sheet);
        for (int i = 0; i < scaled.size(); ++i)
            painter.drawImage(kSheetMargin, kSheetMargin + i * stride, scaled[i]);
    }

    tesseract::TessBaseAPI& api = engine();
    api.SetImage(sheet.constBits(), sheet.width(), sheet.height(), 1, int(sheet.bytesPerLine()));
    api.SetSourceResolution(300);
    texts.fill(QString(), pieces.size());
    if (api.Recognize(nullptr) != 0)
        return texts;
    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (!it)
        return texts;
    do {
        int left = 0, top = 0, right = 0, bottom = 0;
        if (!it->BoundingBox(tesseract::RIL_WORD, &left, &top, &right, &bottom))
            continue;
        const std::unique_ptr<char[]> word(it->GetUTF8Text(tesseract::RIL_WORD));
        if (!word)
            continue;
        const int centre = (top + bottom) / 2 - kSheetMargin + kPieceGap / 2;
        const int index = centre / stride;
        if (index < 0 || index >= texts.size())
            continue;
        texts[index] += QString::fromUtf8(word.get());
    } while (it->Next(tesseract::RIL_WORD));
    api.Clear();
    return texts;
}
