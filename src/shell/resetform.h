#pragma once

#include "state/analysisreset.h"
#include "state/fundamental.h"
#include "state/technical.h"

#include <QString>

namespace vs {

// The four ways the analysis is reset: one routine (Kambrel::runReset) and
// this table of what each does differently.
enum class ResetKind {
    CountryChange,  // a confirmed change of country
    New,            // File New
    Button,         // the Reset button's Yes
    BeforeOpening,  // before an analysis file is read
};

struct ResetForm {
    const char* caption;      // the main window's title while it runs
    const char* startStatus;  // written right after the caption; none for nullptr
    bool priceZeroAtOnce;     // the price box gets "0" first instead of being emptied
    bool emptiesFileName;
    bool keepsTechnicalValues;  // last prices, distances, estimates, spare and work values
    bool keepsCurrentValues;    // the economic CurVL and CurPR
    bool showsProgress;         // the "Reseting Last data" texts
};

const ResetForm& resetForm(ResetKind kind);

// "Reseting Last data" and a blank with dots behind it (none for 0).
QString resetProgressText(int dots);
QString resetProgressDone();
// How many dots stand in the status line when a stage begins; -1 for a
// stage that writes none.
int progressBeforeStage(ResetStage stage);
// How many after a fundamental list has been deselected; -1 for none.
int progressAfterList(FundSide side, FundKind kind);

// What the Reset button keeps of the technical stores, put back from
// before into after.
void keepTechnicalValues(const Technical& before, Technical& after);

}  // namespace vs
