#pragma once

// A rectangle of cells taken out of a table to be put down elsewhere (what copy, cut,
// paste and dragging cells pass around), and its two clipboard forms.
//
// The rectangle lies on the grid as drawn (table/grid/cell_navigation.h: the strip is
// row 0, the main rows 1..11, columns 0..17 from the left). A cell inside it that was
// not taken is a hole: putting the block down leaves the cell under a hole as it was.

#include "element_document.h"
#include "table/grid/cell_navigation.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace fj {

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

// The editor's own clipboard type: JSON with the rectangle and each cell's place in
// it, its source and its whole record (record_json.h), in this order:
//   {"rows": 2, "columns": 3, "cells": [{"row": 0, "column": 1, "index": 21,
//     "hidden": 0, "symbol": "Sc", "foreColor": 8, "backColor": 12632256,
//     "quickInfo": "", "noInfo": 0, "entries": ["", ... 8 texts]}, ...]}
inline constexpr char CellsMimeType[] = "application/x-forjeta-cells";
// Another program's data could be anything; a block of 216 cells with generous texts
// stays far below these.
inline constexpr qsizetype MaxBlockJsonBytes = 16 * 1024 * 1024;
inline constexpr qsizetype MaxTabTextChars = 16 * 1024 * 1024;
QByteArray BlockToJson(const CellBlock &block);
// The block the JSON describes; nothing (with *error naming the place) when it is not
// exactly that form (another program's data, a damaged or oversized one): a key
// missing, unknown or of the wrong type, a number out of its range, a cell outside
// the rectangle or given twice, no cell. The origin is not carried.
std::optional<CellBlock> BlockFromJson(const QByteArray &json, QString *error = nullptr);

// The form other programs take: tab-separated text, one line per cell taken, in the
// block's order: index, symbol, quick info, the eight entries. A field holding a tab,
// a line break or a double quote is quoted as spreadsheets do ("a ""b"""), and a text
// a spreadsheet would read as a formula gets the guard of formula_guard.h. Lines end
// with LF.
QString BlockToTabText(const CellBlock &block);

// One line of the tab text: the cell it was taken from and its texts.
struct TabTextRow {
    int index = 0;
    QString symbol;
    QString quickInfo;
    std::array<QString, EntryCount> entries;

    bool operator==(const TabTextRow &) const = default;
};

// The lines of a tab text as BlockToTabText writes it (or a spreadsheet gives it back:
// CR LF line ends too), guards taken off. Nothing, with *error naming the line, when a
// line has not 11 fields, an index is not a cell or is given twice, a quoted field is
// not closed, or there are no lines or more than a table has.
std::optional<std::vector<TabTextRow>> TabTextRows(const QString &text, QString *error = nullptr);

}  // namespace fj
