#pragma once

#include "exchange/excelexchange.h"
#include "technical/recommendation.h"

#include <QString>

#include <array>

namespace vs::tech {

// The sheet of the technical estimates: step numbers 1 to 4 in column A,
// three RSIs in B with the next RSI in B4, three prices in C with the
// FORECAST, LINEST, TREND and AVERAGE cells below. The first row holds the
// last bottom for a rise and the last top for a fall. The price boxes go in
// as the boxes hold them (the input check read each as a whole number); an
// RSI box as the number its leading-number reading gives (rsiEntry).
// Undecided is a bug: no estimate is made then.
SheetScript techSheetScript(Direction d, const TechInputs& in);
// An RSI box's entry in the sheet: its leading number as plain decimal text.
QString rsiEntry(const QString& box);

// The texts of the estimate boxes; Techline is the hidden box that takes
// the LINEST slope.
struct TechEstimateBoxes {
    QString techfore;
    QString Techline;
    QString techtrend;
    QString techave;
    QString LinestValue;

    bool operator==(const TechEstimateBoxes& o) const {
        return techfore == o.techfore && Techline == o.Techline && techtrend == o.techtrend &&
               techave == o.techave && LinestValue == o.LinestValue;
    }
};

// The result cells, in the order they are read: R4C3 into techfore, R5C3
// Techline, R6C3 techtrend, R7C3 techave.
using TechCell = ResultCell<QString TechEstimateBoxes::*>;
constexpr int kTechCells = 4;
const std::array<TechCell, kTechCells>& techCells();

// The current price (read as a whole) moved up or down by the slope's
// leading number, as plain decimal text. A current price that is no number
// throws ConversionError.
QString linestValueText(Direction d, const QString& curPrize, const QString& techline);

// Throws ConversionError, naming the cell and its text, when one of the
// four answers is no number: an error value such as "#VALUE!" or "#NUM!",
// or anything else the strict reading refuses. Calculate asks after a
// completed exchange, so that such an answer fails it before the period is
// stored rather than becoming a silent estimate of 0.
void checkTechAnswers(const TechEstimateBoxes& boxes);

// techexcelup and techexceldown: one exchange for the direction. Shows the
// hourglass, reads the four cells into `boxes` and then, inside the
// exchange's guarded stretch, works out the Linest value. A failure is
// reported by the exchange; the boxes read before it keep their new texts,
// the others their old ones. On success the hourglass stays for the
// caller to restore.
ExcelExchange::Outcome runTechEstimate(Direction d, const TechInputs& in, TechEstimateBoxes& boxes);

}  // namespace vs::tech
