#pragma once

#include "fundamental/selection.h"
#include "state/fundamental.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace vs::fund {

// The recount of one country's risk list at Ok. Every selected entry gets
// PctText := its last accepted percentage (100 when none) and its points
// signed by its declaration; each undeclared one is dropped: deselected in
// `selected`, its points 0. All 15 entries are visited every time, so the
// same choices always give the same figure. Returns the dropped entries,
// which the caller deselects in its list; the list's handling that this runs
// finds every remaining entry already at its recounted points.
EntrySet recountRisk(FundBank bank, EntrySet& selected, const RiskCaptions& captions);

// The Summary's event list of one country: a header and the chosen texts per
// group, good, bad, affair, risk; a risk entry only when it is declared, and
// the risk header when any entry is chosen and any button declared.
QStringList fundSummaryList(const SideChoices& choices);

// Why an Ok failed, each with the warning that names it.
enum class OkFailure {
    None,
    PriceNotNumber,   // the current price fails the strict reading
    DigitsNotSet,     // Curfactor is 0: no digits chosen
    PriceOutOfRange,  // a total, a score or the expected price beyond its range
};

QString okFailureMessage(OkFailure failure);

// The checks an Ok makes before it evaluates anything: the price box's
// content read strictly, and the price factor.
OkFailure checkOk(const QString& price, std::int32_t curfactor);

// E = P + D / Curfactor in floating point; OverflowError when not finite.
double expectedPrice(double price, std::int32_t pointsDiff, std::int32_t curfactor);

// The status line's texts of an Ok.
QString scoreStatus(const QString& country, std::int32_t score);
QString resultStatus(const QString& country1, const QString& country2, std::int32_t curfactor,
                     double expected);
// The Summary's fields: "500 Pts", and the warning label by the sign of D.
QString pointsText(std::int32_t pointsDiff);
QString bewareText(std::int32_t pointsDiff);

// What Ok reads from the main window.
struct OkInput {
    QString country1;  // the country to analyse's name
    QString country2;  // the rival's name
    QString price;     // the price box's content
    std::int32_t curfactor = 0;
};

// Everything an Ok leaves for the windows to show.
struct FundResult {
    OkFailure failure = OkFailure::None;
    // Risk entries the recounts deselected, by side.
    std::array<EntrySet, kFundSides> dropped;
    // Written in this order; the last one stays on the status line.
    QStringList statusTexts;
    std::int32_t firstScore = 0;
    std::int16_t rivalScore = 0;
    std::int32_t pointsDiff = 0;  // D
    double currentPrice = 0;      // P
    double expectedPrice = 0;     // E
    // Summary.ptsfund, Summary.prizefund (a plain number), Summary.lblfund.
    QString ptsfund;
    QString prizefund;
    QString lblfund;
    // Summary.country1, Summary.country2.
    QStringList country1;
    QStringList country2;

    bool ok() const { return failure == OkFailure::None; }
};

// The evaluation of both countries at Ok, over the stores and the window's
// choices (the recounts deselect undeclared risk entries in `choices`).
// A price or price factor that fails its check stops it before anything
// changes. A total or score beyond its range stops it with PriceOutOfRange,
// keeping the totals and drops made so far, as the Summary keeps its texts.
FundResult evaluateFundamental(Fundamental& store, std::array<SideChoices, kFundSides>& choices,
                               const OkInput& input);

}  // namespace vs::fund
