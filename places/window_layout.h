#pragma once

// Where a program's windows go once their frames are known. Each program places the
// client areas of its windows at fixed screen positions, laid out for thin title
// bars. A window manager's frames are taller today: left as they are, a title bar
// would slip under the window above it or off the top of the screen. FitUnderFrames
// keeps every client position the frames allow and moves a window only by what its
// frame needs, so that no frame covers another window's title bar or client area.
// Without frames (no window manager) every position stays exactly as asked.

#include <QList>
#include <QSize>
#include <QMargins>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

namespace fj {

struct FramedWindow {
    QRect client;     // the client area where the program places it, screen pixels
    QMargins frame;   // what the window shows around it: title bar, borders, a menu bar
};

// The client positions, in the order of `windows`. A window whose client area lies
// over another's as placed (a window meant to sit in front of it) keeps its offset to
// that window. Every other window keeps its place unless the screen's top edge or the
// frame of a window above it or to its left is in the way; then it moves down or
// right by just that much, and so keeps its order among the windows.
QList<QPoint> FitUnderFrames(const QList<FramedWindow> &windows, const QRect &workArea);

// Whether every window's frame, its client area at `placed`, lies inside the work area.
bool FitsInArea(const QList<FramedWindow> &windows, const QList<QPoint> &placed, const QRect &workArea);

// Where the main window's content may shrink to, and the steps it takes on the way,
// when the other windows find no room beside it on a small screen.
inline constexpr double MainScales[] = {1.0, 0.95, 0.9, 0.85, 0.8, 0.75, 0.7, 0.65, 0.6, 0.55, 0.5};

struct Arrangement {
    QList<QPoint> clients;  // the client top-lefts, in the order of the windows
    double mainScale = 1;   // the main window's content, 1: its own size
};

// For a screen whose available area does not hold the windows at their places: every
// frame inside the area and no frame over another, so that no window covers another's
// title bar or the main window (`windows[main]`, whose client size at a content scale
// `mainClientAt` gives). The main window keeps its size where the others find room
// around it, else shrinks by the steps of MainScales. Each window goes as near its
// own place as the others leave room for. Nothing when even the smallest main window
// leaves too little room.
std::optional<Arrangement> ArrangeInArea(const QList<FramedWindow> &windows, qsizetype main,
                                         const std::function<QSize(double)> &mainClientAt, const QRect &workArea);

// The windows' places: where they fit the work area, FitUnderFrames's (on a large
// screen, exactly the program's places); else ArrangeInArea's; and where even that
// finds no room, FitUnderFrames's again.
Arrangement PlaceInArea(const QList<FramedWindow> &windows, qsizetype main,
                        const std::function<QSize(double)> &mainClientAt, const QRect &workArea);

// How far the windows of instance `slot` of a program move from the first instance's
// places, so that a second instance does not open exactly over the first: `titleBar`
// right and down per slot, slot 0 not at all. Where the windows, framed, would leave
// the work area, the slots start again at the places: the shift wraps inside the area.
QPoint CascadeShift(int slot, int titleBar, const QList<FramedWindow> &windows, const QRect &workArea);

}  // namespace fj
