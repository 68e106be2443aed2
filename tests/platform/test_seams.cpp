// The test guard: every global seam a test can leave changed is seen, and
// put back.
#include "platform/dialogs.h"
#include "platform/navigation.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "platform/windows.h"
#include "state/decval.h"
#include "support/modalwatchdog.h"
#include "support/scripted_dialogs.h"
#include "support/seams.h"
#include "support/ui.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vs;
using namespace vs::test;

namespace {

struct Touchy : QWidget {
    void load() {}
};

struct Change {
    std::string seam;
    SeamKind kind;
    std::function<void()> make;
};

TEST(SeamGuard, SeesEachSeamLeftChangedAndPutsItBack) {
    QTemporaryDir elsewhere;
    ScriptedDialogs* dialogs = nullptr;
    const Change changes[] = {
        {"DECVAL changed", SeamKind::ProgramState,
         [] { DECVAL.ExcelPath = TaggedValue::text("/bin/sheet"); }},
        {"DECVAL changed", SeamKind::ProgramState, [] { DECVAL.AppPath = "/tmp/elsewhere"; }},
        {"DECVAL changed", SeamKind::ProgramState, [] { DECVAL.Curfactor = 100; }},
        {"DECVAL changed", SeamKind::ProgramState,
         [] { DECVAL.FileCurOpen = TaggedValue::real(1.5); }},
        {"a window made by window<T>() alive", SeamKind::ProgramState, [] { window<Touchy>(); }},
        {"the mouse pointer busy", SeamKind::ProgramState, [] { MousePointer::setBusy(); }},
        {"the end request set", SeamKind::ProgramState, [] { endProgram(); }},
        {"a dialog service installed", SeamKind::Installed,
         [&] { DialogService::install(dialogs = new ScriptedDialogs); }},
        {"a printer factory installed", SeamKind::Installed,
         [] { Printing::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); }); }},
        {"the data folder changed", SeamKind::Installed,
         [&] { Paths::setDataDir(elsewhere.path()); }},
        {"the share folder changed", SeamKind::Installed,
         [&] { Paths::setShareDir(elsewhere.path()); }},
        {"a whenShown() or soon() step waiting", SeamKind::Installed, [] { soon([] {}); }},
    };
    ASSERT_TRUE(changedSeams().empty());
    for (const Change& c : changes) {
        c.make();
        EXPECT_EQ(changedSeams(), std::vector<std::string>{c.seam});
        resetSeams(c.kind == SeamKind::ProgramState ? SeamKind::Installed : SeamKind::ProgramState);
        EXPECT_EQ(changedSeams(), std::vector<std::string>{c.seam}) << "reset with the other kind";
        resetSeams(c.kind);
        EXPECT_TRUE(changedSeams().empty()) << c.seam;
    }
    EXPECT_EQ(Paths::dataDir(), testDataDir());
    delete dialogs;
}

// A fixture's reset puts back what the program wrote, and leaves what a test
// installed to the test that installed it.
TEST(SeamGuard, AProgramStateResetPutsBackTheProgramsStateOnly) {
    Printing::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    {
        ProgramStateReset reset;
        window<Touchy>();
        DECVAL.Curfactor = 1000;
        MousePointer::setBusy();
    }
    EXPECT_EQ(changedSeams(), std::vector<std::string>{"a printer factory installed"});
    Printing::setPrinterFactory(nullptr);
}

// The end of the program left Qt's loops told to quit; once it is put back,
// a later modal wait waits for its window again.
TEST(SeamGuard, AfterAnEndOfTheProgramModalWaitsWaitAgain) {
    endProgram();
    resetSeams(SeamKind::ProgramState);
    QWidget w;
    bool closed = false;
    soon([&] {
        closed = true;
        w.hide();
    });
    Modal::showModal(&w);
    EXPECT_TRUE(closed);
}

// A modal window nobody closes fails its test with its name, and its wait
// ends, as does the wait of every later one.
TEST(ModalWatchdogCheck, AModalWindowLeftOpenFailsTheTestAndIsHidden) {
    ModalWatchdog watchdog(200);
    watchdog.arm();
    QWidget w;
    w.setObjectName("Forgotten");
    w.setWindowTitle("Left open");
    EXPECT_NONFATAL_FAILURE(Modal::showModal(&w),
                            "the modal window Forgotten (\"Left open\") stayed open");
    EXPECT_TRUE(watchdog.fired());
    EXPECT_TRUE(w.isHidden());
    QWidget next;
    Modal::showModal(&next);
    EXPECT_TRUE(next.isHidden());
    watchdog.disarm();
}

TEST(ScriptedDialogsCheck, AnAnswerLeftUnusedFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs script;
            script.answer(Answer::Yes).type("2");
            message("Commit Changes?", Icon::Exclamation, Buttons::YesNo);
        },
        "1 scripted dialog answer(s) left unused");
}

}  // namespace
