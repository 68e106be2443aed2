#pragma once

namespace vs {

// Ends the program at once: no questions, no closing handlers. Every modal
// wait returns and the start-up stops at its next step; tests read
// endRequested() instead of losing their process.
void endProgram();
bool endRequested();
// Tests, outside every event loop: undoes endProgram(), so that modal waits
// wait again.
void resetEndRequest();

}  // namespace vs
