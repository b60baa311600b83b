#pragma once

#include <QString>
#include <functional>

// Icon and button flags of the program's message boxes, and the answers they give.
enum MessageBoxFlags {
    StopOk = 16,
    ExclamationOk = 48,
    ExclamationYesNo = 52,
    InformationOk = 64,
};
enum MessageBoxAnswer { AnswerOk = 1, AnswerYes = 6, AnswerNo = 7 };

// Shows a modal message box and returns the answer. Every window reports through this one function.
int showMessageBox(const QString& text, const QString& caption, int flags);

// Replaces the box, for tests that record the texts and give the answers; an empty handler
// restores the real box.
using MessageBoxHandler =
    std::function<int(const QString& text, const QString& caption, int flags)>;
void setMessageBoxHandler(MessageBoxHandler handler);
