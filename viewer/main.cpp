// lumeta: shows one custom periodic table, read-only.

#include "program_icon.h"
#include "qt_desktop.h"
#include "system_services.h"
#include "table_window.h"
#include "viewer_app.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(fj::ProgramIcon());
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();

    fj::QtDesktop desktop;
    fj::ViewerApp viewer(desktop, fj::ProgramFolder(), arguments.join(u' '));
    if (!viewer.start() || desktop.ended())
        return 0;
    return QApplication::exec();
}
