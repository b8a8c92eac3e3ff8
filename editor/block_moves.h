#pragma once

// Taking a block of cells (table/forms/cell_block.h, with its clipboard forms) out of
// a table and putting it down elsewhere. A block taken is the smallest rectangle on the
// grid as drawn that holds every cell taken.

#include "cell_navigation.h"
#include "element_document.h"
#include "table/forms/cell_block.h"

#include <bitset>
#include <vector>

namespace fj {

using CellSet = std::bitset<CellCount>;  // bit i - 1: cell i

// The cells of `cells` with their records, in their bounding rectangle; an empty
// block when `cells` is empty.
CellBlock TakeBlock(const ElementDocument &document, const CellSet &cells);

// Where a block lands with its top-left corner at `corner` (which may lie off the
// grid, as a drag near the edge puts it).
struct BlockPlacement {
    bool fits = false;           // every cell taken lands on the grid
    std::vector<int> targets;    // per block cell: the cell it lands on; 0 for a hole or off the grid
    CellSet covered;             // the cells that receive a record
};
BlockPlacement PlaceBlock(const CellBlock &block, GridSpot corner);

// The corner that puts the block's cell taken from `grabbed` onto cell `drop`.
GridSpot CornerForDrop(const CellBlock &block, int grabbed, int drop);

// Writes the block's records onto the cells the placement names. The placement must fit.
void PutBlock(ElementDocument &document, const CellBlock &block, const BlockPlacement &placement);

}  // namespace fj
