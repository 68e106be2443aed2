#pragma once

#include "platform/errors.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace vs {

// A call that goes down to several windows in an order the program relies
// on. Stage is an enum class ending in Count, listed in the order the stages
// run; a stageName(Stage) found beside it names a stage in messages. Each
// stage has at most one receiver, connected at start-up; a stage nobody
// connected is skipped, as a window not built yet has nothing to do.
template <class Stage, class... Args>
class OrderedBroadcast {
public:
    using Receiver = std::function<void(Args...)>;
    static constexpr std::size_t kStages = std::size_t(Stage::Count);

    explicit OrderedBroadcast(const char* name) : m_name(name) {}

    // A second receiver for one stage would run twice or hide the first:
    // the wiring is wrong, which is a bug.
    void connect(Stage stage, Receiver receiver) {
        const std::size_t i = index(stage, "connect");
        VS_REQUIRE(bool(receiver), describe(stage, "connect") + " with no receiver");
        VS_REQUIRE(!m_receivers[i], describe(stage, "connect") + " a second time");
        m_receivers[i] = std::move(receiver);
    }
    bool connected(Stage stage) const { return bool(m_receivers[index(stage, "connected")]); }

    // Runs the connected stages in the order of Stage.
    bool anyConnected() const {
        for (const Receiver& r : m_receivers)
            if (r)
                return true;
        return false;
    }
    void run(Args... args) const {
        for (const Receiver& r : m_receivers)
            if (r)
                r(args...);
    }
    // The same, telling before(stage) as each stage begins, connected or
    // not, so a caller can mark its progress between the stages.
    template <class Before>
    void run(Before&& before, Args... args) const {
        for (std::size_t i = 0; i < kStages; ++i) {
            before(Stage(i));
            if (m_receivers[i])
                m_receivers[i](args...);
        }
    }

    // Tests start from an unconnected broadcast.
    void disconnectAll() {
        for (Receiver& r : m_receivers) r = nullptr;
    }

private:
    std::string describe(Stage stage, const char* what) const {
        return std::string(m_name) + "::" + what + ": stage " + stageName(stage);
    }
    std::size_t index(Stage stage, const char* what) const {
        const auto i = std::size_t(stage);
        VS_REQUIRE(i < kStages, std::string(m_name) + "::" + what + ": stage " + std::to_string(i) +
                                    " outside 0.." + std::to_string(kStages - 1));
        return i;
    }

    const char* m_name;
    std::array<Receiver, kStages> m_receivers{};
};

}  // namespace vs
