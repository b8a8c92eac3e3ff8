#pragma once

// The user's changes to the table as steps that undo and redo take back and bring
// again, and whether the table holds changes since it was last made new, opened or
// saved. A step holds what its change touched (a TableChange: the records and header
// it changed, the selection, the current element and what every window showed), so
// it costs what it changed, and undo brings the editor back exactly as it was.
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
    // The oldest steps are forgotten beyond this many.
    static constexpr int StepLimit = 10000;

    explicit EditHistory(EditorModel &model, QObject *parent = nullptr);

    QUndoStack &stack() { return m_stack; }

    // Records the change from `before` to the model as it now is, when it changed the
    // table. `typedIn` is the box the change was typed in (a typing step goes on while
    // the user types in the same box; the box is compared, never used), or null for a
    // change made in one go.
    void record(const EditorSnapshot &before, const QObject *typedIn = nullptr);
    // The same for a change already worked out, of any number of records.
    void record(TableChange change, const QObject *typedIn = nullptr);
    // The next keystroke in any box starts a new step.
    void endTyping() { ++m_visit; }

    bool hasChanges() const { return !m_stack.isClean(); }
    void clear();      // a new or opened table: nothing to undo, nothing to save
    void markSaved();  // the table as it now is was saved
    // The table holds changes that no step took: a recovered table.
    void markModified() { m_stack.resetClean(); }

signals:
    // Undo or redo changed the model; the windows must follow it.
    void restored();

private:
    friend class EditStep;
    void bringBack(const TableChange &change, ChangeSide side);

    EditorModel &m_model;
    QUndoStack m_stack;
    int m_visit = 0;
};

}  // namespace fj
