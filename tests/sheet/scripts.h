#pragma once

// The four sheet scripts of the analyses, built from box texts in the order
// the windows build them: keys written as they stand, box texts as entries.
#include "notation/keys.h"

#include <string>
#include <vector>

namespace vs::test {

struct Piece {
    bool box;  // a box text, typed as a literal entry
    std::string text;
};
using Script = std::vector<Piece>;

class ScriptBuilder {
public:
    ScriptBuilder& k(std::string keys) {
        m_s.push_back({false, std::move(keys)});
        return *this;
    }
    ScriptBuilder& box(std::string text) {
        m_s.push_back({true, std::move(text)});
        return *this;
    }
    ScriptBuilder& hideColumn() { return k("+%O").k("C").k("H"); }
    ScriptBuilder& showColumn() { return k("+%O").k("C").k("U"); }
    ScriptBuilder& steps(int last) {
        for (int n = 1; n <= last; ++n) k(std::to_string(n)).k("{DOWN}");
        return *this;
    }
    ScriptBuilder& boxes(const std::vector<std::string>& texts) {
        for (const auto& t : texts) box(t).k("{DOWN}");
        return *this;
    }
    // "{@}Name", "{(}", a1, "{,}", a2, ..., "{)}"
    ScriptBuilder& call(const std::string& name, const std::vector<std::string>& args) {
        k("{@}" + name).k("{(}");
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (i)
                k("{,}");
            k(args[i]);
        }
        return k("{)}");
    }
    Script done() { return m_s; }

private:
    Script m_s;
};

// The key string of a script: box texts escaped as the exchange escapes them.
inline std::string keyString(const Script& s) {
    std::string out;
    for (const auto& p : s) out += p.box ? notation::literalKeys(p.text).value() : p.text;
    return out;
}

struct TechBoxes {
    std::string firstRsi, lastRsi, curRsi;        // B1 (last bottom or last top), B2, B3
    std::string firstPrice, lastPrice, curPrice;  // C1, C2, C3
};

inline Script technicalScript(const TechBoxes& b) {
    ScriptBuilder s;
    s.k("{HOME}").hideColumn().steps(4);
    s.k("{RIGHT}").k("{UP 4}").hideColumn();
    s.boxes({b.firstRsi, b.lastRsi, b.curRsi});
    s.call("Linest", {"B1:B3", "A1:A3", "A4"}).k("{+}").k("B3").k("{DOWN}");
    s.k("{RIGHT}").k("{UP 4}").hideColumn();
    s.boxes({b.firstPrice, b.lastPrice, b.curPrice});
    s.call("Forecast", {"B4", "C1:C3", "B1:B3"}).k("{DOWN}");
    s.call("Linest", {"C1:C3", "B1:B3", "B4"}).k("{DOWN}");
    s.call("Trend", {"C1:C3", "B1:B3", "B1:B4"}).k("{DOWN}");
    s.call("Average", {"C1:C3"}).k("{DOWN}");
    s.showColumn().k("{HOME}");
    return s.done();
}

// Prize6 (oldest) .. Prize1, then CurPrizeTrend.
inline Script trendScript(const std::vector<std::string>& prices) {
    ScriptBuilder s;
    s.k("{HOME}").hideColumn().steps(10);
    s.k("{RIGHT}").k("{UP 10}").hideColumn();
    s.boxes(prices);
    s.call("Linest", {"B1:B7", "A1:A7", "A8"}).k("{+}").k("B7").k("{DOWN}");
    s.call("Forecast", {"A8", "B1:B7", "A1:A7"}).k("{DOWN}");
    s.call("Trend", {"B1:B7", "A1:A7", "A1:A8"}).k("{DOWN}");
    s.call("Average", {"B1:B7"}).k("{DOWN}");
    s.showColumn().k("{HOME}");
    return s.done();
}

// VL1 .. VL6, CurVL and PR1 .. PR6, CurPR.
inline Script economicEstimatedScript(const std::vector<std::string>& values,
                                      const std::vector<std::string>& prices) {
    ScriptBuilder s;
    s.k("{HOME}").hideColumn().steps(8);
    s.k("{RIGHT}").k("{UP 8}").hideColumn();
    s.boxes(values);
    s.call("Linest", {"B1:B7", "A1:A7", "A8"}).k("{+}").k("B7").k("{DOWN}");
    s.call("Forecast", {"A8", "B1:B7", "A1:A7"}).k("{DOWN}");
    s.call("Trend", {"B1:B7", "A1:A7", "A1:A8"}).k("{DOWN}");
    s.showColumn().k("{RIGHT}").k("{UP 10}").hideColumn();
    s.boxes(prices);
    s.call("Linest", {"C1:C7", "B1:B7", "B8"}).k("{+}").k("C7").k("{DOWN}");
    s.call("Forecast", {"B9", "C1:C7", "B1:B7"}).k("{DOWN}");
    s.call("Trend", {"C1:C7", "B1:B7", "B1:B10"}).k("{DOWN}");
    s.showColumn().k("{HOME}");
    return s.done();
}

// VL1 .. VL6, CurVL, the text of ValLine, and PR1 .. PR6, CurPR.
inline Script economicGivenScript(const std::vector<std::string>& values,
                                  const std::string& valLine,
                                  const std::vector<std::string>& prices) {
    ScriptBuilder s;
    s.k("{HOME}").hideColumn();
    s.boxes(values).box(valLine).k("{DOWN}");
    s.showColumn().k("{RIGHT}").k("{UP 8}").hideColumn();
    s.boxes(prices);
    s.call("Linest", {"B1:B7", "A1:A7", "A8"}).k("{+}").k("B7").k("{DOWN}");
    s.call("Forecast", {"A8", "B1:B7", "A1:A7"}).k("{DOWN}");
    s.call("Trend", {"B1:B7", "A1:A7", "A1:A8"}).k("{DOWN}");
    s.showColumn().k("{HOME}");
    return s.done();
}

}  // namespace vs::test
