#pragma once

// Where the standard periodic table puts each element on the 216-cell grid, and the
// family each element belongs to. The grid's main part is 11 rows of 18 columns;
// cell i (1..198) sits in row (i - 1) / 18 and, counted from the RIGHT, at position
// (i - 1) % 18. Cells 199..216 are the strip above it, left to right.
//
// Periods 1..7 take the main rows 0..6, hydrogen at the far left and helium at the
// far right of row 0. Lanthanum to lutetium and actinium to lawrencium, 15 wide,
// take rows 8 and 9 from column 2, below group 3; group 3 of periods 6 and 7 holds a
// marker that points down to them. The strip carries the 18 group numbers.

#include <QString>

namespace fj {

inline constexpr int GridRows = 11;
inline constexpr int GridColumns = 18;
inline constexpr int FirstStripCell = 199;

// Row 0..10 and column 0..17 counted from the LEFT.
struct GridPlace {
    int row = 0;
    int column = 0;
    bool operator==(const GridPlace &) const = default;
};

// The cell 1..198 at a place of the main grid.
int CellAt(GridPlace place);

// The place of element 1..118.
GridPlace PlaceOfElement(int atomicNumber);

// The strip cell (199..216) of group 1..18.
inline int CellOfGroup(int group) { return FirstStripCell - 1 + group; }

enum class Family {
    AlkaliMetal,
    AlkalineEarthMetal,
    TransitionMetal,
    PostTransitionMetal,
    Metalloid,
    Nonmetal,
    Halogen,
    NobleGas,
    Lanthanide,
    Actinide,
};

// By position in the table: groups and periods, not the data set's own labels.
Family FamilyOf(int atomicNumber);

// "transition metal", "noble gas", ... in English.
QString FamilyName(Family family);

// The cell's background, 0x00BBGGRR, a light colour per family.
qint32 FamilyColor(Family family);

// Black on light backgrounds, white on dark ones, 0x00BBGGRR.
qint32 ReadableForeColor(qint32 backColor);

// Marker cells in group 3 of periods 6 and 7 and at the start of the two f-block
// rows: the lanthanides (series 0) and the actinides (series 1).
GridPlace SeriesMarkerInGroup3(int series);
GridPlace SeriesMarkerInFBlockRow(int series);

}  // namespace fj
