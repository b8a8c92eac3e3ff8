#pragma once

// Moving from cell to cell with the keyboard, on the grid as it is drawn.
//
// The grid as drawn has 12 rows and 18 columns: row 0 is the strip (cells 199..216),
// rows 1..11 are the main grid (cells 1..198, each row numbered from the right). A
// column is the same place across all rows, so "up" from cell 1 is cell 216.
//
// A move goes to the nearest usable cell in its direction and never wraps:
// - Left / Right: the next usable cell in the same row; none at the row's end.
// - Up / Down: the next usable cell above / below in the same column, passing over
//   hidden cells and gaps; none when the column has no usable cell that way. A column
//   is a group of the table, so the keys never leave it.
// - First / Last (Home / End): the first / last usable cell in reading order as drawn,
//   row by row from the top, each row from left to right. With no cell hidden that is
//   cell 199 (top left of the strip) and cell 181 (bottom right of the main grid).
// The starting cell itself need not be usable (a hidden cell may be the current one).

#include <functional>
#include <optional>

namespace fj {

enum class GridMove { Left, Right, Up, Down, First, Last };

inline constexpr int GridRows = 12;     // the strip and 11 main rows
inline constexpr int GridColumns = 18;

struct GridSpot {
    int row = 0;     // 0 = strip, 1..11 = main rows, top to bottom
    int column = 0;  // 0..17, left to right

    bool operator==(const GridSpot &) const = default;
};

// Where cell i (1..216) is drawn.
GridSpot SpotOfCell(int i);
// The cell drawn at a spot; 0 when the spot is outside the grid.
int CellAtSpot(int row, int column);

// The first cell in reading order as drawn that `accept` takes; 0 when none does.
int FirstInReadingOrder(const std::function<bool(int)> &accept);

// The cell a move from cell `from` goes to, or 0 when there is none (an edge, no usable
// cell in that direction, or `from` outside 1..216 for a directed move). `usable`
// tells whether a cell may be moved to.
int NeighbourCell(int from, GridMove move, const std::function<bool(int)> &usable);

// The move a key (a Qt::Key value) asks for in the table: the arrows, Home and End.
std::optional<GridMove> MoveOfKey(int key);

}  // namespace fj
