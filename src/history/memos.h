#pragma once

#include "economic/econinputs.h"
#include "fundamental/selection.h"
#include "history/historytable.h"
#include "state/mainwindowstore.h"
#include "state/taggedvalue.h"
#include "state/technical.h"
#include "state/trend.h"

#include <QDateTime>
#include <QString>

// The texts a filing composes from the analysis as it stands: the header
// fields and the five memos. Each is a plain function of what it reads;
// every line of a memo ends with carriage return and line feed.
namespace vs::history {

// A stored value under the price pattern: a number formatted, a text that
// spells a number formatted, any other text as it is, nothing as nothing.
// Under no pattern (no digits chosen yet) a number is its plain text.
QString storedPrice(const TaggedValue& value, const QString& pattern);

// The header's price from the price box's content: read as a whole by the
// strict conversion, or, when that refuses it, by its leading number (0
// when it has none), then formatted. It never fails.
QString headerPrice(const QString& content, const QString& pattern);

// The events chosen for one country: the selected good, bad and affair
// entries, then the selected risk entries declared "Good" or "Bad", one
// event text per line, in catalogue order.
QString fundamentalMemo(const fund::SideChoices& choices);

// Ten blocks of fourteen lines and a blank one, period after period: the
// stored prices (formatted), the RSI values (as stored), the target and the
// four estimates.
QString technicalMemo(const Technical& tech, const QString& pattern);

// The economic window as it stands: its three choices, the seven indicator
// values as typed, the seven prices and the three estimated prices
// formatted.
QString economicMemo(const econ::EconInputs& economic, const QString& pattern);

// Ten blocks of ten lines and a blank one: each period's current price, six
// past prices and three estimates, all formatted.
QString trendMemo(const TrendStores& trend, const QString& pattern);

// The step texts of period k's six past prices ("5mnt" … "30mnt" for the
// first period).
const std::array<const char*, kPastPrices>& trendSteps(int k);

// The filing's time and date, as the time and date fields store them.
QString storedTime(const QTime& time);
QString storedDate(const QDate& date);

// Everything a filing reads, as it stands at the moment of filing.
struct FilingSources {
    MainWindowStore main;
    TaggedValue lastOpen;
    TaggedValue lastClose;
    TaggedValue curOpen;
    QString analyst;
    QDateTime now;
    fund::SideChoices first;
    fund::SideChoices rival;
    Technical tech;
    econ::EconInputs economic;
    TrendStores trend;
};

// The header fields alone (the country pair, the codes, the prices, the
// analyst, the time and date, the file name).
void composeHeader(HistoryRecord& record, const FilingSources& sources);
// The header and the five memos, in the filing's order.
HistoryRecord composeRecord(const FilingSources& sources);

}  // namespace vs::history
