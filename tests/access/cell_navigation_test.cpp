// Moving between cells with the keys, on the grid as drawn: one table of cases, each
// a set of hidden cells, a starting cell, a move and where it must land.

#include "cell_layout.h"
#include "cell_navigation.h"
#include "grid_accessibility.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace fj;

namespace {

std::set<int> Range(int first, int last)
{
    std::set<int> cells;
    for (int i = first; i <= last; ++i)
        cells.insert(i);
    return cells;
}

std::set<int> Join(std::set<int> a, const std::set<int> &b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// Shaped like the periodic table: row 1 holds only its two ends (18 and 1), rows 2 and
// 3 leave columns 2..11 empty.
std::set<int> Periodic()
{
    return Join(Range(2, 17), Join(Range(25, 34), Range(43, 52)));
}

struct MoveCase {
    std::string name;
    std::set<int> hidden;
    int from;
    GridMove move;
    int to;  // 0: no move
};

// Row 1 of the main grid is 18 (left) .. 1 (right); row 2 is 36 .. 19; the strip 199 .. 216.
// In row 2, column c is cell 36 - c; in row 3, cell 54 - c.
const std::vector<MoveCase> &Cases()
{
    using enum GridMove;
    static const std::vector<MoveCase> cases{
        {"left along a row, towards higher numbers", {}, 1, Left, 2},
        {"right along a row", {}, 2, Right, 1},
        {"right at the right edge", {}, 1, Right, 0},
        {"left at the left edge", {}, 18, Left, 0},
        {"left along the strip", {}, 216, Left, 215},
        {"down from the top right", {}, 1, Down, 19},
        {"up from the main grid into the strip", {}, 1, Up, 216},
        {"down from the strip into the main grid", {}, 199, Down, 18},
        {"up at the top edge", {}, 216, Up, 0},
        {"down at the bottom edge", {}, 181, Down, 0},
        {"home is the top left of the strip", {}, 100, First, 199},
        {"end is the bottom right of the main grid", {}, 100, Last, 181},
        {"left skips hidden cells", Range(2, 16), 1, Left, 17},
        {"right skips hidden cells", Range(2, 16), 17, Right, 1},
        {"left with only hidden cells beyond", Range(2, 18), 1, Left, 0},
        {"up stays in the column past hidden cells", Range(2, 17), 20, Up, 215},
        {"down stays in the column though a row has nearer cells", Range(2, 17), 207, Down, 28},
        {"down from the strip passes the gap of the column", Periodic(), 212, Down, 23},
        {"up passes the gap back to the strip", Periodic(), 23, Up, 212},
        {"from a cell in a gap the column leads on past it", Periodic(), 30, Down, 66},
        {"up with only gaps above does nothing", Join(Periodic(), Range(199, 216)), 23, Up, 0},
        {"down with only gaps below does nothing", Join(Periodic(), Range(37, 198)), 23, Down, 0},
        {"down passes over a hidden row", Range(19, 36), 1, Down, 37},
        {"up passes over a hidden row", Range(19, 36), 37, Up, 1},
        {"up with the whole strip hidden", Range(199, 216), 1, Up, 0},
        {"home with the strip hidden", Range(199, 216), 100, First, 18},
        {"home skips hidden strip cells", {199, 200}, 1, First, 201},
        {"end with the bottom rows hidden", Range(163, 198), 1, Last, 145},
        {"down with only hidden rows below", Range(163, 198), 145, Down, 0},
        {"from a hidden cell", {7}, 7, Left, 8},
        {"from no cell, a direction does nothing", {}, 0, Right, 0},
        {"from no cell, home still works", {}, 0, First, 199},
        {"nothing usable", Range(1, CellCount), 0, Last, 0},
    };
    return cases;
}

}  // namespace

TEST(CellNavigation, MovesOnTheGridAsDrawn)
{
    for (const MoveCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        const auto usable = [&](int i) { return !c.hidden.contains(i); };
        EXPECT_EQ(NeighbourCell(c.from, c.move, usable), c.to);
    }
}

TEST(CellNavigation, SpotsMatchTheCellPlaces)
{
    for (int i = 1; i <= CellCount; ++i) {
        const GridSpot spot = SpotOfCell(i);
        const CellPlace &place = CellPlaces[std::size_t(i - 1)];
        ASSERT_EQ(CellAtSpot(spot.row, spot.column), i) << "cell " << i;
        // Same column, same left edge; a lower row, a lower top edge.
        EXPECT_EQ(place.left, GridMargin + spot.column * ColumnPitch) << "cell " << i;
        EXPECT_EQ(place.inMainGrid, spot.row > 0) << "cell " << i;
        if (spot.row > 0) {
            EXPECT_EQ(place.top, MainGridTop + (spot.row - 1) * RowPitch) << "cell " << i;
        }
    }
    EXPECT_EQ(SpotOfCell(1), (GridSpot{1, 17}));
    EXPECT_EQ(SpotOfCell(199), (GridSpot{0, 0}));
    EXPECT_EQ(CellAtSpot(GridRows, 0), 0);
    EXPECT_EQ(CellAtSpot(0, GridColumns), 0);
    EXPECT_EQ(CellAtSpot(-1, 3), 0);
}

// What a screen reader hears of the place after a move: only what changed, and the
// whole place where the move left its kind of row or changed both.
TEST(CellNavigation, PlaceSpokenAfterAMove)
{
    struct PlaceCase {
        int to;
        int from;
        const char *spoken;
    };
    const std::vector<PlaceCase> cases = {
        {17, 18, "group 2"},                // Right along period 1
        {36, 18, "period 2"},               // Down in group 1
        {35, 18, "period 2, group 2"},      // both at once (a move to a far cell)
        {18, 0, "period 1, group 1"},       // the first cell, no cell before it
        {199, 18, "top row, column 1"},     // from a period into the strip
        {200, 199, "column 2"},             // along the strip
        {144, 126, "row 8, column 1"},      // from period 7 into the rows under them
        {162, 144, "row 9"},                // down those rows
        {18, 18, ""},                       // no move, nothing new
    };
    for (const PlaceCase &c : cases) {
        SCOPED_TRACE(c.to);
        EXPECT_EQ(CellMovedPlaceText(c.to, c.from).toStdString(), c.spoken);
    }
    EXPECT_EQ(CellPlaceText(181).toStdString(), "row 11, column 18");
}
