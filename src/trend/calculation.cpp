/*
 * Takes the trend calculation from box texts to stored records. pricesPass decides whether the
 * prices are usable, trendSheetScript lays them out with their formulas, and the answers come back
 * in the order of trendCells. prepareCalculation does everything that can throw on a separate
 * TrendUpdate, which commitCalculation then only assigns to the stores.
 */
#include "trend/calculation.h"

#include "platform/numbers.h"
#include "state/periods.h"

namespace vs::trend {

bool pricePasses(const QString& text) {
    // Text that is no number yields an empty optional, so it fails here without an exception; "0"
    // parses but fails the comparison.
    const auto v = num::tryStrictNumber(text);
    return v && *v > 0;
}

bool pricesPass(const TrendPrices& prices) {
    for (const QString& p : prices.readingOrder())
        if (!pricePasses(p))
            return false;
    return true;
}

SheetScript trendSheetScript(const TrendPrices& prices) {
    SheetScript s;
    s.home().hideColumn().numbersDown(10);
    s.nextColumn(10).hideColumn();
    for (const QString& p : prices.oldestFirst()) s.entry(p).down();
    // Seven prices rising by 1 from 100 to 106 have slope 1, so B8 holds 107; FORECAST at step 8
    // also gives 107 and AVERAGE gives 103.
    s.linest("B1:B7", "A1:A7", "A8").plus("B7").down();
    s.forecast("A8", "B1:B7", "A1:A7").down();
    s.trend("B1:B7", "A1:A7", "A1:A8").down();
    s.average("B1:B7").down();
    s.showColumn().home();
    return s;
}

const std::array<TrendCell, kTrendCells>& trendCells() {
    static const std::array<TrendCell, kTrendCells> cells{{{"R8C2", "TRVALlinest"},
                                                           {"R9C2", "TRVALForecast"},
                                                           {"R10C2", "TRVALTrend"},
                                                           {"R11C2", "Avarage"}}};
    return cells;
}

void checkAnswers(const TrendAnswers& answers) {
    for (std::size_t i = 0; i < answers.size(); ++i)
        checkNumberAnswer(trendCells()[i].item, answers[i]);
}

std::optional<TrendUpdate> prepareCalculation(const TrendStores& stores, int p,
                                              const TrendPrices& prices,
                                              const TrendAnswers& answers) {
    // Comes before the period test, so a bad answer throws even when no period is selected.
    checkAnswers(answers);
    if (p < 0)
        return std::nullopt;
    const double now = num::strictNumber(prices.current);
    TrendUpdate u;
    u.period = p;
    u.prices = stores.prices(p);
    u.lastPrices = stores.lastPrices(p);
    for (int n = 1; n <= kPastPrices; ++n) {
        // The stored price must move to the older generation before the next line overwrites it.
        // With 1500 stored and 1510 in the box, lastPrices gets 1500 and prices gets 1510.
        u.lastPrices.last(n) = u.prices.last(n);
        u.prices.last(n) = TaggedValue::text(prices.prize[std::size_t(n - 1)]);
    }
    u.lastPrices.Now = now;
    u.prices.Now = now;
    // The first three indexes follow the order of trendCells. The fourth answer, the average, is
    // checked above but not stored.
    u.estimates.Linest = TaggedValue::real(num::leadingNumber(answers[0]));
    u.estimates.Forecast = TaggedValue::real(num::leadingNumber(answers[1]));
    u.estimates.Trend = num::leadingNumber(answers[2]);
    return u;
}

void commitCalculation(TrendStores& stores, const TrendUpdate& update) {
    // The period indexes all three stores and is never negative in an update from
    // prepareCalculation.
    stores.lastPrices(update.period) = update.lastPrices;
    stores.prices(update.period) = update.prices;
    stores.estimates(update.period) = update.estimates;
}

QString averageCaption(int p) {
    return trendAverageCaption(p);
}

}  // namespace vs::trend
