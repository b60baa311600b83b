/*
 * Bounds-checked reading over a byte view. peek clamps its count to what remains. take throws the
 * translated stream read error for a negative or too large count, and it advances the position
 * only on success.
 */
#include "io/calfile/ByteCursor.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The context of these messages in the translation catalogues.
struct CalibrationFileText {
    Q_DECLARE_TR_FUNCTIONS(CalibrationFile)
};

} // namespace

namespace calfile {

void throwStreamReadError() {
    throw UserError(CalibrationFileText::tr("Stream read error"));
}

QByteArrayView ByteCursor::peek(qsizetype count) const {
    return bytes_.sliced(pos_, std::min(count, remaining()));
}

QByteArrayView ByteCursor::take(qsizetype count) {
    if (count < 0 || count > remaining())
        throwStreamReadError();
    const QByteArrayView part = bytes_.sliced(pos_, count);
    pos_ += count;
    return part;
}

} // namespace calfile
