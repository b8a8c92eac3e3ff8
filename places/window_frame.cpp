/*
 * Chooses between the frame just read and the one held, preferring the extents to Qt's margins
 * wherever the window manager keeps them.
 */
#include "window_frame.h"

#include <cmath>

namespace fj {

std::optional<QMargins> FrameAfter(const std::optional<QMargins> &known, const FrameReading &reading)
{
    if (reading.extentsKept && !reading.extents)
        return known;  // being framed (again)
    const QMargins frame = reading.extentsKept ? *reading.extents : reading.margins;
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return known;
    // Zero sides are accepted only while no frame is held.
    if (frame.isNull())
        return known ? known : frame;
    if (reading.ratio == std::floor(reading.ratio))
        return frame;
    return frame + QMargins(1, 1, 1, 1);
}

}  // namespace fj
