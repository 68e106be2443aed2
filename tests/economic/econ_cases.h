#pragma once

// Worked cases of the economic window's contents, as its commands read them.
#include "economic/econinputs.h"

#include <QString>

#include <array>
#include <ostream>

namespace vs::econ {
inline void PrintTo(const ButtonChange& c, std::ostream* os) {
    static const char* const kTo[] = {" off", " on", " default", " not default"};
    *os << buttonName(c.button) << kTo[int(c.to)];
}
// Whether the changes make button the window's default.
inline bool makesDefault(const ButtonChanges& changes, EconButton button) {
    for (const ButtonChange& c : changes)
        if (c.button == button && c.to == Switch::Default)
            return true;
    return false;
}
}  // namespace vs::econ

namespace vs::econ::cases {

inline constexpr const char* kFourDigits = "###,###,###.####";

// Japan's quarterly growth, 2.1 to 3.0 %, against the euro's price in yen
// terms from 1.0842 to 1.0912: the boxes as typed, nothing calculated yet.
inline EconInputs growthCase() {
    EconInputs in;
    in.country = QStringLiteral("Japan");
    in.period = QStringLiteral("3 Monthly");
    in.indicator = QStringLiteral("Economical Growth");
    const std::array<const char*, 7> values{"2.1", "2.3", "2.2", "2.6", "2.8", "2.7", "3.0"};
    const std::array<const char*, 7> prices{"1.0842", "1.0857", "1.0851", "1.0880",
                                            "1.0893", "1.0889", "1.0912"};
    for (std::size_t i = 0; i < 7; ++i) {
        in[kValueBoxes[i]] = QString::fromLatin1(values[i]);
        in[kPriceBoxes[i]] = QString::fromLatin1(prices[i]);
    }
    return in;
}

// The same after an estimated-value Calculate: the three next values and
// the price at each as the spreadsheet answers them, ValFore and ValTrend
// shown, G1 bold.
inline EconInputs growthEstimated() {
    EconInputs in = growthCase();
    in[EconBox::ValLine] = QStringLiteral("3.14642857142857");
    in[EconBox::ValFore] = QStringLiteral("3.11428571428571");
    in[EconBox::ValTrend] = QStringLiteral("2.08928571428571");
    in[EconBox::PRLine] = QStringLiteral("1.09879745762712");
    in[EconBox::PRFore] = QStringLiteral("1.09193565375303");
    in[EconBox::PRTrend] = QStringLiteral("1.08422966101695");
    in.valForeShown = in.valTrendShown = true;
    in.bold = {true, false, false};
    return in;
}

// After a given-value Calculate at a growth of 3.2 %.
inline EconInputs growthGiven() {
    EconInputs in = growthCase();
    in[EconBox::ValLine] = QStringLiteral("3.2");
    in[EconBox::PRLine] = QStringLiteral("1.09879745762712");
    in[EconBox::PRFore] = QStringLiteral("1.09258686440678");
    in[EconBox::PRTrend] = QStringLiteral("1.08422966101695");
    in.bold = {true, false, false};
    return in;
}

}  // namespace vs::econ::cases
