// The economic graph page: one slot's drawing and the first-free-slot
// transfer, slot by slot to full.
#include "economic/econchart.h"

#include "econ_cases.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace vs;
using namespace vs::econ;
using vs::econ::cases::growthEstimated;
using vs::econ::cases::growthGiven;
using vs::econ::cases::kFourDigits;

namespace {

// A page of its own, shown by no window, read slot by slot from 0.
struct Slots : GraphPageStore {
    // Indexes from 0 while the transfers number slots from 1, so page[8] is slot 9. The reference
    // is to the store's own chart, so a test can change a slot in place.
    ChartModel& operator[](std::size_t i) { return content().charts[i]; }
    const ChartModel& operator[](std::size_t i) const { return content().charts[i]; }
    auto begin() const { return content().charts.begin(); }
    auto end() const { return content().charts.end(); }
};
using R = PageTransfer::Result;

// Returns slot numbers counted from 1, hence the i - 1 on reading, so the result compares directly
// with PageTransfer::slot.
std::vector<int> drawnSlots(const Slots& s) {
    std::vector<int> k;
    for (int i = 1; i <= 9; ++i)
        if (s[std::size_t(i - 1)].drawMode() == ChartModel::kDraw)
            k.push_back(i);
    return k;
}

// Everything a slot shows and reads back, for comparing two slots.
QStringList shown(const ChartModel& c) {
    // The draw mode is part of the list, so a cleared slot differs from a drawn one even when both
    // hold the same chart. QString::number keeps six significant digits, so 1.09193565 is compared
    // as 1.09194.
    QStringList out{c.graphTitle(),
                    c.bottomTitle(),
                    c.leftTitle(),
                    QString::number(c.yAxisMax()),
                    QString::number(c.yAxisMin()),
                    QString::number(c.yAxisStyle()),
                    QString::number(c.drawMode())};
    for (int p = 1; p <= c.numPoints(); ++p) out << c.label(p);
    for (int s = 1; s <= c.numSets(); ++s) {
        out << c.legend(s);
        // A point without a value becomes "-", which keeps it distinct from a point whose value is
        // 0.
        for (int p = 1; p <= c.numPoints(); ++p)
            out << (c.data(s, p) ? QString::number(*c.data(s, p)) : QStringLiteral("-"));
    }
    return out;
}

TEST(PageChart, TitlesTheShownEstimateAndLabelsItsNextValue) {
    ChartModel slot;
    EconInputs in = growthEstimated();
    // The position of the true entry picks the shown estimate: the third one gives "(Est 3)" in
    // the title.
    in.bold = {false, false, true};
    drawPageChart(slot, in, kFourDigits);
    EXPECT_EQ(slot.graphTitle(), "Japan 3 Monthly Economical Growth Analysis (Est 3)");
    EXPECT_EQ(slot.label(8), "2.08928571428571");
    EXPECT_EQ(slot.legend(8), "1.0842");
    // The shown estimate, 1.0842, lies below the top of the axis, so the top comes from another of
    // the prices.
    EXPECT_EQ(slot.yAxisMax(), 1.0912);
    EXPECT_EQ(slot.drawMode(), ChartModel::kDraw);

    in = growthGiven();
    // The same slot is drawn again without being cleared, so the title, label and legend of
    // estimate 3 must all be replaced.
    in.bold = {false, true, false};
    drawPageChart(slot, in, kFourDigits);
    EXPECT_EQ(slot.graphTitle(), "Japan 3 Monthly Economical Growth Analysis (Est 2)");
    EXPECT_EQ(slot.label(8), "3.2");
    EXPECT_EQ(slot.legend(8), "1.0926");
    EXPECT_EQ(slot.data(2, 8), 1.0926);
}

TEST(PageChart, WithoutABoldButtonItStillEndsDrawn) {
    ChartModel slot;
    EconInputs in = growthEstimated();
    // With no estimate picked, the title, point 8 and its legend stay empty, yet the slot ends
    // drawn and so counts as taken.
    in.bold = {};
    drawPageChart(slot, in, kFourDigits);
    EXPECT_TRUE(slot.graphTitle().isEmpty());
    EXPECT_EQ(slot.bottomTitle(), "Moving of Japan's 3 Monthly Economical Growth");
    EXPECT_TRUE(slot.label(8).isEmpty());
    EXPECT_EQ(slot.data(2, 8), std::nullopt);
    EXPECT_TRUE(slot.legend(8).isEmpty());
    EXPECT_EQ(slot.yAxisStyle(), 2);
    EXPECT_EQ(slot.drawMode(), ChartModel::kDraw);
    // In the given-value mode point 8 is labelled all the same.
    EconInputs given = growthGiven();
    given.bold = {};
    drawPageChart(slot, given, kFourDigits);
    EXPECT_EQ(slot.label(8), "3.2");
}

TEST(PageChart, AFailureLeavesTheSlotResetAndFree) {
    ChartModel slot;
    // Both start values differ from what the failed drawing must leave, so the checks below prove
    // that it wrote 2 and 1 before it threw.
    slot.setYAxisStyle(1);
    slot.setAuxiliary(0);
    EconInputs in = growthEstimated();
    in[EconBox::CurPR].clear();
    EXPECT_THROW(drawPageChart(slot, in, kFourDigits), ConversionError);
    EXPECT_FALSE(slot.hasData());
    EXPECT_EQ(slot.auxiliary(), 1);
    EXPECT_EQ(slot.yAxisStyle(), 2);
    // The title is still empty, so the failing price is read before the title is written.
    EXPECT_TRUE(slot.graphTitle().isEmpty());
    EXPECT_EQ(slot.drawMode(), ChartModel::kClear);
}

TEST(PageTransfer, NineTransfersFillThePageInOrderAndTheTenthIsRefused) {
    Slots page;
    const EconInputs in = growthEstimated();
    for (int k = 1; k <= 9; ++k) {
        const PageTransfer t = transferToPage(page, in, kFourDigits);
        EXPECT_EQ(t.result, R::Drawn);
        EXPECT_EQ(t.slot, k);
        EXPECT_TRUE(t.message.isEmpty());
    }
    const QStringList last = shown(page[8]);
    const PageTransfer full = transferToPage(page, in, kFourDigits);
    EXPECT_EQ(full.result, R::Full);
    // Slot 0 stands for no slot, as the numbers start at 1.
    EXPECT_EQ(full.slot, 0);
    EXPECT_EQ(full.message,
              "Graphics media in graphpage is Full, Clear one(s) of tehm then try again");
    EXPECT_EQ(shown(page[8]), last);
    // Every slot shows the same chart for the same window.
    for (const ChartModel& c : page) EXPECT_EQ(shown(c), last);
}

TEST(PageTransfer, AFreedLowerSlotIsFilledFirst) {
    Slots page;
    EconInputs in = growthEstimated();
    for (int k = 1; k <= 9; ++k) transferToPage(page, in, kFourDigits);

    // Only the draw mode changes; title and data stay. That alone frees the slot, and the switch
    // to estimate 3 below shows that the old chart was really replaced.
    page[4].setDrawMode(ChartModel::kClear);  // slot 5's clear button
    in.bold = {false, false, true};
    EXPECT_EQ(transferToPage(page, in, kFourDigits).slot, 5);
    EXPECT_EQ(page[4].graphTitle(), "Japan 3 Monthly Economical Growth Analysis (Est 3)");
    EXPECT_EQ(transferToPage(page, in, kFourDigits).result, R::Full);

    // Slot 7 is freed before slot 2, yet slot 2 is filled first: the lowest number counts, not the
    // order of clearing.
    page[6].setDrawMode(ChartModel::kClear);
    page[1].setDrawMode(ChartModel::kClear);
    EXPECT_EQ(transferToPage(page, in, kFourDigits).slot, 2);
    EXPECT_EQ(transferToPage(page, in, kFourDigits).slot, 7);
    EXPECT_EQ(drawnSlots(page), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(PageTransfer, AFailedDrawingKeepsItsSlotFreeForTheNextTransfer) {
    Slots page;
    EconInputs in = growthEstimated();
    for (int k = 1; k <= 8; ++k) transferToPage(page, in, kFourDigits);
    const QStringList eighth = shown(page[7]);

    EconInputs broken = in;
    // One trailing letter is enough to fail the drawing, as the whole text must convert.
    broken[EconBox::PR2] = "1.0857x";
    const PageTransfer failed = transferToPage(page, broken, kFourDigits);
    EXPECT_EQ(failed.result, R::Failed);
    // A failed drawing names the slot it tried, whereas a full page reports 0.
    EXPECT_EQ(failed.slot, 9);
    EXPECT_EQ(failed.message, "Some error acure in drawing the graph");
    EXPECT_EQ(page[8].drawMode(), ChartModel::kClear);
    EXPECT_EQ(shown(page[7]), eighth);

    const PageTransfer again = transferToPage(page, in, kFourDigits);
    EXPECT_EQ(again.result, R::Drawn);
    EXPECT_EQ(again.slot, 9);
    EXPECT_EQ(transferToPage(page, in, kFourDigits).result, R::Full);
}

// An estimate that is not shown may be no number; the shown one must be one.
TEST(PageTransfer, OnlyTheShownEstimateMustBeANumber) {
    Slots page;
    EconInputs in = growthEstimated();
    // This box holds the price of the second estimate, so it does no harm until the bold entry
    // moves there.
    in[EconBox::PRFore] = "#DIV/0!";
    EXPECT_EQ(transferToPage(page, in, kFourDigits).result, R::Drawn);
    in.bold = {false, true, false};
    const PageTransfer t = transferToPage(page, in, kFourDigits);
    EXPECT_EQ(t.result, R::Failed);
    EXPECT_EQ(t.slot, 2);
    EXPECT_EQ(page[1].drawMode(), ChartModel::kClear);
    // The data was reset before the price failed to convert, so no half-drawn chart remains.
    EXPECT_FALSE(page[1].hasData());
}

TEST(PageTransfer, AValueAbove9999InAnyOfTheTenBoxesMakesTheSlotAutomatic) {
    Slots page;
    EconInputs in = growthEstimated();
    // 9999 itself still keeps the given range, style 2; only a value above it, such as 9999.01,
    // switches to style 1.
    in[EconBox::PRTrend] = "9999";
    transferToPage(page, in, kFourDigits);
    EXPECT_EQ(page[0].yAxisStyle(), 2);
    in[EconBox::PRTrend] = "9999.01";
    transferToPage(page, in, kFourDigits);
    EXPECT_EQ(page[1].yAxisStyle(), 1);
    // The trend price switches the range although it is not the estimate drawn, and the stored top
    // stays at 1.09879745762712 instead of rising to 9999.01.
    EXPECT_EQ(page[1].yAxisMax(), 1.09879745762712);
}

}  // namespace
