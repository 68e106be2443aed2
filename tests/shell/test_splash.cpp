/*
 * Checks the bouncing icon's arithmetic on bare numbers, then the splash and the notice as real
 * windows. A modal window holds its caller until it goes, so the tests queue their key presses and
 * clicks with soon() before calling showModal(), and check the outcome after it returns. The
 * splash's wait, the busy pointer and the request to end the program are shared by the whole
 * process, so the window tests run on a fixture that resets state around each of them.
 */
#include "platform/navigation.h"
#include "platform/pointer.h"
#include "platform/program.h"
#include "platform/windows.h"
#include "shell/kambrel.h"
#include "shell/notice.h"
#include "shell/splash.h"
#include "state/decval.h"
#include "support/scripted_dialogs.h"
#include "support/seams.h"
#include "support/ui.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace vs;

namespace {

// The splash's wait is a seam that tests shorten.
const bool kSplashWaitSeam = (test::addSeam({"the splash's wait changed", test::SeamKind::Installed,
                                             [] { return StartUp::closeAfterMs() != 4000; },
                                             [] { StartUp::setCloseAfterMs(4000); }}),
                              true);

TEST(Bouncer, TurnsBackAtEveryEdgeAtTheBaseSpeed) {
    // Start below the visible area moving down, as the splash's second icon.
    Bouncer b{120, 4920, 495, 495, 250, 260};
    // Worked through: left goes from 120 to 120 + 250 = 370, and the right edge at 865 is far from
    // 7620, so vx stays 250. The bottom edge started at 4920 + 495 = 5415, already past 4905, so
    // vy turns from 260 to the upward base speed.
    b.step(7620, 4905, 150, 160);
    EXPECT_DOUBLE_EQ(b.left, 370);
    EXPECT_DOUBLE_EQ(b.vy, -160);  // turned upwards at the base speed
    EXPECT_DOUBLE_EQ(b.vx, 250);   // no side touched yet
    bool inside = false;
    // Long enough for many turns at both sides: the icon has 7620 - 495 = 7125 to travel across,
    // about 48 steps at 150 each.
    for (int i = 0; i < 5000; ++i) {
        b.step(7620, 4905, 150, 160);
        // An icon may overshoot by one step but always comes back.
        EXPECT_GT(b.left, -200);
        EXPECT_LT(b.left + b.width, 7620 + 260);
        EXPECT_GT(b.top, -200);
        EXPECT_LT(b.top + b.height, 4905 + 5300);
        // Once it has come up into the area, it never leaves it by more
        // than one step at the base speed.
        inside = inside || b.top + b.height <= 4905;
        if (inside) {
            EXPECT_LE(b.top + b.height, 4905 + 160) << i;
            EXPECT_GE(b.top, -160) << i;
        }
    }
    // The tight limits above apply only after the icon has come up, so without this check they
    // might never have been tested.
    EXPECT_TRUE(inside);
    // By now both axes have touched an edge, so the starting speeds 250 and 260 are gone and only
    // the sign of the base speeds can vary.
    EXPECT_TRUE(std::fabs(b.vx) == 150 && std::fabs(b.vy) == 160);
}

TEST(Bouncer, LeftAndTopEdgesTurnItPositive) {
    // One step takes both coordinates from 10 to -90, past the left and top edges. The two base
    // speeds differ, so swapping the axes would show.
    Bouncer b{10, 10, 495, 495, -100, -100};
    b.step(7620, 4905, 120, 130);
    EXPECT_DOUBLE_EQ(b.vx, 120);
    EXPECT_DOUBLE_EQ(b.vy, 130);
}

// The reset is a member, so it is built before the test body and destroyed after TearDown(). The
// wait goes back to 4000, the value that the seam above compares against.
struct Windows : ::testing::Test {
    test::ProgramStateReset programState;
    void TearDown() override { StartUp::setCloseAfterMs(4000); }
};

TEST_F(Windows, SplashDrawsSpeedsAndClosesItself) {
    // Set before the window is made, so that no timer can start with the normal four seconds.
    StartUp::setCloseAfterMs(150);
    StartUp& s = window<StartUp>();
    EXPECT_GE(s.sx(), 100);
    EXPECT_LE(s.sx(), 199);
    EXPECT_GE(s.sy(), 100);
    EXPECT_LE(s.sy(), 199);
    EXPECT_EQ(s.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    EXPECT_TRUE(MousePointer::isBusy());
    test::control<QWidget>(&s, "Label2(7)");
    QElapsedTimer t;
    t.start();
    Modal::showModal(&s);
    // A little under 150, because a timer may fire slightly early; a coarse Qt timer may be off by
    // 5 percent, here 7.5 ms.
    EXPECT_GE(t.elapsed(), 140);
    // The splash must be gone, not just hidden. Asking with window<StartUp>() would make a new one
    // and prove nothing.
    EXPECT_EQ(existingWindow<StartUp>(), nullptr);
    EXPECT_FALSE(MousePointer::isBusy());
}

TEST_F(Windows, NoticeShowsItsSixteenLines) {
    AboutFrm& n = window<AboutFrm>();
    const QStringList lines = AboutFrm::noticeText().split("\r\n");
    // An assertion that stops the test, since the lines below index up to 15.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(
        lines[0],
        "     This program is a linked program with microsoft excel, so you should have excel in "
        "you hardisk.");
    EXPECT_EQ(lines[5], "          Fundamental Menu");
    EXPECT_EQ(lines[11], "     ");
    EXPECT_EQ(lines[15], "------END-------");
    auto* letter = test::control<QPlainTextEdit>(&n, "letter");
    EXPECT_TRUE(letter->isReadOnly());
    // The edit hands its text back with plain line feeds, so this splits at '\n' where the source
    // text was split at "\r\n".
    EXPECT_EQ(letter->toPlainText().split('\n').last(), "------END-------");
    EXPECT_EQ(DECVAL.CrLf.toText(), "\r\n");
}

// Each activation fills the letter again: it stands at its start, whatever
// was scrolled or selected before.
TEST_F(Windows, NoticeActivatedAgainShowsTheLetterFromItsStart) {
    AboutFrm& n = window<AboutFrm>();
    auto* letter = test::control<QPlainTextEdit>(&n, "letter");
    n.show();
    QApplication::processEvents();
    const QString text = letter->toPlainText();
    // Moving to the end while keeping the anchor selects the text from the cursor's old place. The
    // two assertions after the scroll make sure that there is a selection and an offset to undo;
    // otherwise the final checks could pass on an untouched letter.
    letter->moveCursor(QTextCursor::End, QTextCursor::KeepAnchor);
    letter->verticalScrollBar()->setValue(letter->verticalScrollBar()->maximum());
    ASSERT_TRUE(letter->textCursor().hasSelection());
    ASSERT_GT(letter->verticalScrollBar()->value(), 0);
    // Sent by hand, so the test does not depend on the desktop really activating the window.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&n, &activate);
    EXPECT_EQ(letter->toPlainText(), text);
    EXPECT_FALSE(letter->textCursor().hasSelection());
    EXPECT_EQ(letter->textCursor().position(), 0);
    EXPECT_EQ(letter->verticalScrollBar()->value(), 0);
}

TEST_F(Windows, NoticeOkMaximisesTheMainWindowAndEnterPressesIt) {
    Kambrel& k = window<Kambrel>();
    k.show();
    AboutFrm& n = window<AboutFrm>();
    // Runs inside the modal loop that showModal() starts below. The Return key goes to the letter
    // itself, which shows that the read-only text does not keep the key from the OK button.
    test::soon([&] {
        QApplication::setActiveWindow(&n);
        QTest::keyClick(&n, Qt::Key_Escape);  // no cancel: nothing happens
        EXPECT_TRUE(n.isVisible());
        n.close();  // no close box either
        EXPECT_TRUE(n.isVisible());
        QTest::keyClick(test::control<QWidget>(&n, "letter"), Qt::Key_Return);
    });
    Modal::showModal(&n);
    EXPECT_FALSE(n.isVisible());
    EXPECT_TRUE(k.isMaximized() || (k.windowState() & Qt::WindowMaximized));
    // Agreeing must not ask the program to end; the next test holds the opposite for Command1.
    EXPECT_FALSE(endRequested());
}

TEST_F(Windows, NotAgreeEndsTheProgram) {
    AboutFrm& n = window<AboutFrm>();
    test::soon([&] { test::control<QPushButton>(&n, "Command1")->click(); });
    Modal::showModal(&n);
    EXPECT_TRUE(endRequested());
}

}  // namespace
