#pragma once

// The start-up display check both programs make before their first window, and the
// pieces it is made of, so that each can be checked on its own.

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace fj {

inline constexpr int MinimumScreenWidth = 1024;
inline constexpr int MinimumScreenHeight = 768;

class Desktop;

// The screen's size in the device's own pixels, the resolution its display settings
// show: its size in twips (15 to a device-independent pixel) divided by its twips per
// device pixel, which the desktop's scale divides. A 1280 x 720 screen at scale 1.5 is
// a 1920 x 1080 display.
QSize DevicePixels(QSize independentPixels, double scale);

// The warning shown for a screen below 1024 x 768, naming its resolution.
QString ScreenSizeWarning(QSize screen);

// A program and its arguments, to be started without a shell.
struct ProgramCall {
    QString program;  // absolute path
    QStringList arguments;
    bool operator==(const ProgramCall &) const = default;
};

// The desktop's display settings: the first of a fixed list of known settings
// programs that is installed, looked up on PATH (or in the given folders), or nothing
// when none is.
std::optional<ProgramCall> FindDisplaySettings(const QStringList &folders = {});

// The start-up display check, on the screen's device pixels. True: start-up goes on.
// False: the program has been ended through the desktop (after starting the display
// settings on No) and the caller must return at once.
bool CheckScreenSize(Desktop &desktop, const QString &title);

}  // namespace fj
