#pragma once

#include <functional>

class QWidget;

namespace vs {

// The analysis windows that the result windows go back to. They live in the
// analysis libraries, above this one: each fills its hook at start-up with
// the way to touch (and so make) its window.
enum class AnalysisWindow { Techniform, TrendForm, EconForm };
constexpr int kAnalysisWindows = 3;

using AnalysisWindowHook = std::function<QWidget*()>;
void setAnalysisWindowHook(AnalysisWindow which, AnalysisWindowHook touch);
// Empties every hook (tests).
void clearAnalysisWindowHooks();

// Hides from, then shows the analysis window modally. Until the analysis has
// filled its hook, from is only hidden.
void returnToAnalysis(QWidget* from, AnalysisWindow which);

}  // namespace vs
