#include "widgets/UserMessages.h"
#include "widgets/DialogStacking.h"

#include <QApplication>
#include <QMessageBox>

namespace {
MessageBoxHandler& handler() {
    static MessageBoxHandler instance;
    return instance;
}
} // namespace

void setMessageBoxHandler(MessageBoxHandler replacement) {
    handler() = std::move(replacement);
}

int showMessageBox(const QString& text, const QString& caption, int flags) {
    if (handler())
        return handler()(text, caption, flags);

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(text);
    keepAboveToolWindows(box);
    switch (flags) {
    case StopOk:
        box.setIcon(QMessageBox::Critical);
        break;
    case InformationOk:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    if (flags == ExclamationYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? AnswerYes : AnswerNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return AnswerOk;
}
