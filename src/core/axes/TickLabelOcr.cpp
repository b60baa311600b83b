/*
 * Scales each piece to one text height, stacks the pieces on a single white grayscale sheet and
 * runs the OCR module's reader once over it. Each word is then sent back to a piece by the
 * vertical centre of its box, giving one string per piece in input order.
 */
#include "core/axes/TickLabelOcr.h"

#include "core/UserError.h"
#include "core/axes/OcrWords.h"
#include "io/PrivateModule.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

// Every piece is scaled to this height of text on the sheet, the size the engine reads best.
constexpr int kPieceHeight = 36;
// Half of this gap widens each piece's band when words are mapped back, so a box a little off its
// piece still lands there.
constexpr int kPieceGap = 28;
constexpr int kSheetMargin = 16;

struct OcrText {
    Q_DECLARE_TR_FUNCTIONS(TickLabelOcr)
};

// The OCR module's reader, loaded on the first reading and kept.
OcrEntry ocrEntry() {
    // Both statics are set once, so a failed lookup is not retried: every later call throws again
    // with the same problem text.
    static QString problem;
    static const auto entry =
        reinterpret_cast<OcrEntry>(privateModuleEntry(kOcrModuleName, kOcrEntryName, problem));
    if (!entry)
        throw UserError(OcrText::tr("Find Axes cannot read labels: the OCR module of Kurvex is not "
                                    "installed (%1).")
                            .arg(problem));
    return entry;
}

} // namespace

QStringList readTextPieces(const QVector<QImage>& pieces) {
    QStringList texts;
    // An empty list returns before the module is looked up, so it never throws.
    if (pieces.isEmpty())
        return texts;
    QVector<QImage> scaled;
    int width = 0;
    for (const QImage& piece : pieces) {
        // A zero-height piece becomes a 1-pixel-wide image so it still keeps its slot and index on
        // the sheet.
        const QImage image = piece.height() > 0
                                 ? piece.scaledToHeight(kPieceHeight, Qt::SmoothTransformation)
                                 : QImage(1, kPieceHeight, QImage::Format_Grayscale8);
        width = std::max(width, image.width());
        scaled.append(image.convertToFormat(QImage::Format_Grayscale8));
    }
    // With 36 and 28 each piece takes 64 rows, and three pieces make a sheet 3 * 64 + 32 = 224
    // rows high.
    const int stride = kPieceHeight + kPieceGap;
    QImage sheet(width + 2 * kSheetMargin, int(scaled.size()) * stride + 2 * kSheetMargin,
                 QImage::Format_Grayscale8);
    sheet.fill(255);
    {
        QPainter painter(&sheet);
        for (int i = 0; i < scaled.size(); ++i)
            painter.drawImage(kSheetMargin, kSheetMargin + i * stride, scaled[i]);
    }

    const OcrReading reading = ocrEntry()(sheet);
    if (!reading.engineLoaded)
        throw UserError(OcrText::tr("The OCR engine could not load its English language data. "
                                    "Install the package tesseract-ocr-eng."));
    texts.fill(QString(), pieces.size());
    for (const OcrWord& word : reading.words) {
        // Example: a word centred on sheet row 98 gives 98 - 16 + 14 = 96, and 96 / 64 = 1, the
        // second piece.
        const int centre =
            (word.box.top() + word.box.bottom() + 1) / 2 - kSheetMargin + kPieceGap / 2;
        const int index = centre / stride;
        // Words below the last band are dropped; words in one band are joined with no separator,
        // in the reader's order.
        if (index >= 0 && index < texts.size())
            texts[index] += word.text;
    }
    return texts;
}
