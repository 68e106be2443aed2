/*
 * Checks the table of chart periods, from "5 Minute" at index 0 to "Yearly" at index 9, and the
 * titles and captions derived from an index. The expected texts are spelled out with their uneven
 * spacing and wording, so a change that evens them out fails here.
 */
#include "platform/errors.h"
#include "state/periods.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace vs;

namespace {

TEST(Periods, ListTextsInOrder) {
    const QStringList expected{"5 Minute", "15 Minute", "30 Minute", "Hourly",    "Daily",
                               "Weekly",   "Monthly",   "3 Monthly", "6 Monthly", "Yearly"};
    for (int i = 0; i < kPeriodCount; ++i) EXPECT_EQ(QString(period(i).listText), expected[i]);
    // The valid indexes are 0 to 9, so 10 is the first one refused.
    EXPECT_THROW(period(10), PreconditionError);
}

TEST(Periods, SummaryFramesAndSlots) {
    EXPECT_STREQ(period(4).summaryFrame, "DailyPeriode");
    for (int i = 0; i < kPeriodCount; ++i) {
        // Index 4 is written without a space, "DailyPeriode"; the others follow the list text, as
        // in "Hourly Periode" for index 3.
        if (i != 4) {
            EXPECT_EQ(QString(period(i).summaryFrame), QString(period(i).listText) + " Periode");
        }
        EXPECT_EQ(period(i).pageSlot, i);  // 5 Minute has none
    }
    EXPECT_STREQ(period(9).summaryTarget, "pryearly");
    EXPECT_STREQ(period(7).summaryDirection, "lbl3m");
}

TEST(Periods, DerivedTexts) {
    EXPECT_EQ(techChartTitle(7), "3Monthly Technical moving Analysis");
    EXPECT_EQ(techChartTitle(8), "6Monthly Technical moving Analysis");
    EXPECT_EQ(techChartTitle(0), "5 mnt Technical moving Analysis");
    // The page's title keeps the space in "3 Monthly", while the chart title for the same index 7
    // joins it to "3Monthly".
    EXPECT_EQ(techPageChartTitle(7), "3 Monthly Technical move Analysis");
    EXPECT_EQ(trendEstimateCaption(3, 1), "Est1, Hour Next");
    EXPECT_EQ(trendEstimateCaption(7, 1), "Est1, 3 Month Next");
    EXPECT_EQ(trendAverageCaption(0), "Average 5mnt");
    EXPECT_EQ(techUnknownDirection(1),
              "From 15 mnt Periode, I still don't know the direction of moving prize");
    EXPECT_EQ(currentCaptionPattern(period(4).currentCaption), "DDDD");
    EXPECT_EQ(currentCaptionPattern(period(5).currentCaption), "DDD-MMM-YYYY");
    EXPECT_EQ(currentCaptionPattern(period(9).currentCaption), "MMM-YYYY");
}

}  // namespace
