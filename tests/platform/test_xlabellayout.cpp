/*
 * Checks how a chart's point labels are placed: side by side, on two lines or upright. A table row
 * gives the chart's size, its widest legend entry and its labels, and the parameterised test hands
 * these to XLabelLayout::compute with a text measure of fixed width. The slot, the layout and the
 * text of each point that come back are compared with the rest of the row.
 */
#include "platform/xlabellayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

using namespace vs;

namespace {

using Labels = XLabelLayout::Labels;
using Shown = XLabelLayout::Shown;

// Every character 6 pixels wide.
int sixEach(const QString& text) {
    // A fixed width keeps fonts out of the results: 13 characters take 78 pixels and fit a slot of
    // 81, 14 take 84 and do not.
    return 6 * int(text.size());
}

Shown line(const char* text, int room) {
    return {QString::fromLatin1(text), std::nullopt, room};
}
// A label on two lines is expected with a room of 0, while line() takes the room from the row.
Shown lines(const char* first, const char* second) {
    return {QString::fromLatin1(first), QString::fromLatin1(second), 0};
}

// A chart's size, its widest legend entry and its point labels, and the
// layout they get.
struct LayoutCase {
    const char* name;
    int width, height;
    // Empty for a chart without a legend. A legend narrows the slots: one of 400 on a chart 400
    // wide counts as 200, so (400 - 60 - 200) / 4 - 4 leaves 31.
    std::optional<int> widestLegend;
    std::vector<QString> labels;
    int slot;
    Labels layout;
    std::vector<Shown> shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

// 400 pixels less the plot margin of 60 shared by four points, less the
// gap: 81 pixels, 13 characters, a label.
const LayoutCase kCases[] = {
    {"every label fits its slot",
     400,
     300,
     std::nullopt,
     {"Last6", "Last5", "", "Now"},
     81,
     Labels::SideBySide,
     {line("Last6", 81), line("Last5", 81), {}, line("Now", 81)}},
    {"a long label splits where its wider line is narrowest",
     400,
     300,
     std::nullopt,
     {"Last top Prize", "Now", "", "Est"},
     81,
     Labels::TwoLines,
     {lines("Last top", "Prize"), line("Now", 81), {}, line("Est", 81)}},
    {"the legend's room narrows the slot",
     400,
     300,
     50,
     {"Last6", "Last5", "Last4", "Now"},
     61,
     Labels::SideBySide,
     {line("Last6", 61), line("Last5", 61), line("Last4", 61), line("Now", 61)}},
    {"a legend takes at most half the width",
     400,
     300,
     400,
     {"Last6", "Last5", "Last4", "Now"},
     31,
     Labels::SideBySide,
     {line("Last6", 31), line("Last5", 31), line("Last4", 31), line("Now", 31)}},
    {"a label without a blank stands every label upright",
     400,
     300,
     std::nullopt,
     {"CurrentPrice1234", "a", "", "c"},
     81,
     Labels::Upright,
     {line("CurrentPrice1234", 60), line("a", 60), {}, line("c", 60)}},
    {"halves still too wide stand upright, in a fifth of a low chart",
     400,
     200,
     std::nullopt,
     {"abcdefghijklmn opqrstuvwxyzabc", "b", "c", "d"},
     81,
     Labels::Upright,
     {line("abcdefghijklmn opqrstuvwxyzabc", 40), line("b", 40), line("c", 40), line("d", 40)}},
    {"an upright label has 70 pixels at most",
     400,
     600,
     std::nullopt,
     {"CurrentPrice1234", "a", "b", "c"},
     81,
     Labels::Upright,
     {line("CurrentPrice1234", 70), line("a", 70), line("b", 70), line("c", 70)}},
    {"no points", 400, 300, std::nullopt, {}, 336, Labels::SideBySide, {}},
};

class XLabels : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(XLabels, SideBySideOnTwoLinesOrUpright) {
    const LayoutCase& c = GetParam();
    const XLabelLayout l =
        XLabelLayout::compute(c.width, c.height, c.widestLegend, c.labels, sixEach);
    EXPECT_EQ(l.slot, c.slot);
    EXPECT_EQ(l.labels, c.layout);
    // A mismatch ends the test here, because the loop indexes both vectors with the same p.
    ASSERT_EQ(l.shown.size(), c.shown.size());
    for (std::size_t p = 0; p < c.shown.size(); ++p) {
        EXPECT_EQ(l.shown[p].line, c.shown[p].line) << "point " << p + 1;
        EXPECT_EQ(l.shown[p].secondLine, c.shown[p].secondLine) << "point " << p + 1;
        EXPECT_EQ(l.shown[p].room, c.shown[p].room) << "point " << p + 1;
    }
    // The titles' rooms leave the margins, whatever the labels.
    EXPECT_EQ(l.titleRoom, c.width - 24);
    EXPECT_EQ(l.bottomTitleRoom, c.width - 80);
    EXPECT_EQ(l.leftTitleRoom, c.height - 70);
}

// The cases go by number, as their names hold blanks and could not serve as test names; PrintTo
// shows the name beside a failure.
INSTANTIATE_TEST_SUITE_P(Charts, XLabels, ::testing::ValuesIn(kCases));

}  // namespace
