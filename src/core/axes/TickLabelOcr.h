#pragma once

#include <QImage>
#include <QStringList>
#include <QVector>

// Reads short pieces of text, one line each, with the OCR engine's English model restricted to
// the characters of numbers. The pieces are set one under the other on one white sheet, so the
// engine runs once for all of them. Throws UserError when the engine or its language data cannot
// be loaded. The engine is kept per thread between calls: loading it costs more than a reading.
QStringList readTextPieces(const QVector<QImage>& pieces);
