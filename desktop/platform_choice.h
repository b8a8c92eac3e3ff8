#pragma once

// Which window system a program runs on. The programs place their windows at fixed
// screen positions, which a Wayland compositor ignores; in a Wayland session that also
// offers X11 (XWayland) they therefore ask for X11 first, and for Wayland where X11
// does not answer (a stale DISPLAY). A platform the user chose (QT_QPA_PLATFORM) always
// wins, and a session with only Wayland keeps Qt's own choice.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <QtGlobal>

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

// What a program asks for when it looks for a display, in words: "X11 at
// DISPLAY=:5, then Wayland at WAYLAND_DISPLAY=wayland-0".
QString TriedDisplays(const QProcessEnvironment &environment, const QString &platform);

// Stands while the application object is made. Qt's messages are held back; when no
// window system answers (a dead Wayland socket and no X, a stale DISPLAY), the program
// prints one line naming what it tried and ends with status 1, where Qt would print
// several and abort with a core dump. release() (or the end of the guard) passes the
// held messages on, as Qt would have printed them.
class DisplayStartGuard {
public:
    DisplayStartGuard(const QString &program, const QString &tried);
    ~DisplayStartGuard();
    void release();

    DisplayStartGuard(const DisplayStartGuard &) = delete;
    DisplayStartGuard &operator=(const DisplayStartGuard &) = delete;
};

}  // namespace fj
