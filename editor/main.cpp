// forjeta, the editor of custom periodic tables.

#include "editor_app.h"
#include "program_icon.h"
#include "qt_desktop.h"
#include "system_services.h"
#include "table_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("forjeta"));
    QApplication::setWindowIcon(fj::ProgramIcon());
    // Closing a window only hides it; the editor ends through Exit alone.
    QApplication::setQuitOnLastWindowClosed(false);

    fj::QtDesktop desktop;
    fj::EditorApp editor(desktop);
    editor.setSampleTable(fj::FindSampleTable(fj::ProgramFolder()));
    if (!editor.start())
        return 0;
    return QApplication::exec();
}
