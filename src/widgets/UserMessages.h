#pragma once

#include <QString>
#include <functional>

// The program's message boxes. Every window reports through these functions, so tests can record
// the boxes and answer the questions.
namespace UserMessages {

enum class Kind { Error, Warning, Information, Question, RestoreQuestion };

// A stop box: something could not be done.
void error(const QString& text, const QString& caption);
// An exclamation box: a refusal the user can mend.
void warning(const QString& text, const QString& caption);
void information(const QString& text, const QString& caption);
// An exclamation box with Yes and No; true for Yes.
bool ask(const QString& text, const QString& caption);

// A question with Restore and Discard, Restore the default; true for Restore.
bool askToRestore(const QString& text, const QString& caption);

// The answer to the question whether to save changes first.
enum class SaveAnswer { Save, Discard, Cancel };
// A question with Save, Discard and Cancel; Save is the default button.
SaveAnswer askToSave(const QString& text, const QString& caption);
// Replaces that question's box, for tests; an empty handler restores the real box.
using SaveHandler = std::function<SaveAnswer(const QString& text, const QString& caption)>;
void setSaveHandler(SaveHandler handler);

// Replaces the boxes, for tests that record the texts and give the answers (true for Yes); an
// empty handler restores the real boxes.
using Handler = std::function<bool(const QString& text, const QString& caption, Kind kind)>;
void setHandler(Handler handler);

} // namespace UserMessages
