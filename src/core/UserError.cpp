/*
 * Finishes a user-facing error message with a full stop where needed.
 */
#include "core/UserError.h"

QString withFullStop(const QString& message) {
    // Compares UTF-16 code units: "Done" gains a stop, but ")" sorts before "." and is kept; an
    // empty message stays empty.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}
