/*
 * Turns atomic numbers into places on the grid, places into cell numbers, and elements into
 * families with their colours. PlaceOfElement works with columns counted from the left, and CellAt
 * mirrors them into the grid's numbering from the right. FamilyOf goes through explicit lists
 * first and falls back on the column PlaceOfElement gives. No function here keeps state, so they
 * can be called in any order.
 */
#include "periodic_layout.h"

#include "sample_language.h"

namespace fj {

namespace {

constexpr int FBlockFirstColumn = 2;
constexpr int LanthanideRow = 8;

bool IsIn(int n, std::initializer_list<int> set)
{
    for (const int m : set)
        if (m == n)
            return true;
    return false;
}

// Red goes in the lowest byte. Each part must be 0..255, or its bits spill into the next colour.
qint32 Bgr(int red, int green, int blue) { return (blue << 16) | (green << 8) | red; }

}  // namespace

int CellAt(GridPlace place)
{
    // Hydrogen at {0, 0} gets cell 18, helium at {0, 17} cell 1.
    return place.row * GridColumns + (GridColumns - 1 - place.column) + 1;
}

GridPlace PlaceOfElement(int n)
{
    if (n == 1)
        return {0, 0};
    if (n == 2)
        return {0, 17};
    if (n <= 18) {  // periods 2 and 3: groups 1-2, then 13-18
        const int row = n <= 10 ? 1 : 2;
        const int k = n - (row == 1 ? 3 : 11);
        // Adding 10 jumps the empty columns 2 to 11: boron, 5, has k = 2 and lands in column 12.
        return {row, k < 2 ? k : k + 10};
    }
    if (n <= 54)  // periods 4 and 5: all 18 groups
        return {n <= 36 ? 3 : 4, (n - 19) % 18};
    const bool period6 = n <= 86;
    const int first = period6 ? 55 : 87;
    const int row = period6 ? 5 : 6;
    const int k = n - first;
    if (k < 2)
        return {row, k};
    // k = 2..16 covers 57..71 and 89..103; lutetium, 71, has k = 16 and lands in row 8, column 16.
    if (k < 17)  // the f-block series, 15 wide, below group 3
        return {LanthanideRow + (period6 ? 0 : 1), FBlockFirstColumn + k - 2};
    // Hafnium, 72, has k = 17 and lands in column 3, which leaves column 2 free for the series
    // marker.
    return {row, k - 14};
}

// The f-block ranges must be tested before the column: lanthanum sits in column 2 and would
// otherwise pass for a transition metal. What no list names is decided by column, so zinc in
// column 11 is a transition metal and aluminium in column 12 a post-transition metal.
Family FamilyOf(int n)
{
    if (n >= 57 && n <= 71)
        return Family::Lanthanide;
    if (n >= 89 && n <= 103)
        return Family::Actinide;
    if (IsIn(n, {3, 11, 19, 37, 55, 87}))
        return Family::AlkaliMetal;
    if (IsIn(n, {4, 12, 20, 38, 56, 88}))
        return Family::AlkalineEarthMetal;
    if (IsIn(n, {2, 10, 18, 36, 54, 86, 118}))
        return Family::NobleGas;
    if (IsIn(n, {9, 17, 35, 53, 85, 117}))
        return Family::Halogen;
    if (IsIn(n, {1, 6, 7, 8, 15, 16, 34}))
        return Family::Nonmetal;
    if (IsIn(n, {5, 14, 32, 33, 51, 52}))
        return Family::Metalloid;
    const int column = PlaceOfElement(n).column;
    if (column >= 2 && column <= 11)
        return Family::TransitionMetal;
    return Family::PostTransitionMetal;
}

QString FamilyName(Family family)
{
    return QString::fromUtf16(WordsOf(SampleLanguage::English).families[std::size_t(family)]);
}

qint32 FamilyColor(Family family)
{
    switch (family) {
    case Family::AlkaliMetal: return Bgr(255, 153, 153);
    case Family::AlkalineEarthMetal: return Bgr(255, 222, 173);
    case Family::TransitionMetal: return Bgr(255, 192, 192);
    case Family::PostTransitionMetal: return Bgr(204, 204, 204);
    case Family::Metalloid: return Bgr(204, 204, 153);
    case Family::Nonmetal: return Bgr(160, 255, 160);
    case Family::Halogen: return Bgr(255, 255, 153);
    case Family::NobleGas: return Bgr(192, 255, 255);
    case Family::Lanthanide: return Bgr(255, 191, 255);
    case Family::Actinide: return Bgr(255, 153, 204);
    }
    return 0;
}

qint32 ReadableForeColor(qint32 backColor)
{
    const int red = backColor & 0xFF;
    const int green = (backColor >> 8) & 0xFF;
    const int blue = (backColor >> 16) & 0xFF;
    // Perceived brightness, weights of ITU-R BT.601.
    const int brightness = (299 * red + 587 * green + 114 * blue) / 1000;
    // The weights add up to 1000, so brightness stays within 0..255. The metalloid colour (204,
    // 204, 153) gives 198 and so black text.
    return brightness >= 128 ? Bgr(0, 0, 0) : Bgr(255, 255, 255);
}

GridPlace SeriesMarkerInGroup3(int series) { return {5 + series, FBlockFirstColumn}; }

GridPlace SeriesMarkerInFBlockRow(int series) { return {LanthanideRow + series, FBlockFirstColumn - 1}; }

}  // namespace fj
