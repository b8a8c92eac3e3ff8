#include "cell_navigation.h"

#include "cell_layout.h"

namespace fj {

GridSpot SpotOfCell(int i)
{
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
    return (row - 1) * CellsPerRow + (CellsPerRow - 1 - column) + 1;
}

namespace {

// The usable cell of a row nearest to a column, the left one on a tie; 0 if none.
int NearestInRow(int row, int column, const std::function<bool(int)> &usable)
{
    for (int distance = 0; distance < GridColumns; ++distance) {
        for (const int c : {column - distance, column + distance}) {
            const int cell = CellAtSpot(row, c);
            if (cell != 0 && usable(cell))
                return cell;
        }
    }
    return 0;
}

// The first usable cell met walking from a spot, step by step, excluding the spot.
int Walk(GridSpot spot, int rowStep, int columnStep, const std::function<bool(int)> &usable)
{
    if (rowStep == 0) {
        for (int c = spot.column + columnStep; c >= 0 && c < GridColumns; c += columnStep)
            if (usable(CellAtSpot(spot.row, c)))
                return CellAtSpot(spot.row, c);
        return 0;
    }
    for (int r = spot.row + rowStep; r >= 0 && r < GridRows; r += rowStep)
        if (const int cell = NearestInRow(r, spot.column, usable))
            return cell;
    return 0;
}

int FirstInReadingOrder(bool fromEnd, const std::function<bool(int)> &usable)
{
    for (int n = 0; n < GridRows * GridColumns; ++n) {
        const int at = fromEnd ? GridRows * GridColumns - 1 - n : n;
        const int cell = CellAtSpot(at / GridColumns, at % GridColumns);
        if (usable(cell))
            return cell;
    }
    return 0;
}

}  // namespace

int NeighbourCell(int from, GridMove move, const std::function<bool(int)> &usable)
{
    if (move == GridMove::First || move == GridMove::Last)
        return FirstInReadingOrder(move == GridMove::Last, usable);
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
