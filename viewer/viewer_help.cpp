// The viewer's help (F1) and the FJD file dropped on its table window.

#include "viewer_app.h"

#include "file_drop.h"
#include "help_window.h"
#include "presentation_window.h"
#include "table_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace fj {

void ViewerApp::addHelpAndDrop(QMenuBar &bar)
{
    QAction *help = bar.addAction(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, &ViewerApp::ShowHelp);
    m_table->setAcceptDrops(true);
}

HelpWindow *ViewerApp::helpWindow() const
{
    return m_help;
}

void ViewerApp::ShowHelp()
{
    if (!m_table)
        return;
    if (!m_help)
        m_help = new HelpWindow(m_table.get());
    // Read from the menu bar as it is now: every menu with its items, then the items
    // on the bar itself.
    std::vector<CommandGroup> groups;
    CommandGroup onBar{tr("Menu bar"), {}, {}, true};
    for (const QAction *item : m_table->menuBar()->actions()) {
        if (const QMenu *menu = item->menu()) {
            CommandGroup group{tr("%1 menu").arg(QString(item->text()).remove(u'&')), {}, {}};
            for (const QAction *action : menu->actions())
                group.actions.push_back(action);
            groups.push_back(std::move(group));
        } else if (!item->isSeparator()) {
            onBar.actions.push_back(item);
        }
    }
    groups.push_back(std::move(onBar));
    m_help->showContent(ProgramHelp(HelpProgram::Viewer, groups));
}

bool ViewerApp::takeDroppedFile(QEvent *event)
{
    // Not while About is up or the table is presented.
    return TakeFileDrop(event, m_ended || m_aboutShown || m_presentation, this,
                        [this](const QString &file) { LoadForViewing(file); });
}

}  // namespace fj
