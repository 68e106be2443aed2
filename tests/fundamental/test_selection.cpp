/*
 * Exercises what a change of selection does to the records of one fundamental list. The whole set
 * of selected entries is passed each time: selected ones are counted from percentage and weight,
 * the others drop to 0, and a selected risk entry without a declaration keeps its points. The call
 * returns the status text, or nothing for an empty set. Expected points rest on the catalogue
 * weights that the fixture applies first. The closing tests cover the caption cycle, which
 * supplies the sign of the risk points.
 */
#include "fundamental/catalogue.h"
#include "fundamental/selection.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::fund;

namespace {

// Shared tail of the list and declaration statuses. The line break before it, and the blank some
// lists add, are left to each expectation because they vary.
const QString kHint =
    "Click right mouse button to format market watch or ignore in default value (100%)";

// Entries count from 0, so entries({1}) selects the record at index 1.
EntrySet entries(std::initializer_list<int> ks) {
    EntrySet s;
    for (int k : ks) s.set(std::size_t(k));
    return s;
}

class Selection : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so f starts without points from
    // another test and only needs its weights.
    void SetUp() override { applyCatalogueWeights(f); }
    Fundamental f;
};

TEST_F(Selection, SelectedEntriesCountTheirPercentOthersNothing) {
    f.BadItems[1].PctText = TaggedValue::text("50");    // weight 100
    f.BadItems[6].PctText = TaggedValue::real(0.125);   // weight 100
    f.BadItems[11].PctText = TaggedValue::text("75%");  // weight 400
    f.BadItems[3].Points = 999;                         // stale, not selected
    const auto status = listSelectionChanged(f, FundSide::First, FundKind::Bad,
                                             entries({1, 6, 11, 12}), "Japan", "Riots in street");
    EXPECT_EQ(f.BadItems[1].Points, 5000);
    // The text 50 is stored here as a number; PctValid gets the percentage that was counted,
    // PctText stays as typed.
    EXPECT_EQ(f.BadItems[1].PctValid, TaggedValue::real(50));
    EXPECT_EQ(f.BadItems[6].Points, 12);
    // 75 percent at weight 400. The 12 above is 0.125 times 100, or 12.5, taken to the even
    // neighbour.
    EXPECT_EQ(f.BadItems[11].Points, 30000);
    EXPECT_EQ(f.BadItems[11].PctValid, TaggedValue::real(75));
    // Never prompted: 100, as the hint announces.
    EXPECT_EQ(f.BadItems[12].Points, 20000);
    // The default is stored as well as counted: 100 at weight 200 makes the 20000.
    EXPECT_EQ(f.BadItems[12].PctValid, TaggedValue::int16(100));
    EXPECT_EQ(f.BadItems[3].Points, 0);
    // PctText is never written by the selection handling.
    EXPECT_EQ(f.BadItems[11].PctText, TaggedValue::text("75%"));
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, "Japan, Riots in street\r\n " + kHint);
    // The other lists are not touched.
    EXPECT_EQ(f.RivalBadItems[12].Points, 0);
    EXPECT_EQ(f.GoodItems[0].Points, 0);
}

TEST_F(Selection, DeselectingDropsThePointsAndKeepsThePercent) {
    f.GoodItems[2].PctText = TaggedValue::text("12.5");
    listSelectionChanged(f, FundSide::First, FundKind::Good, entries({2, 5}), "Japan", "x");
    EXPECT_EQ(f.GoodItems[2].Points, 1250);
    const auto status = listSelectionChanged(f, FundSide::First, FundKind::Good, entries({5}),
                                             "Japan", "Good weather");
    EXPECT_EQ(f.GoodItems[2].Points, 0);
    // The kept percentage is what lets the entry return to 1250 points when it is selected again
    // below, with no new prompt.
    EXPECT_EQ(f.GoodItems[2].PctText, TaggedValue::text("12.5"));
    EXPECT_EQ(f.GoodItems[5].Points, 20000);
    EXPECT_EQ(*status, "Japan, Good weather\r\n" + kHint);
    listSelectionChanged(f, FundSide::First, FundKind::Good, entries({2, 5}), "Japan", "x");
    EXPECT_EQ(f.GoodItems[2].Points, 1250);
    // An empty set yields no status, but the call still has to clear the points of the entries
    // that were selected.
    EXPECT_EQ(listSelectionChanged(f, FundSide::First, FundKind::Good, {}, "Japan", "x"),
              std::nullopt);
    EXPECT_EQ(f.GoodItems[5].Points, 0);
}

