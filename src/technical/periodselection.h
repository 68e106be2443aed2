#pragma once

#include "state/technical.h"
#include "technical/recommendation.h"
#include "technical/techsheet.h"

#include <QString>

#include <optional>

namespace vs::tech {

// What the technical window's boxes hold for one period: the eight
// inputs, the target and the estimate boxes.
struct TechBoxes {
    TechInputs inputs;
    QString TVAL;
    TechEstimateBoxes estimates;
};

// The period list's click for period k: what its boxes show (the current
// price is the main window's, the same for every period; each stored value
// as its text, so a reset store shows "0"), after the period's down bounds
// became the work down values. The work distances stay.
TechBoxes loadPeriod(Technical& store, int k, const QString& mainPrice);

// Next's store step for the selected period k: the seven inputs but the
// last price, TVAL's text as the target, the four estimate texts and the
// Linest value box read as a whole. A Linest value that is no number leaves
// the stored one. The period's distances and target bounds stay as its own
// Calculate left them, and so does TechLastInputs.
void storeNext(Technical& store, int k, const TechBoxes& boxes);

// The period Next selects after period k: the following one, Yearly back
// to 5 Minute.
int periodAfter(int k);

// What Next shows once period k is selected: Movelbl's new caption
// (nullopt: it keeps its caption) and the status line (nullopt: it keeps
// its text).
struct NextShow {
    std::optional<QString> movelbl;
    std::optional<QString> display;
};

// The direction from the RSIs the boxes now show; the buy or sell text from
// TVAL, the current price box and the period's own stored distance (an
// empty distance counts as 0 and needs no number in the current price box);
// the undecided text when the RSIs are equal. A current price box that is
// no number while the distance is set leaves the status line as it was.
NextShow nextShow(const Technical& store, int k, const TechBoxes& boxes,
                  const QString& pricePattern);

// The seven inputs Last Value puts back for period k, all but the last
// price, from before the period's last Calculate. Nothing else changes.
struct LastValues {
    QString CurPrize;
    QString CurRSI;
    QString LastRSI;
    QString LastTopRSI;
    QString LastTopPrize;
    QString LastBtmRSI;
    QString LastBtmPrize;
};
LastValues lastValues(const Technical& store, int k);

}  // namespace vs::tech
