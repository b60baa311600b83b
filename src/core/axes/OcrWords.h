#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>

// The boundary between Find Axes and its OCR module (kurvex_ocr), which holds the OCR engine and
// the many libraries it needs, so that the program loads them only when Find Axes first reads
// labels (io/PrivateModule). The module is built from these sources with the same compiler, so
// C++ types cross the boundary; errors do not: the module reports them as results.

// A word the engine read, with its box on the sheet.
struct OcrWord {
    QRect box;
    QString text;
};

struct OcrReading {
    bool engineLoaded = false; // false when the engine or its English language data cannot load
    QVector<OcrWord> words;
};

// The module's one exported function, without C++ name mangling: the words on `sheet`, a
// Format_Grayscale8 picture of lines of number text at 300 dpi. Safe to call from several threads.
using OcrEntry = OcrReading (*)(const QImage& sheet);
inline constexpr char kOcrEntryName[] = "kurvexReadWords";
inline constexpr char kOcrModuleName[] = "kurvex_ocr.so";
