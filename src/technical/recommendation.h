#pragma once

#include "state/taggedvalue.h"
#include "state/technical.h"

#include <QString>
#include <QStringList>

namespace vs::tech {

// The texts (contents) of the technical window's eight input boxes.
struct TechInputs {
    QString CurPrize;
    QString CurRSI;
    QString LastPrize;
    QString LastRSI;
    QString LastTopRSI;
    QString LastTopPrize;
    QString LastBtmRSI;
    QString LastBtmPrize;
};

// The input check behind Calculate's enabled state. A price box counts
// when its whole text is a number above 0, so that "1,320" or "1.25x" is
// never read one way for the target and another for the chart; an RSI box
// counts when it is not empty and its leading number is above 0. The last
// price, which only the estimates' sheet reads, counts as the other prices
// do: the sheet could answer nothing but an error value for any other.
bool priceBoxCounts(const QString& text);
bool rsiBoxCounts(const QString& text);
bool inputsReady(const TechInputs& in);

// The move the RSIs point to: up when the current RSI is above the last,
// down when below, undecided when equal ("55" and "55.00" are equal).
enum class Direction { Up, Down, Undecided };
Direction directionOf(double curRsi, double lastRsi);
// Both read by their leading numbers, as every reader of the RSIs does.
Direction rsiDirection(const QString& curRsi, const QString& lastRsi);
Direction rsiDirection(const TaggedValue& curRsi, const TaggedValue& lastRsi);

// The six values of a period, computed before the direction is known.
struct TechValues {
    double upDistance = 0;    // CP x (LTR - CR) / (LTR x 100)
    double upTarget = 0;      // LTP + up distance: the buy target
    double upLow = 0;         // LTP - up distance
    double downDistance = 0;  // CP x (CR - LBR) / (LBR x 100)
    double downTarget = 0;    // LBP - down distance: the sell target, decimals kept
    double downHigh = 0;      // LBP + down distance
};

// Calculate's first step: the six values from the boxes (prices read as a
// whole, RSIs by their leading numbers), each work value written as soon as
// it is known: WorkUpDistance, WorkDownDistance, WorkDownTarget,
// WorkDownHigh. A price that is no number throws ConversionError, a value
// that is not finite NotFiniteError; the work values written before stay.
TechValues workOutPeriod(Technical& store, const TechInputs& in);

// TVAL after a decision: the target as plain decimal text. Undecided is a
// bug: nothing is shown then.
QString targetText(Direction d, const TechValues& v);
// Movelbl after a decision: "Up to" or "Down to".
QString moveCaption(Direction d);

// Who writes the recommendation on the status line. Calculate's buy text
// has a blank after its parenthesis in the 5 Minute period only, Next's in
// every period.
enum class StatusWriter { Calculate, Next };

// The eleven pieces of the recommendation for period k, the three figures
// already formatted.
QStringList statusPieces(StatusWriter writer, int k, Direction d, const QString& target,
                         const QString& nextMove, const QString& liquidation);

// Calculate's status line after it put tval into TVAL: the target is tval's
// leading number, the next move the current price (read as a whole) moved
// by the work distance, the liquidation level three tenths of the work
// distance back from the target; each formatted with the price pattern. A
// current price that is no number throws ConversionError.
QString calculateStatus(int k, Direction d, const QString& tval, const QString& curPrize,
                        const Technical& store, const QString& pricePattern);

inline constexpr const char* kUndecidedText = "I still don't know the direction of moving prize";
inline constexpr const char* kConfuseTitle = "Calculating Confuse";
inline constexpr const char* kCalculateFailure =
    "Please check all value you already enter. Posible Error on its.";
inline constexpr const char* kGraphFailure = "Some error acure in drawing the graph";

// The safety factor of the liquidation level on both sides.
inline constexpr double kSafetyFactor = 0.3;

}  // namespace vs::tech
