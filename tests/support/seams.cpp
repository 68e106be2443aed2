#include "support/seams.h"

#include "exchange/excelexchange.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "platform/windows.h"
#include "state/analysisreset.h"
#include "state/decval.h"
#include "state/graphpagestore.h"
#include "state/mainwindowstore.h"
#include "state/priceconfirmation.h"
#include "state/statusline.h"
#include "state/summarystore.h"
#include "state/techgraphstore.h"
#include "support/modalwatchdog.h"
#include "support/patience.h"
#include "support/ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

#include <gtest/gtest.h>

#include <vector>

namespace vs::test {
namespace {

struct Defaults {
    QString dataDir;
    QString shareDir;
};

// The seams read these values when their functions run, not when the list is built, so
// installSeamGuard() may fill them in at any time before the first test.
Defaults& defaults() {
    static Defaults d;
    return d;
}

// A static inside the function is built on the first call. addSeam() runs from static initializers
// of other files, whose order is not fixed, so a plain global vector might not exist yet.
std::vector<Seam>& registered() {
    static std::vector<Seam> seams;
    return seams;
}

// Windows closed by their title bar wait for their deferred deletion.
void flushDeletes() {
    // No event loop runs between tests, so the pending deletions have to be sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// In the order they are reset: the windows first, as they may write the
// rest while they go.
std::vector<Seam> builtInSeams() {
    using K = SeamKind;
    return {
        {"a window made by window<T>() alive", K::ProgramState,
         [] {
             flushDeletes();
             return WindowRegistry::liveWindows() > 0;
         },
         [] {
             WindowRegistry::destroyAll();
             flushDeletes();
         }},
        {"DECVAL changed", K::ProgramState, [] { return DECVAL != Decval{}; },
         [] { DECVAL = Decval{}; }},
        {"the main window store written", K::ProgramState,
         [] { return MainWindowStore::current() != MainWindowStore{}; },
         [] { MainWindowStore::publish({}); }},
        {"the status line connected", K::ProgramState, [] { return StatusLine::connected(); },
         [] { StatusLine::disconnect(); }},
        {"a price confirmation stage connected", K::ProgramState,
         [] { return priceConfirmation().anyConnected(); },
         [] { priceConfirmation().disconnectAll(); }},
        {"an analysis reset stage connected", K::ProgramState,
         [] { return analysisReset().anyConnected(); }, [] { analysisReset().disconnectAll(); }},
        // The result stores hold charts, which have no comparison: they are
        // emptied after every test rather than checked.
        {"the result stores", K::ProgramState, [] { return false; },
         [] {
             summaryStore().clear();
             techGraphStore().clear();
             for (auto page :
                  {GraphPageId::Graphpage, GraphPageId::Techpage, GraphPageId::Trendpage})
                 graphPageStore(page).clear();
         }},
        {"the end request set", K::ProgramState, [] { return endRequested(); },
         [] { resetEndRequest(); }},
        {"the mouse pointer busy", K::ProgramState, [] { return MousePointer::isBusy(); },
         [] { MousePointer::setNormal(); }},
        {"a dialog service installed", K::Installed,
         [] { return DialogService::installed() != nullptr; },
         [] { DialogService::install(nullptr); }},
        {"a printer factory installed", K::Installed, [] { return Printing::hasPrinterFactory(); },
         [] { Printing::setPrinterFactory(nullptr); }},
        {"the data folder changed", K::Installed,
         [] { return Paths::dataDir() != QDir::cleanPath(defaults().dataDir); },
         [] { Paths::setDataDir(defaults().dataDir); }},
        {"the share folder changed", K::Installed,
         [] { return Paths::shareDir() != defaults().shareDir; },
         [] { Paths::setShareDir(QString()); }},
        {"a whenShown() or soon() step waiting", K::Installed, [] { return waitingSteps() > 0; },
         [] { dropWaitingSteps(); }},
        // A test's spreadsheet program has as long as any wait of the test;
        // the program's own limit is for a user's machine. A test of the
        // limit shortens it for a program that never answers.
        {"the exchange's time limit changed", K::Installed,
         [] { return ExcelExchange::timeLimitMs() != patienceMs(); },
         [] { ExcelExchange::setTimeLimitMs(patienceMs()); }},
    };
}

// Built once on first use; seams added later go to registered() and are not part of this list.
std::vector<Seam>& seams() {
    static std::vector<Seam> all = builtInSeams();
    return all;
}

template <class F>
void forEachSeam(F&& f) {
    for (const Seam& s : seams()) f(s);
    for (const Seam& s : registered()) f(s);
}

// Program state goes first, so that windows are destroyed while the dialog service, the printer
// factory and the folders of the test are still in place.
void resetAll() {
    resetSeams(SeamKind::ProgramState);
    resetSeams(SeamKind::Installed);
}

class SeamGuard : public ::testing::EmptyTestEventListener {
    // The first test has no test before it to clean up, so the start resets as well as the end.
    void OnTestStart(const ::testing::TestInfo&) override {
        resetAll();
        m_watchdog.arm();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        // GoogleTest has destroyed the fixture by now, so its members have had their chance to put
        // things back. The check must come before resetAll(), which would wipe out the
        // differences. End events reach the listeners in reverse order, so this one, appended
        // last, adds its failures before the printer reports the result.
        m_watchdog.disarm();
        for (const std::string& name : changedSeams()) ADD_FAILURE() << "the test left " << name;
        resetAll();
    }

    ModalWatchdog m_watchdog{patienceMs()};
};

}  // namespace

void addSeam(Seam seam) {
    registered().push_back(std::move(seam));
}

std::vector<std::string> changedSeams() {
    std::vector<std::string> out;
    // Every check runs, even after one has found a change, so a test that leaves three seams
    // changed gets three failures.
    forEachSeam([&](const Seam& s) {
        if (s.changed())
            out.push_back(s.name);
    });
    return out;
}

// Resets without asking changed() first. The result stores depend on this: their check answers
// false every time, and they would otherwise never be emptied.
void resetSeams(SeamKind kind) {
    forEachSeam([&](const Seam& s) {
        if (s.kind == kind)
            s.reset();
    });
}

QString testDataDir() {
    return defaults().dataDir;
}

void installSeamGuard(const QString& data) {
    defaults().dataDir = data;
    // Setting an empty path and reading the folder back gives the start value that the share
    // folder's check compares with.
    Paths::setShareDir(QString());
    defaults().shareDir = Paths::shareDir();
    Paths::setDataDir(data);
    // After the result printer, so that its failures count for the test.
    ::testing::UnitTest::GetInstance()->listeners().Append(new SeamGuard);
}

}  // namespace vs::test
