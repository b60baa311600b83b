#pragma once

#include <QString>

// Shows an error that a handler did not foresee: a stop box captioned "Kurvex" whose text is the
// message with a full stop added where it needs one. The program then goes on.
void reportError(const QString& message);

// Reports the exception being handled with reportError; called only inside a catch block.
void reportCurrentException();

// Runs one event handler so that no exception crosses Qt's signal or event machinery: whatever it
// throws is reported with reportError. A template, so that wrapping every event the program
// receives costs no allocation.
template <typename Handler> void runGuarded(Handler&& handler) {
    try {
        handler();
    } catch (...) {
        reportCurrentException();
    }
}
