#pragma once

#include <QString>
#include <functional>

// Shows an error that a handler did not foresee: a stop box captioned "Kurvex" whose text is the
// message with a full stop added where it needs one. The program then goes on.
void reportError(const QString& message);

// Runs one event handler so that no exception crosses Qt's signal or event machinery: whatever it
// throws is reported with reportError.
void runGuarded(const std::function<void()>& handler);
