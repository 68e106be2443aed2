#pragma once

#include "state/decval.h"
#include "technical/recommendation.h"
#include "technical/techsheet.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vs::tech {

// Calculate's store step for period k, in the order of its rows: the
// previous target (its leading number, so an empty text is 0) and the
// eight inputs as they were into TechLastInputs; the two distances from
// the work values; TVAL's text as the target and the eight box texts; the
// four target bounds; the four estimate texts and, last, the Linest value
// box read as a whole. A Linest value that is no number throws
// ConversionError with everything else of the period stored.
void storeCalculation(Technical& store, int k, const TechInputs& boxes, const QString& tval,
                      const TechValues& v, const TechEstimateBoxes& estimates);

// What one period step asks of the window, in the order it asks.
struct PeriodStepWindow {
    // The eight input boxes as they stand.
    std::function<TechInputs()> inputs;
    // The "Calculating Confuse" box, with the default pointer.
    std::function<void()> undecided;
    // TVAL's text and Movelbl's caption of the decision.
    std::function<void(const QString& tval, const QString& movelbl)> showDecision;
    // The recommendation on the main window's status line.
    std::function<void(const QString& text)> showStatus;
    // techexcelup or techexceldown; returns the estimate boxes' texts as
    // the exchange left them.
    std::function<TechEstimateBoxes(Direction d, const TechInputs& in)> estimate;
    // The period's moving chart, drawn from the record just stored.
    std::function<void(int k)> drawChart;
};

enum class StepOutcome { Undecided, Stored };

// Calculate's period step for the selected period k: the six values and the
// work values, CrLf, the direction; then TVAL and Movelbl, the status line,
// the estimates, the stores and the chart. A vs::Error on the way ends the
// step where it arose (the caller's failure path); what was written before
// stays. Undecided ends the step after the message, with only the work
// values changed.
StepOutcome runPeriodStep(Decval& state, int k, const QString& pricePattern,
                          const PeriodStepWindow& window);

// A period has a target when its stored Target's leading number is not 0;
// nothing stored and an empty text read 0.
bool hasTarget(const TechPeriod& record);
bool allPeriodsHaveTarget(const Technical& store);

// The selections Calculate makes when some period still lacks a target, in
// order; each runs the period list's click behaviour. After period k < 9
// the next one; after Yearly every period 0 to 8 without a target, so the
// highest of them ends selected (none: the selection stays on Yearly);
// with no period selected, none.
std::vector<int> movesAfterCalculate(const Technical& store, std::optional<int> selected);

}  // namespace vs::tech
