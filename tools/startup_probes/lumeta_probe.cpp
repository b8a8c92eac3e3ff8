// lumeta's start-up as its main does it, ending once the table window has painted.
// The table is the sample DEFAULT.FJD beside the built lumeta.

#include "menu_bar_style.h"
#include "qt_desktop.h"
#include "quit_when_shown.h"
#include "table_window.h"
#include "viewer_app.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    fj::SetUpViewerApplication();

    fj::QtDesktop desktop(QDir(QStringLiteral(FJ_VIEWER_FOLDER)).filePath(fj::PrintModuleFile()));
    fj::ViewerApp viewer(desktop, fj::StartFolders{QStringLiteral(FJ_VIEWER_FOLDER), QStringLiteral(FJ_VIEWER_FOLDER)}, QString());
    if (!viewer.start() || desktop.ended())
        return 1;
    new fj::bench::QuitWhenShown(*viewer.tableWindow());
    return QApplication::exec();
}
