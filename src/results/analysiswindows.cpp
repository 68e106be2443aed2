/*
 * Holds one callback per analysis window in a shared table, so that a result window can go back to
 * its analysis without calling the library that makes it.
 */
#include "results/analysiswindows.h"

#include "platform/errors.h"
#include "platform/navigation.h"

#include <QWidget>

#include <array>

namespace vs {
namespace {

std::array<AnalysisWindowHook, kAnalysisWindows>& hooks() {
    static std::array<AnalysisWindowHook, kAnalysisWindows> h;
    return h;
}

AnalysisWindowHook& hook(AnalysisWindow which) {
    const int i = int(which);
    // The enum value becomes an array index below, so one cast from outside the range has to be
    // caught here.
    VS_REQUIRE(i >= 0 && i < kAnalysisWindows,
               "analysis window " + std::to_string(i) + " outside 0..2 (analysis window hook)");
    return hooks()[std::size_t(i)];
}

}  // namespace

void setAnalysisWindowHook(AnalysisWindow which, AnalysisWindowHook touch) {
    hook(which) = std::move(touch);
}

void clearAnalysisWindowHooks() {
    for (AnalysisWindowHook& h : hooks()) h = nullptr;
}

void returnToAnalysis(QWidget* from, AnalysisWindow which) {
    from->hide();
    // A hook that returns null shows nothing, just as an empty one does.
    if (const AnalysisWindowHook& touch = hook(which))
        if (QWidget* back = touch())
            Modal::showModal(back);
}

}  // namespace vs
