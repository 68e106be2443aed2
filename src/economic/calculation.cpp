/*
 * Types the window's box texts into a sheet script, runs it through the spreadsheet exchange and
 * writes the answered cells back into the same inputs. The mode comes first, because it picks both
 * the script and the cells read; the charts are then drawn in the exchange's hook from the updated
 * boxes. Manual Graph shares the guard and the drawing but runs no exchange and stores no prices.
 * Both change the caller's inputs and charts in place.
 */
#include "economic/calculation.h"

#include "economic/inputcheck.h"
#include "platform/pointer.h"

namespace vs::econ {
namespace {

void entries(SheetScript& s, const EconInputs& in, const std::array<EconBox, 7>& boxes) {
    for (EconBox b : boxes) s.entry(in[b]).down();
}
// The three estimates of `y` on `x` at the new x: LINEST plus the last y,
// FORECAST at the forecast's x, TREND over the x column extended.
struct Estimates {
    const char *y, *x, *linestAt, *lastY, *forecastAt, *trendX;
};
// Fills three cells downwards, so after seven entries the results land in rows 8, 9 and 10, where
// cellReads looks for them; the order here and the boxes there must change together.
void estimates(SheetScript& s, const Estimates& e) {
    s.linest(e.y, e.x, e.linestAt).plus(e.lastY).down();
    s.forecast(e.forecastAt, e.y, e.x).down();
    s.trend(e.y, e.x, e.trendX).down();
}

}  // namespace

SheetScript economicScript(EconMode mode, const EconInputs& in) {
    SheetScript s;
    s.home().hideColumn();
    if (mode == EconMode::Estimated) {
        s.numbersDown(8);
        s.nextColumn(8).hideColumn();
        entries(s, in, kValueBoxes);
        estimates(s, {"B1:B7", "A1:A7", "A8", "B7", "A8", "A1:A8"});
        s.showColumn();
        // The count is the number of cells filled in the column being left, here 7 values + 3
        // estimates = 10, so that the prices start in row 1.
        s.nextColumn(10).hideColumn();
        entries(s, in, kPriceBoxes);
        estimates(s, {"C1:C7", "B1:B7", "B8", "C7", "B9", "B1:B10"});
    } else {
        entries(s, in, kValueBoxes);
        s.entry(in[EconBox::ValLine]).down();
        s.showColumn();
        s.nextColumn(8).hideColumn();
        entries(s, in, kPriceBoxes);
        estimates(s, {"B1:B7", "A1:A7", "A8", "B7", "A8", "A1:A8"});
    }
    s.showColumn().home();
    return s;
}

const std::vector<CellRead>& cellReads(EconMode mode) {
    using B = EconBox;
    static const std::vector<CellRead> estimated{{"R8C2", B::ValLine},   {"R9C2", B::ValFore},
                                                 {"R10C2", B::ValTrend}, {"R8C3", B::PRLine},
                                                 {"R9C3", B::PRFore},    {"R10C3", B::PRTrend}};
    // ValLine is typed into A8 in this mode, so it is not read back, and with no step column the
    // prices stand in column 2.
    static const std::vector<CellRead> given{
        {"R8C2", B::PRLine}, {"R9C2", B::PRFore}, {"R10C2", B::PRTrend}};
    return mode == EconMode::Estimated ? estimated : given;
}

void showModeBoxes(EconInputs& in, EconMode mode) {
    const bool shown = mode == EconMode::Estimated;
    in.valForeShown = shown;
    in.valTrendShown = shown;
    if (!shown) {
        in[EconBox::ValFore].clear();
        in[EconBox::ValTrend].clear();
    }
}

const ButtonChanges& failureButtons(ExcelExchange::Outcome outcome) {
    return buttonsAfter(outcome == ExcelExchange::Outcome::NotStarted ? EconEvent::ExcelNotStarted
                                                                      : EconEvent::ExchangeFailed);
}

Calculation runCalculation(EconInputs& in, std::array<ChartModel, 3>& charts,
                           const QString& pattern) {
    Calculation c;
    c.guard = guardMessages(in.country, in.period, in.indicator);
    // The outcome still has its default, Done, here, so a caller must ask ran() before it trusts
    // the outcome.
    if (!c.ran())
        return c;
    c.storedPeriod = periodIndex(in.period);
    if (c.storedPeriod)
        c.stored = pricesToStore(in);
    // No busy pointer at any time of a calculation.
    MousePointer::setNormal();
    // Read once, before the exchange: in the estimated mode the exchange fills ValLine, the very
    // box this choice is made from.
    c.mode = calculationMode(in[EconBox::ValLine]);
    showModeBoxes(in, c.mode);

    CellLinks links;
    for (const CellRead& r : cellReads(c.mode))
        links.emplace_back(QString::fromLatin1(r.item),
                           [&in, box = r.box](const QString& text) { in[box] = text; });
    ExcelExchange::Hooks hooks;
    // The links and hooks hold references to `in` and the local `c`, so they must not be kept
    // beyond this call.
    hooks.guarded = [&] {
        c.drawing = drawWindowCharts(charts, in, c.mode, pattern);
        c.buttons = buttonsAfter(EconEvent::CalculateDone);
        MousePointer::setNormal();
        clickG(in, 0);
    };
    hooks.onFailure = [&](ExcelExchange::Outcome outcome) { c.buttons = failureButtons(outcome); };
    c.outcome = ExcelExchange::run(economicScript(c.mode, in), links, hooks);
    return c;
}

ManualGraph manualGraph(EconInputs& in, std::array<ChartModel, 3>& charts, const QString& pattern) {
    ManualGraph m;
    m.guard = guardMessages(in.country, in.period, in.indicator);
    if (!m.guard.isEmpty())
        return m;
    MousePointer::setBusy();
    m.mode = manualGraphMode(in);
    m.drawing = drawWindowCharts(charts, in, m.mode, pattern);
    m.buttons = buttonsAfter(EconEvent::ManualGraphDone);
    clickG(in, 0);
    MousePointer::setNormal();
    return m;
}

}  // namespace vs::econ
