/*
 * Holds the fixed table of fundamental events and answers lookups on it. All rows lie in one
 * array, list after list, and a list is found by adding up the sizes of the lists before it; a
 * compile-time check ties the rows to that arithmetic. Two small tables describe the lists and the
 * two countries, and the window's control names are put together from them. The same rows supply
 * the texts and the weights copied into the store.
 */
#include "fundamental/catalogue.h"

#include "platform/errors.h"

#include <string>

namespace vs::fund {
namespace {

constexpr FundKind G = FundKind::Good;
constexpr FundKind B = FundKind::Bad;
constexpr FundKind A = FundKind::Affair;
constexpr FundKind R = FundKind::Risk;

// Texts as the program has always shown them, spelling included: saved
// histories and users' habits know them so.
constexpr std::array<CatalogueEntry, kCatalogueSize> kCatalogue{{
    {G, 0, "Win Nobel Prize", 100},
    {G, 1, "Standing aviation with UN", 100},
    {G, 2, "Good weather", 100},
    {G, 3, "Win World Cup", 200},
    {G, 4, "Supportive speach", 100},
    {G, 5, "Scientist discovery", 200},
    {G, 6, "Foreign direct investment increses", 100},
    {G, 7, "Boom someone ganualy danger", 200},
    {B, 0, "Labour unrest", 100},
    {B, 1, "Minister taking bribes", 100},
    {B, 2, "UN resolution's againts you", 100},
    {B, 3, "Bad Gov's behaviour to popular people", 200},
    {B, 4, "Goverment Protected unlike person", 200},
    {B, 5, "Medical or medicine unstabile", 200},
    {B, 6, "Bad weather", 100},
    {B, 7, "Financial minister to powerfull", 100},
    {B, 8, "Strike over uninployment", 200},
    {B, 9, "Cabinet found taking bribes", 200},
    {B, 10, "Food safety scare", 100},
    {B, 11, "Riots in street", 400},
    {B, 12, "Inflation soars", 200},
    {B, 13, "Destroy pharmaceutical factory", 200},
    {A, 0, "Exodus Problem", 100},
    {A, 1, "Garbage problem", 200},
    {A, 2, "Polutan or polution problem", 200},
    {R, 0, "Election", 400},
    {R, 1, "Robery or Accident to foreigner", 400},
    {R, 2, "Border dispute", 400},
    {R, 3, "World cup or selebration organizing", 400},
    {R, 4, "President or Senator affair", 400},
    {R, 5, "Coup or Cudeta", 400},
    {R, 6, "Nuclear test", 400},
    {R, 7, "Stock market crash", 400},
    {R, 8, "Environmental care", 400},
    {R, 9, "Assassination", 400},
    {R, 10, "Investment failed", 400},
    {R, 11, "Top secret on media or news", 400},
    {R, 12, "Agreement to other country", 200},
    {R, 13, "Support to other country", 100},
    {R, 14, "Extreme foreign affair", 400},
}};

// Table position of a list's first row. With 8 good, 14 bad and 3 affair entries, the lists start
// at 0, 8, 22 and 25.
constexpr int firstEntryOf(FundKind kind) {
    int first = 0;
    for (FundKind k : kFundKindOrder) {
        if (k == kind)
            break;
        first += entryCount(k);
    }
    return first;
}

// The lists lie one after another in the table, each in its own order.
constexpr bool laidOutInListOrder() {
    // Walks the lists as the lookups do and compares each row's own kind and index with its place.
    // A row left out leaves a zeroed entry at the end, which fails the check as well.
    for (FundKind kind : kFundKindOrder)
        for (int k = 0; k < entryCount(kind); ++k) {
            const CatalogueEntry& e = kCatalogue[std::size_t(firstEntryOf(kind) + k)];
            if (e.kind != kind || e.index != k)
                return false;
        }
    return true;
}
static_assert(laidOutInListOrder(), "catalogue rows out of list order");

// kindInfo indexes this by the enumerator's value, so the rows must keep the order of those
// values. In the last column, the list's size means that no entry's hint begins with a blank; in
// the bad list entries 4 and up do.
constexpr std::array<FundKindInfo, kFundKinds> kKinds{{
    {G, "Good", "_____Good Fundamental", kGoodEntries},
    {B, "Bad", "_____Bad Fundamental", 4},
    {A, "Affair", "_____Affair Fundamental", kAffairEntries},
    {R, "Risk", "_____Risk Fundamental", kRiskEntries},
}};

// Indexed by the enumerator's value in sideInfo, so the row order matters here too.
constexpr std::array<FundSideInfo, kFundSides> kSides{{
    {FundSide::First, "Comfund1", "", 'a'},
    {FundSide::Rival, "Comfund2", "1", 'b'},
}};

}  // namespace

const std::array<CatalogueEntry, kCatalogueSize>& catalogue() {
    return kCatalogue;
}

// k counts within the list, not the table: entry 0 of the risk list is table row 25, "Election".
const CatalogueEntry& CatalogueList::operator[](int k) const {
    VS_REQUIRE(k >= 0 && k < m_size, "catalogue entry " << k << " outside 0.." << m_size - 1);
    return m_first[k];
}

// The result only points into the static table, so it can be copied freely and stays valid while
// the program runs.
CatalogueList catalogueList(FundKind kind) {
    return {kCatalogue.data() + firstEntryOf(kind), entryCount(kind)};
}

QString entryText(FundKind kind, int k) {
    return QString::fromUtf8(catalogueList(kind)[k].text);
}

QStringList listTexts(FundKind kind) {
    QStringList texts;
    for (const CatalogueEntry& e : catalogueList(kind)) texts << QString::fromUtf8(e.text);
    return texts;
}

void applyCatalogueWeights(Fundamental& store) {
    // A row's index is also its record number, so "Election" sets record 0 of the risk bank on
    // both sides.
    for (FundSide side : kFundSideOrder)
        for (const CatalogueEntry& e : kCatalogue)
            store.bank(side, e.kind)[e.index].Weight = TaggedValue::int16(e.weight);
}

const FundKindInfo& kindInfo(FundKind kind) {
    return kKinds[std::size_t(kind)];
}

const FundSideInfo& sideInfo(FundSide side) {
    return kSides[std::size_t(side)];
}

QString listName(FundSide side, FundKind kind) {
    return QString::fromLatin1(kindInfo(kind).listName) +
           QString::fromLatin1(sideInfo(side).listSuffix);
}

QString riskButtonName(FundSide side, int k) {
    VS_REQUIRE(k >= 0 && k < kRiskEntries,
               "risk entry " << k << " outside 0.." << kRiskEntries - 1);
    // Entries count from 0, buttons from 1: entry 12 is "Riskmove13a" for the first country and
    // "riskmove13b" for the rival.
    const int n = k + 1;
    // The window was drawn with these capitals; other code finds the buttons by them.
    const bool capital = n == 1 || (side == FundSide::First && n >= 13);
    return QString::fromLatin1(capital ? "Riskmove" : "riskmove") + QString::number(n) +
           QChar::fromLatin1(sideInfo(side).buttonSuffix);
}

}  // namespace vs::fund
