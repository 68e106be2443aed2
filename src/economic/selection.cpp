/*
 * Supplies the texts of the three lists and the captions, and the rules for what a pick or a reset
 * touches. It also carries the six past prices between the window and their stored forms. The
 * boxes run from the oldest price to the newest while the stored array runs the other way, so each
 * transfer to or from the boxes reverses the order. The transfers to and from a PriceSeries keep
 * the array's order and just shift the index by one.
 */
#include "economic/selection.h"

#include "platform/textlimit.h"
#include "state/periods.h"

namespace vs::econ {

QStringList periodItems() {
    QStringList items;
    for (const AnalysisPeriodInfo& p : analysisPeriods()) items << QString::fromLatin1(p.listText);
    return items;
}

const QStringList& indicatorItems() {
    static const QStringList items{
        QStringLiteral("Stock Index"),
        QStringLiteral("Inflation"),
        QStringLiteral("Economical Growth"),
        QStringLiteral("Import"),
        QStringLiteral("Export"),
        QStringLiteral("Deflation"),
        QStringLiteral("Interest Rate"),
        QStringLiteral("Foreign Loan"),
        QStringLiteral("GDP"),
        QStringLiteral("GNP"),
        QStringLiteral("Food Production"),
        QStringLiteral("Population"),
        QStringLiteral("Devisa"),
        QStringLiteral("Consumers Goods Production"),
        QStringLiteral("Foreign Investment"),
        QStringLiteral("Goods Transportation"),
        QStringLiteral("Oil Prize"),
        QStringLiteral("Tax"),
        QStringLiteral("Gold Prize"),
    };
    return items;
}

// With "USD" and "eur" the result is "eur", "USD", though a case-sensitive comparison would put
// "USD" first. The strict test leaves equal names as they came.
QStringList countryItems(const QString& country1, const QString& country2) {
    // A sorted list orders without regard to case; equal names keep the
    // order they were added in.
    if (QString::compare(country2, country1, Qt::CaseInsensitive) < 0)
        return {country2, country1};
    return {country1, country2};
}

// Held to what the file's line of the caption takes: three long list texts
// would otherwise make a caption the analysis cannot be saved with.
QString loadCaption(const QString& country) {
    return fitText(country + QStringLiteral(" Economical Analysis"));
}

QString panelCaption(const QString& country, const QString& period, const QString& indicator) {
    // The blanks are added even around an empty part, so a missing period leaves two in a row
    // between country and indicator.
    return fitText(country + u' ' + period + u' ' + indicator + QStringLiteral(" Analysis"));
}

// The tests are nested. A chosen country gives an empty list whatever the other two hold; without
// a country, the indicator is looked at only if the period is empty too.
QStringList guardMessages(const QString& country, const QString& period, const QString& indicator) {
    QStringList messages;
    if (!country.isEmpty())
        return messages;
    messages << QString::fromLatin1(kNoCountryMessage);
    if (period.isEmpty()) {
        messages << QString::fromLatin1(kNoPeriodMessage);
        if (indicator.isEmpty())
            messages << QString::fromLatin1(kNoIndicatorMessage);
    }
    return messages;
}

// The past prices and CurPR are in neither list. A period pick also clears the three price
// estimates, which the other two lists leave standing.
const std::vector<EconBox>& clearedOnPick(EconList list) {
    using B = EconBox;
    static const std::vector<EconBox> values{B::VL1, B::VL2,   B::VL3,     B::VL4,     B::VL5,
                                             B::VL6, B::CurVL, B::ValLine, B::ValFore, B::ValTrend};
    // Starts from a copy of values, so that list must be initialized first; the price estimates
    // follow at the end.
    static const std::vector<EconBox> withEstimates = [] {
        std::vector<EconBox> v = values;
        v.insert(v.end(), {B::PRLine, B::PRFore, B::PRTrend});
        return v;
    }();
    return list == EconList::Period ? withEstimates : values;
}

// True for the same pick that clears the price estimates in clearedOnPick; keep the two in step
// when adding a list.
bool restoresPrices(EconList list) {
    return list == EconList::Period;
}

// The match is exact, case included. The index is the one period() takes, and a text matching no
// period gives nullopt, which callers must handle.
std::optional<int> periodIndex(const QString& text) {
    for (int k = 0; k < kPeriodCount; ++k)
        if (text == QLatin1String(period(k).listText))
            return k;
    return std::nullopt;
}

StoredPrices pricesToStore(const EconInputs& in) {
    StoredPrices record;
    // Slot 0 takes PR6 and slot 5 takes PR1. CurPR, the seventh price box, is not stored.
    for (std::size_t i = 0; i < 6; ++i) record[i] = TaggedValue::text(in[kPriceBoxes[5 - i]]);
    return record;
}

// Undoes pricesToStore with the same 5 - i: slot 5 returns to PR1 and slot 0 to PR6.
std::array<QString, 6> pricesFromStore(const StoredPrices& record) {
    std::array<QString, 6> boxes;
    for (std::size_t i = 0; i < 6; ++i) boxes[i] = record[5 - i].toText();
    return boxes;
}

StoredPrices recordPrices(const PriceSeries& record) {
    StoredPrices prices;
    // last() counts from 1 and the array from 0, so last(1) lands in slot 0, the place of PR6.
    for (int n = 1; n <= kPastPrices; ++n) prices[std::size_t(n - 1)] = record.last(n);
    return prices;
}

// The inverse of recordPrices: it assigns through last(n) and overwrites all kPastPrices entries,
// empty ones included.
void storeRecordPrices(PriceSeries& record, const StoredPrices& prices) {
    for (int n = 1; n <= kPastPrices; ++n) record.last(n) = prices[std::size_t(n - 1)];
}

// Keeps the order of allBoxes, in which ValLine comes before ValFore and ValTrend.
std::vector<EconBox> resetBoxes(bool keepCurrentValues) {
    std::vector<EconBox> boxes;
    for (EconBox b : allBoxes()) {
        if (keepCurrentValues && (b == EconBox::CurVL || b == EconBox::CurPR))
            continue;
        boxes.push_back(b);
    }
    return boxes;
}

// Unlike the Created list, this one switches the G buttons off, and it leaves Graph Type and the
// two graph page buttons alone.
const ButtonChanges& resetButtons() {
    using B = EconButton;
    static const ButtonChanges changes{{B::G1, false},
                                       {B::G2, false},
                                       {B::G3, false},
                                       {B::calculate, false},
                                       {B::MnlGraph, false},
                                       {B::OkcalBtn, false},
                                       {B::PrintEconGraph, false}};
    return changes;
}

}  // namespace vs::econ
