#pragma once

// The sheet scripts of the economic analysis, built from box texts in the
// order the window builds them: keys written as they stand, box texts as
// entries. The technical and trend analyses build their own
// (technical/techsheet.h, trend/calculation.h).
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
