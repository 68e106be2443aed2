#pragma once

#include "state/fundamental.h"

#include <QString>

#include <array>
#include <bitset>
#include <optional>

namespace vs::fund {

// The selected entries of one list, bit k for entry k.
using EntrySet = std::bitset<kMaxEntries>;
// The captions of a country's 15 declaration buttons, entry 0 first.
using RiskCaptions = std::array<QString, kRiskEntries>;

// Every button undeclared, as at start-up and after a reset.
RiskCaptions undeclaredCaptions();

// What the window holds for one country and nothing else keeps: which
// entries are chosen and how each risk entry is declared.
struct SideChoices {
    std::array<EntrySet, kFundKinds> selected;  // indexed by FundKind
    RiskCaptions captions = undeclaredCaptions();

    EntrySet& of(FundKind kind) { return selected[std::size_t(kind)]; }
    const EntrySet& of(FundKind kind) const { return selected[std::size_t(kind)]; }
};

// The hint under a chosen good, bad or affair entry: from the kind's
// blankHintFrom on it begins with a blank.
QString selectionHint(FundKind kind, int k);

// The selection handling of a good, bad or affair list, after every change of
// its selection: each selected entry counts its PctText (100 when it holds
// nothing), stores that percentage into PctValid and gets its points; each
// other entry gets 0. Returns the status text, naming the list's current
// entry (currentText, empty when the list has none), or nothing when no entry
// is selected and the status line keeps its text.
// OverflowError leaves every record of the list as it was.
std::optional<QString> listSelectionChanged(Fundamental& store, FundSide side, FundKind kind,
                                            const EntrySet& selected, const QString& country,
                                            const QString& currentText);

// The same for a risk list: a selected entry's points are signed by its
// declaration from its PctText's leading number and left alone while it is
// undeclared; PctValid is not touched. A button is enabled exactly when its
// entry is selected, which the caller shows.
std::optional<QString> riskSelectionChanged(Fundamental& store, FundSide side,
                                            const EntrySet& selected, const RiskCaptions& captions,
                                            const QString& country, const QString& currentText);

// One click on a declaration button: "G/B" gives "Good", "Good" gives "Bad",
// "Bad" gives "Good". Any other caption: nothing, and the click does nothing.
std::optional<QString> nextDeclaration(const QString& caption);
// The status text after a click that changed the caption to `caption`.
QString declarationStatus(const QString& country, const QString& currentText,
                          const QString& caption);

}  // namespace vs::fund
