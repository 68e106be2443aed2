#pragma once

// Building sheet scripts piece by piece in tests: keys written as they stand,
// box texts as entries. The analyses build their own (technical/techsheet.h,
// trend/calculation.h, economic/calculation.h).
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

}  // namespace vs::test
