// The fundamental window driven as a user drives it: entries clicked, right
// presses answered by script, declaration buttons clicked, Ok pressed.
#include "fundform_fixture.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "results/results_fixture.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace vs;
using namespace vs::test;

namespace {

using Window = FundformFixture;
using Kind = ScriptedDialogs::Kind;

// Tail shared by the status texts of the plain lists and of a declaration click. The text written
// on choosing a risk entry ends in a request to declare instead, so expectations for that one do
// not append it.
const QString kHint =
    "Click right mouse button to format market watch or ignore in default value (100%)";

// Pins the state before any input, so later tests can rely on it: no entry selected, points at 0,
// risk buttons closed and showing G/B. The spellings in the expected captions are part of what is
// checked and must match letter for letter.
TEST_F(Window, StartsAsDesigned) {
    EXPECT_EQ(f->windowTitle(), "Fundamental Analysies");
    EXPECT_EQ(f->size(), QSize(612, 419));
    EXPECT_FALSE(f->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(button("Comfund1")->text(), "Japan");
    EXPECT_EQ(control<QPushButton>(f, "OKbtn")->text(), "&Ok");
    EXPECT_EQ(button("Printfundbtn")->text(), "&Print ");
    EXPECT_EQ(control<QTabWidget>(f, "SSTab2")->count(), 2);
    // The inner tab widgets of the two countries carry the same four titles in the same order, so
    // one loop serves both. The count is an ASSERT because the loop below indexes the titles by
    // tab.
    for (const char* tabs : {"SSTab1", "SSTab3"}) {
        QTabWidget* t = control<QTabWidget>(f, tabs);
        ASSERT_EQ(t->count(), 4);
        EXPECT_EQ(t->currentIndex(), 0);
        const QStringList titles = {"Good", "Bad", "Risk", "Affair"};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(t->tabText(i), titles[i]);
    }
    EXPECT_EQ(control<QTabWidget>(f, "SSTab2")->tabText(1), "Fundamentals");
    EXPECT_EQ(control<QTabWidget>(f, "SSTab2")->currentIndex(), 0);
    for (FundSide side : {kFirst, kRival}) {
        for (FundKind kind : kFundKindOrder) {
            QListWidget* l = list(side, kind);
            // ASSERT stops the test here on a wrong count, since the loop below compares row k
            // with the text of entry k and a shifted list would only add noise.
            ASSERT_EQ(l->count(), entryCount(kind));
            for (int k = 0; k < l->count(); ++k) {
                EXPECT_EQ(l->item(k)->text(), fund::entryText(kind, k));
                EXPECT_FALSE(l->item(k)->isSelected());
            }
            EXPECT_EQ(l->selectionMode(), QAbstractItemView::MultiSelection);
            // The store is checked beside the widgets: a weight must already be a number at
            // start-up, because points are weight times percentage from the first click on.
            for (const FundItem& item : DECVAL.Fund.bank(side, kind)) {
                EXPECT_TRUE(item.Weight.isNumber());
                EXPECT_EQ(item.Points, 0);
            }
        }
        for (int k = 0; k < kRiskEntries; ++k) {
            QPushButton* b = riskButton(side, k);
            EXPECT_EQ(b->text(), "G/B");
            // A declaration button opens when its entry is chosen and closes when the entry is
            // dropped, so with nothing selected it has to start disabled.
            EXPECT_FALSE(b->isEnabled());
            // With autoDefault on, Qt would make a focused button the default one. It is off here,
            // and the Enter test further down shows that a focused declaration button still
            // answers Enter itself.
            EXPECT_FALSE(b->autoDefault());
        }
    }
    EXPECT_EQ(DECVAL.Fund.RiskItems[13].Weight, TaggedValue::int16(100));
    for (const char* name : {"Image1", "Image2"}) {
        QLabel* pic = control<QLabel>(f, name);
        EXPECT_TRUE(pic->pixmap().isNull());
        EXPECT_EQ(pic->frameShape(), QFrame::Box);
    }
    for (const char* name : {"Label1(0)", "Label1(1)"})
        EXPECT_EQ(control<QLabel>(f, name)->text(),
                  "Please chose the kind of Fundamentals you think will happen on those "
                  "countries");
    for (const char* name : {"Image3(0)", "Image4(0)", "Image3(1)", "Image4(1)"})
        EXPECT_FALSE(control<QLabel>(f, name)->pixmap().isNull());
    // Building and showing the window must not run the selection handling, which would leave a
    // line here.
    EXPECT_TRUE(statusWrites.isEmpty());
}

// Each risk button sits on the row of its entry.
TEST_F(Window, RiskButtonsStandBesideTheirEntries) {
    // The rival's buttons are checked as well as the first country's, since each side has its own
    // list and its own row of buttons.
    for (FundSide side : {kFirst, kRival}) {
        // The list is brought to the front before measuring, because row rectangles of a page that
        // is not showing need not be laid out yet.
        showList(side, FundKind::Risk);
        QListWidget* l = list(side, FundKind::Risk);
        for (int k = 0; k < kRiskEntries; ++k) {
            // visualItemRect answers in viewport coordinates. Adding the viewport's position gives
            // list coordinates, and mapToParent on the next line gives those of the page, the
            // system in which the button's geometry is expressed.
            const QRect row = l->visualItemRect(l->item(k)).translated(l->viewport()->pos());
            const QRect rowInPage(l->mapToParent(row.topLeft()), row.size());
            const QRect b = riskButton(side, k)->geometry();
            // Compares centres rather than tops, as a button and a row may differ in height; 3
            // pixels of drift are tolerated.
            EXPECT_LE(std::abs(b.center().y() - rowInPage.center().y()), 3) << k;
            EXPECT_GE(b.left(), rowInPage.right() - 2) << k;
        }
        // The buttons do not move with the list, so a list that could scroll would put its rows
        // beside the wrong buttons.
        EXPECT_EQ(l->verticalScrollBar()->maximum(), 0) << "every risk row shows";
    }
}

// Qt reads a single ampersand in a button text as a shortcut mark, so the heading is doubled for
// the button and handed back undoubled by heading(). Angle brackets need no such care, as a push
// button shows them as plain characters.
TEST_F(Window, HeadingsShowCountryNamesAsWritten) {
    f->setHeading(kFirst, "Trinidad & Tobago");
    f->setHeading(kRival, "<b>Chile</b>");
    EXPECT_EQ(f->heading(kFirst), "Trinidad & Tobago");
    EXPECT_EQ(button("Comfund1")->text(), "Trinidad && Tobago");
    EXPECT_EQ(button("Comfund2")->text(), "<b>Chile</b>");
    // The heading titles the prompt, as written.
    mainWindow("Trinidad & Tobago", "<b>Chile</b>", "1.2345");
    // A prompt needs a current entry that is also selected, and one click provides both. The empty
    // answer scripted next ends the prompt without a warning, so exactly one dialog is recorded.
    click(kFirst, FundKind::Good, 2);
    dialogs.type("");
    press(kFirst, FundKind::Good, 2, Qt::RightButton);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Trinidad & Tobago");
}

// --- Selection and points ---------------------------------------------------------

TEST_F(Window, ClickingEntriesCountsThemAndNamesTheCurrentOne) {
    // Points are weight times percentage: this entry weighs 100 and starts at 100 %, which gives
    // 10000. A total later divides by 100 again, so the same entry is worth 100 Pts at Ok.
    click(kFirst, FundKind::Bad, 1);
    EXPECT_TRUE(f->isSelected(kFirst, FundKind::Bad, 1));
    EXPECT_EQ(record(kFirst, FundKind::Bad, 1).Points, 10000);
    EXPECT_EQ(record(kFirst, FundKind::Bad, 1).PctValid, TaggedValue::int16(100));
    EXPECT_EQ(status(), "Japan, Minister taking bribes\r\n" + kHint);
    click(kFirst, FundKind::Bad, 6);
    // With entries 1 and 6 both selected in this list, a space follows the line break. It is gone
    // again once entry 6 is deselected, so the two expectations differ by that one character on
    // purpose.
    EXPECT_EQ(status(), "Japan, Bad weather\r\n " + kHint);
    // Deselecting one leaves its percentage and names it, still current.
    click(kFirst, FundKind::Bad, 6);
    EXPECT_EQ(record(kFirst, FundKind::Bad, 6).Points, 0);
    EXPECT_EQ(status(), "Japan, Bad weather\r\n" + kHint);
    // The last one off: the status line keeps its text.
    statusWrites.clear();
    // Emptying the selection writes no status line but still recounts, which is why the points are
    // checked for 0 after the silent click.
    click(kFirst, FundKind::Bad, 1);
    EXPECT_TRUE(statusWrites.isEmpty());
    EXPECT_EQ(record(kFirst, FundKind::Bad, 1).Points, 0);
    // The rival's lists name the rival.
    click(kRival, FundKind::Affair, 2);
    EXPECT_EQ(record(kRival, FundKind::Affair, 2).Points, 20000);
    EXPECT_EQ(status(), "Chile, Polutan or polution problem\r\n" + kHint);
    // The same entry number on the other side stays at 0, which shows that the two countries keep
    // separate records.
    EXPECT_EQ(record(kFirst, FundKind::Affair, 2).Points, 0);
}

// Selecting by Space must run the same handling as a mouse click: points, status text and
// selection are all checked after it.
TEST_F(Window, TheKeyboardTogglesTheCurrentEntry) {
    showList(kFirst, FundKind::Good);
    QListWidget* l = list(kFirst, FundKind::Good);
    l->setFocus();
    // NoUpdate moves the current row without touching the selection. A plain setCurrentRow could
    // select row 3 at once, and Space would then take it off instead of choosing it.
    l->setCurrentRow(3, QItemSelectionModel::NoUpdate);
    QTest::keyClick(l, Qt::Key_Space);
    EXPECT_TRUE(f->isSelected(kFirst, FundKind::Good, 3));
    EXPECT_EQ(record(kFirst, FundKind::Good, 3).Points, 20000);
    QTest::keyClick(l, Qt::Key_Down);
    QTest::keyClick(l, Qt::Key_Space);
    // Bits 3 and 4 stand for the two entries toggled: 0b11000 is 8 + 16. Moving down with the
    // arrow key left entry 3 selected.
    EXPECT_EQ(f->selection(kFirst, FundKind::Good), fund::EntrySet(0b11000));
    EXPECT_EQ(status(), "Japan, Supportive speach\r\n" + kHint);
}

// --- The market-watch prompt ---------------------------------------------------------

TEST_F(Window, RightPressPromptsForTheCurrentEntryNotTheRowUnderThePointer) {
    // The five clicks leave entry 3 selected and current and entry 5 deselected. Entry 3 goes on,
    // off and on again, so its place as current comes from the last click and not from being the
    // only entry touched.
    click(kFirst, FundKind::Bad, 3);  // current, weight 200
    click(kFirst, FundKind::Bad, 5);
    click(kFirst, FundKind::Bad, 5);  // current again, now deselected
    click(kFirst, FundKind::Bad, 3);
    click(kFirst, FundKind::Bad, 3);  // selected and current
    ASSERT_EQ(list(kFirst, FundKind::Bad)->currentRow(), 3);
    dialogs.type("50");
    // The pointer is over row 9 while the current row is 3. The text, the record and the selection
    // checked below must all belong to row 3, and row 9 must stay unselected.
    press(kFirst, FundKind::Bad, 9, Qt::RightButton);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    const auto& q = dialogs.asked()[0];
    EXPECT_EQ(q.kind, Kind::Input);
    EXPECT_EQ(q.title, "Japan");
    // Nothing was accepted for this entry before, so the prompt offers the starting 100.
    EXPECT_EQ(q.defaultText, "100");
    EXPECT_EQ(q.text,
              "Japan, Bad Gov's behaviour to popular people. \r\n  Please enter your analysing "
              "value of market watch percentase, The Value is between 1 to 100.");
    // The press moved nothing: the current entry is the one answered for.
    EXPECT_EQ(list(kFirst, FundKind::Bad)->currentRow(), 3);
    EXPECT_FALSE(f->isSelected(kFirst, FundKind::Bad, 9));
    const FundItem& item = record(kFirst, FundKind::Bad, 3);
    // Weight 200 at the typed 50 gives 200 * 50 = 10000, half of the 20000 the click alone had
    // counted.
    EXPECT_EQ(item.Points, 10000);
    EXPECT_EQ(item.PctText, TaggedValue::text("50"));
    EXPECT_EQ(item.PctValid, TaggedValue::text("50"));  // entry 2 on: as typed
    // Focus leaves the list once the prompt is over, and goes to the heading button of the side
    // that was asked about.
    EXPECT_TRUE(button("Comfund1")->hasFocus());
    // The next prompt offers what was accepted.
    dialogs.type("");
    press(kFirst, FundKind::Bad, 3, Qt::RightButton);
    // asked() keeps growing until forget() is called, so the second prompt of this test is at
    // index 1.
    EXPECT_EQ(dialogs.asked()[1].defaultText, "50");
}

// Two separate reasons for silence are covered: no current row at all, and a current row that is
// not selected. In both another entry is selected, so a prompt that merely looked for some
// selection would show up here.
TEST_F(Window, NoPromptWithoutASelectedCurrentEntry) {
    // No current entry at all.
    f->setSelected(kFirst, FundKind::Good, 1, true);
    // setSelected changes the selection but leaves the current row at -1, which is how this state
    // is reached without a click.
    ASSERT_EQ(list(kFirst, FundKind::Good)->currentRow(), -1);
    // Copies the whole store, so the comparison also catches a write to an entry or total the test
    // does not name.
    Fundamental before = DECVAL.Fund;
    press(kFirst, FundKind::Good, 1, Qt::RightButton);
    EXPECT_EQ(list(kFirst, FundKind::Good)->currentRow(), -1);
    EXPECT_EQ(DECVAL.Fund, before);
    // A current entry that is not selected.
    click(kFirst, FundKind::Good, 4);
    // The second click deselects entry 4 but keeps it current, while entry 1 is still selected
    // from the write above.
    click(kFirst, FundKind::Good, 4);
    before = DECVAL.Fund;
    press(kFirst, FundKind::Good, 1, Qt::RightButton);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(DECVAL.Fund, before);
    EXPECT_TRUE(f->isSelected(kFirst, FundKind::Good, 1));
}

// A left or middle press on a selected current entry puts its percentage
// back from the accepted one and recounts it; only the right press prompts.
TEST_F(Window, LeftAndMiddlePressesRefreshTheCurrentEntry) {
    click(kRival, FundKind::Good, 5);  // weight 200
    dialogs.type("12abc");
    press(kRival, FundKind::Good, 5, Qt::RightButton);
    // A reference into the live store, not a copy: values poked through it are what the window
    // reads next, and its results show up here.
    FundItem& item = record(kRival, FundKind::Good, 5);
    ASSERT_EQ(item.PctValid, TaggedValue::text("12abc"));
    // The leading number of 12abc is 12, so weight 200 gives 200 * 12 = 2400. PctValid still holds
    // the text as typed.
    ASSERT_EQ(item.Points, 2400);
    item.Points = 7;  // so that the recount shows
    press(kRival, FundKind::Good, 7, Qt::MiddleButton);
    // The refresh copies the percentage from PctValid into PctText as a number, so the text 12abc
    // comes back as 12.
    EXPECT_EQ(item.PctText, TaggedValue::real(12));
    EXPECT_EQ(item.Points, 2400);
    EXPECT_EQ(list(kRival, FundKind::Good)->currentRow(), 5);
    EXPECT_FALSE(f->isSelected(kRival, FundKind::Good, 7));
    // The left press is also a click: the entry under the pointer toggles.
    item.Points = 7;
    // A false percentage makes the source visible. If the recount took PctText as it stands, the
    // points would be 200 * 99 = 19800 and not the 2400 expected from PctValid.
    item.PctText = TaggedValue::text("99");
    // One press does two things here: entry 5, current until now, is refreshed, and entry 0 under
    // the pointer is toggled.
    press(kRival, FundKind::Good, 0, Qt::LeftButton);
    EXPECT_EQ(item.PctText, TaggedValue::real(12));
    EXPECT_EQ(item.Points, 2400);
    EXPECT_TRUE(f->isSelected(kRival, FundKind::Good, 0));
    EXPECT_EQ(dialogs.asked().size(), 1u);
}

// Every class of answer, typed into the prompt of entry 1 (kept as a
// number) and entry 2 (kept as typed) of a list of weight-100 and 200 entries.
struct AnswerCase {
    // Typed into the prompt exactly as written, spaces and trailing characters included.
    QString answer;
    // An accepted answer leaves the entry selected with new points; a rejected one deselects it
    // and puts its percentage back.
    bool accepted;
    // Whether a message box follows the prompt. The empty answer is the one case that is neither
    // accepted nor warned about: it drops the entry quietly.
    bool warned;
    // The number an accepted answer counts as, for example 75 for 75%. It is not looked at for
    // rejected answers, which carry 0.
    double value;
};

// GoogleTest finds this by argument lookup and uses it to name a case in its messages. Cutting at
// 12 characters keeps the answer of 10000 nines from flooding the output.
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << '"' << c.answer.left(12).toStdString() << (c.answer.size() > 12 ? "…" : "") << '"';
}

// Joins the window fixture with the parameter interface, so each answer runs against a freshly set
// up window and store.
class PromptAnswers : public FundformFixture, public ::testing::WithParamInterface<AnswerCase> {};

// Runs one answer through three prompts: two entries of a plain list, which differ in how they
// keep the accepted value, and a declared risk entry, whose points carry a sign. Each begins from
// an accepted 40 that a rejection has to bring back.
TEST_P(PromptAnswers, EndAsThePromptSays) {
    const AnswerCase& c = GetParam();
    for (int k : {1, 2}) {  // Good 1: weight 100; Good 2: weight 100
        // Clears the dialogs recorded in the previous round, so that the indexes 0 and 1 below
        // mean this round's prompt and its warning.
        dialogs.forget();
        FundItem& item = record(kFirst, FundKind::Good, k);
        // 40 differs from the starting 100, so both the offered default and the value restored
        // after a rejection can be told from an untouched record.
        item.PctValid = TaggedValue::real(40);
        item.PctText = TaggedValue::real(40);
        click(kFirst, FundKind::Good, k);
        dialogs.type(c.answer);
        if (c.warned)
            dialogs.answer(Answer::Ok);
        press(kFirst, FundKind::Good, k, Qt::RightButton);
        // ASSERT, because asked()[1] is read below and would lie outside the list if the warning
        // had not appeared.
        ASSERT_EQ(dialogs.asked().size(), c.warned ? 2u : 1u) << k;
        EXPECT_EQ(dialogs.asked()[0].defaultText, "40");
        if (c.warned) {
            const auto& w = dialogs.asked()[1];
            EXPECT_EQ(w.kind, Kind::Message);
            EXPECT_EQ(w.text, "The value is between 1 to 100");
            EXPECT_EQ(w.icon, Icon::Exclamation);
            EXPECT_EQ(w.title, "Valsorin");
        }
        EXPECT_EQ(f->isSelected(kFirst, FundKind::Good, k), c.accepted) << k;
        EXPECT_TRUE(button("Comfund1")->hasFocus());
        if (c.accepted) {
            EXPECT_EQ(item.PctText, TaggedValue::text(c.answer));
            EXPECT_EQ(item.PctValid,
                      k == 1 ? TaggedValue::real(c.value) : TaggedValue::text(c.answer));
            // nearbyint rounds halves to the even neighbour in the default mode: 0.125 * 100 =
            // 12.5 becomes 12, while 0.375 * 100 = 37.5 becomes 38. Plain rounding up would give
            // 13 for the first.
            EXPECT_EQ(item.Points, std::int32_t(std::nearbyint(c.value * 100)));
            // A deselection and a new choice count the same percentage.
            click(kFirst, FundKind::Good, k);
            click(kFirst, FundKind::Good, k);
            EXPECT_EQ(item.Points, std::int32_t(std::nearbyint(c.value * 100)));
            // Takes the entry off again, so the next round starts with nothing selected, as it
            // also does after a rejected answer.
            click(kFirst, FundKind::Good, k);
        } else {
            EXPECT_EQ(item.PctText, TaggedValue::real(40));
            EXPECT_EQ(item.PctValid, TaggedValue::real(40));
            EXPECT_EQ(item.Points, 0);
        }
    }
    // The declared risk entry's prompt: the accepted value always a number,
    // the points signed.
    dialogs.forget();
    FundItem& risk = record(kRival, FundKind::Risk, 13);  // weight 100
    // PctValid alone is set: the prompt's default comes from it, and after a rejection PctText is
    // expected to be 40 too, copied from here.
    risk.PctValid = TaggedValue::real(40);
    declare(kRival, 13, 1);  // Good
    dialogs.type(c.answer);
    if (c.warned)
        dialogs.answer(Answer::Ok);
    rightPressButton(kRival, 13);
    ASSERT_EQ(dialogs.asked().size(), c.warned ? 2u : 1u);
    EXPECT_EQ(dialogs.asked()[0].defaultText, "40");
    EXPECT_EQ(f->isSelected(kRival, FundKind::Risk, 13), c.accepted);
    EXPECT_EQ(riskButton(kRival, 13)->isEnabled(), c.accepted);
    // The caption survives a rejection even though the button closes, so choosing the entry again
    // finds it still declared Good.
    EXPECT_EQ(riskButton(kRival, 13)->text(), "Good");
    if (c.accepted) {
        EXPECT_EQ(risk.PctText, TaggedValue::text(c.answer));
        EXPECT_EQ(risk.PctValid, TaggedValue::real(c.value));
        // A Good declaration counts negative. The rounding is symmetric: 0.125 gives -12.5 and so
        // -12, 0.375 gives -37.5 and so -38.
        EXPECT_EQ(risk.Points, std::int32_t(std::nearbyint(c.value * -100)));
    } else {
        EXPECT_EQ(risk.PctText, TaggedValue::real(40));
        EXPECT_EQ(risk.PctValid, TaggedValue::real(40));
        EXPECT_EQ(risk.Points, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fundform, PromptAnswers,
    ::testing::Values(AnswerCase{"50", true, false, 50}, AnswerCase{"100", true, false, 100},
                      AnswerCase{"0.5", true, false, 0.5}, AnswerCase{"75%", true, false, 75},
                      AnswerCase{"12abc", true, false, 12}, AnswerCase{"1.2e1", true, false, 12},
                      AnswerCase{"0.125", true, false, 0.125},
                      AnswerCase{"0.375", true, false, 0.375}, AnswerCase{"", false, false, 0},
                      AnswerCase{"0", false, true, 0}, AnswerCase{"-5", false, true, 0},
                      AnswerCase{"   ", false, true, 0}, AnswerCase{"abc", false, true, 0},
                      AnswerCase{"150", false, true, 0}, AnswerCase{"100.01", false, true, 0},
                      AnswerCase{"1e400", false, true, 0}, AnswerCase{"\"", false, true, 0},
                      AnswerCase{"0x20", false, true, 0}, AnswerCase{"&H20", false, true, 0},
                      AnswerCase{"5D1", true, false, 5},
                      AnswerCase{QString(10000, u'9'), false, true, 0}));

// --- The risk lists and their buttons --------------------------------------------

TEST_F(Window, ChoosingARiskEntryOpensItsButtonAndKeepsItsPointsUntilDeclared) {
    // Choosing a risk entry opens its own button and no other, and its status text asks for a
    // declaration in place of the market-watch hint.
    click(kFirst, FundKind::Risk, 4);
    EXPECT_TRUE(riskButton(kFirst, 4)->isEnabled());
    EXPECT_FALSE(riskButton(kFirst, 5)->isEnabled());
    EXPECT_EQ(status(),
              "Japan, President or Senator affair, Please chose the Fundamental, Good or Bad");
    EXPECT_EQ(record(kFirst, FundKind::Risk, 4).Points, 0);
    // Declared with PctText still empty since start-up: 0 at every click.
    clickButton(kFirst, 4);
    // Any click in the risk list recounts its selected entries, so entry 6 serves as a trigger
    // while entry 4 is the one watched.
    click(kFirst, FundKind::Risk, 6);
    EXPECT_EQ(record(kFirst, FundKind::Risk, 4).Points, 0);
    // With a percentage the list signs the points by the declaration.
    record(kFirst, FundKind::Risk, 4).PctText = TaggedValue::int16(100);
    click(kFirst, FundKind::Risk, 6);
    // Weight 400 at 100 % is 40000, negative because the entry is declared Good.
    EXPECT_EQ(record(kFirst, FundKind::Risk, 4).Points, -40000);
    // The declaration changes the caption but not the record. The sign turns when the list next
    // runs its handling, here through the click on entry 6.
    clickButton(kFirst, 4);  // Bad: the points wait for the next click
    EXPECT_EQ(record(kFirst, FundKind::Risk, 4).Points, -40000);
    click(kFirst, FundKind::Risk, 6);
    EXPECT_EQ(record(kFirst, FundKind::Risk, 4).Points, 40000);
    // Deselected: the button closes, keeping its caption.
    click(kFirst, FundKind::Risk, 4);
    EXPECT_FALSE(riskButton(kFirst, 4)->isEnabled());
    EXPECT_EQ(riskButton(kFirst, 4)->text(), "Bad");
    EXPECT_EQ(record(kFirst, FundKind::Risk, 4).Points, 0);
}

// Unlike the plain lists, a risk list neither prompts on a right press nor refreshes on a middle
// one; its prompt belongs to the declaration buttons. Entry 0 is selected and current, so the
// silence is not for want of an entry to ask about.
TEST_F(Window, ARightPressOnARiskListDoesNothing) {
    click(kRival, FundKind::Risk, 2);
    click(kRival, FundKind::Risk, 0);
    statusWrites.clear();
    const Fundamental before = DECVAL.Fund;
    press(kRival, FundKind::Risk, 2, Qt::RightButton);
    press(kRival, FundKind::Risk, 9, Qt::MiddleButton);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(list(kRival, FundKind::Risk)->currentRow(), 0);
    // 0b101 is entries 0 and 2, the two clicked before the presses.
    EXPECT_EQ(f->selection(kRival, FundKind::Risk), fund::EntrySet(0b101));
    EXPECT_EQ(DECVAL.Fund, before);
    EXPECT_TRUE(statusWrites.isEmpty());
}

TEST_F(Window, TheDeclarationCycleAndItsStatusTexts) {
    click(kRival, FundKind::Risk, 9);
    // Two full rounds: G/B leads to Good, then Good and Bad alternate. A declared entry does not
    // return to G/B by clicking.
    const QStringList expected = {"Good", "Bad", "Good", "Bad"};
    for (const QString& caption : expected) {
        clickButton(kRival, 9);
        EXPECT_EQ(riskButton(kRival, 9)->text(), caption);
        EXPECT_EQ(status(), "Chile, Assassination, Est Fundamental =" + caption + "\r\n" + kHint);
    }
    // The other buttons on both sides must be untouched, so a click that reached the wrong index
    // or the wrong country would show here.
    for (int k = 0; k < kRiskEntries; ++k) {
        if (k != 9) {
            EXPECT_EQ(riskButton(kRival, k)->text(), "G/B");
        }
        EXPECT_EQ(riskButton(kFirst, k)->text(), "G/B");
    }
    // The status names the list's current entry, not the button's.
    click(kRival, FundKind::Risk, 1);
    clickButton(kRival, 9);
    EXPECT_EQ(status(),
              "Chile, Robery or Accident to foreigner, Est Fundamental =Good\r\n" + kHint);
    // A caption other than the three: the click does nothing at all.
    f->setCaption(kRival, 1, "good");
    statusWrites.clear();
    clickButton(kRival, 1);
    EXPECT_EQ(riskButton(kRival, 1)->text(), "good");
    EXPECT_TRUE(statusWrites.isEmpty());
    // A caption written by code runs nothing either.
    f->setCaption(kRival, 9, "Bad");
    EXPECT_TRUE(statusWrites.isEmpty());
    EXPECT_EQ(f->caption(kRival, 9), "Bad");
}

TEST_F(Window, APushButtonsRightPressReachesTheRiskPrompt) {
    // Choosing the entry opens its button but leaves it at G/B, and a right press on an undeclared
    // entry does not prompt.
    click(kFirst, FundKind::Risk, 12);  // weight 200
    // Undeclared: no prompt; a left press only cycles.
    rightPressButton(kFirst, 12);
    EXPECT_TRUE(dialogs.asked().empty());
    clickButton(kFirst, 12);  // Good
    dialogs.type("50%");
    rightPressButton(kFirst, 12);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    const auto& q = dialogs.asked()[0];
    EXPECT_EQ(q.title, "Japan");
    EXPECT_EQ(q.defaultText, "100");
    EXPECT_EQ(q.text,
              "Japan, Agreement to other country. Good Fundamental.\r\n  Please enter your "
              "analysing value of market watch percentase, The Value is between 1 to 100. ");
    const FundItem& item = record(kFirst, FundKind::Risk, 12);
    // 200 * 50 = 10000, negative for Good. Unlike a declaration click, the prompt counts the
    // points at once.
    EXPECT_EQ(item.Points, -10000);
    EXPECT_EQ(item.PctText, TaggedValue::text("50%"));
    // PctText keeps the percent sign as typed, while PctValid of a risk entry holds the bare
    // number. That is why the next prompt offers 50 and not 50%.
    EXPECT_EQ(item.PctValid, TaggedValue::real(50));
    EXPECT_EQ(riskButton(kFirst, 12)->text(), "Good");
    EXPECT_TRUE(f->isSelected(kFirst, FundKind::Risk, 12));
    // A rejected answer warns, drops the entry and offers the last accepted
    // percentage again next time.
    dialogs.type("101").answer(Answer::Ok);
    rightPressButton(kFirst, 12);
    ASSERT_EQ(dialogs.asked().size(), 3u);
    EXPECT_EQ(dialogs.asked()[1].defaultText, "50");
    EXPECT_EQ(dialogs.asked()[2].text, "The value is between 1 to 100");
    EXPECT_FALSE(f->isSelected(kFirst, FundKind::Risk, 12));
    EXPECT_FALSE(riskButton(kFirst, 12)->isEnabled());
    EXPECT_EQ(item.Points, 0);
    // The rejected 101 leaves no trace: PctText is put back from PctValid, and PctValid keeps the
    // last accepted 50.
    EXPECT_EQ(item.PctText, TaggedValue::real(50));
    EXPECT_EQ(item.PctValid, TaggedValue::real(50));
    // A disabled button raises nothing.
    rightPressButton(kFirst, 12);
    EXPECT_EQ(dialogs.asked().size(), 3u);
}

TEST_F(Window, AnEmptyRiskAnswerDropsTheEntry) {
    click(kRival, FundKind::Risk, 0);
    clickButton(kRival, 0);
    clickButton(kRival, 0);  // Bad
    // Written after the clicks and to PctValid alone, so the offered 37.5 and the restored PctText
    // can come from nowhere else.
    record(kRival, FundKind::Risk, 0).PctValid = TaggedValue::real(37.5);
    dialogs.type("");
    rightPressButton(kRival, 0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Chile");
    EXPECT_EQ(dialogs.asked()[0].defaultText, "37.5");
    EXPECT_TRUE(dialogs.asked()[0].text.startsWith("Chile, Election. Bad Fundamental."));
    EXPECT_FALSE(f->isSelected(kRival, FundKind::Risk, 0));
    // Dropping the entry closes its button, but Bad stays on it, as after a deselection by click.
    EXPECT_FALSE(riskButton(kRival, 0)->isEnabled());
    EXPECT_EQ(riskButton(kRival, 0)->text(), "Bad");
    EXPECT_EQ(record(kRival, FundKind::Risk, 0).PctText, TaggedValue::real(37.5));
    EXPECT_EQ(record(kRival, FundKind::Risk, 0).Points, 0);
}

// Enter presses the focused declaration button; elsewhere it presses Ok.
TEST_F(Window, EnterPressesTheFocusedRiskButtonNotOk) {
    click(kFirst, FundKind::Risk, 2);
    QPushButton* b = riskButton(kFirst, 2);
    b->setFocus();
    ASSERT_TRUE(b->hasFocus());
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(b->text(), "Good");
    QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(b->text(), "Bad");
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(summaryStore().content().ptsfund.isEmpty());
    // From the list, Enter is Ok's.
    list(kFirst, FundKind::Risk)->setFocus();
    QTest::keyClick(list(kFirst, FundKind::Risk), Qt::Key_Return);
    EXPECT_FALSE(f->isVisible());
    // Entry 2 was left at Bad and weighs 400. No percentage was ever typed for it, yet Ok counts
    // it at the full 100 %.
    EXPECT_EQ(summaryStore().content().ptsfund, "400 Pts");
}

// --- Ok ---------------------------------------------------------------------------

TEST_F(Window, OkEvaluatesBothCountriesAndHides) {
    // Bad news counts for a country's score and Good against it: 400 for Japan and -100 for Chile.
    // Their difference 400 - (-100) = 500 is divided by 10000 and added to the price, 1.2345 +
    // 0.05 = 1.2845.
    click(kFirst, FundKind::Bad, 11);  // Riots in street
    click(kRival, FundKind::Good, 0);  // Win Nobel Prize
    ok();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(DECVAL.Fund.BadTotal, 400);
    EXPECT_EQ(DECVAL.Fund.RivalGoodTotal, 100);
    // The last three status lines are compared in order: first country, rival, then the expected
    // price. Earlier lines come from the clicks.
    EXPECT_EQ(statusWrites.mid(statusWrites.size() - 3),
              QStringList({"Japan Fundamental = 400 Pts", "Chile Fundamental = -100 Pts",
                           "Japan - Chile Fundamental (Curfactor = 10000 )\r\n(Prize move to "
                           "1.2845 )"}));
    const SummaryContent& s = summaryStore().content();
    EXPECT_EQ(s.ptsfund, "500 Pts");
    EXPECT_EQ(s.prizefund, "1.2845");
    EXPECT_EQ(s.lblfund, "Beware to Weak to");
    EXPECT_EQ(s.country1, QStringList({"_____Bad Fundamental", "Riots in street"}));
    // The choices are listed under a heading for each kind that has any; kinds without a selected
    // entry add no heading.
    EXPECT_EQ(s.country2, QStringList({"_____Good Fundamental", "Win Nobel Prize"}));
    // Shown again, everything is as it was.
    f->show();
    EXPECT_TRUE(f->isSelected(kFirst, FundKind::Bad, 11));
    EXPECT_TRUE(f->isSelected(kRival, FundKind::Good, 0));
    EXPECT_EQ(control<QTabWidget>(f, "SSTab2")->currentIndex(), 1);
}

// Worked cases of both countries with percentages, declarations and drops.
TEST_F(Window, OkWithPercentagesDeclarationsAndTheRecountOnBothSides) {
    // The price contains a thousands separator, which the evaluation has to accept, and the factor
    // is 100, so a point moves the price by 0.01.
    mainWindow("Japan", "Chile", "1,234.56");
    DECVAL.Curfactor = 100;
    // The country to analyse.
    click(kFirst, FundKind::Good, 3);  // Win World Cup 200 at 50: 10000
    dialogs.type("50");
    press(kFirst, FundKind::Good, 3, Qt::RightButton);
    click(kFirst, FundKind::Bad, 0);  // Labour unrest 100 at 12.5: 1250
    dialogs.type("12.5");
    press(kFirst, FundKind::Bad, 0, Qt::RightButton);
    click(kFirst, FundKind::Affair, 1);  // Garbage problem 200 at 37.5: 7500
    dialogs.type("37.5");
    press(kFirst, FundKind::Affair, 1, Qt::RightButton);
    declare(kFirst, 0, 2);  // Election, Bad
    dialogs.type("50");
    rightPressButton(kFirst, 0);
    declare(kFirst, 13, 1);  // Support to other country, Good
    declare(kFirst, 7, 2);   // Stock market crash, Bad: never prompted
    click(kFirst, FundKind::Risk, 5);
    click(kFirst, FundKind::Risk, 9);  // undeclared: dropped at Ok
    // The rival.
    for (int k = 0; k < kGoodEntries; ++k) click(kRival, FundKind::Good, k);
    click(kRival, FundKind::Bad, 11);
    dialogs.type("75%");
    press(kRival, FundKind::Bad, 11, Qt::RightButton);  // Riots 400 at 75: 30000
    declare(kRival, 14, 1);                             // Extreme foreign affair, Good
    dialogs.type("0.375");
    rightPressButton(kRival, 14);
    declare(kRival, 2, 2);  // declared Bad, then not chosen
    // This click takes entry 2 off again. Its button still says Bad, but an entry that is not
    // selected must not reach the total or the Summary.
    click(kRival, FundKind::Risk, 2);

    ok();
    EXPECT_FALSE(f->isVisible());
    const Fundamental& d = DECVAL.Fund;
    EXPECT_EQ(d.GoodTotal, 100);
    // 1250 points divided by 100 is 12.5, and the half goes to the even 12.
    EXPECT_EQ(d.BadTotal, 12);
    EXPECT_EQ(d.AffairTotal, 75);
    EXPECT_EQ(d.RiskTotal, 500);  // 20000 - 10000 + 40000
    EXPECT_EQ(d.RivalGoodTotal, 1100);
    EXPECT_EQ(d.RivalBadTotal, 300);
    // -150 divided by 100 is -1.5, which goes to the even -2.
    EXPECT_EQ(d.RivalRiskTotal, -2);  // -150 points
    // Entries 5 and 9 were chosen but never declared, so Ok deselects them; their buttons close
    // with them, as the next two checks show.
    EXPECT_EQ(f->selection(kFirst, FundKind::Risk),
              fund::EntrySet((1 << 0) | (1 << 7) | (1 << 13)));
    EXPECT_FALSE(riskButton(kFirst, 5)->isEnabled());
    EXPECT_FALSE(riskButton(kFirst, 9)->isEnabled());
    const SummaryContent& s = summaryStore().content();
    // Japan: -100 + 12 + 75 + 500 = 487. Chile: -1100 + 300 - 2 = -802. The difference is 1289,
    // and the price becomes 1234.56 + 12.89 = 1247.45.
    EXPECT_EQ(s.ptsfund, "1289 Pts");  // 487 + 802
    EXPECT_EQ(s.prizefund, "1247.45");
    EXPECT_EQ(s.lblfund, "Beware to Weak to");
    EXPECT_EQ(status(), "Japan - Chile Fundamental (Curfactor = 100 )\r\n(Prize move to 1247.45 )");
    EXPECT_EQ(s.country1,
              QStringList({"_____Good Fundamental", "Win World Cup", "_____Bad Fundamental",
                           "Labour unrest", "_____Affair Fundamental", "Garbage problem",
                           "_____Risk Fundamental", "Election", "Stock market crash",
                           "Support to other country"}));
    QStringList rival = {"_____Good Fundamental"};
    rival << fund::listTexts(FundKind::Good) << "_____Bad Fundamental"
          << "Riots in street"
          << "_____Risk Fundamental"
          << "Extreme foreign affair";
    EXPECT_EQ(s.country2, rival);

    // Again with nothing changed: the same figure.
    const Fundamental after = DECVAL.Fund;
    f->show();
    ok();
    EXPECT_EQ(summaryStore().content().ptsfund, "1289 Pts");
    EXPECT_EQ(DECVAL.Fund, after);
}

// The recount visits every entry: a declared entry after an undeclared one
// counts from its own declaration, not from points left at 0.
TEST_F(Window, TheRecountGoesOnPastAnUndeclaredEntry) {
    // Undeclared entries are placed before and between the declared ones, so a recount that
    // stopped at the first one it drops would leave entry 7 at 0.
    click(kFirst, FundKind::Risk, 3);  // undeclared
    declare(kFirst, 7, 2);             // Bad, never prompted: the list gave it 0
    click(kFirst, FundKind::Risk, 9);  // undeclared
    declare(kFirst, 11, 1);            // Good
    ASSERT_EQ(record(kFirst, FundKind::Risk, 7).Points, 0);
    ok();
    // Both declared entries weigh 400 and their signs cancel. A total of 0 would also come from
    // points never counted, which is why the two records are checked one by one.
    EXPECT_EQ(DECVAL.Fund.RiskTotal, 0);  // +400 - 400
    EXPECT_EQ(record(kFirst, FundKind::Risk, 7).Points, 40000);
    EXPECT_EQ(record(kFirst, FundKind::Risk, 11).Points, -40000);
    EXPECT_EQ(f->selection(kFirst, FundKind::Risk), fund::EntrySet((1 << 7) | (1 << 11)));
    EXPECT_EQ(summaryStore().content().country1,
              QStringList(
                  {"_____Risk Fundamental", "Stock market crash", "Top secret on media or news"}));
    // Make the difference visible in the figure: only Bad ones.
    f->show();
    // Turns entry 11 from Good to Bad, so the two no longer cancel and the total is 400 + 400 =
    // 800.
    clickButton(kFirst, 11);  // Bad
    ok();
    EXPECT_EQ(DECVAL.Fund.RiskTotal, 800);
    EXPECT_EQ(summaryStore().content().ptsfund, "800 Pts");
    f->show();
    ok();
    EXPECT_EQ(summaryStore().content().ptsfund, "800 Pts");
}

// With every entry chosen, the sides differ only in the sign of the risk entries. Good takes off
// 1100, Bad and Affair add 2900, and Risk is 5500 either way: -1100 + 2900 + 5500 = 7300 against
// -1100 + 2900 - 5500 = -3700.
TEST_F(Window, EveryEntryOfBothCountriesClicked) {
    for (FundSide side : {kFirst, kRival})
        for (FundKind kind : kFundKindOrder)
            for (int k = 0; k < entryCount(kind); ++k) click(side, kind, k);
    for (int k = 0; k < kRiskEntries; ++k) {
        // Two clicks lead from G/B past Good to Bad, one click stops at Good.
        clickButton(kFirst, k);
        clickButton(kFirst, k);  // Bad
        clickButton(kRival, k);  // Good
    }
    ok();
    EXPECT_FALSE(f->isVisible());
    const SummaryContent& s = summaryStore().content();
    EXPECT_EQ(s.ptsfund, "11000 Pts");  // 7300 - (-3700)
    // 11000 divided by 10000 is 1.1, added to 1.2345.
    EXPECT_EQ(s.prizefund, "2.3345");
    // Four headings and 40 entries. The declarations do not appear in the list, so both countries
    // get the same lines.
    EXPECT_EQ(s.country1.size(), 44);
    EXPECT_EQ(s.country2, s.country1);
    EXPECT_EQ(statusWrites[statusWrites.size() - 3], "Japan Fundamental = 7300 Pts");
    EXPECT_EQ(statusWrites[statusWrites.size() - 2], "Chile Fundamental = -3700 Pts");
    for (FundSide side : {kFirst, kRival})
        for (FundKind kind : kFundKindOrder)
            EXPECT_EQ(int(f->selection(side, kind).count()), entryCount(kind));
}

// --- A failed Ok and the way out -----------------------------------------------------

TEST_F(Window, AFailedOkWarnsKeepsTheSummaryAndEscapeLeaves) {
    // Seeds the Summary with recognisable content through a live reference, so a failed Ok that
    // cleared or rewrote it would be seen.
    SummaryContent& s = summaryStore().content();
    s.ptsfund = "7 Pts";
    s.country1 = QStringList({"_____Good Fundamental", "Win Nobel Prize"});
    click(kFirst, FundKind::Bad, 0);
    // Left undeclared on purpose: if Ok began its recount before checking its inputs, this entry
    // would be gone after the failure.
    click(kFirst, FundKind::Risk, 3);  // undeclared: a recount would drop it
    struct Case {
        QString price;
        std::int32_t curfactor;
        QString warning;
    };
    // Covers a price with trailing text, an empty price, and a factor of 0, by which the score
    // could not be divided. Unlike a percentage, a price is not read by its leading number.
    const Case cases[] = {
        {"1.2345x", 10000, "The current price is not a number: correct it in the main window."},
        {"", 10000, "The current price is not a number: correct it in the main window."},
        {"1.2345", 0,
         "The number of digits of the price is not set: choose it in the main window."},
    };
    for (const Case& c : cases) {
        mainWindow("Japan", "Chile", c.price);
        DECVAL.Curfactor = c.curfactor;
        // Taken after the inputs are spoilt and just before Ok, so equality below means that the
        // failed Ok itself wrote nothing to the store.
        const Fundamental before = DECVAL.Fund;
        dialogs.forget();
        statusWrites.clear();
        dialogs.answer(Answer::Ok);
        ok();
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].text, c.warning);
        EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(statusWrites.isEmpty());
        EXPECT_EQ(DECVAL.Fund, before);
        EXPECT_TRUE(f->isSelected(kFirst, FundKind::Risk, 3));
        EXPECT_EQ(s.ptsfund, "7 Pts");
        EXPECT_EQ(s.country1.size(), 2);
    }
    // The way out: Escape hides without evaluating, keeping every choice.
    QTest::keyClick(list(kFirst, FundKind::Risk), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->isSelected(kFirst, FundKind::Bad, 0));
    EXPECT_TRUE(f->isSelected(kFirst, FundKind::Risk, 3));
    EXPECT_EQ(s.ptsfund, "7 Pts");
    EXPECT_TRUE(statusWrites.isEmpty());
    // Put right in the main window, Ok goes through.
    f->show();
    mainWindow("Japan", "Chile", "1.2345");
    DECVAL.Curfactor = 10000;
    ok();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(s.ptsfund, "100 Pts");
    // The same entry that outlived the failures and Escape is dropped now that Ok gets as far as
    // the recount. The 100 Pts come from the Bad entry alone.
    EXPECT_FALSE(f->isSelected(kFirst, FundKind::Risk, 3));
}

// Closing acts like Escape: the window hides, nothing is evaluated, and choices and percentages
// stay for the next showing.
TEST_F(Window, TheWindowManagersCloseHidesWithoutEvaluating) {
    click(kRival, FundKind::Good, 2);
    dialogs.type("30");
    press(kRival, FundKind::Good, 2, Qt::RightButton);
    const Fundamental before = DECVAL.Fund;
    statusWrites.clear();
    EXPECT_TRUE(f->close());
    EXPECT_FALSE(f->isVisible());
    // The window is hidden and not destroyed: asking for it again yields the same object, so the
    // pointer f remains valid.
    EXPECT_EQ(&window<Fundform>(), f);
    EXPECT_EQ(DECVAL.Fund, before);
    EXPECT_TRUE(statusWrites.isEmpty());
    EXPECT_TRUE(summaryStore().content().ptsfund.isEmpty());
    EXPECT_TRUE(f->isSelected(kRival, FundKind::Good, 2));
    EXPECT_EQ(record(kRival, FundKind::Good, 2).PctText, TaggedValue::text("30"));
}

// Shows how far Ok gets before a failure in the rival's part. Checks on price and factor come
// before any write, but this range failure appears midway, so part of the store has already
// changed.
TEST_F(Window, ARivalScoreBeyondItsRangeIsOutOfRange) {
    click(kFirst, FundKind::Bad, 11);
    click(kRival, FundKind::Bad, 0);
    click(kRival, FundKind::Risk, 1);               // undeclared
    // Written after the clicks, because a further click in that list would recount the entry. Ok
    // takes the points of a Bad entry as they stand: 3300000 divided by 100 is the 33000 checked
    // below.
    DECVAL.Fund.RivalBadItems[0].Points = 3300000;  // only an edited file brings it
    summaryStore().content().ptsfund = "7 Pts";
    dialogs.answer(Answer::Ok);
    ok();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "The expected price is out of range.");
    EXPECT_TRUE(f->isVisible());
    // What was done before the failing step stays, the Summary as it was.
    EXPECT_EQ(status(), "Japan Fundamental = 400 Pts");
    EXPECT_EQ(DECVAL.Fund.RivalBadTotal, 33000);
    // The undeclared entry is already gone although Ok failed, which places the rival's recount
    // before the failing step.
    EXPECT_FALSE(f->isSelected(kRival, FundKind::Risk, 1));
    EXPECT_EQ(summaryStore().content().ptsfund, "7 Pts");
}

// --- Points beyond 32 bits ---------------------------------------------------------

TEST_F(Window, PointsBeyond32BitsFailTheCodesWriteButNotTheUsersClick) {
    // The largest 32-bit value is 2147483647, so 1e10 per cent is too much even at a weight of 1.
    // The same overflow is raised from a click, where the window absorbs it, and from a call by
    // code, where it reaches the caller.
    FundItem& item = record(kFirst, FundKind::Bad, 2);
    item.PctText = TaggedValue::real(1e10);  // only an edited file brings it
    FundItem& other = record(kFirst, FundKind::Bad, 0);
    // A mark on an entry that is not selected. A recount that wrote some entries before failing
    // would set it to 0, so its survival shows that the points are written all together or not at
    // all.
    other.Points = 5;
    const Fundamental before = DECVAL.Fund;
    click(kFirst, FundKind::Bad, 2);
    EXPECT_EQ(DECVAL.Fund, before);
    EXPECT_TRUE(f->isVisible());
    EXPECT_THROW(f->setSelected(kFirst, FundKind::Bad, 2, true), OverflowError);
    EXPECT_EQ(DECVAL.Fund, before);
    // The same on a risk list, and on the risk button's prompt.
    record(kRival, FundKind::Risk, 4).PctText = TaggedValue::real(1e10);
    // The entry has to be declared first, since the points of an undeclared one are not computed
    // and nothing would overflow.
    f->setCaption(kRival, 4, "Good");
    const Fundamental risk = DECVAL.Fund;
    click(kRival, FundKind::Risk, 4);
    EXPECT_EQ(DECVAL.Fund, risk);
    // The button follows the selection even though the points could not be written.
    EXPECT_TRUE(riskButton(kRival, 4)->isEnabled());
    EXPECT_THROW(f->setSelected(kRival, FundKind::Risk, 4, true), OverflowError);
    record(kRival, FundKind::Risk, 4).PctText = TaggedValue::int16(100);
    // The percentage is sound again and the weight is now the cause: 1e9 * 50 = 5e10 is beyond the
    // range. The entry is still selected and declared, so the prompt opens.
    record(kRival, FundKind::Risk, 4).Weight = TaggedValue::real(1e9);
    const Fundamental weighty = DECVAL.Fund;
    dialogs.type("50");
    rightPressButton(kRival, 4);
    EXPECT_EQ(DECVAL.Fund.RivalRiskItems[4].Points, weighty.RivalRiskItems[4].Points);
    // A value that cannot be counted is not accepted either, so the next prompt would offer the
    // earlier percentage.
    EXPECT_EQ(DECVAL.Fund.RivalRiskItems[4].PctValid, weighty.RivalRiskItems[4].PctValid);
    // And on the list's own prompt.
    record(kFirst, FundKind::Good, 0).Weight = TaggedValue::real(1e9);
    // 1e9 * 0.5 = 5e8 still fits, so the click succeeds. The 50 typed afterwards is what
    // overflows.
    record(kFirst, FundKind::Good, 0).PctText = TaggedValue::real(0.5);
    click(kFirst, FundKind::Good, 0);
    // A copy and not a reference, since it has to keep the values from before the prompt.
    const FundItem good = record(kFirst, FundKind::Good, 0);
    dialogs.type("50");
    press(kFirst, FundKind::Good, 0, Qt::RightButton);
    EXPECT_EQ(record(kFirst, FundKind::Good, 0).Points, good.Points);
    EXPECT_EQ(record(kFirst, FundKind::Good, 0).PctValid, good.PctValid);
}

// --- Writes by code -------------------------------------------------------------------

TEST_F(Window, WritesByCodeRunTheHandlingAtOnce) {
    // Calls from code take the same path as a click, status line included, and have finished it
    // when they return.
    f->setSelected(kFirst, FundKind::Affair, 1, true);
    // No current entry after a write by code: the empty text stands in.
    EXPECT_EQ(status(), "Japan, \r\n" + kHint);
    EXPECT_EQ(record(kFirst, FundKind::Affair, 1).Points, 20000);
    f->setCaption(kRival, 6, "Bad");
    record(kRival, FundKind::Risk, 6).PctText = TaggedValue::real(25);
    f->setSelected(kRival, FundKind::Risk, 6, true);
    EXPECT_TRUE(riskButton(kRival, 6)->isEnabled());
    // 400 * 25 = 10000, positive because the caption was set to Bad before the entry was selected.
    EXPECT_EQ(record(kRival, FundKind::Risk, 6).Points, 10000);
    EXPECT_EQ(status(), "Chile, , Please chose the Fundamental, Good or Bad");
    clickButton(kRival, 6);
    EXPECT_EQ(status(), "Chile, , Est Fundamental =Good\r\n" + kHint);
    // A click on the declaration button does not make its entry current, so the name in the status
    // text stays empty.
    EXPECT_EQ(list(kRival, FundKind::Risk)->currentRow(), -1);
    // Even a write that changes nothing runs it.
    statusWrites.clear();
    f->setSelected(kRival, FundKind::Risk, 6, true);
    EXPECT_EQ(statusWrites.size(), 1);
    // Bundles one country's selections and captions; bit 6 is the single risk entry set above.
    const fund::SideChoices c = f->choices(kRival);
    EXPECT_EQ(c.of(FundKind::Risk), fund::EntrySet(1 << 6));
    EXPECT_EQ(c.captions[6], "Good");
    EXPECT_EQ(f->captions(kFirst), fund::undeclaredCaptions());
    // Indexes count from 0 and are checked: Affair ends at entry 2 and the risk captions at 14, so
    // 3 and 15 are the first values refused.
    EXPECT_THROW(f->setSelected(kFirst, FundKind::Affair, 3, true), PreconditionError);
    EXPECT_THROW(f->caption(kFirst, 15), PreconditionError);
}

// Resetting comes in two independent parts: deselectAll clears the lists and closes the buttons,
// resetStores restores captions, percentages, points and totals.
TEST_F(Window, TheResetsPartsClearListsRecordsAndCaptions) {
    click(kFirst, FundKind::Good, 1);
    declare(kRival, 3, 2);
    dialogs.type("20");
    rightPressButton(kRival, 3);
    f->setCaption(kFirst, 14, "Good");
    // A total is set by hand because no Ok has run in this test, so there would otherwise be
    // nothing to clear.
    DECVAL.Fund.RivalRiskTotal = 9;
    DECVAL.Fund.BadItems[4].Weight = TaggedValue::int16(300);  // from a file
    f->deselectAll();
    for (FundSide side : {kFirst, kRival})
        for (FundKind kind : kFundKindOrder) EXPECT_TRUE(f->selection(side, kind).none());
    EXPECT_FALSE(riskButton(kRival, 3)->isEnabled());
    EXPECT_EQ(riskButton(kRival, 3)->text(), "Bad");  // the lists' part leaves captions
    f->resetStores();
    for (FundSide side : {kFirst, kRival}) {
        EXPECT_EQ(f->captions(side), fund::undeclaredCaptions());
        for (FundKind kind : kFundKindOrder) {
            for (const FundItem& item : DECVAL.Fund.bank(side, kind)) {
                // PctText becomes 100 here, whereas after start-up a risk entry has it empty. This
                // is why the declared entry below counts in full without a prompt.
                EXPECT_EQ(item.PctText, TaggedValue::int16(100));
                EXPECT_EQ(item.PctValid, TaggedValue::int16(100));
                EXPECT_EQ(item.Points, 0);
            }
            EXPECT_EQ(DECVAL.Fund.total(side, kind), 0);
        }
    }
    // Weights are outside the reset, so one changed by a loaded file survives it.
    EXPECT_EQ(DECVAL.Fund.BadItems[4].Weight, TaggedValue::int16(300));
    // After a reset a declared risk entry counts 100 % at once.
    click(kFirst, FundKind::Risk, 0);
    clickButton(kFirst, 0);
    // Clicking another entry makes the list recount entry 0, which was declared after its own
    // selection: 400 * 100, negative for Good.
    click(kFirst, FundKind::Risk, 1);
    EXPECT_EQ(record(kFirst, FundKind::Risk, 0).Points, -40000);
}

// The rival's picture goes to Image2 and must leave Image1 empty. The unusual size of 8 by 6
// identifies the picture without comparing pixels.
TEST_F(Window, PicturesLoadBesideTheLists) {
    QTemporaryDir dir;
    const QString bmp = dir.filePath("flag.bmp");
    QPixmap flag(8, 6);
    flag.fill(Qt::red);
    ASSERT_TRUE(flag.save(bmp, "BMP"));
    EXPECT_TRUE(f->loadPicture(kRival, bmp));
    EXPECT_EQ(control<QLabel>(f, "Image2")->pixmap().size(), QSize(8, 6));
    EXPECT_TRUE(control<QLabel>(f, "Image1")->pixmap().isNull());
    const QString wmf = dir.filePath("flag.wmf");
    // Creates an empty file, closed again when the temporary QFile goes away. It exists but holds
    // no picture, so loading reports false and the earlier picture stays.
    QFile(wmf).open(QIODevice::WriteOnly);
    EXPECT_FALSE(f->loadPicture(kRival, wmf));
    EXPECT_EQ(control<QLabel>(f, "Image2")->pixmap().size(), QSize(8, 6));
}

// Both outcomes go through the same button: with a PDF printer a document is written and no dialog
// appears; without a printer one warning appears and the window stays open.
TEST_F(Window, PrintWritesTheWindowOrReportsThePrinter) {
    PrinterFixture printer;
    printer.pdfPrinter();
    QTest::mouseClick(button("Printfundbtn"), Qt::LeftButton);
    EXPECT_TRUE(printer.pdfWritten());
    EXPECT_TRUE(dialogs.asked().empty());
    printer.noPrinter();
    // Queued before the click, because the message box is answered while mouseClick is still
    // running.
    dialogs.answer(Answer::Ok);
    QTest::mouseClick(button("Printfundbtn"), Qt::LeftButton);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "The Summary could not be printed, Check your Printer.");
    EXPECT_EQ(dialogs.asked()[0].title, "Print Error");
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Exclamation);
    EXPECT_TRUE(f->isVisible());
}

