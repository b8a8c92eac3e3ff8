#include "edit_history.h"

#include <QUndoCommand>

namespace fj {

// One change, holding what it touched.
class EditStep : public QUndoCommand {
public:
    EditStep(EditHistory &history, TableChange change, const QObject *typedIn, int visit)
        : m_history(history), m_change(std::move(change)), m_typedIn(typedIn), m_visit(visit)
    {
    }

    // Typing steps may merge, each only with typing in the same box.
    int id() const override { return m_typedIn ? 1 : -1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const EditStep *>(other);
        if (next->m_typedIn != m_typedIn || next->m_visit != m_visit)
            return false;
        m_change.append(next->m_change);
        // Typed and taken back again in the same visit: nothing is left to undo.
        setObsolete(!m_change.changesTable());
        return true;
    }

    void undo() override { m_history.bringBack(m_change, ChangeSide::Before); }

    void redo() override
    {
        // The change was made before the step was pushed.
        if (m_pushed)
            m_history.bringBack(m_change, ChangeSide::After);
        m_pushed = true;
    }

private:
    EditHistory &m_history;
    TableChange m_change;
    const QObject *m_typedIn;
    int m_visit;
    bool m_pushed = false;
};

EditHistory::EditHistory(EditorModel &model, QObject *parent) : QObject(parent), m_model(model)
{
    m_stack.setUndoLimit(StepLimit);
}

void EditHistory::record(const EditorSnapshot &before, const QObject *typedIn)
{
    record(m_model.changeSince(before), typedIn);
}

void EditHistory::record(TableChange change, const QObject *typedIn)
{
    if (change.changesTable())
        m_stack.push(new EditStep(*this, std::move(change), typedIn, m_visit));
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

void EditHistory::bringBack(const TableChange &change, ChangeSide side)
{
    m_model.restore(change, side);
    endTyping();
    emit restored();
}

}  // namespace fj
