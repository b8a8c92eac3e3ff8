// lumeta: shows one custom periodic table, read-only.

#include "instance_slot.h"
#include "menu_bar_style.h"
#include "platform_choice.h"
#include "program_language.h"
#include "program_style.h"
#include "qt_desktop.h"
#include "system_services.h"
#include "table_window.h"
#include "viewer_app.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    // In a Wayland session with X11 beside it, the windows go through X11, where they
    // stay where the viewer puts them.
    const QString choice = fj::ChoosePlatform(QProcessEnvironment::systemEnvironment());
    fj::PlatformArguments platform(argc, argv, choice);
    // No usable display: one line naming what was tried, and status 1.
    fj::DisplayStartGuard display(QStringLiteral("lumeta"), fj::TriedDisplays(QProcessEnvironment::systemEnvironment(), choice));
    QApplication app(platform.argc(), platform.argv());
    display.release();
    fj::KeepLaidOutStyle(app);
    const QString language = fj::InstallTranslations(app);
    fj::SetUpViewerApplication();
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();

    fj::QtDesktop desktop(QDir(fj::ProgramFolder()).filePath(fj::PrintModuleFile()));
    fj::ViewerApp viewer(desktop, fj::CurrentStartFolders(), arguments.join(u' '));
    viewer.setLanguage(language);
    // Held while the viewer runs.
    const fj::InstanceSlot slot = fj::InstanceSlot::take(qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("lumeta"));
    viewer.setInstanceSlot(slot.slot());
    if (!viewer.start() || desktop.ended())
        return 0;
    return QApplication::exec();
}
