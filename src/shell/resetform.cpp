/*
 * Runs a reset of the analysis in one of four ways, each described by a constant row of flags.
 * runReset takes the row for its kind, lets the window clear its part, runs the broadcast's
 * stages, then puts back what the row keeps. While it runs, g_running holds the row and the
 * window, so handlers called from inside the stages can reach them without parameters. The
 * progress texts count up in dots, fed partly by the stages and partly by the fundamental lists.
 * The price factor at the end stands apart from the reset.
 */
#include "shell/resetform.h"

#include "platform/errors.h"
#include "platform/pointer.h"
#include "state/decval.h"

#include <string>

namespace vs {

namespace {
// The values are positional, in the order of ResetForm's members, so a member added or moved there
// must be matched in all four rows.
constexpr ResetForm kCountryChange{"Valsorin", nullptr, false, true, false, false, false, false};
constexpr ResetForm kNew{"Valsorin", "New Analysis, Please Chose the country you want to Analysis",
                         true,       true,
                         false,      false,
                         false,      true};
constexpr ResetForm kButton{"Valsorin", nullptr, true, false, true, false, false, false};
constexpr ResetForm kBeforeOpening{
    "Valsorin [Prepare Opening] ", nullptr, true, false, false, true, true, false};

// The reset under way and the window it clears; none between resets.
struct RunningReset {
    const ResetForm* form = nullptr;
    ResetWindow* window = nullptr;
};
// Null pointers mean no reset is running; listDeselected and resetKeepsCurrentValues test form
// before using it.
RunningReset g_running;
}  // namespace

const ResetForm& resetForm(ResetKind kind) {
    switch (kind) {
        case ResetKind::CountryChange:
            return kCountryChange;
        case ResetKind::New:
            return kNew;
        case ResetKind::Button:
            return kButton;
        case ResetKind::BeforeOpening:
            return kBeforeOpening;
    }
    VS_REQUIRE(false, "resetForm: kind " << int(kind) << " unknown");
    return kCountryChange;
}

QString resetProgressText(int dots) {
    QString text = QStringLiteral("Reseting Last data");
    if (dots > 0)
        text += QLatin1Char(' ') + QString(dots, QLatin1Char('.'));
    return text;
}

QString resetProgressDone() {
    return QStringLiteral("Reseting Last data, Continue to opening data");
}

// Together with progressAfterList this gives a rising count: 1 before the lists, 2 to 8 as they
// finish, then 9 and 10.
int progressBeforeStage(ResetStage stage) {
    switch (stage) {
        case ResetStage::FundamentalLists:
            return 1;  // the eleven charts are clear
        case ResetStage::FundamentalStores:
            return 9;  // the windows are clear
        case ResetStage::RiskCodes:
            return 10;  // the records, totals and captions
        default:
            return -1;
    }
}

int progressAfterList(FundSide side, FundKind kind) {
    // Good, Bad, Affair, Risk of each country; the rival's Bad writes none.
    constexpr int kFirst[kFundKinds] = {2, 3, 4, 5};
    constexpr int kRival[kFundKinds] = {6, -1, 7, 8};
    return (side == FundSide::First ? kFirst : kRival)[std::size_t(kind)];
}

// Copies only the listed fields; everything else in after stays as the reset left it.
void keepTechnicalValues(const Technical& before, Technical& after) {
    for (int p = 0; p < kPeriodCount; ++p) {
        const TechPeriod& was = before.period(p);
        TechPeriod& is = after.period(p);
        is.LastPrize = was.LastPrize;
        is.UpDistance = was.UpDistance;
        is.DownDistance = was.DownDistance;
        after.lastInput(p).LastPrize = before.lastInput(p).LastPrize;
        after.estimate(p) = before.estimate(p);
    }
    after.SpareLastInput.LastPrize = before.SpareLastInput.LastPrize;
    after.SpareEstimate = before.SpareEstimate;
    after.WorkUpDistance = before.WorkUpDistance;
    after.WorkDownDistance = before.WorkDownDistance;
}

void runReset(ResetKind kind, ResetWindow& window) {
    const ResetForm& form = resetForm(kind);
    // Gives the outer reset back however this one ends.
    struct Restore {
        // Copied before g_running is overwritten below; the destructor puts it back on an early
        // exit by exception too.
        RunningReset outer = g_running;
        ~Restore() { g_running = outer; }
    } restore;
    g_running = {&form, &window};
    if (form.showsProgress)
        window.setStatus(resetProgressText(0));
    MousePointer::setBusy();
    window.clearBeforeReset(form);
    // Full copies taken before the stages run, because the TechnicalStores stage resets
    // DECVAL.Tech in place.
    const Technical technical = DECVAL.Tech;
    const TaggedValue spare = DECVAL.SpareValue;
    analysisReset().run([&window, &form](ResetStage stage) {
        const int dots = progressBeforeStage(stage);
        if (form.showsProgress && dots >= 0)
            window.setStatus(resetProgressText(dots));
    });
    if (form.keepsTechnicalValues) {
        keepTechnicalValues(technical, DECVAL.Tech);
        DECVAL.SpareValue = spare;
    }
    window.clearAfterReset();
    MousePointer::setNormal();
    if (form.showsProgress)
        window.setStatus(resetProgressDone());
    if (form.zeroesReferencePrices)
        for (TaggedValue* price : {&DECVAL.LastOpen, &DECVAL.LastClose, &DECVAL.CurOpen})
            *price = TaggedValue::int16(0);
}

// Called for each list while the FundamentalLists stage runs. For example, the rival's Affair
// gives 7 dots, while the rival's Bad leaves the previous text standing.
void listDeselected(FundSide side, FundKind kind) {
    const int dots = progressAfterList(side, kind);
    if (g_running.form && g_running.form->showsProgress && dots >= 0)
        g_running.window->setStatus(resetProgressText(dots));
}

// False when no reset is running.
bool resetKeepsCurrentValues() {
    return g_running.form && g_running.form->keepsCurrentValues;
}

std::int32_t priceFactor(int digits) {
    constexpr std::int32_t kFactors[] = {1, 10, 100, 1000, 10000};
    // The check guards the table index; 4 digits give 10000, the last entry.
    VS_REQUIRE(digits >= 0 && digits <= 4,
               "priceFactor: digits " + std::to_string(digits) + " outside 0..4");
    return kFactors[digits];
}

void storePriceFactor(int digits) {
    DECVAL.Curfactor = priceFactor(digits);
}

}  // namespace vs
