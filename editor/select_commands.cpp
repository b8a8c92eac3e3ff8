// The editor's commands that select a family of cells in one step, and the history's
// Undo and Redo, in the table window's context menu beside the cell commands.

#include "cell_commands.h"

#include "desktop.h"
#include "table_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace fj {

void CellCommands::addSelectActions(QAction *undo, QAction *redo)
{
    // Undo and Redo first, as in every editor's context menu; they are the history's
    // own actions, which keep their texts and enabled states up to date.
    QAction *first = m_menu->actions().value(0);
    m_menu->insertActions(first, {undo, redo});
    m_menu->insertSeparator(first);

    m_menu->addSeparator();
    const auto add = [this](const char *name, const QString &text, const QKeySequence &key,
                            void (CellCommands::*run)()) {
        auto *action = new QAction(text, &m_table);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);  // a text box keeps its own Ctrl+A
        connect(action, &QAction::triggered, this, run);
        m_table.addAction(action);
        m_menu->addAction(action);
    };
    add("mnuSelectAll", QCoreApplication::translate("fj::EditorApp", "Select &All"), QKeySequence::SelectAll,
        &CellCommands::selectAllCells);
    add("mnuSelectSameColor", QCoreApplication::translate("fj::EditorApp", "Select Same C&olour"), QKeySequence(),
        &CellCommands::selectSameColour);
    add("mnuSelectMatching", QCoreApplication::translate("fj::EditorApp", "Select &Matching..."), QKeySequence::Find,
        &CellCommands::selectMatching);
    // The commands that take the table elsewhere (Export, Import) follow here, after a
    // separator of their own.
}

void CellCommands::selectAllCells()
{
    const int n = m_model.selectAll();
    m_history.endTyping();
    emit refreshNeeded();
    emit notice(QCoreApplication::translate("fj::EditorApp", "%n cells selected", nullptr, n));
}

void CellCommands::selectSameColour()
{
    const int n = m_model.selectSameBackColor();
    m_history.endTyping();
    emit refreshNeeded();
    emit notice(n == 1 ? QCoreApplication::translate("fj::EditorApp", "1 cell of this background colour selected")
                       : QCoreApplication::translate("fj::EditorApp", "%n cells of this background colour selected",
                                                     nullptr, n));
}

void CellCommands::selectMatching()
{
    const QString text = m_desktop.inputBox(
        {.prompt = QCoreApplication::translate("fj::EditorApp", "Select the cells whose symbol, quick info or element "
                                                                "information contains:"),
         .title = QStringLiteral("Forjan"),
         .initialText = m_lastMatch});
    if (text.trimmed().isEmpty())
        return;  // cancelled, or nothing to look for
    m_lastMatch = text.trimmed();
    const int n = m_model.selectMatching(m_lastMatch);
    m_history.endTyping();
    emit refreshNeeded();
    if (n == 0)
        emit notice(QCoreApplication::translate("fj::EditorApp", "No cell contains “%1”; the selection is as it was.")
                        .arg(m_lastMatch));
    else
        emit notice(
            (n == 1 ? QCoreApplication::translate("fj::EditorApp", "1 cell containing “%1” selected")
                    : QCoreApplication::translate("fj::EditorApp", "%n cells containing “%1” selected", nullptr, n))
                .arg(m_lastMatch));
}

}  // namespace fj
