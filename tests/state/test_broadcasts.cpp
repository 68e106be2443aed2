/*
 * Tests the global channels by which one part of the program tells others of an event: the staged
 * price confirmation and analysis reset, the status line with its single receiver, and the main
 * window store. A case connects lambdas that record into local variables, runs the broadcast and
 * compares the record. The channels outlive a test, so the fixture disconnects the first three
 * after each case. The store's case has no fixture and publishes an empty store at its end
 * instead.
 */
#include "platform/errors.h"
#include "state/analysisreset.h"
#include "state/mainwindowstore.h"
#include "state/priceconfirmation.h"
#include "state/statusline.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vs;

namespace {

struct Broadcasts : ::testing::Test {
    // The receivers capture locals of the test body by reference. Left connected, they would write
    // to dead variables on a later run, and a later connect to the same stage would throw.
    void TearDown() override {
        priceConfirmation().disconnectAll();
        analysisReset().disconnectAll();
        StatusLine::disconnect();
    }
};

// Stages run in their enum's order, whatever the order of connecting.
TEST_F(Broadcasts, ThePriceConfirmationRunsTechnicalTrendEconomic) {
    std::vector<PriceStage> ran;
    std::vector<QString> prices;
    for (PriceStage s : {PriceStage::Economic, PriceStage::Technical, PriceStage::Trend})
        priceConfirmation().connect(s, [&, s](const ConfirmedPrice& p) {
            // The stage is captured by value, as the loop variable is gone by the time run() calls
            // this.
            ran.push_back(s);
            prices.push_back(p.price);
        });
    priceConfirmation().run({"122.45", "###,###,###.##", "Japan", "USA", "JPY", "US$"});
    EXPECT_EQ(ran, (std::vector<PriceStage>{PriceStage::Technical, PriceStage::Trend,
                                            PriceStage::Economic}));
    EXPECT_EQ(prices, (std::vector<QString>{"122.45", "122.45", "122.45"}));
}

TEST_F(Broadcasts, TheResetRunsItsStagesInOrderAndSkipsTheEmptyOnes) {
    std::vector<int> ran;
    // Every other stage, connected from the last to the first.
    for (int i = int(ResetStage::Count) - 1; i >= 0; --i)
        if (i % 2 == 0)
            analysisReset().connect(ResetStage(i), [&ran, i] { ran.push_back(i); });
    analysisReset().run();
    // Stage 14 was connected first and stage 0 last, yet the record must rise. The odd stages have
    // no receiver and are passed over without an error.
    EXPECT_EQ(ran, (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14}));
    EXPECT_TRUE(analysisReset().connected(ResetStage::TrendCharts));
    EXPECT_FALSE(analysisReset().connected(ResetStage::EconomicCharts));
    // The charts of step 6 first, the trend stores of step 16 last.
    EXPECT_EQ(int(ResetStage::TrendCharts), 0);
    EXPECT_EQ(int(ResetStage::TrendStores), int(ResetStage::Count) - 1);
    EXPECT_LT(ResetStage::FundamentalLists, ResetStage::FundamentalStores);
}

TEST_F(Broadcasts, ConnectingAStageTwiceIsABugThatNamesIt) {
    int first = 0;
    priceConfirmation().connect(PriceStage::Trend, [&](const ConfirmedPrice&) { ++first; });
    try {
        priceConfirmation().connect(PriceStage::Trend, [](const ConfirmedPrice&) {});
        ADD_FAILURE() << "a second receiver was taken";
    } catch (const PreconditionError& e) {
        EXPECT_NE(std::string(e.what()).find("Trend"), std::string::npos) << e.what();
    }
    analysisReset().connect(ResetStage::Summary, [] {});
    EXPECT_THROW(analysisReset().connect(ResetStage::Summary, [] {}), PreconditionError);
    // RiskCodes has no receiver yet, so the null function alone must cause this throw; Count is
    // one past the last stage and takes no receiver.
    EXPECT_THROW(analysisReset().connect(ResetStage::RiskCodes, nullptr), PreconditionError);
    EXPECT_THROW(analysisReset().connect(ResetStage::Count, [] {}), PreconditionError);
    // The first receiver stands.
    priceConfirmation().run({});
    // Had the refused receiver replaced the first one, the count would still be 0.
    EXPECT_EQ(first, 1);
}

TEST_F(Broadcasts, TheStatusLineIsConnectedOnce) {
    // With no receiver a text is refused with an exception, not dropped silently.
    EXPECT_THROW(StatusLine::write("lost"), PreconditionError);
    QStringList written;
    StatusLine::connect([&](const QString& t) { written << t; });
    StatusLine::write("Sell to 1.2");
    EXPECT_EQ(written, QStringList{"Sell to 1.2"});
    EXPECT_THROW(StatusLine::connect([](const QString&) {}), PreconditionError);
}

TEST(MainWindowStores, HoldWhatWasPublishedLast) {
    MainWindowStore s;
    s.country1 = "Japan";
    s.priceFormat = "0";
    MainWindowStore::publish(s);
    EXPECT_EQ(MainWindowStore::current(), s);
    s.fileName = "JPUS.VSR";
    // The store published is a copy: changing s afterwards must not reach it.
    EXPECT_NE(MainWindowStore::current(), s);
    MainWindowStore::publish(MainWindowStore{});
    EXPECT_EQ(MainWindowStore::current().country1, "");
}

}  // namespace
