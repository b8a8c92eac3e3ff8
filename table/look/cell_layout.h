#pragma once

// Where the 216 cells of the table window sit, in twips from the top-left corner of
// the window's client area. The main grid holds cells 1..198 in 11 rows of 18, each
// row filled from the right; the strip above it holds cells 199..216, filled from the
// left. Cells are 15 twips wider (and main-grid cells 15 twips taller) than the pitch,
// so the borders of neighbours fall on the same pixel.

#include "element_document.h"

#include <QRect>

#include <array>

namespace fj {

// Twips to device-independent pixels.
inline constexpr int TwipsPerPixel = 15;

constexpr int Pixels(int twips) { return twips / TwipsPerPixel; }

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

struct CellPlace {
    int left = 0;  // twips
    int top = 0;
    int width = 0;
    int height = 0;
    bool inMainGrid = false;  // cells 1..198: the serif font; the strip uses the window's font

    QRect pixels() const { return TwipsRect(left, top, width, height); }
};

inline constexpr int MainGridCells = 198;
inline constexpr int CellsPerRow = 18;
inline constexpr int ColumnPitch = 480;
inline constexpr int RowPitch = 360;
inline constexpr int CellWidth = 495;
inline constexpr int MainCellHeight = 375;
inline constexpr int StripCellHeight = 255;
inline constexpr int GridMargin = 120;
inline constexpr int MainGridTop = 600;

// The client area of the table window and the quick-info line under the cells.
inline constexpr int TableClientWidth = 8895;
inline constexpr int TableClientHeight = 5055;
inline constexpr CellPlace QuickInfoPlace{120, 4680, 8655, 255, false};

namespace detail {

constexpr CellPlace PlaceOfCell(int i)
{
    if (i <= MainGridCells) {
        const int row = (i - 1) / CellsPerRow;
        const int fromRight = (i - 1) % CellsPerRow;
        return {GridMargin + (CellsPerRow - 1 - fromRight) * ColumnPitch, MainGridTop + row * RowPitch,
                CellWidth, MainCellHeight, true};
    }
    return {GridMargin + (i - MainGridCells - 1) * ColumnPitch, GridMargin, CellWidth, StripCellHeight, false};
}

constexpr std::array<CellPlace, CellCount> MakeCellPlaces()
{
    std::array<CellPlace, CellCount> places{};
    for (int i = 1; i <= CellCount; ++i)
        places[i - 1] = PlaceOfCell(i);
    return places;
}

}  // namespace detail

// Place of cell i is CellPlaces[i - 1].
inline constexpr std::array<CellPlace, CellCount> CellPlaces = detail::MakeCellPlaces();

static_assert(CellPlaces.size() == CellCount, "one place for every cell");
static_assert(CellPlaces[0].left == 8280 && CellPlaces[0].top == 600, "cell 1 is the top right of the grid");
static_assert(CellPlaces[17].left == 120 && CellPlaces[17].top == 600, "cell 18 closes row 1 on the left");
static_assert(CellPlaces[18].left == 8280 && CellPlaces[18].top == 960, "cell 19 opens row 2 on the right");
static_assert(CellPlaces[197].left == 120 && CellPlaces[197].top == 4200, "cell 198 is the bottom left");
static_assert(CellPlaces[198].left == 120 && CellPlaces[198].top == 120, "cell 199 opens the strip");
static_assert(CellPlaces[215].left == 8280 && CellPlaces[215].height == StripCellHeight, "cell 216 ends it");
static_assert(QuickInfoPlace.left + QuickInfoPlace.width + GridMargin == TableClientWidth, "right margin");
static_assert(QuickInfoPlace.top + QuickInfoPlace.height + GridMargin == TableClientHeight, "bottom margin");

}  // namespace fj
