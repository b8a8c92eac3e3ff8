#pragma once

// Where a dialog opens: centred over the window that asked for it, at a size that shows
// its contents, and wholly inside the screen's available area.

#include <QRect>
#include <QSize>

namespace fj {

// The dialog's frame: `wanted` (at least its size hint), no larger than the available
// area, centred over `owner` (the asking window's frame), then moved in from any edge
// it would pass. Without an owner it is centred on the available area.
QRect DialogPlace(const QRect &owner, QSize wanted, const QRect &available);

}  // namespace fj
