#include "platform/buttonsteps.h"
#include "platform/texttip.h"
#include "platform/widgets.h"
#include "support/ui.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <vector>

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::test;

namespace {

struct DefaultButtonWindow {
    QWidget w;
    QLineEdit* box = new QLineEdit(&w);
    QPushButton* cancel = new QPushButton("&C", &w);
    QPushButton* ok = new QPushButton("&Ok", &w);
    QPushButton* other = new QPushButton("&Next", &w);
    int cancels = 0;
    int oks = 0;
    int others = 0;

    DefaultButtonWindow() {
        cancel->move(0, 30);
        ok->move(0, 60);
        other->move(0, 90);
        for (QPushButton* b : {cancel, ok, other}) b->setAutoDefault(false);
        QObject::connect(cancel, &QPushButton::clicked, [this] { ++cancels; });
        QObject::connect(ok, &QPushButton::clicked, [this] { ++oks; });
        QObject::connect(other, &QPushButton::clicked, [this] { ++others; });
        w.show();
        QApplication::setActiveWindow(&w);
        box->setFocus();
    }
    void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
};

TEST(DefaultButton, TheRoleMovesAndEnterFollowsIt) {
    DefaultButtonWindow d;
    EXPECT_EQ(defaultButton(&d.w), nullptr);
    setDefaultButton(&d.w, d.cancel);
    EXPECT_EQ(defaultButton(&d.w), d.cancel);
    d.enter();
    EXPECT_EQ(d.cancels, 1);

    // Handed on: the old default button no longer answers Enter.
    setDefaultButton(&d.w, d.ok);
    EXPECT_EQ(defaultButton(&d.w), d.ok);
    d.enter();
    EXPECT_EQ(d.oks, 1);
    EXPECT_EQ(d.cancels, 1);
    // One filter, however often the role moves.
    setDefaultButton(&d.w, d.ok);
    int filters = 0;
    for (QObject* child : d.w.children())
        if (!child->isWidgetType())
            ++filters;
    EXPECT_EQ(filters, 1);
}

// The button Enter presses is the one drawn as the default, and only it;
// the look moves with the role and goes with it.
TEST(DefaultButton, TheDefaultLookFollowsTheRole) {
    DefaultButtonWindow d;
    const QImage plain = d.ok->grab().toImage();
    auto defaults = [&] {
        std::vector<QPushButton*> shown;
        for (QPushButton* b : {d.cancel, d.ok, d.other})
            if (b->isDefault())
                shown.push_back(b);
        return shown;
    };
    EXPECT_TRUE(defaults().empty());
    setDefaultButton(&d.w, d.cancel);
    EXPECT_EQ(defaults(), std::vector<QPushButton*>{d.cancel});
    setDefaultButton(&d.w, d.ok);
    EXPECT_EQ(defaults(), std::vector<QPushButton*>{d.ok});
    EXPECT_NE(d.ok->grab().toImage(), plain);  // the user sees which one it is
    // Drawn as the default, a focused button still leaves Enter to nobody else.
    d.ok->setFocus();
    d.enter();
    EXPECT_EQ(d.oks, 1);
    d.other->setFocus();
    d.enter();
    EXPECT_EQ(d.others, 1);
    EXPECT_EQ(d.oks, 1);
    setDefaultButton(&d.w, nullptr);
    EXPECT_TRUE(defaults().empty());
    EXPECT_EQ(d.ok->grab().toImage(), plain);
    // Enter on a focused former default presses it once.
    d.ok->setFocus();
    d.enter();
    EXPECT_EQ(d.oks, 2);
}

TEST(DefaultButton, EnterWithTheDefaultButtonDisabledDoesNothing) {
    DefaultButtonWindow d;
    setDefaultButton(&d.w, d.cancel);
    setDefaultButton(&d.w, d.ok);
    d.ok->setEnabled(false);
    d.enter();
    EXPECT_EQ(d.oks, 0);
    EXPECT_EQ(d.cancels, 0);
    d.ok->hide();
    d.enter();
    EXPECT_EQ(d.cancels, 0);
    d.ok->show();
    d.ok->setEnabled(true);
    d.enter();
    EXPECT_EQ(d.oks, 1);
}

TEST(DefaultButton, AFocusedButtonTakesEnterItself) {
    DefaultButtonWindow d;
    setDefaultButton(&d.w, d.cancel);
    d.other->setFocus();
    d.enter();
    EXPECT_EQ(d.others, 1);
    EXPECT_EQ(d.cancels, 0);
}

// A box too narrow for its text gives the whole text as its tool tip, and
// none once the text fits, whether the text or the box changed.
TEST(WholeTextTip, FollowsTheTextAndTheBoxWidth) {
    QWidget w;
    auto* box = new QLineEdit(&w);
    box->setGeometry(0, 0, 49, 19);  // an estimate box of 735 twips
    tipWholeText(box);
    w.show();
    EXPECT_EQ(box->toolTip(), "");
    const struct {
        const char* text;
        const char* tip;
    } cases[] = {
        {"110.184417808219", "110.184417808219"},
        {"110.18", ""},
        {"", ""},
        {"-1.23456789012345E-05", "-1.23456789012345E-05"},
    };
    for (const auto& c : cases) {
        box->setText(c.text);
        EXPECT_EQ(box->toolTip(), c.tip) << c.text;
    }
    box->resize(400, 19);
    EXPECT_EQ(box->toolTip(), "");
    box->resize(49, 19);
    EXPECT_EQ(box->toolTip(), "-1.23456789012345E-05");
}

struct ListWindow {
    QWidget w;
    SingleChoiceList* list = new SingleChoiceList(&w);
    ListWindow() {
        list->addItems({"5 Minute", "15 Minute", "30 Minute"});
        list->resize(120, 150);
        w.resize(200, 200);
        w.show();
        QApplication::setActiveWindow(&w);
    }
    QPoint at(int row) const { return list->visualItemRect(list->item(row)).center(); }
};

TEST(SingleChoice, TheUserMovesTheChoiceButNeverEmptiesIt) {
    ListWindow l;
    QSignalSpy user(l.list, &SingleChoiceList::chosenByUser);
    EXPECT_EQ(l.list->chosenRow(), -1);
    QTest::mouseClick(l.list->viewport(), Qt::LeftButton, {}, l.at(1));
    EXPECT_EQ(l.list->chosenRow(), 1);
    EXPECT_EQ(user.count(), 1);

    // Qt's single selection would let these empty the list.
    QTest::mouseClick(l.list->viewport(), Qt::LeftButton, Qt::ControlModifier, l.at(1));
    EXPECT_EQ(l.list->chosenRow(), 1);
    l.list->setFocus();
    QTest::keyClick(l.list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(l.list->chosenRow(), 1);
    QTest::mouseClick(l.list->viewport(), Qt::LeftButton, {}, QPoint(60, 140));
    EXPECT_EQ(l.list->chosenRow(), 1);
    EXPECT_EQ(l.list->selectedItems().size(), 1);

    // Ctrl+click on another item moves the choice, it adds none.
    QTest::mouseClick(l.list->viewport(), Qt::LeftButton, Qt::ControlModifier, l.at(2));
    EXPECT_EQ(l.list->chosenRow(), 2);
    EXPECT_EQ(l.list->selectedItems().size(), 1);
    QTest::keyClick(l.list, Qt::Key_Up);
    EXPECT_EQ(l.list->chosenRow(), 1);
}

TEST(SingleChoice, TheProgramsChoiceSendsNoUserSignal) {
    ListWindow l;
    QSignalSpy user(l.list, &SingleChoiceList::chosenByUser);
    l.list->choose(2);
    EXPECT_EQ(l.list->chosenRow(), 2);
    EXPECT_EQ(l.list->currentRow(), 2);
    l.list->choose(2);
    l.list->choose(-1);
    EXPECT_EQ(l.list->chosenRow(), -1);
    EXPECT_TRUE(l.list->selectedItems().isEmpty());
    EXPECT_EQ(user.count(), 0);
}

// A focus hint answers a focus move; the focus coming back with its window
// or after a popup is none.
TEST(FocusIn, TheHandlerAnswersFocusMovesOnly) {
    const std::pair<Qt::FocusReason, bool> cases[] = {
        {Qt::MouseFocusReason, true},   {Qt::TabFocusReason, true},
        {Qt::BacktabFocusReason, true}, {Qt::ShortcutFocusReason, true},
        {Qt::OtherFocusReason, true},   {Qt::ActiveWindowFocusReason, false},
        {Qt::PopupFocusReason, false},  {Qt::MenuBarFocusReason, true},
    };
    QWidget w;
    auto* box = new QLineEdit(&w);
    int runs = 0;
    onFocusIn(box, [&] { ++runs; });
    for (auto [reason, runsHandler] : cases) {
        runs = 0;
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(box, &in);
        EXPECT_EQ(runs, runsHandler ? 1 : 0) << "reason " << int(reason);
    }
}

// As a window manager does it: another window becomes active, then this one
// again, and Qt gives the focus back to the control that had it.
TEST(FocusIn, TheWindowBecomingActiveAgainRunsNoHandler) {
    QWidget w;
    auto* box = new QLineEdit(&w);
    auto* other = new QLineEdit(&w);
    other->move(0, 40);
    QWidget elsewhere;
    int runs = 0;
    onFocusIn(box, [&] { ++runs; });
    w.show();
    elsewhere.show();
    QApplication::setActiveWindow(&w);
    other->setFocus();
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);
    runs = 0;
    QApplication::setActiveWindow(&elsewhere);
    QApplication::setActiveWindow(&w);
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(runs, 0);
    other->setFocus();
    box->setFocus();
    EXPECT_EQ(runs, 1);
}

// As a window manager does it around a dialog: the window loses the
// activation, the program gives a control the focus, the window becomes
// active again, and only then does Qt deliver the focus-in, with the reason
// of a mere return. The control given the focus answers it; the control
// that merely gets it back does not.
TEST(FocusIn, AControlGivenTheFocusWhileItsWindowIsInactiveRunsItsHandlerOnceActive) {
    struct Case {
        const char* name;
        std::vector<int> given;  // 0 the box that held the focus, 1 the other
        int boxRuns;
        int otherRuns;
    };
    const Case cases[] = {
        {"nothing given", {}, 0, 0},
        {"the other control", {1}, 0, 1},
        {"the control that held it", {0}, 1, 0},
        {"the other, then back", {1, 0}, 1, 0},
        {"the box, then the other", {0, 1}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget w;
        auto* box = new QLineEdit(&w);
        auto* other = new QLineEdit(&w);
        other->move(0, 40);
        QWidget elsewhere;
        int runs[2] = {0, 0};
        onFocusIn(box, [&] { ++runs[0]; });
        onFocusIn(other, [&] { ++runs[1]; });
        w.show();
        elsewhere.show();
        QApplication::setActiveWindow(&w);
        box->setFocus();
        runs[0] = 0;
        QApplication::setActiveWindow(&elsewhere);
        for (int i : c.given) (i == 0 ? box : other)->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(runs[0] + runs[1], 0) << "before the window is active";
        QApplication::setActiveWindow(&w);
        EXPECT_EQ(QApplication::focusWidget(),
                  c.given.empty() ? box : (c.given.back() ? other : box));
        EXPECT_EQ(runs[0], c.boxRuns);
        EXPECT_EQ(runs[1], c.otherRuns);
        // A later return with nothing given writes nothing.
        QApplication::setActiveWindow(&elsewhere);
        QApplication::setActiveWindow(&w);
        EXPECT_EQ(runs[0], c.boxRuns);
        EXPECT_EQ(runs[1], c.otherRuns);
    }
}

// The same with a real modal dialog: the control given the focus while the
// dialog is up answers when its window is active again.
TEST(FocusIn, AControlGivenTheFocusAsAModalDialogClosesRunsItsHandler) {
    QWidget w;
    auto* box = new QLineEdit(&w);
    auto* other = new QLineEdit(&w);
    other->move(0, 40);
    int runs = 0;
    onFocusIn(box, [&] { ++runs; });
    w.show();
    QApplication::setActiveWindow(&w);
    other->setFocus();
    QDialog dialog(&w);
    bool activeDuring = true;
    soon([&] {
        // Shown, the dialog takes the activation as the platform gives it.
        EXPECT_TRUE(waitFor([&] { return dialog.isActiveWindow(); }));
        activeDuring = w.isActiveWindow();
        dialog.accept();
        box->setFocus(Qt::OtherFocusReason);
    });
    dialog.exec();
    EXPECT_FALSE(activeDuring);
    EXPECT_EQ(runs, 0);
    QApplication::setActiveWindow(&w);  // the window manager's part
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(runs, 1);
}

// A table of steps switches its buttons in order and moves the default
// where it names it; a button that is not the default cannot give it up.
TEST(ButtonSteps, RunInOrderAndMoveTheDefaultWhereTheTableSaysSo) {
    enum class Name { First, Second };
    QWidget w;
    auto* first = new QPushButton(&w);
    auto* second = new QPushButton(&w);
    const auto buttonOf = [&](Name n) { return n == Name::First ? first : second; };
    setDefaultButton(&w, first);
    applyButtonSteps(&w,
                     ButtonSteps<Name>{{Name::First, false},
                                       {Name::Second, Switch::Off},
                                       {Name::Second, Switch::Default},
                                       {Name::Second, true}},
                     buttonOf);
    EXPECT_FALSE(first->isEnabled());
    EXPECT_TRUE(second->isEnabled());
    EXPECT_EQ(defaultButton(&w), second);
    applyButtonSteps(&w, ButtonSteps<Name>{{Name::First, Switch::NotDefault}}, buttonOf);
    EXPECT_EQ(defaultButton(&w), second);
    applyButtonSteps(&w, ButtonSteps<Name>{{Name::Second, Switch::NotDefault}}, buttonOf);
    EXPECT_EQ(defaultButton(&w), nullptr);
    EXPECT_EQ((ButtonStep<Name>{Name::First, true}), (ButtonStep<Name>{Name::First, Switch::On}));
}

// Qt reports nothing for a click on the row already chosen; the list does.
TEST(SingleChoice, AClickOnTheChosenRowIsReportedAsChosenAgain) {
    ListWindow l;
    QSignalSpy user(l.list, &SingleChoiceList::chosenByUser);
    QSignalSpy again(l.list, &SingleChoiceList::chosenAgain);
    QTest::mouseClick(l.list->viewport(), Qt::LeftButton, {}, l.at(1));
    EXPECT_EQ(user.count(), 1);
    EXPECT_EQ(again.count(), 0);
    QTest::mouseClick(l.list->viewport(), Qt::LeftButton, {}, l.at(1));
    QTest::mouseClick(l.list->viewport(), Qt::LeftButton, Qt::ControlModifier, l.at(1));
    EXPECT_EQ(user.count(), 1);
    EXPECT_EQ(again.count(), 2);
    // The program's choice of the row is no click on it.
    l.list->choose(2);
    QTest::mouseClick(l.list->viewport(), Qt::LeftButton, {}, l.at(0));
    EXPECT_EQ(user.count(), 2);
    EXPECT_EQ(again.count(), 2);
}

}  // namespace

namespace {

// A picture of distinct colours, so that a stretch that samples the wrong
// places shows.
QPixmap patterned(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, QColor((x * 37) % 256, (y * 53) % 256, ((x + y) * 11) % 256));
    return QPixmap::fromImage(image);
}

// The largest difference of one colour channel between two pictures.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            largest = std::max({largest, std::abs(p.red() - q.red()),
                                std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    return largest;
}