// Renders three states to images: risk entries with mixed declarations, the Bad list, and the
// rival's Good list. The single assertion on the grabs is that the first one was produced; the
// appearance itself is not compared.
TEST_F(Window, LooksRightWithSelectionsAndDeclarations) {
    QTemporaryDir dir;
    const QString bmp = dir.filePath("flag.bmp");
    QPixmap flag(60, 40);
    flag.fill(QColor(0, 80, 160));
    ASSERT_TRUE(flag.save(bmp, "BMP"));
    f->loadPicture(kFirst, bmp);
    f->loadPicture(kRival, bmp);
    click(kFirst, FundKind::Bad, 3);
    click(kFirst, FundKind::Bad, 11);
    declare(kFirst, 0, 1);
    declare(kFirst, 7, 2);
    // Left undeclared, so the picture shows an open G/B button beside the declared Good and Bad
    // ones.
    click(kFirst, FundKind::Risk, 12);
    const QString first = grabToPng(f, "fundform-risk");
    EXPECT_FALSE(first.isEmpty());
    showList(kFirst, FundKind::Bad);
    grabToPng(f, "fundform-bad");
    click(kRival, FundKind::Good, 0);
    click(kRival, FundKind::Good, 5);
    grabToPng(f, "fundform-rival");
}

}  // namespace
