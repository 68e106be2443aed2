#pragma once

// The economic window's boxes and what the analysis file keeps of the
// window: plain, so that the file's document holds it without the window.

#include <QString>

#include <array>
#include <cstddef>

namespace vs {

namespace econ {

// The economic window's boxes, in the order of its analysis-file lines: the
// indicator values, the three next values, the prices, the three price
// estimates.
enum class EconBox {
    VL1,
    VL2,
    VL3,
    VL4,
    VL5,
    VL6,
    CurVL,
    ValLine,
    ValFore,
    ValTrend,
    PR1,
    PR2,
    PR3,
    PR4,
    PR5,
    PR6,
    CurPR,
    PRLine,
    PRFore,
    PRTrend,
};
constexpr int kEconBoxes = 20;

}  // namespace econ

// What the analysis file keeps of the economic window: the panel caption,
// the three list texts and every box, keyed by the box.
struct EconFileContent {
    QString caption;    // EconPanel
    QString country;    // ComboCountry
    QString period;     // ComboPeriode
    QString indicator;  // ComboEconomic
    std::array<QString, econ::kEconBoxes> boxes;

    QString& operator[](econ::EconBox b) { return boxes[std::size_t(b)]; }
    const QString& operator[](econ::EconBox b) const { return boxes[std::size_t(b)]; }

    bool operator==(const EconFileContent& o) const {
        return caption == o.caption && country == o.country && period == o.period &&
               indicator == o.indicator && boxes == o.boxes;
    }
    bool operator!=(const EconFileContent& o) const { return !(*this == o); }
};

}  // namespace vs