struct StretchCase {
    const char* what;
    QSize picture;
    QSize shown;
    bool enabled;
    int tolerance;  // per channel, against the plain label
};

}  // namespace

// A stretched picture looks as Qt's own stretched label draws it: exactly
// when shrunk or disabled (the label's own drawing), within a step of
// rounding when grown.
TEST(StretchedPicture, LooksAsThePlainLabelDrawsIt) {
    const StretchCase cases[] = {
        {"grown", {16, 12}, {200, 150}, true, 2},
        {"grown unevenly", {16, 12}, {61, 149}, true, 2},
        {"at its size", {40, 30}, {40, 30}, true, 0},
        {"shrunk", {128, 128}, {33, 33}, true, 0},
        {"shrunk one way", {40, 40}, {80, 20}, true, 0},
        {"disabled", {16, 12}, {200, 150}, false, 0},
    };
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QPixmap picture = patterned(c.picture);
        StretchedPicture ours;
        QLabel plain;
        plain.setScaledContents(true);
        for (QLabel* l : {static_cast<QLabel*>(&ours), &plain}) {
            l->setFrameShape(QFrame::Box);
            l->setPixmap(picture);
            l->resize(c.shown + QSize(2, 2));  // the box takes one pixel a side
            l->setEnabled(c.enabled);
        }
        const QImage a = ours.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage b = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(a.size(), b.size());
        EXPECT_LE(largestDifference(a, b), c.tolerance);
        // The frame is drawn in both.
        EXPECT_EQ(a.pixelColor(0, 0), b.pixelColor(0, 0));
    }
}

TEST(StretchedPicture, WithoutAPictureShowsItsBackground) {
    StretchedPicture p;
    paintLightGrey(&p);
    p.resize(20, 20);
    EXPECT_EQ(p.grab().toImage().pixelColor(10, 10), kWindowGrey);
}

// The surface is grey, and the buttons on it keep the application's palette,
// one for all, so that the style draws same-sized buttons from its cache.
TEST(GreySurface, IsGreyAndLeavesItsControlsTheApplicationsPalette) {
    GreySurface surface;
    surface.resize(200, 100);
    auto* a = new QPushButton("&A", &surface);
    auto* b = new QPushButton("&B", &surface);
    b->move(0, 40);
    EXPECT_EQ(a->palette().cacheKey(), b->palette().cacheKey());
    EXPECT_EQ(a->palette().cacheKey(), QApplication::palette(a).cacheKey());
    EXPECT_EQ(surface.grab().toImage().pixelColor(150, 80), kWindowGrey);
}
