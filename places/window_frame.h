#pragma once

// Which reading of a window manager's frame around a window to believe.
//
// Qt tells the frame (QWindow::frameMargins()) from the window manager's frame
// extents where the window has them, else from where the window lies in its parent,
// and holds that reading until the window is next moved or resized. While a window
// manager frames a window again, as it does each time the window is shown after
// being hidden, that parent is for a moment a frame the window does not sit in yet:
// the reading then has no title bar (the window at the frame's corner) or sides
// below zero (a parent that is no frame yet), and Qt may hold it over several
// exposures. A window manager that keeps frame extents on the windows it frames
// (_NET_FRAME_EXTENTS; KWin and mutter do) takes them away until the window is framed
// again: where it keeps them, its extents alone say what the frame is, and a window
// without them is not framed yet.

#include <QMargins>

#include <optional>

namespace fj {

struct FrameReading {
    QMargins margins;                 // Qt's reading, device-independent pixels
    bool extentsKept = false;         // the window manager keeps frame extents on its windows
    std::optional<QMargins> extents;  // the window's extents now, device-independent pixels
    double ratio = 1;                 // the window's device pixel ratio
};

// The frame to hold after `reading`, `known` being the one held so far (nothing while
// none is): the frame read, or `known` where the reading cannot be trusted. A window
// once framed keeps its frame until another comes: an unframed reading never
// replaces a frame. At a fractional screen scale the frame, rounded to whole pixels,
// may come out a pixel short on a side: each side is then taken a pixel wider, so
// that windows placed by it never overlap by that pixel.
std::optional<QMargins> FrameAfter(const std::optional<QMargins> &known, const FrameReading &reading);

}  // namespace fj
