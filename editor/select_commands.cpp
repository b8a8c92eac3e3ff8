// The editor's commands that select a family of cells in one step, and the history's
// Undo and Redo, in the table window's context menu beside the cell commands.

#include "editor_app.h"

#include "desktop.h"
#include "table_window.h"

#include <QAction>
#include <QMenu>

namespace fj {

void EditorApp::addSelectActions()
{
    // Undo and Redo first, as in every editor's context menu; they are the history's
    // own actions, which keep their texts and enabled states up to date.
    QAction *first = m_cellMenu->actions().value(0);
    QAction *undo = findChild<QAction *>(QStringLiteral("mnuUndo"));
    QAction *redo = findChild<QAction *>(QStringLiteral("mnuRedo"));
    m_cellMenu->insertActions(first, {undo, redo});
    m_cellMenu->insertSeparator(first);

    m_cellMenu->addSeparator();
    const auto add = [this](const char *name, const QString &text, const QKeySequence &key, void (EditorApp::*run)()) {
        auto *action = new QAction(text, m_table.get());
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);  // a text box keeps its own Ctrl+A
        connect(action, &QAction::triggered, this, run);
        m_table->addAction(action);
        m_cellMenu->addAction(action);
    };
    add("mnuSelectAll", tr("Select &All"), QKeySequence::SelectAll, &EditorApp::selectAllCells);
    add("mnuSelectSameColor", tr("Select Same C&olour"), QKeySequence(), &EditorApp::selectSameColour);
    add("mnuSelectMatching", tr("Select &Matching..."), QKeySequence::Find, &EditorApp::selectMatching);
    // The commands that take the table elsewhere (Export, Import) follow here, after a
    // separator of their own.
}

void EditorApp::selectAllCells()
{
    const int n = m_model.selectAll();
    m_history.endTyping();
    sync();
    tellUser(tr("%n cells selected", nullptr, n));
}

void EditorApp::selectSameColour()
{
    const int n = m_model.selectSameBackColor();
    m_history.endTyping();
    sync();
    tellUser(n == 1 ? tr("1 cell of this background colour selected")
                    : tr("%n cells of this background colour selected", nullptr, n));
}

void EditorApp::selectMatching()
{
    const QString text = m_desktop.inputBox({.prompt = tr("Select the cells whose symbol, quick info or element "
                                                          "information contains:"),
                                             .title = QStringLiteral("Forjan"),
                                             .initialText = m_lastMatch});
    if (text.trimmed().isEmpty())
        return;  // cancelled, or nothing to look for
    m_lastMatch = text.trimmed();
    const int n = m_model.selectMatching(m_lastMatch);
    m_history.endTyping();
    sync();
    if (n == 0)
        tellUser(tr("No cell contains “%1”; the selection is as it was.").arg(m_lastMatch));
    else
        tellUser((n == 1 ? tr("1 cell containing “%1” selected") : tr("%n cells containing “%1” selected", nullptr, n))
                     .arg(m_lastMatch));
}

}  // namespace fj
