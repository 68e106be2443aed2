#pragma once

#include "economic/econinputs.h"
#include "state/taggedvalue.h"
#include "state/trend.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace vs::econ {

enum class EconList { Country, Period, Indicator };

// The period list as the window's load fills it, and the text it then shows.
QStringList periodItems();
constexpr const char* kDefaultPeriod = "Monthly";
// The nineteen indicators, in the list's order, and the text shown at load.
const QStringList& indicatorItems();
constexpr const char* kDefaultIndicator = "Economical Growth";

// The country list holds the pair, sorted as the list sorts (an empty name,
// for a main list without a country, comes first).
QStringList countryItems(const QString& country1, const QString& country2);
// EconPanel: "<country> Economical Analysis" at load; afterwards every list
// change and pick writes country, period and indicator joined by blanks with
// " Analysis" behind, the texts as they stand. Each is cut to the longest
// text a window holds (platform/textlimit.h).
QString loadCaption(const QString& country);
QString panelCaption(const QString& country, const QString& period, const QString& indicator);

// The guard before Calculate, Manual Graph, the transfers and Print: with a
// country chosen nothing (go on); otherwise its one to three information
// messages, the later ones only while the lists before them are empty too,
// and the command stops.
QStringList guardMessages(const QString& country, const QString& period, const QString& indicator);
constexpr const char* kNoCountryMessage = "There is No Country Periode Data Economic to Analysis";
constexpr const char* kNoPeriodMessage = "There is No Periode Data Economic to Analysis";
constexpr const char* kNoIndicatorMessage = "There is No Data Economic to Analysis";

// What a pick in a list empties, in order; the period pick then restores the
// period's prices (restoresPrices).
const std::vector<EconBox>& clearedOnPick(EconList list);
bool restoresPrices(EconList list);

// The analysis period whose list text the text is, exactly (case and blanks
// count); nullopt for any other text, which stores and restores nothing.
std::optional<int> periodIndex(const QString& text);

// The six past prices and a period's price record pair in reverse: PR1 is
// Last6, PR6 is Last1. Index 0 of a record is Last1.
using StoredPrices = std::array<TaggedValue, 6>;
// Calculate's store: Last1 .. Last6 from PR6 .. PR1, each the box's text.
StoredPrices pricesToStore(const EconInputs& in);
// The period pick's restore: PR1 .. PR6 from Last6 .. Last1, in their text
// form (nothing stored gives the empty text, a number its decimal text).
std::array<QString, 6> pricesFromStore(const StoredPrices& record);
// The six values of a period's PeriodPrices record, which the trend
// analysis shares, and back: index 0 is Last1. Now is neither read nor
// written.
StoredPrices recordPrices(const PriceSeries& record);
void storeRecordPrices(PriceSeries& record, const StoredPrices& prices);

// The common reset's part in this window: the boxes emptied, in order (the
// reset before opening a file keeps CurVL and CurPR), then the buttons
// disabled. The panel caption and the list texts follow: the country text,
// then its list emptied, then the period and indicator texts.
std::vector<EconBox> resetBoxes(bool keepCurrentValues);
const ButtonChanges& resetButtons();

}  // namespace vs::econ
