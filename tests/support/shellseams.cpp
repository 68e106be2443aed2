// The analysis file outlives the main window: every binary that links the
// shell puts it back after each test, with the rest of the program's state.
#include "shell/analysisfile.h"
#include "support/seams.h"

namespace {
const bool kAnalysisFileSeam =
    (vs::test::addSeam({"the analysis file changed", vs::test::SeamKind::ProgramState,
                        [] { return !vs::analysisFile().isPristine(); },
                        [] { vs::analysisFile().clear(); }}),
     true);
}  // namespace
