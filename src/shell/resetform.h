#pragma once

#include "state/analysisreset.h"
#include "state/fundamental.h"
#include "state/technical.h"

#include <QString>

#include <cstdint>

namespace vs {

// The four ways the analysis is reset: one routine (runReset) and this
// table of what each does differently.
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
    bool keepsTechnicalValues;   // last prices, distances, estimates, spare and work values
    bool keepsCurrentValues;     // the economic CurVL and CurPR
    bool showsProgress;          // the "Reseting Last data" texts
    bool zeroesReferencePrices;  // last open, last close and current open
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

// The main window's part of a reset, before the analyses' part and after.
class ResetWindow {
public:
    virtual void setStatus(const QString& text) = 0;
    // The title, the start status, the price box, the analysis buttons and
    // the file name, as form says.
    virtual void clearBeforeReset(const ResetForm& form) = 0;
    // The price box at "0" and the Reset button closed.
    virtual void clearAfterReset() = 0;

protected:
    ~ResetWindow() = default;
};

// The reset of kind: the window's first steps, the analyses' part
// (AnalysisReset), what the form keeps of the technical stores put back,
// the window's last steps. A reset run inside another gives the outer one
// back at its end.
void runReset(ResetKind kind, ResetWindow& window);
// The fundamental lists' stage tells each list done: the progress text.
void listDeselected(FundSide side, FundKind kind);
// Whether the reset running keeps the economic current values.
bool resetKeepsCurrentValues();

// Curfactor for a digits answer: 10 to the power digits, 0 to 4.
std::int32_t priceFactor(int digits);
// The digits answer's factor, into the shared store.
void storePriceFactor(int digits);

}  // namespace vs
