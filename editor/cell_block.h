#pragma once

// A rectangle of cells taken out of a table to be put down elsewhere: what copy, cut,
// paste and dragging cells pass around, and its two clipboard forms.
//
// The rectangle lies on the grid as drawn (cell_navigation.h: the strip is row 0, the
// main rows 1..11, columns 0..17 from the left): it is the smallest one holding every
// cell taken. A cell inside it that was not taken is a hole: putting the block down
// leaves the cell under a hole as it was.

#include "cell_navigation.h"
#include "element_document.h"

#include <QByteArray>
#include <QString>

#include <bitset>
#include <optional>
#include <vector>

namespace fj {

using CellSet = std::bitset<CellCount>;  // bit i - 1: cell i

struct BlockCell {
    int source = 0;  // the cell it was taken from, 1..216; 0: a hole
    ElementRecord record;

    bool operator==(const BlockCell &) const = default;
};

struct CellBlock {
    int rows = 0;
    int columns = 0;
    GridSpot origin;  // where its top-left corner was taken from
    // rows x columns, row by row from the top, each row from the left.
    std::vector<BlockCell> cells;

    bool empty() const { return rows == 0; }
    int taken() const;  // cells that are no hole
    const BlockCell &at(int row, int column) const { return cells[std::size_t(row * columns + column)]; }

    bool operator==(const CellBlock &) const = default;
};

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

// The editor's own clipboard form: JSON with the rectangle and each cell's place in
// it, its source and its whole record.
//   {"rows": 2, "columns": 3, "cells": [{"row": 0, "column": 1, "index": 21,
//     "hidden": 0, "symbol": "Sc", "foreColor": 8, "backColor": 12632256,
//     "quickInfo": "", "noInfo": 0, "entries": ["", ... 8 texts]}, ...]}
inline constexpr char CellsMimeType[] = "application/x-forjeta-cells";
QByteArray BlockToJson(const CellBlock &block);
// The block the JSON describes; nothing when it is not exactly that form (another
// program's data, a damaged or oversized one): a key missing or of the wrong type, a
// number out of its range, a cell outside the rectangle or given twice, no cell.
std::optional<CellBlock> BlockFromJson(const QByteArray &json);

// The form other programs take: tab-separated text, one line per cell taken, in the
// block's order: index, symbol, quick info, the eight entries. A field holding a tab,
// a line break or a double quote is quoted as spreadsheets do ("a ""b"""), and one
// that a spreadsheet would read as a formula (beginning with =, +, -, @) is kept as
// text by a leading apostrophe. Lines end with LF.
QString BlockToTabText(const CellBlock &block);

}  // namespace fj
