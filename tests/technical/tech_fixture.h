#pragma once

// Worked cases of the technical analysis, shared by its tests.
#include "technical/calculation.h"
#include "technical/recommendation.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <vector>

namespace vs {

// A tagged value in a test's message: its kind and its text.
inline void PrintTo(const TaggedValue& v, std::ostream* os) {
    static const char* const kKinds[] = {"empty", "text", "int16", "int32", "double"};
    *os << kKinds[int(v.kind())] << " \"" << v.toText().toStdString() << '"';
}

}  // namespace vs

namespace vs::test {

// Four digits after the point.
inline const QString kPattern4 = QStringLiteral("###,###,###.####");

// A stored text, as a box leaves it.
inline TaggedValue text(const char* t) {
    return TaggedValue::text(QString::fromUtf8(t));
}

// Box texts in the order the window lists them: current price and RSI,
// last RSI, last top RSI and price, last bottom RSI and price, last price.
inline tech::TechInputs techInputs(const char* cp, const char* cr, const char* lr, const char* ltr,
                                   const char* ltp, const char* lbr, const char* lbp,
                                   const char* lastPrize = "") {
    tech::TechInputs in;
    in.CurPrize = QString::fromUtf8(cp);
    in.CurRSI = QString::fromUtf8(cr);
    in.LastRSI = QString::fromUtf8(lr);
    in.LastTopRSI = QString::fromUtf8(ltr);
    in.LastTopPrize = QString::fromUtf8(ltp);
    in.LastBtmRSI = QString::fromUtf8(lbr);
    in.LastBtmPrize = QString::fromUtf8(lbp);
    in.LastPrize = QString::fromUtf8(lastPrize);
    return in;
}

// A rise: CP 1.2345, CR 60 over LR 55, last top 70 at 1.25, last bottom 30
// at 1.2. Up distance 0.00176357142857..., down distance 0.012345.
inline tech::TechInputs buyCase() {
    return techInputs("1.2345", "60", "55", "70", "1.25", "30", "1.2", "1.2340");
}
// The same with CR 50 under LR 55: down distance 0.00823, sell target
// 1.19177.
inline tech::TechInputs sellCase() {
    return techInputs("1.2345", "50", "55", "70", "1.25", "30", "1.2", "1.2340");
}

// A window that records what a period step asks of it, and answers the
// estimate with fixed box texts.
struct StepRecorder {
    tech::TechInputs boxes;
    tech::TechEstimateBoxes estimates{QStringLiteral("1.2301"), QStringLiteral("0.0012"),
                                      QStringLiteral("1.2302"), QStringLiteral("1.2303"),
                                      QStringLiteral("1.2357")};
    QStringList calls;
    QString tval;
    QString movelbl;
    QString status;
    tech::Direction estimated = tech::Direction::Undecided;
    // Runs while the chart is drawn: what the stores hold by then.
    std::function<void(int)> onChart;

    tech::PeriodStepWindow window() {
        tech::PeriodStepWindow w;
        w.inputs = [this] {
            calls << QStringLiteral("inputs");
            return boxes;
        };
        w.undecided = [this] { calls << QStringLiteral("undecided"); };
        w.showDecision = [this](const QString& t, const QString& m) {
            calls << QStringLiteral("decision");
            tval = t;
            movelbl = m;
        };
        w.showStatus = [this](const QString& s) {
            calls << QStringLiteral("status");
            status = s;
        };
        w.estimate = [this](tech::Direction d, const tech::TechInputs&) {
            calls << QStringLiteral("estimate");
            estimated = d;
            return estimates;
        };
        w.drawChart = [this](int k) {
            calls << QStringLiteral("chart %1").arg(k);
            if (onChart)
                onChart(k);
        };
        return w;
    }
};

// Gives period k a target without calculating it.
inline void giveTarget(Technical& store, int k, const char* target) {
    store.period(k).Target = TaggedValue::text(QString::fromUtf8(target));
}

}  // namespace vs::test
