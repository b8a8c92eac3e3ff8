#pragma once

// Where a program's windows go once their frames are known. Each program places the
// client areas of its windows at fixed screen positions, laid out for thin title
// bars. A window manager's frames are taller today: left as they are, a title bar
// would slip under the window above it or off the top of the screen. FitUnderFrames
// keeps every client position the frames allow and moves a window only by what its
// frame needs, so that no frame covers another window's title bar or client area.
// Without frames (no window manager) every position stays exactly as asked.

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>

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

}  // namespace fj
