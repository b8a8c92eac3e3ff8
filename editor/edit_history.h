#pragma once

// The user's changes to the table as steps that undo and redo take back and bring
// again, and whether the table holds changes since it was last made new, opened or
// saved. A step holds the editor as it was before and after the change
// (EditorSnapshot), so undo brings back the document, the selection and what every
// window showed.
//
// Only changes the user makes are steps: the placeholders and the maker's name and
// date that a selection stores, and a typed colour that was not applied, are not.
// Typing in one box is one step until the focus moves or another change comes.

#include "editor_model.h"

#include <QObject>
#include <QUndoStack>

namespace fj {

class EditHistory : public QObject {
    Q_OBJECT
public:
    explicit EditHistory(EditorModel &model, QObject *parent = nullptr);

    QUndoStack &stack() { return m_stack; }

    // Records the change from `before` to the model as it now is, when it changed the
    // table. `typedIn` is the box the change was typed in (a typing step goes on while
    // the user types in the same box; the box is compared, never used), or null for a
    // change made in one go.
    void record(const EditorSnapshot &before, const QObject *typedIn);
    // The next keystroke in any box starts a new step.
    void endTyping() { ++m_visit; }

    bool hasChanges() const { return !m_stack.isClean(); }
    void clear();      // a new or opened table: nothing to undo, nothing to save
    void markSaved();  // the table as it now is was saved

signals:
    // Undo or redo changed the model; the windows must follow it.
    void restored();

private:
    friend class EditStep;
    void bringBack(const EditorSnapshot &snapshot);

    EditorModel &m_model;
    QUndoStack m_stack;
    int m_visit = 0;
};

}  // namespace fj
