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
    if (!g_ending)
        return;
    g_ending = false;
    // QCoreApplication::exit() leaves this thread's later event loops
    // returning at once too; only a start of the application's loop clears
    // that. Run it for a moment, and leave it.
    if (QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        QCoreApplication::exec();
    }
}

}  // namespace vs
