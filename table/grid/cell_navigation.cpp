/*
 * Turns a keyboard move into the index of the cell it reaches, by converting between indices and
 * rows and columns as drawn. A directed move steps from the starting cell's spot until a cell
 * passes the caller's test; First and Last scan the whole grid instead.
 */
#include "cell_navigation.h"

#include "cell_layout.h"

namespace fj {

GridSpot SpotOfCell(int i)
{
    // The index is not checked here, so i must already be in 1..216.
    const CellPlace &place = CellPlaces[std::size_t(i - 1)];
    const int row = place.inMainGrid ? (place.top - MainGridTop) / RowPitch + 1 : 0;
    return {row, (place.left - GridMargin) / ColumnPitch};
}

int CellAtSpot(int row, int column)
{
    if (row < 0 || row >= GridRows || column < 0 || column >= GridColumns)
        return 0;
    if (row == 0)
        return MainGridCells + 1 + column;
    // Main rows count from the right: row 1, column 17 gives cell 1, and column 0 gives cell 18.
    return (row - 1) * CellsPerRow + (CellsPerRow - 1 - column) + 1;
}

namespace {

// The first usable cell met walking from a spot in a straight line, step by step,
// excluding the spot; 0 when the walk leaves the grid first.
int Walk(GridSpot spot, int rowStep, int columnStep, const std::function<bool(int)> &usable)
{
    // A spot off the grid yields 0, which ends the walk, so a move never wraps.
    for (int row = spot.row + rowStep, column = spot.column + columnStep; CellAtSpot(row, column) != 0;
         row += rowStep, column += columnStep)
        if (usable(CellAtSpot(row, column)))
            return CellAtSpot(row, column);
    return 0;
}

// Reading order as drawn, from the start or from the end.
int FirstInOrder(bool fromEnd, const std::function<bool(int)> &accept)
{
    for (int n = 0; n < GridRows * GridColumns; ++n) {
        // From the end, n = 0 gives 215: row 11, column 17, cell 181.
        const int at = fromEnd ? GridRows * GridColumns - 1 - n : n;
        const int cell = CellAtSpot(at / GridColumns, at % GridColumns);
        if (accept(cell))
            return cell;
    }
    return 0;
}

}  // namespace

int FirstInReadingOrder(const std::function<bool(int)> &accept)
{
    return FirstInOrder(false, accept);
}

int NeighbourCell(int from, GridMove move, const std::function<bool(int)> &usable)
{
    // Handled before the range check because they ignore the starting cell, which may be 0.
    if (move == GridMove::First || move == GridMove::Last)
        return FirstInOrder(move == GridMove::Last, usable);
    if (from < 1 || from > CellCount)
        return 0;
    const GridSpot spot = SpotOfCell(from);
    switch (move) {
    case GridMove::Left:
        return Walk(spot, 0, -1, usable);
    case GridMove::Right:
        return Walk(spot, 0, 1, usable);
    case GridMove::Up:
        return Walk(spot, -1, 0, usable);
    case GridMove::Down:
        return Walk(spot, 1, 0, usable);
    case GridMove::First:
    case GridMove::Last:
        break;
    }
    return 0;
}

}  // namespace fj
