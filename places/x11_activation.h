#pragma once

// Activating a window on X11 as the user's own request. A window manager refuses an
// activation stamped earlier than the last key or click it knows of, and Qt stamps
// it with the last event Qt read, which a key typed meanwhile has outdated: the
// window manager then leaves the focus where it was, or on no window at all.

class QWidget;

namespace fj {

// Asks the window manager to activate `window` (a shown top-level window), stamped
// with the X server's time as it is now. Does nothing off X11, or where the window is
// not mapped yet (Qt's own activation waits for that); where no window manager runs
// the request reaches nobody. Goes with QWidget::activateWindow, never instead of it.
void ActivateWindowNow(QWidget &window);

}  // namespace fj
