#pragma once

// The start-up display check (CheckScreenSize, declared with the table window) and
// the pieces it is made of, so that each can be checked on its own.

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace fj {

inline constexpr int MinimumScreenWidth = 1024;
inline constexpr int MinimumScreenHeight = 768;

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

}  // namespace fj
