/*
 * Names the reset's stages and holds the one broadcast that runs them.
 */
#include "state/analysisreset.h"

#include <array>

namespace vs {

const char* stageName(ResetStage stage) {
    // Indexed by the stage's value, so a stage inserted in the enum needs its name at the same
    // position.
    static constexpr std::array<const char*, AnalysisReset::kStages> kNames = {
        "TrendCharts",    "EconomicCharts",   "TechnicalChart",    "EnlargedChart",
        "SummaryCharts",  "FundamentalLists", "TrendWindow",       "TechnicalWindow",
        "EconomicWindow", "Summary",          "FundamentalStores", "RiskCodes",
        "WorkValues",     "TechnicalStores",  "TrendStores"};
    // A negative value wraps to a huge index and also yields "?".
    const auto i = std::size_t(stage);
    return i < kNames.size() ? kNames[i] : "?";
}

AnalysisReset& analysisReset() {
    static AnalysisReset broadcast("AnalysisReset");
    return broadcast;
}

}  // namespace vs
