/*
 * Checks at start-up whether the screen is large enough and, if it is not, asks the user what to
 * do. Yes lets the program go on; any other answer ends it, and No first tries to start the
 * display settings found on this machine. The screen, the message box, the starting and the ending
 * all go through the Desktop object passed in.
 */
#include "screen_check.h"

#include "desktop.h"
#include "table_window.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <array>

namespace fj {

namespace {

// A settings program to look for, and the argument that goes with it, if any.
struct SettingsProgram {
    const char16_t *name;
    const char16_t *argument;  // nullptr: none
};

// Display settings of the common Linux desktops, most common first.
constexpr std::array<SettingsProgram, 8> DisplaySettingsPrograms{{
    {u"gnome-control-center", u"display"},
    {u"systemsettings", u"kcm_kscreen"},
    {u"xfce4-display-settings", nullptr},
    {u"cinnamon-settings", u"display"},
    {u"mate-display-properties", nullptr},
    {u"lxqt-config-monitor", nullptr},
    {u"lxrandr", nullptr},
    {u"arandr", nullptr},
}};

}  // namespace

QString ScreenSizeWarning(QSize screen)
{
    // The resolution goes in as one piece, such as "800x600", so a translation has a single place
    // to put. The question is translated apart and follows after an empty line.
    return QCoreApplication::translate("fj::ScreenCheck",
                                       "This program is designed to be viewed at a resolution of 1024x768 or "
                                       "higher. The current resolution of %1 might not yield the most optimal "
                                       "results.")
               .arg(QString::number(screen.width()) + u'x' + QString::number(screen.height()))
           + QStringLiteral("\r\n\r\n")
           + QCoreApplication::translate("fj::ScreenCheck", "Continue?  Choosing No will launch Control Panel.");
}

std::optional<ProgramCall> FindDisplaySettings(const QStringList &folders)
{
    for (const SettingsProgram &candidate : DisplaySettingsPrograms) {
        // With an empty folder list Qt searches PATH. The result is an absolute path, or empty
        // when the program is not found, and then the next candidate is tried.
        const QString path = QStandardPaths::findExecutable(QString::fromUtf16(candidate.name), folders);
        if (path.isEmpty())
            continue;
        ProgramCall call{path, {}};
        // Without this test a program that takes no argument would be given one empty argument.
        if (candidate.argument)
            call.arguments.append(QString::fromUtf16(candidate.argument));
        return call;
    }
    return std::nullopt;
}

bool CheckScreenSize(Desktop &desktop, const QString &title)
{
    const QSize screen = desktop.screenSize();
    // Both sides must reach the minimum: 1024 x 768 passes, while 1280 x 720 is wide enough but
    // brings up the warning for its height.
    if (screen.width() >= MinimumScreenWidth && screen.height() >= MinimumScreenHeight)
        return true;

    const MessageAnswer answer = desktop.messageBox({.text = ScreenSizeWarning(screen),
                                                     .title = title,
                                                     .icon = MessageIcon::Exclamation,
                                                     .buttons = MessageButtons::YesNoCancel,
                                                     .defaultButton = 2,  // No
                                                     .systemModal = true});
    if (answer == MessageAnswer::Yes)
        return true;
    if (answer == MessageAnswer::No) {
        // Whether the settings start or not, the program ends; nothing is reported.
        if (const std::optional<ProgramCall> settings = FindDisplaySettings())
            desktop.startProgram(settings->program, settings->arguments);
    }
    // No, Cancel, and a box closed in any other way end the program.
    desktop.endProgram();
    return false;
}

}  // namespace fj
