/*
 * Lifts a set of cells out of a table as a rectangle of records and puts it down elsewhere.
 * TakeBlock builds the rectangle, PlaceBlock works out where each cell would land, and PutBlock
 * alone changes the document. A hole has source 0 in the block and target 0 in the placement, so
 * the cell under it keeps its record.
 */
#include "block_moves.h"

#include <algorithm>

namespace fj {

CellBlock TakeBlock(const ElementDocument &document, const CellSet &cells)
{
    CellBlock block;
    if (cells.none())
        return block;
    // The bounds start inside out, so the first cell found sets all four.
    int top = GridRows, left = GridColumns, bottom = -1, right = -1;
    for (int i = 1; i <= CellCount; ++i) {
        if (!cells.test(std::size_t(i - 1)))
            continue;
        const GridSpot spot = SpotOfCell(i);
        top = std::min(top, spot.row);
        bottom = std::max(bottom, spot.row);
        left = std::min(left, spot.column);
        right = std::max(right, spot.column);
    }
    block.rows = bottom - top + 1;
    block.columns = right - left + 1;
    block.origin = {top, left};
    block.cells.resize(std::size_t(block.rows * block.columns));
    for (int row = 0; row < block.rows; ++row)
        for (int column = 0; column < block.columns; ++column) {
            // A spot without a cell gives 0, which must be ruled out before i - 1 serves as a bit
            // index.
            const int i = CellAtSpot(top + row, left + column);
            if (i != 0 && cells.test(std::size_t(i - 1)))
                block.cells[std::size_t(row * block.columns + column)] = {i, document.record(i)};
        }
    return block;
}

BlockPlacement PlaceBlock(const CellBlock &block, GridSpot corner)
{
    BlockPlacement placement;
    placement.fits = !block.empty();
    placement.targets.assign(block.cells.size(), 0);
    for (int row = 0; row < block.rows; ++row)
        for (int column = 0; column < block.columns; ++column) {
            if (block.at(row, column).source == 0)
                continue;
            const int target = CellAtSpot(corner.row + row, corner.column + column);
            if (target == 0) {
                // The loop goes on, so covered still names the cells that do land; the drag
                // preview passes them on even when the block does not fit.
                placement.fits = false;
                continue;
            }
            placement.targets[std::size_t(row * block.columns + column)] = target;
            placement.covered.set(std::size_t(target - 1));
        }
    return placement;
}

GridSpot CornerForDrop(const CellBlock &block, int grabbed, int drop)
{
    // With the origin at (2, 3), grabbed at (3, 5) and drop at (6, 7), the corner is (5, 5): the
    // grabbed cell lies one row and two columns in from it.
    const GridSpot from = SpotOfCell(grabbed);
    const GridSpot to = SpotOfCell(drop);
    return {to.row - (from.row - block.origin.row), to.column - (from.column - block.origin.column)};
}

void PutBlock(ElementDocument &document, const CellBlock &block, const BlockPlacement &placement)
{
    for (std::size_t n = 0; n < block.cells.size(); ++n)
        if (placement.targets[n] != 0)
            document.record(placement.targets[n]) = block.cells[n].record;
}

}  // namespace fj
