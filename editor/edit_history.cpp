#include "edit_history.h"

#include <QUndoCommand>

namespace fj {

// One change, as the editor was before and after it.
class EditStep : public QUndoCommand {
public:
    EditStep(EditHistory &history, EditorSnapshot before, EditorSnapshot after, const QObject *typedIn, int visit)
        : m_history(history), m_before(std::move(before)), m_after(std::move(after)), m_typedIn(typedIn),
          m_visit(visit)
    {
    }

    // Typing steps may merge, each only with typing in the same box.
    int id() const override { return m_typedIn ? 1 : -1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const EditStep *>(other);
        if (next->m_typedIn != m_typedIn || next->m_visit != m_visit)
            return false;
        m_after = next->m_after;
        // Typed and taken back again in the same visit: nothing is left to undo.
        setObsolete(m_before.sameTable(m_after));
        return true;
    }

    void undo() override { m_history.bringBack(m_before); }

    void redo() override
    {
        // The change was made before the step was pushed.
        if (m_pushed)
            m_history.bringBack(m_after);
        m_pushed = true;
    }

private:
    EditHistory &m_history;
    EditorSnapshot m_before;
    EditorSnapshot m_after;
    const QObject *m_typedIn;
    int m_visit;
    bool m_pushed = false;
};

EditHistory::EditHistory(EditorModel &model, QObject *parent) : QObject(parent), m_model(model) {}

void EditHistory::record(const EditorSnapshot &before, const QObject *typedIn)
{
    EditorSnapshot after = m_model.snapshot();
    if (after.sameTable(before)) {
        if (!typedIn)
            endTyping();
        return;
    }
    m_stack.push(new EditStep(*this, before, std::move(after), typedIn, m_visit));
    if (!typedIn)
        endTyping();
}

void EditHistory::clear()
{
    m_stack.clear();
    endTyping();
}

void EditHistory::markSaved()
{
    m_stack.setClean();
    endTyping();
}

void EditHistory::bringBack(const EditorSnapshot &snapshot)
{
    m_model.restore(snapshot);
    endTyping();
    emit restored();
}

}  // namespace fj
