#pragma once

#include <QString>
#include <stdexcept>

// An error that carries the text the user is shown. Core code throws it; the windows' error report
// shows it in a message box.
class UserError : public std::runtime_error {
public:
    explicit UserError(const QString& message)
        : std::runtime_error(message.toStdString()), text_(message) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// The message an error report shows: a full stop is added when the last character sorts after '.',
// so texts ending in '.' or '!' keep their own ending.
QString withFullStop(const QString& message);
