// The stores below the windows into a document and back, the marks' rows,
// and finding the file's pair in the country lists.
#include "documents/documentreader.h"
#include "documents/documentstores.h"
#include "documents/documentwriter.h"
#include "documents_fixture.h"
#include "fundamental/catalogue.h"

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::doc;
using namespace vs::doc::test;

namespace {

// Fills every group of the stores with values of different kinds: texts, reals, 16-bit integers
// and plain numbers. The catalogue weights go in first, so that the single values set after them
// stand.
Decval analysedStores() {
    Decval d;
    fund::applyCatalogueWeights(d.Fund);
    d.Fund.GoodItems[3].PctText = TaggedValue::text(QStringLiteral("50"));
    d.Fund.GoodItems[3].PctValid = TaggedValue::real(50);
    d.Fund.GoodItems[3].Points = 10000;
    d.Fund.RivalRiskItems[14].Weight = TaggedValue::int16(300);
    d.Fund.RivalRiskTotal = -400;
    d.Tech.TechPeriods[2].CurPrize = TaggedValue::text(QStringLiteral("1.2345"));
    // A real with a fraction keeps its kind through the file, so Tech is later compared unchanged,
    // while the whole 50 in PctValid above is not.
    d.Tech.TechPeriods[2].DownDistance = TaggedValue::real(0.0125);
    d.Tech.WorkDownTarget = TaggedValue::real(1.2846);
    d.Trend.PeriodPrices[5].Last3 = TaggedValue::text(QStringLiteral("1.2"));
    d.Trend.TrendEstimates[5].Trend = 1.3001;
    d.SpareValue = TaggedValue::int16(0);
    d.Curfactor = 100;
    // The three prices differ from one another, so that one landing in another's place would show.
    d.LastOpen = TaggedValue::text(QStringLiteral("1.21"));
    d.LastClose = TaggedValue::text(QStringLiteral("1.22"));
    d.CurOpen = TaggedValue::text(QStringLiteral("1.23"));
    return d;
}

// What a save takes from the stores comes back into them at an open, in
// its kinds; the file's reference prices go to the next confirmation and
// Curfactor stays what the digits answer made it.
TEST(Stores, CapturedStoresComeBackThroughTheFile) {
    const Decval before = analysedStores();
    AnalysisDocument d;
    captureStores(d, before);
    EXPECT_EQ(d.main.Curfactor, 100);
    EXPECT_EQ(d.prices.LastOpen, before.LastOpen);

    // The document goes through the written bytes and is not applied directly, so the changes of
    // kind that writing and reading bring about are part of what is compared.
    const DocumentRead read = readDocument(writeDocument(d));
    ASSERT_TRUE(read.ok());
    Decval after;
    // The receiving stores start with values of their own that differ from the file's. Curfactor
    // and LastOpen must survive the apply, while the weight of 400 must give way to the file's.
    // With empty stores neither rule could be told from a plain copy.
    after.Curfactor = 10000;
    after.LastOpen = TaggedValue::text(QStringLiteral("9.99"));
    after.Fund.GoodItems[0].Weight = TaggedValue::int16(400);
    applyStores(*read.document, after);
    // The file writes a whole double as a whole number, which reads back as
    // the 16-bit integer: same number, same text, another kind.
    Fundamental expected = before.Fund;
    expected.GoodItems[3].PctValid = TaggedValue::int16(50);
    EXPECT_EQ(after.Fund, expected);  // the file's weights win
    EXPECT_EQ(after.Tech, before.Tech);
    EXPECT_EQ(after.Trend, before.Trend);
    EXPECT_EQ(after.SpareValue, before.SpareValue);
    EXPECT_EQ(after.FileLastOpen, before.LastOpen);
    EXPECT_EQ(after.FileLastClose, before.LastClose);
    EXPECT_EQ(after.FileCurOpen, before.CurOpen);
    EXPECT_EQ(after.LastOpen, TaggedValue::text(QStringLiteral("9.99")));
    EXPECT_EQ(after.Curfactor, 10000);
}

TEST(Stores, TheMainWindowsPublishedValues) {
    MainWindowStore window;
    window.country1 = QStringLiteral("Japan");
    window.country2 = QStringLiteral("United States");
    window.currency1 = QStringLiteral("JPY");
    window.currency2 = QStringLiteral("USD");
    window.price = QStringLiteral("1.2345");
    window.priceFormat = QStringLiteral("###,###,###.####");
    window.fileName = QStringLiteral("/data/JPYUSD.VSR");
    AnalysisDocument d;
    // Set before the capture, so that a capture that wrote the index would be noticed.
    d.main.FileCountryIndex = 4;
    captureMainWindow(d, window);
    EXPECT_EQ(d.main.price, window.price);
    EXPECT_EQ(d.main.priceFormat, window.priceFormat);
    EXPECT_EQ(d.main.currency1, "JPY");
    EXPECT_EQ(d.main.currency2, "USD");
    EXPECT_EQ(d.main.country1, "Japan");
    EXPECT_EQ(d.main.country2, "United States");
    EXPECT_EQ(d.main.FileCountryIndex, 4);  // the list's index is the window's to give
}

TEST(Stores, TheSummaryKeepsTenEntriesOfEachListAndAddsTheFilesBehindItsOwn) {
    SummaryContent shown;
    shown.lblfund = QStringLiteral("Japan wins");
    shown.prizefund = QStringLiteral("1.24");
    shown.ptsfund = QStringLiteral("300");
    shown.direction[4] = QStringLiteral("Buy");
    shown.target[9] = QStringLiteral("1.3");
    // Fifteen events for ten places: Event 0 to Event 9 are kept, and Event 10 to Event 14 never
    // reach the document.
    for (int i = 0; i < 15; ++i) shown.country1 << QStringLiteral("Event %1").arg(i);
    shown.country2 = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    AnalysisDocument d;
    captureSummary(d, shown);
    EXPECT_EQ(d.summary.country1[9], TaggedValue::text(QStringLiteral("Event 9")));
    // Places behind a short list hold an empty text, not an empty value. That is why the written
    // row still has ten quoted fields, three filled and seven blank.
    EXPECT_EQ(d.summary.country2[3], TaggedValue::text(QString()));
    EXPECT_EQ(fileLines(writeDocument(d))[179], R"("A","B","C","","","","","","","")");

    d.main.priceFormat = QStringLiteral("###,###,###.##");
    d.summary.country2[5] = TaggedValue::int16(7);  // a file may bring a number
    int renders = 0;
    SummaryStore store;
    // The viewer counts its calls. The count of 1 at the end means that one apply renders once,
    // however many fields it changes, and that editing content() directly renders nothing.
    store.setViewer(&renders, [&] { ++renders; });
    store.content().country1 = {QStringLiteral("kept")};
    applySummary(d, store);
    const SummaryContent& c = store.content();
    EXPECT_EQ(c.lblfund, "Japan wins");
    EXPECT_EQ(c.prizefund, "1.24");
    EXPECT_EQ(c.ptsfund, "300");
    EXPECT_EQ(c.direction, shown.direction);
    EXPECT_EQ(c.target, shown.target);
    EXPECT_EQ(c.pricePattern, "###,###,###.##");
    // One entry of the store's own and ten from the file make 11; the own entry stays in front.
    EXPECT_EQ(c.country1.size(), 11);
    EXPECT_EQ(c.country1.first(), "kept");
    EXPECT_EQ(c.country1.last(), "Event 9");
    // Blank places are skipped when the file's entries are added: 3 and 4 are empty, so the number
    // in place 5 follows C directly, turned into the text 7.
    EXPECT_EQ(c.country2, (QStringList{"A", "B", "C", "7"}));
    EXPECT_EQ(renders, 1);
}

// A row of 15 has tagged elements at 0 to 13 and a plain integer at 14. store() reaches both
// parts, so store(14, 2) shows up in last(), but tagged(14) throws because no tagged element
// stands there. Index 15 is outside the row for store() too.
TEST(Marks, RowsHoldTaggedElementsAndALastInteger) {
    MarkRow row(kRiskEntries);
    EXPECT_EQ(row.size(), 15);
    EXPECT_TRUE(row.tagged(0).isEmpty());
    EXPECT_EQ(row.last(), 0);
    row.store(3, 1);
    row.store(14, 2);
    EXPECT_EQ(row.tagged(3), TaggedValue::int16(1));
    EXPECT_EQ(row.last(), 2);
    EXPECT_EQ(row.number(3), 1);
    EXPECT_EQ(row.number(4), 0);  // empty counts 0
    // A text element counts as the number it spells.
    row.tagged(5) = TaggedValue::text(QStringLiteral("1.5"));
    EXPECT_EQ(row.number(5), 1.5);
    EXPECT_THROW(row.tagged(14), PreconditionError);
    EXPECT_THROW(row.store(15, 0), PreconditionError);

    FundMarks marks;
    // Addresses are compared because flags() must hand out the member itself; marks stored in a
    // copy would be lost.
    EXPECT_EQ(&marks.flags(FundSide::Rival, FundKind::Bad), &marks.RivalBadFlags);
    EXPECT_EQ(marks.flags(FundSide::First, FundKind::Affair).size(), 3);
    // One code goes into a tagged element and one into the last integer, so the reset has to clear
    // both parts of the row.
    marks.RivalRiskCodes.store(2, declarationCode(Declaration::Bad));
    marks.RivalRiskCodes.last() = declarationCode(Declaration::Good);
    resetRiskCodes(marks);
    // The elements are compared through tagged(), because number() gives 0 for an empty element as
    // well and could not tell a reset element from one never written.
    for (FundSide side : kFundSideOrder)
        for (int k = 0; k < 14; ++k) EXPECT_EQ(marks.codes(side).tagged(k), TaggedValue::int16(0));
    EXPECT_EQ(marks.RivalRiskCodes.last(), 0);
}

// Each side is resolved by itself. A name found in the list wins over its index; an unknown name
// falls back to an index that must be 1 to 4 here; an empty name also accepts 0 and -1, both
// giving 0. Two sides on the same country give no pair: Japan is found at 2 and Nippon falls back
// to index 2. Only the empty entry may stand on both sides.
TEST(CountryPair, FoundByNameFirstAndByIndexOnlyWithoutOne) {
    // The results are positions in this list. The empty entry at 0 stands for no country, and 5 is
    // the first index outside.
    const QStringList lists = {QString(), QStringLiteral("France"), QStringLiteral("Japan"),
                               QStringLiteral("United States"), QStringLiteral("Zambia")};
    const struct {
        const char* name;
        const char* country1;
        const char* country2;
        int index1, index2;
        std::optional<std::pair<int, int>> expected;
    } kCases[] = {
        {"both names", "Japan", "United States", 2, 3, std::make_pair(2, 3)},
        {"names win over moved indexes", "Japan", "United States", 4, 1, std::make_pair(2, 3)},
        {"an unknown name takes its index", "Nippon", "United States", 1, 9, std::make_pair(1, 3)},
        {"no names", "", "", 4, 1, std::make_pair(4, 1)},
        {"an unknown name and an index outside", "Atlantis", "Japan", 5, 0, std::nullopt},
        {"an unknown name and the empty entry", "Japan", "Atlantis", 2, 0, std::nullopt},
        // A list that showed no country: the empty entry, or none at all as
        // at start-up. The program writes such files, and opens them.
        {"index 0 is no country", "", "Japan", 0, 2, std::make_pair(0, 2)},
        {"no entry at start-up", "", "Japan", -1, 2, std::make_pair(0, 2)},
        {"no rival", "Japan", "", 2, -1, std::make_pair(2, 0)},
        {"no pair at all", "", "", -1, -1, std::make_pair(0, 0)},
        {"an index below any entry", "", "Japan", -2, 2, std::nullopt},
        {"an empty name and an index outside", "Japan", "", 2, 5, std::nullopt},
        {"the same country twice", "Japan", "Nippon", 1, 2, std::nullopt},
        {"names match exactly", "japan", "United States", 9, 3, std::nullopt},
    };
    for (const auto& c : kCases) {
        MainWindowValues main;
        main.country1 = QString::fromUtf8(c.country1);
        main.country2 = QString::fromUtf8(c.country2);
        main.FileCountryIndex = std::int16_t(c.index1);
        main.FileRivalIndex = std::int16_t(c.index2);
        const auto pair = resolveCountryPair(main, lists);
        // Checked first, so that the expected pair is only read below when there is one.
        ASSERT_EQ(pair.has_value(), c.expected.has_value()) << c.name;
        if (pair) {
            EXPECT_EQ(pair->country, c.expected->first) << c.name;
            EXPECT_EQ(pair->rival, c.expected->second) << c.name;
        }
    }
}

}  // namespace
