#pragma once

// The X11 frame reader: how the window manager frames a program's windows, as Qt tells
// it and, on X11, as the frame extents the window manager keeps on each window
// (_NET_FRAME_EXTENTS) tell it. Off X11 only Qt's readings.

#include "window_frame.h"

#include <QtGlobal>

#include <vector>

class QWindow;

namespace fj {

// The X atoms and root window that reading the window manager's frames needs, asked
// for once; all zero until then, and off X11.
struct X11Names {
    quint32 extents = 0;    // _NET_FRAME_EXTENTS
    quint32 supported = 0;  // _NET_SUPPORTED
    quint32 root = 0;
};

// One reading for each of `windows`, in their order. The list of what the window
// manager keeps and every window's extents come in one round trip; the atoms and the
// root window are asked for once, the first time, and kept in `names`.
std::vector<FrameReading> ReadFrames(const std::vector<const QWindow *> &windows, X11Names &names);

}  // namespace fj
