#pragma once

#include <QUndoCommand>
#include <functional>

// An undo command for an edit that is already done when it is pushed: the stack's first redo() is
// the edit itself and is skipped; undo() and every later redo() put back the state before or
// after it.
class DoneCommand : public QUndoCommand {
public:
    DoneCommand(const QString& text, std::function<void()> undo, std::function<void()> redo)
        : QUndoCommand(text), m_undo(std::move(undo)), m_redo(std::move(redo)) {}

    void undo() override { m_undo(); }
    void redo() override {
        if (m_done) {
            m_done = false;
            return;
        }
        m_redo();
    }

private:
    std::function<void()> m_undo;
    std::function<void()> m_redo;
    bool m_done = true;
};
