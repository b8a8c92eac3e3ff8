#pragma once

// Where a window that goes with a main window (the viewer's description window beside
// its table) goes when the main window grows or the screen is small: never over the
// main window's content or its title bar, inside the screen's available area.
//
// The companion's text may grow with the main window (up to `largest` times its own
// size, never below its own size while the main window is larger than its own) or,
// beside a main window at its own size where the screen has no room, shrink a little
// (down to SmallestScale). The places are tried in this order at each scale, from the
// largest down, so that it keeps the largest text it has room for:
// 1. where the program put it (at its own size only), when nothing is in the way;
// 2. under the main window, then to its right, then to its left;
// 3. the same with the main window moved to the available area's left or top edge;
// 4. over a part of the main window's content where no cell lies (the empty block
//    above the transition metals on the standard layout).
// Only when none of these fits does it go, at its own size, over the corner of the
// content that covers the fewest cells.

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace fj {

inline constexpr double SmallestCompanionScale = 0.75;

struct CompanionRequest {
    QRect mainFrame;        // the main window with its frame, screen pixels
    QRect content;          // the main window's content (the cells' area), screen pixels
    QList<QRect> occupied;  // what the companion must not cover: cells, the quick-info line
    QSize client;           // the companion's client size at its own size
    QMargins frame;         // the companion's frame (title bar and borders)
    QPoint start;           // the companion's client top-left where the program put it
    QRect workArea;         // the screen's available area
    double largest = 1;     // the largest scale its text may take
};

struct CompanionPlace {
    QPoint mainShift;  // how far the main window moves (by the available area's edge)
    QRect client;      // the companion's client rectangle
    double scale = 1;  // the companion's text and size, 1: its own
    bool clear = true; // false: it lies over the least used corner of the content
};

CompanionPlace PlaceCompanion(const CompanionRequest &request);

}  // namespace fj
