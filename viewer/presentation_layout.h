#pragma once

// Where the presentation puts the table and the element's information on a screen:
// the table as large as the screen allows with its proportions kept, centred; the
// information in the largest empty block of the main grid (on the usual layout, the
// block above the transition metals), or, on a table without one, in a panel over
// the side of the table away from the current cell. Plain arithmetic on the cell
// layout, so it runs without a screen.

#include <QRect>
#include <QSize>

#include <functional>

namespace fj {

struct PresentationLayout {
    double scale = 1;    // of the table's own size
    QRect table;         // the table (cells, margins and the quick-info line) on the screen
    QRect block;         // the empty block for the information, on the screen; empty: none
    QRect leftPanel;     // else the panel over the left side of the main grid
    QRect rightPanel;    // or over its right side
};

// A block must be this many rows and columns of cells at least to hold the text.
inline constexpr int BlockMinRows = 2;
inline constexpr int BlockMinColumns = 5;

// `shown(i)` tells whether cell i (1..216) is drawn; the block is made of cells that
// are not.
PresentationLayout LayOutPresentation(QSize screen, const std::function<bool(int)> &shown);

}  // namespace fj
