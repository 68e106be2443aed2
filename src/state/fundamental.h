#pragma once

#include "state/taggedvalue.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace vs {

// The two countries of the pair as the fundamental analysis names them: the
// country to analyse and its rival.
enum class FundSide { First, Rival };
// The four lists of the fundamental catalogue, in catalogue order.
enum class FundKind { Good, Bad, Affair, Risk };

constexpr int kFundSides = 2;
constexpr int kFundKinds = 4;
constexpr int kGoodEntries = 8;
constexpr int kBadEntries = 14;
constexpr int kAffairEntries = 3;
constexpr int kRiskEntries = 15;
constexpr int kMaxEntries = kRiskEntries;

constexpr std::array<FundSide, kFundSides> kFundSideOrder{FundSide::First, FundSide::Rival};
constexpr std::array<FundKind, kFundKinds> kFundKindOrder{FundKind::Good, FundKind::Bad,
                                                          FundKind::Affair, FundKind::Risk};

constexpr int entryCount(FundKind kind) {
    switch (kind) {
        case FundKind::Good:
            return kGoodEntries;
        case FundKind::Bad:
            return kBadEntries;
        case FundKind::Affair:
            return kAffairEntries;
        case FundKind::Risk:
            return kRiskEntries;
    }
    return 0;
}

// A risk entry's declaration, held as its button's caption and compared
// exactly, letter case included. Its value is the code the analysis file
// keeps for it; Unknown, a caption that names none, has no code.
enum class Declaration : std::int16_t { Undeclared = 0, Good = 1, Bad = 2, Unknown = -1 };

Declaration declarationOf(const QString& caption);
// "G/B", "Good" or "Bad"; the empty text for Unknown.
QString declarationCaption(Declaration d);
inline bool isDeclared(const QString& caption) {
    const Declaration d = declarationOf(caption);
    return d == Declaration::Good || d == Declaration::Bad;
}
// The code the analysis file keeps: 0 for "G/B", 1 for "Good", 2 for "Bad".
constexpr std::int16_t declarationCode(Declaration d) {
    return std::int16_t(d);
}
// The declaration a stored code names; nothing for any other value.
std::optional<Declaration> declarationOfCode(double code);

// One catalogue entry of one country.
struct FundItem {
    // The market-watch percentage last typed or put back: the prompt's default,
    // and the factor of the points. Nothing or an empty text counts as 100.
    TaggedValue PctText;
    // The last accepted percentage; nothing or an empty text while none was.
    TaggedValue PctValid;
    // The points at 100 %: the catalogue's 16-bit weight until a file brings
    // another.
    TaggedValue Weight;
    // The current contribution: percentage times weight while the entry is
    // selected (signed by the declaration on the risk lists), else 0.
    std::int32_t Points = 0;

    bool operator==(const FundItem& o) const {
        return PctText == o.PctText && PctValid == o.PctValid && Weight == o.Weight &&
               Points == o.Points;
    }
    bool operator!=(const FundItem& o) const { return !(*this == o); }
};

// One bank seen as a run of records, so one routine serves all eight.
template <class Item>
class FundBankView {
public:
    FundBankView(Item* items, int size, const char* name)
        : m_items(items), m_size(size), m_name(name) {}
    // A writable bank is also a read-only one.
    template <class Other, class = std::enable_if_t<std::is_convertible_v<Other*, Item*>>>
    FundBankView(const FundBankView<Other>& o)
        : m_items(o.begin()), m_size(o.size()), m_name(o.name()) {}

    int size() const { return m_size; }
    const char* name() const { return m_name; }
    Item& operator[](int k) const;
    Item* begin() const { return m_items; }
    Item* end() const { return m_items + m_size; }

private:
    Item* m_items;
    int m_size;
    const char* m_name;
};

using FundBank = FundBankView<FundItem>;
using ConstFundBank = FundBankView<const FundItem>;

[[noreturn]] void badFundEntry(const char* bank, int k, int size);

template <class Item>
Item& FundBankView<Item>::operator[](int k) const {
    if (k < 0 || k >= m_size)
        badFundEntry(m_name, k, m_size);
    return m_items[k];
}

// The fundamental analysis' shared stores, under their own names: the eight
// banks of item records and the eight list totals of the last evaluation.
// Weights are empty until the fundamental window's load applies the
// catalogue.
struct Fundamental {
    std::array<FundItem, kGoodEntries> GoodItems;
    std::array<FundItem, kBadEntries> BadItems;
    std::array<FundItem, kAffairEntries> AffairItems;
    std::array<FundItem, kRiskEntries> RiskItems;
    std::array<FundItem, kGoodEntries> RivalGoodItems;
    std::array<FundItem, kBadEntries> RivalBadItems;
    std::array<FundItem, kAffairEntries> RivalAffairItems;
    std::array<FundItem, kRiskEntries> RivalRiskItems;

    // A list's points in hundreds as of the last evaluation.
    std::int32_t GoodTotal = 0;
    std::int32_t BadTotal = 0;
    std::int32_t AffairTotal = 0;
    std::int32_t RiskTotal = 0;
    std::int32_t RivalGoodTotal = 0;
    std::int32_t RivalBadTotal = 0;
    std::int32_t RivalAffairTotal = 0;
    std::int32_t RivalRiskTotal = 0;

    FundBank bank(FundSide side, FundKind kind);
    ConstFundBank bank(FundSide side, FundKind kind) const;
    std::int32_t& total(FundSide side, FundKind kind);
    std::int32_t total(FundSide side, FundKind kind) const;

    bool operator==(const Fundamental& o) const;
    bool operator!=(const Fundamental& o) const { return !(*this == o); }
};

// "GoodItems" … "RivalRiskItems" and "GoodTotal" … "RivalRiskTotal".
const char* fundBankName(FundSide side, FundKind kind);
const char* fundTotalName(FundSide side, FundKind kind);

// The stores' part of the common reset: every percentage the 16-bit 100,
// points and totals 0. Weights stay: one read from a file outlives resets.
void resetFundamental(Fundamental& store);

}  // namespace vs
