/*
 * Checks the fixed list of fundamental events and the stores that hold a user's percentages,
 * weights and points for them. The first tests read the catalogue and the name lookups, which need
 * no state. The later ones go through bank() and total(), which give access to the named arrays
 * and totals of a Fundamental by country and list, and then follow the store from start-up through
 * a weight change to a reset. One test works on the global DECVAL and clears it before and after;
 * the lifecycle test uses a local Fundamental, so it leaves no state behind.
 */
#include "fundamental/catalogue.h"
#include "platform/errors.h"
#include "state/decval.h"

#include <gtest/gtest.h>

#include <set>

using namespace vs;
using namespace vs::fund;

namespace {

// The literal counts and sums are a second record of the catalogue, so an entry added, removed or
// given another weight fails here until this table is changed too. The counts add up to 8 + 14 + 3
// + 15 = 40.
TEST(Catalogue, HoldsFortyEventsInFourListsWithTheirWeights) {
    struct Expect {
        FundKind kind;
        int count;
        int weightSum;
    };
    const Expect lists[] = {{FundKind::Good, 8, 1100},
                            {FundKind::Bad, 14, 2400},
                            {FundKind::Affair, 3, 500},
                            {FundKind::Risk, 15, 5500}};
    int all = 0;
    for (const Expect& e : lists) {
        const CatalogueList list = catalogueList(e.kind);
        // ASSERT rather than EXPECT, because the loop below indexes the list and the totals mean
        // nothing once the size is off.
        ASSERT_EQ(list.size(), e.count);
        ASSERT_EQ(entryCount(e.kind), e.count);
        int sum = 0;
        for (int k = 0; k < list.size(); ++k) {
            EXPECT_EQ(list[k].kind, e.kind);
            // An entry's stored index must equal its position, since the same number k addresses
            // the catalogue, the item banks and the risk buttons.
            EXPECT_EQ(list[k].index, k);
            EXPECT_TRUE(list[k].weight == 100 || list[k].weight == 200 || list[k].weight == 400);
            sum += list[k].weight;
        }
        EXPECT_EQ(sum, e.weightSum);
        EXPECT_EQ(listTexts(e.kind).size(), e.count);
        all += list.size();
    }
    EXPECT_EQ(all, int(catalogue().size()));
    // A set drops duplicates, so its size equals the catalogue's only when no two events share a
    // text.
    std::set<QString> texts;
    for (const CatalogueEntry& e : catalogue()) texts.insert(QString::fromUtf8(e.text));
    EXPECT_EQ(texts.size(), catalogue().size()) << "every event has its own text";
}

// The misspellings are expected values: correcting one in the catalogue, or here, breaks the
// comparison.
TEST(Catalogue, KeepsTheTextsAsWrittenTyposIncluded) {
    struct Row {
        FundKind kind;
        int k;
        const char* text;
        int weight;
    };
    const Row rows[] = {
        {FundKind::Good, 0, "Win Nobel Prize", 100},
        {FundKind::Good, 4, "Supportive speach", 100},
        {FundKind::Good, 6, "Foreign direct investment increses", 100},
        {FundKind::Good, 7, "Boom someone ganualy danger", 200},
        {FundKind::Bad, 2, "UN resolution's againts you", 100},
        {FundKind::Bad, 3, "Bad Gov's behaviour to popular people", 200},
        {FundKind::Bad, 4, "Goverment Protected unlike person", 200},
        {FundKind::Bad, 5, "Medical or medicine unstabile", 200},
        {FundKind::Bad, 7, "Financial minister to powerfull", 100},
        {FundKind::Bad, 8, "Strike over uninployment", 200},
        {FundKind::Bad, 11, "Riots in street", 400},
        {FundKind::Bad, 13, "Destroy pharmaceutical factory", 200},
        {FundKind::Affair, 0, "Exodus Problem", 100},
        {FundKind::Affair, 2, "Polutan or polution problem", 200},
        {FundKind::Risk, 1, "Robery or Accident to foreigner", 400},
        {FundKind::Risk, 3, "World cup or selebration organizing", 400},
        {FundKind::Risk, 5, "Coup or Cudeta", 400},
        {FundKind::Risk, 12, "Agreement to other country", 200},
        {FundKind::Risk, 13, "Support to other country", 100},
        {FundKind::Risk, 14, "Extreme foreign affair", 400},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(entryText(r.kind, r.k), QString::fromUtf8(r.text));
        EXPECT_EQ(catalogueList(r.kind)[r.k].weight, r.weight) << r.text;
    }
    // The affair list has three entries, 0 to 2, so 3 is the first index past its end and must
    // throw rather than run on into another list.
    EXPECT_THROW(entryText(FundKind::Affair, 3), PreconditionError);
}

// The two countries follow different patterns: a rival list adds "1" to the list's name, while a
// rival bank or total puts "Rival" in front. Code that builds one kind of name from the other
// would therefore go wrong.
TEST(Names, ListsBanksAndTotalsOfBothCountries) {
    EXPECT_EQ(listName(FundSide::First, FundKind::Good), "Good");
    EXPECT_EQ(listName(FundSide::First, FundKind::Risk), "Risk");
    EXPECT_EQ(listName(FundSide::Rival, FundKind::Bad), "Bad1");
    EXPECT_EQ(listName(FundSide::Rival, FundKind::Affair), "Affair1");
    EXPECT_STREQ(fundBankName(FundSide::First, FundKind::Affair), "AffairItems");
    EXPECT_STREQ(fundBankName(FundSide::Rival, FundKind::Risk), "RivalRiskItems");
    EXPECT_STREQ(fundTotalName(FundSide::First, FundKind::Good), "GoodTotal");
    EXPECT_STREQ(fundTotalName(FundSide::Rival, FundKind::Bad), "RivalBadTotal");
    EXPECT_STREQ(sideInfo(FundSide::First).headingName, "Comfund1");
    EXPECT_STREQ(sideInfo(FundSide::Rival).headingName, "Comfund2");
}

// Capitals are irregular and differ between the countries: entries 1, 13, 14 and 15 start with a
// capital on the first side, but only entry 1 does on the rival's. The window fixture finds its
// buttons by these names, so they are spelled out here instead of being built from a pattern.
TEST(Names, ThirtyDeclarationButtonsWithTheirCapitals) {
    const QStringList first = {"Riskmove1a",  "riskmove2a",  "riskmove3a",  "riskmove4a",
                               "riskmove5a",  "riskmove6a",  "riskmove7a",  "riskmove8a",
                               "riskmove9a",  "riskmove10a", "riskmove11a", "riskmove12a",
                               "Riskmove13a", "Riskmove14a", "Riskmove15a"};
    const QStringList rival = {"Riskmove1b",  "riskmove2b",  "riskmove3b",  "riskmove4b",
                               "riskmove5b",  "riskmove6b",  "riskmove7b",  "riskmove8b",
                               "riskmove9b",  "riskmove10b", "riskmove11b", "riskmove12b",
                               "riskmove13b", "riskmove14b", "riskmove15b"};
    for (int k = 0; k < kRiskEntries; ++k) {
        EXPECT_EQ(riskButtonName(FundSide::First, k), first[k]);
        EXPECT_EQ(riskButtonName(FundSide::Rival, k), rival[k]);
    }
    // Valid k runs from 0 to 14; the two calls try the first value past each end.
    EXPECT_THROW(riskButtonName(FundSide::First, 15), PreconditionError);
    EXPECT_THROW(riskButtonName(FundSide::Rival, -1), PreconditionError);
}

// Comparing begin() with data() proves that a bank is a view on the named array and not a copy, so
// a write through either is seen by the other.
TEST(Stores, BanksReachableByNameAndBySideAndList) {
    DECVAL = Decval{};
    Fundamental& f = DECVAL.Fund;
    EXPECT_EQ(f.bank(FundSide::First, FundKind::Good).begin(), f.GoodItems.data());
    EXPECT_EQ(f.bank(FundSide::Rival, FundKind::Good).begin(), f.RivalGoodItems.data());
    EXPECT_EQ(f.bank(FundSide::First, FundKind::Bad).begin(), f.BadItems.data());
    EXPECT_EQ(f.bank(FundSide::Rival, FundKind::Bad).begin(), f.RivalBadItems.data());
    EXPECT_EQ(f.bank(FundSide::First, FundKind::Affair).begin(), f.AffairItems.data());
    EXPECT_EQ(f.bank(FundSide::Rival, FundKind::Affair).begin(), f.RivalAffairItems.data());
    EXPECT_EQ(f.bank(FundSide::First, FundKind::Risk).begin(), f.RiskItems.data());
    EXPECT_EQ(f.bank(FundSide::Rival, FundKind::Risk).begin(), f.RivalRiskItems.data());
    for (FundSide side : kFundSideOrder)
        for (FundKind kind : kFundKindOrder) {
            EXPECT_EQ(f.bank(side, kind).size(), entryCount(kind));
            EXPECT_STREQ(f.bank(side, kind).name(), fundBankName(side, kind));
        }
    // total() returns a reference. The three different values, one negative, show that each write
    // reaches its own named field.
    f.total(FundSide::First, FundKind::Bad) = 7;
    f.total(FundSide::Rival, FundKind::Risk) = -3;
    f.total(FundSide::Rival, FundKind::Affair) = 5;
    EXPECT_EQ(f.BadTotal, 7);
    EXPECT_EQ(f.RivalRiskTotal, -3);
    EXPECT_EQ(f.RivalAffairTotal, 5);
    // Three of the totals left alone must still be 0, which catches a write that went to the wrong
    // country or list. This relies on the clearing of DECVAL at the top.
    EXPECT_EQ(f.RiskTotal + f.RivalBadTotal + f.GoodTotal, 0);
    EXPECT_THROW(f.bank(FundSide::First, FundKind::Affair)[3], PreconditionError);
    // DECVAL outlives this test, so the totals written above are cleared for whatever runs next.
    DECVAL = Decval{};
}

TEST(Stores, StartResetAndWeightsFollowTheirLifecycle) {
    Fundamental f;
    applyCatalogueWeights(f);
    // Start: nothing typed, catalogue weights, nothing counted.
    for (FundSide side : kFundSideOrder)
        for (FundKind kind : kFundKindOrder) {
            const CatalogueList list = catalogueList(kind);
            const FundBank bank = f.bank(side, kind);
            for (int k = 0; k < bank.size(); ++k) {
                EXPECT_TRUE(bank[k].PctText.isEmpty());
                EXPECT_TRUE(bank[k].PctValid.isEmpty());
                EXPECT_EQ(bank[k].Weight, TaggedValue::int16(list[k].weight));
                EXPECT_EQ(bank[k].Points, 0);
            }
            EXPECT_EQ(f.total(side, kind), 0);
        }
    EXPECT_EQ(f.RivalBadItems[11].Weight, TaggedValue::int16(400));

    // Applying again changes nothing, and touches nothing but weights.
    f.GoodItems[2].PctText = TaggedValue::text("50");
    // Points must hold values beyond 16 bits: a weight of 400 at 100 percent already makes 40000.
    f.RivalRiskItems[0].Points = -40000;
    const Fundamental before = f;
    applyCatalogueWeights(f);
    EXPECT_EQ(f, before);

    // A weight from a file, then a reset: the weight stays, the rest restarts.
    f.RiskItems[13].Weight = TaggedValue::int16(300);
    f.BadItems[0].PctValid = TaggedValue::real(37.5);
    f.RivalGoodTotal = 12;
    resetFundamental(f);
    EXPECT_EQ(f.RiskItems[13].Weight, TaggedValue::int16(300));
    EXPECT_EQ(f.RiskItems[14].Weight, TaggedValue::int16(400));
    for (FundSide side : kFundSideOrder)
        for (FundKind kind : kFundKindOrder) {
            for (const FundItem& item : f.bank(side, kind)) {
                // A reset does not return to the start-up state: both percentages become 100 here,
                // while at start they are empty.
                EXPECT_EQ(item.PctText, TaggedValue::int16(100));
                EXPECT_EQ(item.PctValid, TaggedValue::int16(100));
                EXPECT_EQ(item.Points, 0);
            }
            EXPECT_EQ(f.total(side, kind), 0);
        }
}

}  // namespace