TEST_F(Selection, TheBadListsHintGetsABlankFromEntryFourOn) {
    struct Case {
        FundSide side;
        FundKind kind;
        EntrySet selected;
        bool blank;
    };
    // One selected entry from 4 on is enough, whatever else is selected, as {1, 6} and {13, 0}
    // show. The rule holds for the bad lists of both sides; entry 7 of a good list adds no blank.
    const Case cases[] = {
        {FundSide::First, FundKind::Bad, entries({1}), false},
        {FundSide::First, FundKind::Bad, entries({3}), false},
        {FundSide::First, FundKind::Bad, entries({4}), true},
        {FundSide::Rival, FundKind::Bad, entries({1, 6}), true},
        {FundSide::Rival, FundKind::Bad, entries({13, 0}), true},
        {FundSide::First, FundKind::Good, entries({7}), false},
        {FundSide::Rival, FundKind::Affair, entries({2}), false},
    };
    for (const Case& c : cases) {
        const auto status = listSelectionChanged(f, c.side, c.kind, c.selected, "Chile", "");
        ASSERT_TRUE(status);
        EXPECT_EQ(*status, "Chile, \r\n" + QString(c.blank ? " " : "") + kHint)
            << listName(c.side, c.kind).toStdString() << ' ' << c.selected;
    }
}

TEST_F(Selection, AnOverflowLeavesEveryRecordOfTheListAsItWas) {
    f.AffairItems[0].PctText = TaggedValue::text("50");
    listSelectionChanged(f, FundSide::First, FundKind::Affair, entries({0}), "Japan", "x");
    f.AffairItems[2].PctText = TaggedValue::real(1e9);  // only an edited file gives this
    // The next click deselects entry 0 and selects entry 1 before it comes to the overflowing
    // entry 2. All points must therefore be worked out before the first record is written.
    const Fundamental before = f;
    EXPECT_THROW(
        listSelectionChanged(f, FundSide::First, FundKind::Affair, entries({1, 2}), "Japan", "x"),
        OverflowError);
    EXPECT_EQ(f, before);
}

// Risk points need captions for their sign, and this call takes none, so risk lists are refused
// even with an empty set. The affair list ends at entry 2, which makes 3 the first index beyond
// it.
TEST_F(Selection, RejectsTheRiskListsAndEntriesBeyondTheList) {
    EXPECT_THROW(listSelectionChanged(f, FundSide::First, FundKind::Risk, {}, "", ""),
                 PreconditionError);
    EXPECT_THROW(listSelectionChanged(f, FundSide::First, FundKind::Affair, entries({3}), "", ""),
                 PreconditionError);
}

