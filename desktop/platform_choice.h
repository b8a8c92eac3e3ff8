#pragma once

// Which window system a program runs on. The programs place their windows at fixed
// screen positions, which a Wayland compositor ignores; in a Wayland session that also
// offers X11 (XWayland) they therefore ask for X11 first, and for Wayland where X11
// does not answer (a stale DISPLAY). A platform the user chose (QT_QPA_PLATFORM) always
// wins, and a session with only Wayland keeps Qt's own choice.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <vector>

namespace fj {

// The platforms to ask Qt for, in the order to try them ("xcb;wayland"); empty when
// Qt's own choice stands.
QString ChoosePlatform(const QProcessEnvironment &environment);

// The program's command line with "-platform NAME" put after the program's name when
// a platform is chosen, for QApplication to read: no environment variable changes.
// Lives as long as the application object that reads it.
class PlatformArguments {
public:
    PlatformArguments(int argc, char **argv, const QString &platform);
    int &argc() { return m_argc; }
    char **argv() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_texts;
    std::vector<char *> m_pointers;
    int m_argc = 0;
};

}  // namespace fj
