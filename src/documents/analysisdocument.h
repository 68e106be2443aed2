#pragma once

#include "economic/econfile.h"
#include "platform/textlimit.h"
#include "state/fundamental.h"
#include "state/periods.h"
#include "state/taggedvalue.h"
#include "state/technical.h"
#include "state/trend.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vs::doc {

// The analysis file's size: every file has exactly these, in one fixed order.
constexpr int kDocumentLines = 183;
constexpr int kDocumentItems = 1020;

// The longest text one item may hold, in UTF-16 units. The writer refuses a
// longer one and the reader stops at one, so whatever is written reads back
// and a file of junk is refused after a few kilobytes.
constexpr int kMaxItemChars = 4096;
// Every text the windows hold fits one item.
static_assert(kMaxTextLength <= kMaxItemChars);

// One row of the main window's selection flags or risk codes: element k for
// list item k. All elements but the last are tagged values, empty until the
// capture, a reset or a file stores into them; the last is a plain 16-bit
// integer that starts at 0. The file shows the difference: an empty element
// is an empty item, the last always a number.
class MarkRow {
public:
    explicit MarkRow(int size);

    int size() const { return int(m_tagged.size()) + 1; }
    // Elements 0 .. size-2.
    TaggedValue& tagged(int k);
    const TaggedValue& tagged(int k) const;
    // Element size-1.
    std::int16_t& last() { return m_last; }
    std::int16_t last() const { return m_last; }

    // Element k as the restore reads it: a number, empty counting 0.
    double number(int k) const;
    // What the capture and the resets store: the Integer v in element k.
    void store(int k, std::int16_t v);

    bool operator==(const MarkRow& o) const { return m_tagged == o.m_tagged && m_last == o.m_last; }
    bool operator!=(const MarkRow& o) const { return !(*this == o); }

private:
    std::vector<TaggedValue> m_tagged;
    std::int16_t m_last = 0;
};

// Which fundamental items were selected and how each risk item was declared,
// per country: the eight flag rows and the two code rows. Each code row is
// its own country's; only the file places element 14 of each on the other
// country's line.
struct FundMarks {
    MarkRow GoodFlags{kGoodEntries};
    MarkRow BadFlags{kBadEntries};
    MarkRow AffairFlags{kAffairEntries};
    MarkRow RiskFlags{kRiskEntries};
    MarkRow RiskCodes{kRiskEntries};
    MarkRow RivalGoodFlags{kGoodEntries};
    MarkRow RivalBadFlags{kBadEntries};
    MarkRow RivalAffairFlags{kAffairEntries};
    MarkRow RivalRiskFlags{kRiskEntries};
    MarkRow RivalRiskCodes{kRiskEntries};

    MarkRow& flags(FundSide side, FundKind kind);
    const MarkRow& flags(FundSide side, FundKind kind) const;
    MarkRow& codes(FundSide side);
    const MarkRow& codes(FundSide side) const;

    bool operator==(const FundMarks& o) const;
    bool operator!=(const FundMarks& o) const { return !(*this == o); }
};

// Every reset's part of the marks: all thirty codes the Integer 0. The flags
// need none: a capture rewrites them before every save.
void resetRiskCodes(FundMarks& marks);

// The main window's lines: the price box, its pattern, the factor, the
// currency codes, and the country pair by name and list index.
struct MainWindowValues {
    QString price;        // Kambrel.Prize as shown
    QString priceFormat;  // its PriceFormat pattern
    // Written from DECVAL for the record; opening never applies it.
    std::int32_t Curfactor = 0;
    QString currency1;  // caption of Kambrel.cur1
    QString currency2;  // caption of Kambrel.cur2
    QString country1;   // text of Kambrel.Combo1
    QString country2;   // text of Kambrel.Combo2
    // The list indexes of Combo1 and Combo2 when written; after an open the
    // main window keeps them as its FileCountryIndex and FileRivalIndex.
    std::int16_t FileCountryIndex = 0;
    std::int16_t FileRivalIndex = 0;

    bool operator==(const MainWindowValues& o) const;
    bool operator!=(const MainWindowValues& o) const { return !(*this == o); }
};

// The values that carry nothing but keep their places in the file.
struct SpareValues {
    std::array<TaggedValue, 4> SpareWindowValues;
    std::array<TaggedValue, 8> SpareWindowExtras;
    TaggedValue SpareValue;

    bool operator==(const SpareValues& o) const;
    bool operator!=(const SpareValues& o) const { return !(*this == o); }
};

// Every reset's part of the spares: each the Integer 0.
void resetSpareValues(SpareValues& spares);

constexpr int kSummaryListEntries = 10;

// The Summary's texts and the first ten entries of its two country lists.
struct SummaryValues {
    QString lblfund;
    QString prizefund;
    QString ptsfund;
    std::array<QString, kPeriodCount> direction;  // lbl5 .. lbly
    std::array<QString, kPeriodCount> target;     // pr5mnt .. pryearly
    // Each a text when written, an empty text past the list's end; a file
    // may bring any value.
    std::array<TaggedValue, kSummaryListEntries> country1;
    std::array<TaggedValue, kSummaryListEntries> country2;

    bool operator==(const SummaryValues& o) const;
    bool operator!=(const SummaryValues& o) const { return !(*this == o); }
};

// The confirmed reference prices as written; opening hands them to the next
// price confirmation (FileLastOpen, FileLastClose, FileCurOpen).
struct ReferencePrices {
    TaggedValue LastOpen;
    TaggedValue LastClose;
    TaggedValue CurOpen;

    bool operator==(const ReferencePrices& o) const {
        return LastOpen == o.LastOpen && LastClose == o.LastClose && CurOpen == o.CurOpen;
    }
    bool operator!=(const ReferencePrices& o) const { return !(*this == o); }
};

// A whole analysis file as plain data, every item in its kind, organised by
// what it is. The writer and the reader know nothing else; the windows and
// stores fill it before a save and take from it after an open.
struct AnalysisDocument {
    MainWindowValues main;     // lines 1, 2
    FundMarks marks;           // lines 3, 12, 27, 32, 33 and 49, 58, 73, 78, 79
    Fundamental fund;          // the item records and totals of lines 4 to 94
    SpareValues spares;        // lines 95, 96 and the spare value among them
    Technical tech;            // lines 96 to 139
    TrendStores trend;         // lines 140 to 169
    EconFileContent economic;  // lines 170 to 175
    SummaryValues summary;     // lines 176 to 180
    // The periods selected in the technical and trend windows, -1 for none.
    std::int16_t techPeriodIndex = -1;
    std::int16_t trendPeriodIndex = -1;
    TaggedValue Picture1Path;  // the first country's picture
    TaggedValue Picture2Path;  // the rival's
    ReferencePrices prices;    // line 183

    bool operator==(const AnalysisDocument& o) const;
    bool operator!=(const AnalysisDocument& o) const { return !(*this == o); }
};

// The list indexes of the pair an opened file names.
struct CountryPair {
    int country = 0;
    int rival = 0;
};

// Finds the file's two countries in the country lists (entries as the lists
// hold them, entry 0 the empty one): by name first, so a changed country
// database still gives the file's pair, and by the stored index only when
// the name is not listed. A list that showed no country (no name, index 0
// or -1) gives the empty entry 0: an analysis without a pair opens as one.
// Nothing when a country is not in the lists or both find the same one.
std::optional<CountryPair> resolveCountryPair(const MainWindowValues& main,
                                              const QStringList& entries);

}  // namespace vs::doc
