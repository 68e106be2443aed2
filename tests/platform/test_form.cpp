/*
 * Exercises the helpers that build and run a window: controls placed in twips and found again by
 * name, the print error box, title-bar closing, dialogs that refuse to close, and the default and
 * cancel buttons. The lifecycle test goes through the window registry, where each window type has
 * its own slot. Dialog answers, the printer factory and registered windows are state outside a
 * single test, so a test that sets the factory or opens registered windows puts things back before
 * it ends.
 */
#include "platform/form.h"
#include "platform/maskedit.h"
#include "platform/printing.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "support/scripted_dialogs.h"
#include "support/ui.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::test;

namespace {

TEST(FormControls, NamedAtTheirTwipsPlaceWithThePlatformDefaults) {
    QWidget w;
    // Fifteen twips make one pixel here: 120, 240, 1215 and 375 become 8, 16, 81 and 25.
    QPushButton* b = form::button(&w, "OKbtn", "&OK", {120, 240, 1215, 375});
    EXPECT_EQ(control<QPushButton>(&w, "OKbtn"), b);
    EXPECT_EQ(b->text(), "&OK");
    // In a QDialog, Qt turns autoDefault on for push buttons, which would let a focused button
    // take over as default; the default is to come from setDefaultButton alone.
    EXPECT_FALSE(b->autoDefault());
    EXPECT_EQ(b->geometry(), QRect(8, 16, 81, 25));

    // Texts from data are never markup.
    QLabel* l = form::label(&w, "lblfund", "<b>Strike</b> & co", {0, 0, 1500, 300});
    EXPECT_EQ(l->textFormat(), Qt::PlainText);
    EXPECT_EQ(l->text(), "<b>Strike</b> & co");
    EXPECT_EQ(l->frameShape(), QFrame::NoFrame);

    QLabel* boxed = form::label(&w, "lbltime", "", {0, 0, 1500, 300},
                                form::kBoxed | form::kCentred | form::kBold);
    EXPECT_EQ(boxed->frameShape(), QFrame::Box);
    EXPECT_EQ(boxed->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(boxed->font().bold());
    QLabel* note = form::label(&w, "Label1", "a b", {0, 0, 1500, 300}, form::kWrapped);
    EXPECT_TRUE(note->wordWrap());
    // Without kCentred the text starts at the top left, where Qt's own label would centre it
    // vertically.
    EXPECT_EQ(note->alignment(), Qt::AlignLeft | Qt::AlignTop);

    MaskedEdit* m = form::maskedBox(&w, "pr5mnt", {1200, 240, 735, 285});
    EXPECT_EQ(control<MaskedEdit>(&w, "pr5mnt"), m);
    EXPECT_EQ(m->geometry(), twipsRect(1200, 240, 735, 285));
    QGroupBox* f = form::frame(&w, "Frame1", "Effect of Fundamental", {75, 3360, 4380, 615});
    EXPECT_EQ(f->title(), "Effect of Fundamental");
}

TEST(FormPrinting, PrintsOrShowsTheWindowsOwnPrintError) {
    ScriptedDialogs dialogs;
    QWidget w;
    w.resize(200, 100);
    // A factory that returns a null printer makes printing fail without depending on the machine's
    // printers.
    Printing::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    // The answer has to be queued before the call, since the message box is asked and answered
    // inside printOrReport.
    dialogs.answer(Answer::Ok);
    EXPECT_FALSE(form::printOrReport(&w, "The page could not be printed, Check your Printer."));
    // The factory is static and would fail printing in later tests too. The check above is an
    // EXPECT, so a mismatch there does not skip this reset.
    Printing::setPrinterFactory(nullptr);
    // Stops the test if no box was asked, because the lines below index the first entry.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "The page could not be printed, Check your Printer.");
    EXPECT_EQ(dialogs.asked()[0].title, "Print Error");
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
    EXPECT_EQ(dialogs.asked()[0].buttons, Buttons::Ok);
}

// A base class that arranges the title-bar close for all its kinds, as the
// graph pages do, without knowing which kind it is.
class PageBase : public QWidget {
public:
    PageBase() {
        // While this constructor runs the object is still only a PageBase, so its final type
        // cannot be learned here; the slot to clear has to be found later, at the close.
        form::destroyOnTitleBarClose(this, [] { ++destroyed; });
    }
    void load() {}
    // Shared by both page kinds, so the test sets it to zero before it counts.
    static inline int destroyed = 0;
};
class PageA : public PageBase {};
class PageB : public PageBase {};

TEST(FormLifecycle, TitleBarCloseForgetsThroughABaseClassAndDeletesLater) {
    PageBase::destroyed = 0;
    PageA& a = window<PageA>();
    PageB& b = window<PageB>();
    // A QPointer turns null when its object is deleted, which lets the test see when the deletion
    // really happens.
    QPointer<PageBase> old = &a;
    a.show();
    a.close();
    // Gone from its slot at once; the other kind keeps its window.
    EXPECT_EQ(existingWindow<PageA>(), nullptr);
    EXPECT_EQ(existingWindow<PageB>(), &b);
    EXPECT_EQ(PageBase::destroyed, 1);
    // The old page is still alive here, so the new one cannot land on its address and the
    // comparison below is reliable.
    PageA& fresh = window<PageA>();
    EXPECT_NE(&fresh, old.data());
    EXPECT_FALSE(old.isNull());  // deleted once the handler is done
    // Deferred deletions wait for an event loop; none runs in the test, so they are delivered by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(existingWindow<PageA>(), &fresh);
    // The fresh PageA and the PageB are still registered and would otherwise carry over into later
    // tests.
    WindowRegistry::destroyAll();
}

// The fixed dialog has no title-bar buttons and refuses every close but the
// ones its window lets through.
TEST(FormLifecycle, AFixedDialogRefusesTheCloseUnlessItsWindowLetsItThrough) {
    // An empty function counts as a refusal, just like one that returns false; only a true answer
    // closes the window.
    const struct {
        const char* name;
        std::function<bool()> mayClose;
        bool closes;
    } kCases[] = {
        {"refused", {}, false},
        {"not yet", [] { return false; }, false},
        {"let through", [] { return true; }, true},
    };
    for (const auto& c : kCases) {
        QWidget w;
        form::fixedDialog(&w, c.mayClose);
        const Qt::WindowFlags flags = w.windowFlags();
        // The mask strips the hint bits, leaving the window type to compare on its own.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << c.name;
        EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)) << c.name;
        w.show();
        // QWidget::close returns whether the close was accepted, and an accepted close hides the
        // window, so both checks expect the same value.
        EXPECT_EQ(w.close(), c.closes) << c.name;
        EXPECT_EQ(w.isHidden(), c.closes) << c.name;
    }
    QWidget frameless;
    frameless.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // refuseClose blocks the close by itself and, unlike fixedDialog, leaves the window flags as
    // they were set.
    form::refuseClose(&frameless);
    frameless.show();
    EXPECT_FALSE(frameless.close());
    EXPECT_FALSE(frameless.isHidden());
    EXPECT_EQ(frameless.windowFlags(), Qt::Tool | Qt::FramelessWindowHint);
}

