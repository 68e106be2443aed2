#include "platform/program.h"

#include <QCoreApplication>

namespace vs {
namespace {
bool g_ending = false;
}

void endProgram() {
    g_ending = true;
    // Leaves the main loop and every nested one of this thread.
    QCoreApplication::exit(0);
}

bool endRequested() {
    return g_ending;
}
void resetEndRequest() {
    g_ending = false;
}

}  // namespace vs
