// The editor's help (F1) and the FJD file dropped on its table window.

#include "editor_app.h"

#include "file_drop.h"
#include "help_window.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace fj {

void EditorApp::addHelpAndDrop()
{
    auto *help = new QAction(tr("H&elp"), this);
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->setShortcut(QKeySequence::HelpContents);
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this, &EditorApp::showHelp);
    for (QWidget *window : windowsToShow())
        window->addAction(help);
    cellMenu().addSeparator();
    cellMenu().addAction(help);
    m_table->setAcceptDrops(true);
}

void EditorApp::showHelp()
{
    if (!m_help)
        m_help = new HelpWindow(m_table.get());
    // Read from the commands as they are now: their texts, keys and the menu's order.
    CommandGroup toolbox{tr("Toolbox"), {}, {}};
    for (int i = 0; i < TaskCount; ++i)
        toolbox.buttons.push_back(m_toolBox->taskButton(Task(i)));
    CommandGroup menu{tr("The table's context menu (right click, Menu key or Shift+F10)"), {}, {}};
    for (const QAction *action : cellMenu().actions())
        menu.actions.push_back(action);
    m_help->showContent(ProgramHelp(HelpProgram::Editor, {toolbox, menu}));
}

bool EditorApp::takeDroppedFile(QEvent *event)
{
    // Opened as Open File opens a named file, asking first about unsaved changes.
    return TakeFileDrop(event, m_ended, this, [this](const QString &file) { OpenGivenFile(file, QString()); });
}

}  // namespace fj
