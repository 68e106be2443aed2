/*
 * Keeps the rules of an analysis held in memory: checked access to rows of marks, resets,
 * equality, and the lookup of the country pair in a list. A mark row is stored in two parts,
 * tagged values for all but the last element and a plain number for the last, and number and store
 * hide that split. FundMarks picks the row for a side and kind, and resetRiskCodes writes through
 * the rows it hands out. The document's equality rests on that of its parts, so a member left out
 * of one comparison goes unnoticed in the whole.
 */
#include "documents/analysisdocument.h"

#include "platform/errors.h"

namespace vs::doc {

// The member is initialised before the check in the body runs, so a size below 1 is turned into 0
// here; otherwise size 0 would become -1 and convert to a huge unsigned count.
MarkRow::MarkRow(int size) : m_tagged(std::size_t(size > 0 ? size - 1 : 0)) {
    VS_REQUIRE(size >= 1, "a mark row of " << size << " elements");
}

// Reaches only the tagged elements. In a row of five these are 0 to 3; element 4 has no tag and is
// read with number and written with store.
TaggedValue& MarkRow::tagged(int k) {
    VS_REQUIRE(k >= 0 && k < size() - 1,
               "tagged mark element " << k << " outside 0.." << size() - 2);
    return m_tagged[std::size_t(k)];
}

const TaggedValue& MarkRow::tagged(int k) const {
    VS_REQUIRE(k >= 0 && k < size() - 1,
               "tagged mark element " << k << " outside 0.." << size() - 2);
    return m_tagged[std::size_t(k)];
}

// Accepts the whole row, the last element included, and converts either kind of storage to a
// double.
double MarkRow::number(int k) const {
    VS_REQUIRE(k >= 0 && k < size(), "mark element " << k << " outside 0.." << size() - 1);
    return k == size() - 1 ? double(m_last) : m_tagged[std::size_t(k)].toNumber();
}

// Replaces a tagged element's value and its tag, so whatever type it held before, it is an Int16
// afterwards.
void MarkRow::store(int k, std::int16_t v) {
    VS_REQUIRE(k >= 0 && k < size(), "mark element " << k << " outside 0.." << size() - 1);
    if (k == size() - 1)
        m_last = v;
    else
        m_tagged[std::size_t(k)] = TaggedValue::int16(v);
}

MarkRow& FundMarks::flags(FundSide side, FundKind kind) {
    // Reuses the const overload so that the choice of row is written once. Casting const away is
    // allowed because this object is itself not const.
    return const_cast<MarkRow&>(static_cast<const FundMarks*>(this)->flags(side, kind));
}

const MarkRow& FundMarks::flags(FundSide side, FundKind kind) const {
    const bool first = side == FundSide::First;
    switch (kind) {
        case FundKind::Good:
            return first ? GoodFlags : RivalGoodFlags;
        case FundKind::Bad:
            return first ? BadFlags : RivalBadFlags;
        case FundKind::Affair:
            return first ? AffairFlags : RivalAffairFlags;
        case FundKind::Risk:
            return first ? RiskFlags : RivalRiskFlags;
    }
    // Reached only by a value outside the four kinds, such as one cast from an integer. The return
    // after it gives every path a result.
    VS_REQUIRE(false, "fundamental list kind " << int(kind));
    return GoodFlags;
}

MarkRow& FundMarks::codes(FundSide side) {
    return side == FundSide::First ? RiskCodes : RivalRiskCodes;
}

const MarkRow& FundMarks::codes(FundSide side) const {
    return side == FundSide::First ? RiskCodes : RivalRiskCodes;
}

bool FundMarks::operator==(const FundMarks& o) const {
    return GoodFlags == o.GoodFlags && BadFlags == o.BadFlags && AffairFlags == o.AffairFlags &&
           RiskFlags == o.RiskFlags && RiskCodes == o.RiskCodes &&
           RivalGoodFlags == o.RivalGoodFlags && RivalBadFlags == o.RivalBadFlags &&
           RivalAffairFlags == o.RivalAffairFlags && RivalRiskFlags == o.RivalRiskFlags &&
           RivalRiskCodes == o.RivalRiskCodes;
}

// Covers both sides and each whole row, last element included.
void resetRiskCodes(FundMarks& marks) {
    for (FundSide side : kFundSideOrder) {
        MarkRow& codes = marks.codes(side);
        for (int k = 0; k < codes.size(); ++k)
            codes.store(k, declarationCode(Declaration::Undeclared));
    }
}

bool MainWindowValues::operator==(const MainWindowValues& o) const {
    return price == o.price && priceFormat == o.priceFormat && Curfactor == o.Curfactor &&
           currency1 == o.currency1 && currency2 == o.currency2 && country1 == o.country1 &&
           country2 == o.country2 && FileCountryIndex == o.FileCountryIndex &&
           FileRivalIndex == o.FileRivalIndex;
}

bool SpareValues::operator==(const SpareValues& o) const {
    return SpareWindowValues == o.SpareWindowValues && SpareWindowExtras == o.SpareWindowExtras &&
           SpareValue == o.SpareValue;
}

// The spares become zeros tagged Int16, not empty values.
void resetSpareValues(SpareValues& spares) {
    for (TaggedValue& v : spares.SpareWindowValues) v = TaggedValue::int16(0);
    for (TaggedValue& v : spares.SpareWindowExtras) v = TaggedValue::int16(0);
    spares.SpareValue = TaggedValue::int16(0);
}

bool SummaryValues::operator==(const SummaryValues& o) const {
    return lblfund == o.lblfund && prizefund == o.prizefund && ptsfund == o.ptsfund &&
           direction == o.direction && target == o.target && country1 == o.country1 &&
           country2 == o.country2;
}

bool AnalysisDocument::operator==(const AnalysisDocument& o) const {
    return main == o.main && marks == o.marks && fund == o.fund && spares == o.spares &&
           tech == o.tech && trend == o.trend && economic == o.economic && summary == o.summary &&
           techPeriodIndex == o.techPeriodIndex && trendPeriodIndex == o.trendPeriodIndex &&
           Picture1Path == o.Picture1Path && Picture2Path == o.Picture2Path && prices == o.prices;
}

namespace {

// One country of the pair: its name when listed, else its index when that
// names a country; 0, the empty entry, for a list that showed no country (no
// name, and the empty entry or no entry at all); nothing for a country that
// is not in the lists.
std::optional<int> findCountry(const QString& name, int index, const QStringList& entries) {
    if (!name.isEmpty()) {
        // The search starts at 1 to pass over the empty entry at 0. With a duplicated name the
        // first match wins.
        const int found = int(entries.indexOf(name, 1));
        if (found >= 1)
            return found;
    }
    // Also reached when a name was given but isn't listed: with 20 entries, an unknown name with
    // index 5 gives 5, while index 20 is out of range.
    if (index >= 1 && index < entries.size())
        return index;
    // A name that is present but unlisted must not pass as the empty entry, so it fails here even
    // with index 0.
    if (name.isEmpty() && (index == 0 || index == -1))
        return 0;
    return std::nullopt;
}

}  // namespace

std::optional<CountryPair> resolveCountryPair(const MainWindowValues& main,
                                              const QStringList& entries) {
    const auto country = findCountry(main.country1, main.FileCountryIndex, entries);
    const auto rival = findCountry(main.country2, main.FileRivalIndex, entries);
    // The first two tests ask whether a result exists, not whether it is 0. Two empty entries are
    // accepted as a pair, but the same listed country on both sides is refused: 5 and 5 fails, 0
    // and 0 passes.
    if (!country || !rival || (*country != 0 && *country == *rival))
        return std::nullopt;
    return CountryPair{*country, *rival};
}

}  // namespace vs::doc
