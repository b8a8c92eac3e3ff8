// forjeta, the editor of custom periodic tables.

#include "editor_app.h"
#include "instance_slot.h"
#include "platform_choice.h"
#include "program_language.h"
#include "program_style.h"
#include "program_icon.h"
#include "qt_desktop.h"
#include "save_file.h"
#include "system_services.h"
#include "table_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    fj::TreatFileSizeLimitAsWriteError();  // a save past ulimit -f fails and says so
    // In a Wayland session with X11 beside it, the windows go through X11, where they
    // stay where the editor puts them.
    const QString choice = fj::ChoosePlatform(QProcessEnvironment::systemEnvironment());
    fj::PlatformArguments platform(argc, argv, choice);
    // No usable display: one line naming what was tried, and status 1.
    fj::DisplayStartGuard display(QStringLiteral("forjeta"), fj::TriedDisplays(QProcessEnvironment::systemEnvironment(), choice));
    QApplication application(platform.argc(), platform.argv());
    display.release();
    fj::KeepLaidOutStyle(application);
    const QString language = fj::InstallTranslations(application);
    QApplication::setApplicationName(QStringLiteral("forjeta"));
    fj::SetProgramIconSoon();
    // Closing a window only hides it; the editor ends through Exit alone.
    QApplication::setQuitOnLastWindowClosed(false);

    fj::QtDesktop desktop;
    fj::EditorApp editor(desktop, QProcessEnvironment::systemEnvironment());
    // Held while the editor runs.
    const fj::InstanceSlot slot = fj::InstanceSlot::take(qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("forjeta"));
    editor.setInstanceSlot(slot.slot());
    editor.setSampleTable(fj::FindSampleTable(fj::ProgramFolder(), language));
    if (!editor.start())
        return 0;
    // forjeta FILE opens FILE, as Open File would.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        editor.OpenGivenFile(arguments.at(1), fj::CurrentStartFolders().working);
    return QApplication::exec();
}
