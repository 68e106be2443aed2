/*
 * Lets one loop over side and kind reach the eight item banks and eight totals, which are separate
 * members of the store. Two templates turn a side and kind into a bank view or a total, for const
 * and writable stores alike; comparison and reset are built on them. Small tables translate
 * declarations to captions and codes and supply the names that error messages show. Views point
 * into the store itself, so they must not outlive it.
 */
#include "state/fundamental.h"

#include "platform/errors.h"

#include <cstdlib>
#include <string>

namespace vs {
namespace {

struct DeclarationName {
    Declaration declaration;
    const char* caption;
};
// Unknown is left out on purpose: both lookups by caption and by code can then return only these
// three, and its own caption comes out empty.
constexpr DeclarationName kDeclarations[] = {
    {Declaration::Undeclared, "G/B"},
    {Declaration::Good, "Good"},
    {Declaration::Bad, "Bad"},
};

struct BankNames {
    const char* bank;
    const char* total;
};

// Indexed [side][kind].
constexpr BankNames kNames[kFundSides][kFundKinds] = {
    {{"GoodItems", "GoodTotal"},
     {"BadItems", "BadTotal"},
     {"AffairItems", "AffairTotal"},
     {"RiskItems", "RiskTotal"}},
    {{"RivalGoodItems", "RivalGoodTotal"},
     {"RivalBadItems", "RivalBadTotal"},
     {"RivalAffairItems", "RivalAffairTotal"},
     {"RivalRiskItems", "RivalRiskTotal"}},
};

// Indexes without a range check, so both arguments must be real enumerators: Rival with Risk reads
// [1][3], "RivalRiskItems".
const BankNames& names(FundSide side, FundKind kind) {
    return kNames[int(side)][int(kind)];
}

// The arrays differ in length and so in type, which is why each case builds its own view; the
// view's pointer and size make them alike to callers. Item must be const when Store is.
template <class Store, class Item>
FundBankView<Item> bankOf(Store& s, FundSide side, FundKind kind) {
    const bool first = side == FundSide::First;
    const char* name = names(side, kind).bank;
    switch (kind) {
        case FundKind::Good: {
            auto& a = first ? s.GoodItems : s.RivalGoodItems;
            return {a.data(), int(a.size()), name};
        }
        case FundKind::Bad: {
            auto& a = first ? s.BadItems : s.RivalBadItems;
            return {a.data(), int(a.size()), name};
        }
        case FundKind::Affair: {
            auto& a = first ? s.AffairItems : s.RivalAffairItems;
            return {a.data(), int(a.size()), name};
        }
        case FundKind::Risk: {
            auto& a = first ? s.RiskItems : s.RivalRiskItems;
            return {a.data(), int(a.size()), name};
        }
    }
    VS_REQUIRE(false, "unknown list " << int(kind));
    // Gives the function no path that ends without a value.
    std::abort();
}

// The return type follows the store: a const store yields a const reference, a writable one a
// reference that callers can assign through.
template <class Store>
auto& totalOf(Store& s, FundSide side, FundKind kind) {
    const bool first = side == FundSide::First;
    switch (kind) {
        case FundKind::Good:
            return first ? s.GoodTotal : s.RivalGoodTotal;
        case FundKind::Bad:
            return first ? s.BadTotal : s.RivalBadTotal;
        case FundKind::Affair:
            return first ? s.AffairTotal : s.RivalAffairTotal;
        case FundKind::Risk:
            return first ? s.RiskTotal : s.RivalRiskTotal;
    }
    VS_REQUIRE(false, "unknown list " << int(kind));
    std::abort();
}

}  // namespace

Declaration declarationOf(const QString& caption) {
    for (const DeclarationName& n : kDeclarations)
        if (caption == QLatin1String(n.caption))
            return n.declaration;
    return Declaration::Unknown;
}

QString declarationCaption(Declaration d) {
    for (const DeclarationName& n : kDeclarations)
        if (n.declaration == d)
            return QString::fromLatin1(n.caption);
    return QString();
}

// Compares exactly, without rounding: 1.0 gives Good, while 1.5, -1 and NaN give nothing.
std::optional<Declaration> declarationOfCode(double code) {
    for (const DeclarationName& n : kDeclarations)
        if (code == declarationCode(n.declaration))
            return n.declaration;
    return std::nullopt;
}

// Declared noreturn, so the failed requirement must not come back here. Index 8 in GoodItems
// reports "entry 8 outside 0..7".
void badFundEntry(const char* bank, int k, int size) {
    VS_REQUIRE(false, bank << ": entry " << k << " outside 0.." << size - 1);
}

FundBank Fundamental::bank(FundSide side, FundKind kind) {
    return bankOf<Fundamental, FundItem>(*this, side, kind);
}

ConstFundBank Fundamental::bank(FundSide side, FundKind kind) const {
    return bankOf<const Fundamental, const FundItem>(*this, side, kind);
}

std::int32_t& Fundamental::total(FundSide side, FundKind kind) {
    return totalOf(*this, side, kind);
}

std::int32_t Fundamental::total(FundSide side, FundKind kind) const {
    return totalOf(*this, side, kind);
}

// Compares totals before items, so a differing total spares the walk through that bank. Item
// comparison includes the weights, which a reset leaves alone; two stores can therefore differ
// right after both were reset.
bool Fundamental::operator==(const Fundamental& o) const {
    for (FundSide side : kFundSideOrder) {
        for (FundKind kind : kFundKindOrder) {
            if (total(side, kind) != o.total(side, kind))
                return false;
            const ConstFundBank a = bank(side, kind);
            const ConstFundBank b = o.bank(side, kind);
            // The size of one bank serves for both, since a kind has the same length in every
            // store.
            for (int k = 0; k < a.size(); ++k)
                if (a[k] != b[k])
                    return false;
        }
    }
    return true;
}

const char* fundBankName(FundSide side, FundKind kind) {
    return names(side, kind).bank;
}

const char* fundTotalName(FundSide side, FundKind kind) {
    return names(side, kind).total;
}

void resetFundamental(Fundamental& store) {
    for (FundSide side : kFundSideOrder) {
        for (FundKind kind : kFundKindOrder) {
            // The view yields references into the store, so these writes change the store's own
            // records.
            for (FundItem& item : store.bank(side, kind)) {
                item.PctText = TaggedValue::int16(100);
                item.PctValid = TaggedValue::int16(100);
                item.Points = 0;
            }
            store.total(side, kind) = 0;
        }
    }
}

}  // namespace vs