TEST_F(Selection, RiskPointsSignedByTheDeclarationFromPctText) {
    RiskCaptions captions = undeclaredCaptions();
    captions[0] = "Good";
    captions[1] = "Bad";
    captions[2] = "Good";
    // 3 stays "G/B"
    f.RiskItems[0].PctText = TaggedValue::int16(100);  // after a reset
    f.RiskItems[1].PctText = TaggedValue::text("0.375");
    f.RiskItems[13].PctText = TaggedValue::text("50");  // weight 100
    f.RiskItems[3].Points = 777;                        // an undeclared entry keeps its points
    f.RiskItems[4].Points = 555;                        // unselected: 0
    captions[13] = "Bad";
    const auto status = riskSelectionChanged(f, FundSide::First, entries({0, 1, 2, 3, 13}),
                                             captions, "Japan", "Nuclear test");
    EXPECT_EQ(f.RiskItems[0].Points, -40000);
    // 0.375 times 400 is 150, positive under Bad. Entry 0 has 100 at the same weight and is
    // negative under Good.
    EXPECT_EQ(f.RiskItems[1].Points, 150);
    // Declared, but PctText never set since start-up: 0.
    EXPECT_EQ(f.RiskItems[2].Points, 0);
    // Without a declaration there is no sign to count with, so the old points stay, unlike those
    // of the unselected entry 4.
    EXPECT_EQ(f.RiskItems[3].Points, 777);
    EXPECT_EQ(f.RiskItems[4].Points, 0);
    EXPECT_EQ(f.RiskItems[13].Points, 5000);
    EXPECT_TRUE(f.RiskItems[13].PctValid.isEmpty()) << "PctValid is not the risk lists'";
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, "Japan, Nuclear test, Please chose the Fundamental, Good or Bad");

    // A declaration changed by its button counts at the next click.
    captions[0] = "Bad";
    riskSelectionChanged(f, FundSide::First, entries({0}), captions, "Japan", "");
    // PctText still holds 100, so only the sign has turned. Entry 1 is no longer in the set and
    // drops to 0.
    EXPECT_EQ(f.RiskItems[0].Points, 40000);
    EXPECT_EQ(f.RiskItems[1].Points, 0);
    EXPECT_EQ(riskSelectionChanged(f, FundSide::First, {}, captions, "Japan", ""), std::nullopt);
    EXPECT_EQ(f.RiskItems[0].Points, 0);
    EXPECT_EQ(f.RivalRiskItems[0].Points, 0);
}

TEST_F(Selection, RiskOverflowLeavesTheRecordsAsTheyWere) {
    RiskCaptions captions = undeclaredCaptions();
    captions[0] = "Bad";
    captions[5] = "Good";
    f.RivalRiskItems[0].PctText = TaggedValue::int16(100);
    f.RivalRiskItems[5].PctText = TaggedValue::real(1e12);
    // Entry 0 could be counted by itself. Its points must still not appear, because entry 5 of the
    // same click fails.
    const Fundamental before = f;
    EXPECT_THROW(riskSelectionChanged(f, FundSide::Rival, entries({0, 5}), captions, "", ""),
                 OverflowError);
    EXPECT_EQ(f, before);
}

// G/B is only a starting point: it leads to Good, and from there Good and Bad take turns. A
// caption that does not match exactly gets no successor, rather than starting the cycle afresh.
TEST(DeclarationCycle, GoodBadAlternateAndNeverReturnToUndeclared) {
    QString caption = "G/B";
    QStringList seen;
    for (int i = 0; i < 5; ++i) {
        const auto next = nextDeclaration(caption);
        // ASSERT and not EXPECT, because an empty optional must not be dereferenced on the next
        // line.
        ASSERT_TRUE(next);
        caption = *next;
        seen << caption;
    }
    EXPECT_EQ(seen, QStringList({"Good", "Bad", "Good", "Bad", "Good"}));
    for (const char* other : {"g/b", "GOOD", "bad", "", "Good "})
        EXPECT_EQ(nextDeclaration(QString::fromUtf8(other)), std::nullopt) << other;
}

TEST(DeclarationCycle, StatusNamesTheCurrentEntryAndTheNewDeclaration) {
    // No blank stands before the hint here, unlike in the bad lists. An empty entry text keeps its
    // place between the commas.
    EXPECT_EQ(declarationStatus("Japan", "Election", "Good"),
              "Japan, Election, Est Fundamental =Good\r\n" + kHint);
    EXPECT_EQ(declarationStatus("Chile", "", "Bad"), "Chile, , Est Fundamental =Bad\r\n" + kHint);
}

}  // namespace
