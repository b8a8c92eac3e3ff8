// forjeta's start-up as its main does it, ending once the table window has painted.

#include "editor_app.h"
#include "program_icon.h"
#include "qt_desktop.h"
#include "quit_when_shown.h"
#include "table_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("forjeta"));
    fj::SetProgramIconSoon();

    fj::QtDesktop desktop;
    fj::EditorApp editor(desktop, QProcessEnvironment::systemEnvironment());
    if (!editor.start())
        return 1;
    new fj::bench::QuitWhenShown(editor.tableWindow());
    return QApplication::exec();
}