// Enter presses the default button, which a second call moves; Escape the
// cancel button; a disabled one takes neither.
TEST(FormKeys, EnterPressesTheDefaultAndEscapeTheCancelButton) {
    QWidget w;
    auto* box = new QLineEdit(&w);
    QPushButton* first = form::button(&w, "first", "First", {0, 400, 900, 375});
    QPushButton* second = form::button(&w, "second", "Second", {1000, 400, 900, 375});
    QPushButton* cancel = form::button(&w, "cancel", "Cancel", {2000, 400, 900, 375});
    int firsts = 0, seconds = 0, cancels = 0;
    QObject::connect(first, &QPushButton::clicked, [&] { ++firsts; });
    QObject::connect(second, &QPushButton::clicked, [&] { ++seconds; });
    QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancels; });
    EXPECT_EQ(defaultButton(&w), nullptr);
    setDefaultButton(&w, first);
    setCancelButton(&w, cancel);
    w.show();
    QApplication::setActiveWindow(&w);
    box->setFocus();
    // The key goes to the text box, not to a button, so a click shows that the window passed Enter
    // on to its default.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(firsts, 1);
    setDefaultButton(&w, second);
    EXPECT_EQ(defaultButton(&w), second);
    // Qt reports the keypad's Enter as a key of its own, Key_Enter rather than Key_Return, so both
    // need testing.
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(firsts, 1);
    EXPECT_EQ(seconds, 1);
    // A disabled default takes Enter away; the one before it does not
    // come back.
    second->setEnabled(false);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(firsts, 1);
    second->setEnabled(true);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    cancel->setEnabled(false);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    // Still 1 from the keypad press: the Enter sent while the second button was disabled added
    // nothing.
    EXPECT_EQ(seconds, 1);
}

// Enter presses the default button; the default can move to another
// button, or go, and a focused button takes Enter whatever the default.
TEST(FormDefaultButton, MovesAndGoes) {
    QWidget w;
    auto* box = new QLineEdit(&w);
    QPushButton* first = form::button(&w, "first", "&First", {0, 400, 900, 375});
    QPushButton* second = form::button(&w, "second", "&Second", {1000, 400, 900, 375});
    int firsts = 0;
    int seconds = 0;
    QObject::connect(first, &QPushButton::clicked, [&] { ++firsts; });
    QObject::connect(second, &QPushButton::clicked, [&] { ++seconds; });
    EXPECT_EQ(defaultButton(&w), nullptr);
    setDefaultButton(&w, first);
    EXPECT_EQ(defaultButton(&w), first);
    w.show();
    QApplication::setActiveWindow(&w);
    box->setFocus();
    // Focus may arrive only after events are processed, so the test waits for it before typing.
    ASSERT_TRUE(waitFor([&] { return box->hasFocus(); }));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(firsts, 1);
    setDefaultButton(&w, second);
    EXPECT_EQ(defaultButton(&w), second);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(firsts, 1);
    EXPECT_EQ(seconds, 1);
    setDefaultButton(&w, nullptr);
    EXPECT_EQ(defaultButton(&w), nullptr);
    QTest::keyClick(box, Qt::Key_Return);
    // One click each from the two earlier presses; with the default cleared, this Enter adds none.
    EXPECT_EQ(firsts + seconds, 2);
    first->setFocus();
    ASSERT_TRUE(waitFor([&] { return first->hasFocus(); }));
    // No default is set any more, so the rise of firsts from 1 to 2 can come only from the button
    // having the focus.
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(firsts, 2);
}

}  // namespace
