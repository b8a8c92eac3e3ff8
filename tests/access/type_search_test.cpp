// Finding a cell by typing, as plain logic: when a pause starts a new text, and which
// cell a text finds.

#include "type_search.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace fj;

TEST(TypeSearch, APauseStartsANewText)
{
    struct Key {
        const char *text;
        qint64 atMs;
        const char *searched;
    };
    const std::vector<Key> keys{
        {"i", 5000, "i"},    {"r", 5400, "ir"},  {"o", 6300, "iro"},  // each within a second of the last
        {"n", 7300, "n"},                                          // a full second: anew
        {"e", 7310, "ne"},   {"x", 7000, "x"},                      // a clock that went back: anew
    };
    TypeSearch search;
    for (const Key &key : keys)
        EXPECT_EQ(search.type(QString::fromUtf8(key.text), key.atMs), QString::fromUtf8(key.searched))
            << "typing " << key.text << " at " << key.atMs;
}

TEST(TypeSearch, FindsByCaptionInReadingOrderThenByName)
{
    // Reading order: the strip 199..216, then row 1 from the left (18 .. 1), row 2 (36 .. 19).
    const std::map<int, std::pair<QString, QString>> table{
        {18, {u"H"_qs, u"1 / Hydrogen"_qs}},  {1, {u"He"_qs, u"2 / Helium"_qs}},
        {36, {u"Li"_qs, u"3 / Lithium"_qs}},  {23, {u"C"_qs, u"6 / Carbon"_qs}},
        {30, {u"Ca"_qs, u"20 / Calcium"_qs}}, {205, {u"6"_qs, QString()}},
        {25, {u"Hs"_qs, u"108 / Hassium"_qs}},  // hidden
    };
    const CellTexts cells{[](int i) { return i != 25; },
                          [&](int i) { return table.contains(i) ? table.at(i).first : QString(); },
                          [&](int i) { return table.contains(i) ? table.at(i).second : QString(); }};
    struct Case {
        const char *typed;
        int found;
    };
    const Case cases[] = {
        {"h", 18},         // H comes before He, which stands further right
        {"he", 1},         {"HE", 1},
        {"c", 30},         // Ca (column 6) comes before C (column 13) in row 2
        {"carb", 23},      // no caption: by name
        {"6", 205},        // the caption "6" wins over the name "6 / Carbon"
        {"20", 30},        // the atomic number part of a name
        {"hyd", 18},       {"HASS", 0},  // a hidden cell is never found
        {"x", 0},          {"", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FindCellByTyping(QString::fromUtf8(c.typed), cells), c.found) << "typed " << c.typed;

    const CellTexts captionsOnly{cells.usable, cells.caption, {}};
    EXPECT_EQ(FindCellByTyping(u"carb"_qs, captionsOnly), 0);
    EXPECT_EQ(FindCellByTyping(u"li"_qs, captionsOnly), 36);
}
