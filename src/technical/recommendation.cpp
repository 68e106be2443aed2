/*
 * Checks the input boxes, derives a period's distances and targets from them, and words the buy or
 * sell recommendation. workOutPeriod computes both sides before any direction is known and leaves
 * the distances in the store; rsiDirection then picks the side, and targetText and calculateStatus
 * use only that side's figures. The functions that word a decision require a decided direction, so
 * callers have to deal with Undecided first.
 */
#include "technical/recommendation.h"

#include "platform/errors.h"
#include "platform/numbers.h"
#include "state/decval.h"
#include "state/periods.h"
#include "technical/techtable.h"

namespace vs::tech {

bool priceBoxCounts(const QString& text) {
    const auto v = num::tryStrictNumber(text);
    return v && *v > 0;
}

bool rsiBoxCounts(const QString& text) {
    return !text.isEmpty() && num::leadingNumber(text) > 0;
}

bool inputsReady(const TechInputs& in) {
    // Beyond being readable, the last top and last bottom RSI must be above 0 because
    // workOutPeriod divides by them.
    return priceBoxCounts(in.CurPrize) && rsiBoxCounts(in.CurRSI) && rsiBoxCounts(in.LastRSI) &&
           rsiBoxCounts(in.LastTopRSI) && priceBoxCounts(in.LastTopPrize) &&
           rsiBoxCounts(in.LastBtmRSI) && priceBoxCounts(in.LastBtmPrize) &&
           priceBoxCounts(in.LastPrize);
}

Direction directionOf(double curRsi, double lastRsi) {
    if (curRsi > lastRsi)
        return Direction::Up;
    if (curRsi < lastRsi)
        return Direction::Down;
    // Reached for equal values, and also when either one is NaN, since both comparisons are then
    // false.
    return Direction::Undecided;
}

Direction rsiDirection(const QString& curRsi, const QString& lastRsi) {
    return directionOf(num::leadingNumber(curRsi), num::leadingNumber(lastRsi));
}

Direction rsiDirection(const TaggedValue& curRsi, const TaggedValue& lastRsi) {
    return directionOf(curRsi.toNumber(), lastRsi.toNumber());
}

TechValues workOutPeriod(Technical& store, const TechInputs& in) {
    // Each box is read where the formula needs it, so a failing price ends
    // the step where it is first used.
    auto price = [](const QString& box) { return num::strictNumber(box); };
    auto rsi = [](const QString& box) { return num::leadingNumber(box); };
    TechValues v;
    // With current price 140, current RSI 60, last top RSI 70 and last top price 150, the distance
    // is 140 x 10 / 7000 = 0.2, the target 150.2 and the low 149.8. A current RSI above the last
    // top RSI makes the distance negative, which puts the target below the last top.
    v.upDistance = num::checkFinite(price(in.CurPrize) * (rsi(in.LastTopRSI) - rsi(in.CurRSI)) /
                                    (rsi(in.LastTopRSI) * 100.0));
    store.WorkUpDistance = TaggedValue::real(v.upDistance);
    v.upTarget = num::checkFinite(price(in.LastTopPrize) + v.upDistance);
    v.upLow = num::checkFinite(price(in.LastTopPrize) - v.upDistance);
    // The same price and RSI with last bottom RSI 40 and last bottom price 120 give 140 x 20 /
    // 4000 = 0.7, hence a target of 119.3 and a high of 120.7. A failure here leaves the new up
    // distance beside the older down work values.
    v.downDistance = num::checkFinite(price(in.CurPrize) * (rsi(in.CurRSI) - rsi(in.LastBtmRSI)) /
                                      (rsi(in.LastBtmRSI) * 100.0));
    store.WorkDownDistance = TaggedValue::real(v.downDistance);
    v.downTarget = num::checkFinite(price(in.LastBtmPrize) - v.downDistance);
    store.WorkDownTarget = TaggedValue::real(v.downTarget);
    v.downHigh = num::checkFinite(price(in.LastBtmPrize) + v.downDistance);
    store.WorkDownHigh = TaggedValue::real(v.downHigh);
    return v;
}

QString targetText(Direction d, const TechValues& v) {
    VS_REQUIRE(d != Direction::Undecided, "no target for an undecided direction");
    return num::plainText(d == Direction::Up ? v.upTarget : v.downTarget);
}

QString moveCaption(Direction d) {
    VS_REQUIRE(d != Direction::Undecided, "no move caption for an undecided direction");
    return d == Direction::Up ? QStringLiteral("Up to") : QStringLiteral("Down to");
}

QStringList statusPieces(StatusWriter writer, int k, Direction d, const QString& target,
                         const QString& nextMove, const QString& liquidation) {
    VS_REQUIRE(d != Direction::Undecided, "no recommendation for an undecided direction");
    const bool up = d == Direction::Up;
    // The sell text keeps this wording for both writers; only a buy replaces it, with the period's
    // table row for Calculate and a fixed text for Next.
    QString move = QStringLiteral(" (Next move = ");
    if (up)
        move = writer == StatusWriter::Calculate ? QString::fromLatin1(techRow(k).upNextMove)
                                                 : QStringLiteral(" ( Next move = ");
    // The callers join the pieces without a separator, so the blanks at their edges are part of
    // the sentence, and the last piece closes the parenthesis that move opens.
    return {QStringLiteral("From "),
            QString::fromLatin1(period(k).listText),
            QStringLiteral(" moving periode technical Analysis I recomanded you to"),
            crlf(),
            up ? QStringLiteral("Buy to ") : QStringLiteral("Sell to "),
            target,
            move,
            nextMove,
            QStringLiteral(", Liquidation at = "),
            liquidation,
            QStringLiteral(" For Safety)")};
}

QString calculateStatus(int k, Direction d, const QString& tval, const QString& curPrize,
                        const Technical& store, const QString& pricePattern) {
    VS_REQUIRE(d != Direction::Undecided, "no recommendation for an undecided direction");
    const double t = num::leadingNumber(tval);
    const double cp = num::strictNumber(curPrize);
    const bool up = d == Direction::Up;
    // Reads the work distance, not a period record, so workOutPeriod must have run for these same
    // inputs just before.
    const double dist = up ? store.WorkUpDistance.toNumber() : store.WorkDownDistance.toNumber();
    const double next = up ? cp + dist : cp - dist;
    // Target 150.2, price 140 and up distance 0.2 give a next move of 140.2 and a liquidation of
    // 150.2 - 0.06 = 150.14.
    const double liquidation = up ? t - kSafetyFactor * dist : t + kSafetyFactor * dist;
    return statusPieces(StatusWriter::Calculate, k, d, num::formatNumber(t, pricePattern),
                        num::formatNumber(next, pricePattern),
                        num::formatNumber(liquidation, pricePattern))
        .join(QString());
}

}  // namespace vs::tech
