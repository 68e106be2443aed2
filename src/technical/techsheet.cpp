/*
 * Types a small spreadsheet by keystrokes, has it work out four estimates and reads them back as
 * texts. runTechEstimate drives the rest: the script comes from techSheetScript, one link per
 * result cell writes into the caller's boxes, and a hook then combines the slope just read with
 * the current price. The answers are not checked on that path, so the caller runs checkTechAnswers
 * on the same boxes afterwards. A direction must be decided before either the script or the Linest
 * value is asked for.
 */
#include "technical/techsheet.h"

#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/pointer.h"

#include <string>
#include <utility>

namespace vs::tech {
namespace {

// The keys name no column, so the cursor must already stand in the one to hide.
SheetScript& hideColumn(SheetScript& s) {
    return s.keys(QStringLiteral("+%O")).keys(QStringLiteral("C")).keys(QStringLiteral("H"));
}

// Three box texts down a column.
SheetScript& column(SheetScript& s, const QString& first, const QString& second,
                    const QString& third) {
    // The closing {DOWN} leaves the cursor in the row below the third text, which is where
    // techSheetScript types its next formula.
    const QString down = QStringLiteral("{DOWN}");
    return s.entry(first).keys(down).entry(second).keys(down).entry(third).keys(down);
}

}  // namespace

QString rsiEntry(const QString& box) {
    return num::plainText(num::leadingNumber(box));
}

SheetScript techSheetScript(Direction d, const TechInputs& in) {
    VS_REQUIRE(d != Direction::Undecided, "no technical estimate for an undecided direction");
    const bool up = d == Direction::Up;
    const QString down = QStringLiteral("{DOWN}");
    const QString nextColumn = QStringLiteral("{RIGHT}");
    // Columns A and B each get four entries followed by {DOWN}, which ends in row 5; four steps up
    // lead back to row 1. Another row would change this count as well as the formula ranges.
    const QString backUp = QStringLiteral("{UP 4}");
    SheetScript s;
    s.keys(QStringLiteral("{HOME}"));
    hideColumn(s);
    for (int n = 1; n <= 4; ++n) s.number(n).keys(down);
    s.keys(nextColumn).keys(backUp);
    hideColumn(s);
    // An RSI counts by its leading number ("50%" is 50): the sheet gets that
    // number, never a text it would answer with an error value.
    column(s, rsiEntry(up ? in.LastBtmRSI : in.LastTopRSI), rsiEntry(in.LastRSI),
           rsiEntry(in.CurRSI));
    // B4 becomes the last RSI plus the slope over steps 1 to 3: RSIs of 40, 50 and 60 have slope
    // 10 and give 70. The braces type + as a plus sign, where the bare + of "+%O" is the Shift
    // key.
    s.keys(QStringLiteral("{@}Linest")).keys(QStringLiteral("{(}")).keys(QStringLiteral("B1:B3"));
    s.keys(QStringLiteral("{,}")).keys(QStringLiteral("A1:A3")).keys(QStringLiteral("{,}"));
    s.keys(QStringLiteral("A4")).keys(QStringLiteral("{)}")).keys(QStringLiteral("{+}"));
    s.keys(QStringLiteral("B3")).keys(down);
    s.keys(nextColumn).keys(backUp);
    hideColumn(s);
    // Row 1 takes the same turning point as column B did, bottom for a rise and top for a fall, so
    // that each price stays paired with its own RSI.
    column(s, up ? in.LastBtmPrize : in.LastTopPrize, in.LastPrize, in.CurPrize);
    // "{@}Name{(}a{,}b{,}c{)}{DOWN}" for each result cell of column C.
    auto formula = [&](const char* name, std::initializer_list<const char*> args) {
        s.keys(QStringLiteral("{@}") + QLatin1String(name)).keys(QStringLiteral("{(}"));
        bool first = true;
        for (const char* a : args) {
            if (!first)
                s.keys(QStringLiteral("{,}"));
            s.keys(QLatin1String(a));
            first = false;
        }
        s.keys(QStringLiteral("{)}")).keys(down);
    };
    // The order decides the cells: these four land in C4 to C7, which the kForecastItem to
    // kAverageItem links read. With RSIs 40, 50, 60 (B4 = 70) and prices 100, 110, 120, the
    // forecast is 130, the slope 1 and the average 110.
    formula("Forecast", {"B4", "C1:C3", "B1:B3"});
    formula("Linest", {"C1:C3", "B1:B3", "B4"});
    formula("Trend", {"C1:C3", "B1:B3", "B1:B4"});
    formula("Average", {"C1:C3"});
    s.keys(QStringLiteral("+%O")).keys(QStringLiteral("C")).keys(QStringLiteral("U"));
    s.keys(QStringLiteral("{HOME}"));
    return s;
}

// With a price of 120 and a slope of 1.5 this gives 121.5 for Up and 118.5 for Down. Only the
// price is read strictly; an error text in techline does not throw here and is left to
// checkTechAnswers.
QString linestValueText(Direction d, const QString& curPrize, const QString& techline) {
    VS_REQUIRE(d != Direction::Undecided, "no Linest value for an undecided direction");
    const double price = num::strictNumber(curPrize);
    const double slope = num::leadingNumber(techline);
    return num::plainText(d == Direction::Up ? price + slope : price - slope);
}

void checkTechAnswers(const TechEstimateBoxes& boxes) {
    const std::pair<const char*, const QString*> answers[] = {{kForecastItem, &boxes.techfore},
                                                              {kLinestItem, &boxes.Techline},
                                                              {kTrendItem, &boxes.techtrend},
                                                              {kAverageItem, &boxes.techave}};
    // The first bad cell in sheet order is the one reported. LinestValue is not in the list
    // because it is worked out here and not read from the sheet.
    for (auto [item, text] : answers) {
        if (!num::tryStrictNumber(*text))
            throw ConversionError(std::string(item) + " answered \"" + text->toStdString() +
                                  "\", no number");
    }
}

ExcelExchange::Outcome runTechEstimate(Direction d, const TechInputs& in,
                                       TechEstimateBoxes& boxes) {
    MousePointer::setBusy();
    const SheetScript script = techSheetScript(d, in);
    CellLinks links;
    links.emplace_back(QLatin1String(kForecastItem),
                       [&boxes](const QString& t) { boxes.techfore = t; });
    links.emplace_back(QLatin1String(kLinestItem),
                       [&boxes](const QString& t) { boxes.Techline = t; });
    links.emplace_back(QLatin1String(kTrendItem),
                       [&boxes](const QString& t) { boxes.techtrend = t; });
    links.emplace_back(QLatin1String(kAverageItem),
                       [&boxes](const QString& t) { boxes.techave = t; });
    ExcelExchange::Hooks hooks;
    // The slope must be read when the hook runs, after the links have filled Techline; worked out
    // at this point, it would use the text of the previous estimate.
    hooks.guarded = [&] { boxes.LinestValue = linestValueText(d, in.CurPrize, boxes.Techline); };
    return ExcelExchange::run(script, links, hooks);
}

}  // namespace vs::tech
