// The editor's help (F1) and the FJD file dropped on its table window.

#include "editor_app.h"

#include "dropped_file.h"
#include "help_window.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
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
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    const std::optional<QString> path = drop->mimeData() ? DroppedFile(*drop->mimeData()) : std::nullopt;
    if (!path || m_ended) {
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    if (type == QEvent::Drop) {
        // Once the drop is over: the question about unsaved changes and any message
        // must not keep the program the file came from waiting.
        QMetaObject::invokeMethod(
            this, [this, file = *path] { OpenGivenFile(file, QString()); }, Qt::QueuedConnection);
    }
    return true;
}

}  // namespace fj
