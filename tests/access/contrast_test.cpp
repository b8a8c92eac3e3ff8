// The contrast of a cell's text and back colour, as the document holds them
// (0x00BBGGRR), and the line below which the editor shows its warning.

#include "color_contrast.h"
#include "contrast_hint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fj;

namespace {

struct ContrastCase {
    std::string name;
    qint32 fore;
    qint32 back;
    double ratio;  // to within 0.005
    bool low;
};

const std::vector<ContrastCase> &Cases()
{
    static const std::vector<ContrastCase> cases{
        {"default near-black on light grey", 0x00000008, 0x00C0C0C0, 11.42, false},
        {"black on white, the most there is", 0x00000000, 0x00FFFFFF, 21.00, false},
        {"equal colours", 0x00C0C0C0, 0x00C0C0C0, 1.00, true},
        {"mid grey on light grey", 0x00808080, 0x00C0C0C0, 2.17, true},
        {"yellow on white", 0x0000FFFF, 0x00FFFFFF, 1.07, true},
        {"red (low byte) on black", 0x000000FF, 0x00000000, 5.25, false},
        {"blue (high byte) on black", 0x00FF0000, 0x00000000, 2.44, true},
        {"just above the line", 0x00949494, 0x00FFFFFF, 3.03, false},
        {"just below the line", 0x00959595, 0x00FFFFFF, 2.995, true},
        {"the top byte is ignored", 0x7F000008, 0x00C0C0C0, 11.42, false},
    };
    return cases;
}

}  // namespace

TEST(Contrast, RatioAndWarningLine)
{
    for (const ContrastCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        const ContrastCheck check = CheckContrast(c.fore, c.back);
        EXPECT_NEAR(check.ratio, c.ratio, 0.005);
        EXPECT_EQ(check.low, c.low);
        // The order of the two colours does not matter.
        EXPECT_DOUBLE_EQ(CheckContrast(c.back, c.fore).ratio, check.ratio);
    }
}

TEST(Contrast, HintNeverRoundsUpToTheLine)
{
    EXPECT_EQ(ContrastHintText(2.995).toStdString(),
              "Low contrast: the text colour and the background colour are 2.9:1 apart; 3:1 or more reads well.");
    EXPECT_TRUE(ContrastHintText(1.0).contains(QStringLiteral(" 1.0:1 ")));
}

TEST(Contrast, FocusFrameInkStandsOut)
{
    // The focus frame of the current cell is black on light cells and white on dark ones.
    EXPECT_EQ(ContrastingInk(QColor(0xC0, 0xC0, 0xC0)), QColor(Qt::black));
    EXPECT_EQ(ContrastingInk(QColor(0x00, 0x00, 0x80)), QColor(Qt::white));
    EXPECT_EQ(ContrastingInk(QColor(0xFF, 0xFF, 0x00)), QColor(Qt::black));
}
