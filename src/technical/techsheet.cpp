/*
 * Turns one direction's prices and RSIs into spreadsheet estimates. runTechEstimate builds the
 * script, ties each result cell to a member of the caller's TechEstimateBoxes and passes both to
 * the exchange; the Linest value is then worked out from the slope just read. techCells serves
 * both the reading and checkTechAnswers, so its addresses must match where the script leaves its
 * formulas.
 */
#include "technical/techsheet.h"

#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/pointer.h"

namespace vs::tech {

const std::array<TechCell, kTechCells>& techCells() {
    static const std::array<TechCell, kTechCells> cells{{{"R4C3", &TechEstimateBoxes::techfore},
                                                         {"R5C3", &TechEstimateBoxes::Techline},
                                                         {"R6C3", &TechEstimateBoxes::techtrend},
                                                         {"R7C3", &TechEstimateBoxes::techave}}};
    return cells;
}

QString rsiEntry(const QString& box) {
    return num::plainText(num::leadingNumber(box));
}

SheetScript techSheetScript(Direction d, const TechInputs& in) {
    // Without this stop an undecided direction would leave `up` false and be estimated as a fall.
    VS_REQUIRE(d != Direction::Undecided, "no technical estimate for an undecided direction");
    const bool up = d == Direction::Up;
    SheetScript s;
    s.home().hideColumn().numbersDown(4);
    s.nextColumn(4).hideColumn();
    // An RSI counts by its leading number ("50%" is 50): the sheet gets that
    // number, never a text it would answer with an error value.
    s.entry(rsiEntry(up ? in.LastBtmRSI : in.LastTopRSI)).down();
    s.entry(rsiEntry(in.LastRSI)).down();
    s.entry(rsiEntry(in.CurRSI)).down();
    // The slope over steps 1 to 3 is added to the current RSI: 30, 40, 50 has slope 10, so B4
    // becomes 60, the point FORECAST estimates a price for.
    s.linest("B1:B3", "A1:A3", "A4").plus("B3").down();
    s.nextColumn(4).hideColumn();
    s.entry(up ? in.LastBtmPrize : in.LastTopPrize).down();
    s.entry(in.LastPrize).down();
    s.entry(in.CurPrize).down();
    // The prices end at C3, so the four formulas land in C4 to C7; one down() more or less above
    // would shift every answer.
    s.forecast("B4", "C1:C3", "B1:B3").down();
    s.linest("C1:C3", "B1:B3", "B4").down();
    s.trend("C1:C3", "B1:B3", "B1:B4").down();
    s.average("C1:C3").down();
    s.showColumn().home();
    return s;
}

QString linestValueText(Direction d, const QString& curPrize, const QString& techline) {
    VS_REQUIRE(d != Direction::Undecided, "no Linest value for an undecided direction");
    // A price of 1500 and a slope of 12.5 give 1512.5 for a rise and 1487.5 for a fall.
    const double price = num::strictNumber(curPrize);
    const double slope = num::leadingNumber(techline);
    return num::plainText(d == Direction::Up ? price + slope : price - slope);
}

void checkTechAnswers(const TechEstimateBoxes& boxes) {
    for (const TechCell& c : techCells()) checkNumberAnswer(c.item, boxes.*c.box);
}

ExcelExchange::Outcome runTechEstimate(Direction d, const TechInputs& in,
                                       TechEstimateBoxes& boxes) {
    MousePointer::setBusy();
    const SheetScript script = techSheetScript(d, in);
    CellLinks links;
    for (const TechCell& c : techCells())
        links.emplace_back(QLatin1String(c.item),
                           [&boxes, box = c.box](const QString& t) { boxes.*box = t; });
    ExcelExchange::Hooks hooks;
    // Needs the Techline text the links have just filled in, hence a hook and not a step before
    // the run.
    hooks.guarded = [&] { boxes.LinestValue = linestValueText(d, in.CurPrize, boxes.Techline); };
    return ExcelExchange::run(script, links, hooks);
}

}  // namespace vs::tech
