#include "platform_choice.h"

namespace fj {

QString ChoosePlatform(const QProcessEnvironment &environment)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return QString();
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
                         || environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QStringLiteral("wayland");
    const bool x11 = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    // A list: Qt tries X11 first and Wayland next, so a DISPLAY that names no X server
    // (left over from another session) still gives a program on Wayland.
    return wayland && x11 ? QStringLiteral("xcb;wayland") : QString();
}

PlatformArguments::PlatformArguments(int argc, char **argv, const QString &platform)
{
    for (int i = 0; i < argc; ++i) {
        m_texts.emplace_back(argv[i]);
        if (i == 0 && !platform.isEmpty()) {
            m_texts.emplace_back("-platform");
            m_texts.push_back(platform.toLocal8Bit());
        }
    }
    for (QByteArray &text : m_texts)
        m_pointers.push_back(text.data());
    m_argc = int(m_texts.size());
    m_pointers.push_back(nullptr);  // argv[argc] is null, as the system's
}

}  // namespace fj
