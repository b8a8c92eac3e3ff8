#include "screen_check.h"

#include "desktop.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <array>
#include <cmath>

namespace fj {

namespace {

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

// The programs' unit: twips to one device-independent pixel.
constexpr float TwipsPerIndependentPixel = 15;

}  // namespace

QSize DevicePixels(QSize independentPixels, double scale)
{
    if (!(scale > 0) || !std::isfinite(scale))
        scale = 1;
    const float twipsPerPixel = TwipsPerIndependentPixel / float(scale);
    // A device has whole pixels, which the window system rounded into the independent
    // size: the nearest whole number is the device's, and where two are as near (1600
    // pixels at scale 1.5 are 1067 scaled, as 1601 are) the even one, as the widths and
    // heights of displays are.
    const auto pixels = [twipsPerPixel](int independent) {
        return int(std::nearbyint(float(independent) * TwipsPerIndependentPixel / twipsPerPixel));
    };
    return QSize(pixels(independentPixels.width()), pixels(independentPixels.height()));
}

QString ScreenSizeWarning(QSize screen)
{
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
        const QString path = QStandardPaths::findExecutable(QString::fromUtf16(candidate.name), folders);
        if (path.isEmpty())
            continue;
        ProgramCall call{path, {}};
        if (candidate.argument)
            call.arguments.append(QString::fromUtf16(candidate.argument));
        return call;
    }
    return std::nullopt;
}

bool CheckScreenSize(Desktop &desktop, const QString &title)
{
    const QSize screen = DevicePixels(desktop.screenSize(), desktop.screenScale());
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
