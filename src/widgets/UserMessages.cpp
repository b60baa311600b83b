/*
 * Every public function ends in show or askToSave, each of which first looks for a test handler
 * kept in a function-local static and, when one is set, returns its answer without showing
 * anything. Otherwise it builds a modal QMessageBox over the active window, picks the icon and
 * buttons from the kind, and turns the pressed button into the result.
 */
#include "widgets/UserMessages.h"

#include "widgets/DialogStacking.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace UserMessages {
namespace {

Handler& replacement() {
    static Handler instance;
    return instance;
}

bool show(const QString& text, const QString& caption, Kind kind) {
    // A set handler also receives the kind, so a test can tell an error from a question.
    if (replacement())
        return replacement()(text, caption, kind);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(text);
    keepAboveToolWindows(box);
    switch (kind) {
    case Kind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case Kind::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Kind::Warning:
    case Kind::Question:
    case Kind::RestoreQuestion:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    if (kind == Kind::Question) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Any answer other than Yes, No included, gives false.
        return box.exec() == QMessageBox::Yes;
    }
    if (kind == Kind::RestoreQuestion) {
        QAbstractButton* restore = box.addButton(
            QApplication::translate("UserMessages", "&Restore"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Discard)
            ->setText(QApplication::translate("UserMessages", "&Discard", "restoring left work"));
        box.setDefaultButton(static_cast<QPushButton*>(restore));
        box.exec();
        // Discard, or any other way of closing the box, leaves clickedButton different from
        // Restore and gives false.
        return box.clickedButton() == restore;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    // A box with only OK has nothing to answer, so it always reports true.
    return true;
}

} // namespace

void setHandler(Handler handler) {
    replacement() = std::move(handler);
}

namespace {
SaveHandler& saveReplacement() {
    static SaveHandler instance;
    return instance;
}
} // namespace

void setSaveHandler(SaveHandler handler) {
    saveReplacement() = std::move(handler);
}

SaveAnswer askToSave(const QString& text, const QString& caption) {
    // The handler's answer is returned as is, so tests can also answer Cancel.
    if (saveReplacement())
        return saveReplacement()(text, caption);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(text);
    box.setIcon(QMessageBox::Warning);
    keepAboveToolWindows(box);
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    // Alt keys for the keyboard: Return saves, Escape cancels, Alt+D discards.
    box.button(QMessageBox::Save)->setText(QApplication::translate("UserMessages", "&Save"));
    box.button(QMessageBox::Discard)->setText(QApplication::translate("UserMessages", "&Discard"));
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    // Cancel, and any other result such as closing the box, return Cancel.
    default:
        return SaveAnswer::Cancel;
    }
}

void error(const QString& text, const QString& caption) {
    // The answer of an error box carries nothing and is dropped.
    show(text, caption, Kind::Error);
}

void warning(const QString& text, const QString& caption) {
    show(text, caption, Kind::Warning);
}

void information(const QString& text, const QString& caption) {
    show(text, caption, Kind::Information);
}

bool ask(const QString& text, const QString& caption) {
    return show(text, caption, Kind::Question);
}

bool askToRestore(const QString& text, const QString& caption) {
    return show(text, caption, Kind::RestoreQuestion);
}

} // namespace UserMessages
