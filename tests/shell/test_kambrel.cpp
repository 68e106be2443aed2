/*
 * Drives the main window through its controls and checks the country, digits, price, reset,
 * picture, print and exit flows, then the store that mirrors what the window shows. Many tests
 * walk the same path: a first country, a rival, a digit count, a price and its confirmation.
 * Answers are queued on dialogs before the step that opens a dialog, because that step runs to its
 * end within one call; asked() then lists the questions in order, and forget() starts the count
 * afresh. The printer factory and the reset's connections outlive the window's own steps, so the
 * tests that set them also take them out again.
 */
#include "platform/navigation.h"
#include "platform/printing.h"
#include "shell_fixture.h"
#include "state/analysisreset.h"
#include "state/mainwindowstore.h"
#include "support/pdf_printer.h"

#include <QAction>
#include <QInputDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace vs;
using namespace vs::test;

namespace {

using Choice = KambrelFixture;

// The digits prompt waits for a complete pair, so a first country alone moves the focus to the
// rival list and asks nothing.
TEST_F(Choice, FirstCountryShowsItsCodeAndOpensTheRivalList) {
    EXPECT_FALSE(combo(2)->isEnabled());
    choose(1, "USA");
    EXPECT_EQ(cur(1)->text(), "US$");
    EXPECT_TRUE(combo(2)->isEnabled());
    EXPECT_TRUE(combo(2)->hasFocus());
    EXPECT_TRUE(dialogs.asked().empty());
}

// The answer "2" has two effects that must agree: a pattern with two decimal places and a factor
// of 10 to the power 2, which is 100. The price box opens empty, so Ok has nothing to confirm yet
// and stays disabled.
TEST_F(Choice, CompletePairAsksForDigitsAndOpensThePriceBox) {
    choose(1, "USA");
    dialogs.type("2");
    choose(2, "Japan");
    ASSERT_EQ(dialogs.asked().size(), 1u);
    const auto& q = dialogs.asked()[0];
    EXPECT_EQ(q.kind, ScriptedDialogs::Kind::Input);
    EXPECT_EQ(q.title, " Number of Digit");
    EXPECT_EQ(q.text,
              "Please type the number of digit behind period of the US$/JPY Price.\r\n"
              "Exp : 1 USD=122.45 JPY \r\nDigit = 2\r\n"
              "COUTION! There was wrong calculated when you enter wrong number.");
    EXPECT_EQ(cur(2)->text(), "JPY");
    EXPECT_EQ(k->windowTitle(), "Valsorin Analysis  (US$-JPY)");
    EXPECT_EQ(prize()->format(), "###,###,###.##");
    EXPECT_EQ(DECVAL.Curfactor, 100);
    EXPECT_TRUE(prize()->isEnabled());
    EXPECT_TRUE(prize()->value().isEmpty());
    EXPECT_TRUE(prize()->hasFocus());
    EXPECT_FALSE(enabled("OKbtn"));
    EXPECT_FALSE(enabled("RST"));
    EXPECT_FALSE(enabled("Sum"));
}

TEST_F(Choice, RivalBeforeTheFirstCountrySendsTheFocusBack) {
    // The rival list is disabled until a first country is chosen, so it is opened by hand to reach
    // this order of choices.
    combo(2)->setEnabled(true);
    choose(2, "Japan");
    EXPECT_EQ(cur(2)->text(), "JPY");
    EXPECT_TRUE(combo(1)->hasFocus());
    EXPECT_TRUE(dialogs.asked().empty());
}

// The refusal undoes just the rival: its list returns to entry 0 with a blank code, while the
// first country stays chosen and no digits are asked for.
TEST_F(Choice, SameCountryTwiceIsRefused) {
    choose(1, "Japan");
    dialogs.answer(Answer::Ok);
    choose(2, "Japan");
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Same country is not posible");
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Information);
    EXPECT_EQ(dialogs.asked()[0].title, "Valsorin");
    EXPECT_EQ(combo(2)->currentIndex(), 0);
    EXPECT_EQ(cur(2)->text(), "");
    EXPECT_EQ(combo(1)->currentText(), "Japan");
}

// A choice without a currency code does not blank the label, so the label can show the code of the
// country chosen before.
TEST_F(Choice, CountryWithoutACodeKeepsThePreviousCode) {
    choose(1, "USA");
    choose(1, "Atlantis");
    EXPECT_EQ(cur(1)->text(), "US$");
}

// Putting USA back changes the list a second time. That change must not count as a new choice, or
// a second question would appear in asked().
TEST_F(Choice, ChangingACountryOfAPricedAnalysisAsksOnceAndNoPutsItBack) {
    pairWithPrice();
    confirmPrice();  // remembers the pair and the price
    // Drops the digits prompt that the set-up already asked, so the counts below cover only the
    // country change.
    dialogs.forget();
    dialogs.answer(Answer::No);
    choose(1, "Germany");
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Change country will reset last analyseis, continue?");
    EXPECT_EQ(dialogs.asked()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(combo(1)->currentText(), "USA");
    EXPECT_EQ(cur(1)->text(), "US$");
    EXPECT_EQ(prize()->value(), "122.45");
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(Choice, YesResetsAndStartsTheNewPair) {
    pairWithPrice();
    confirmPrice();
    // Opened by hand so that the last check shows the reset closing it again.
    button("RST")->setEnabled(true);
    dialogs.forget();
    dialogs.answer(Answer::Yes).type("4");
    choose(1, "Germany");
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(cur(1)->text(), "DM");
    EXPECT_EQ(k->windowTitle(), "Valsorin Analysis  (DM-JPY)");
    EXPECT_EQ(prize()->format(), "###,###,###.####");
    EXPECT_EQ(DECVAL.Curfactor, 10000);
    // The reset ends with "0" in the price box, and completing the new pair then empties it.
    // Without a new pair the "0" stays, as the next test shows.
    EXPECT_EQ(prize()->value(), "");
    EXPECT_FALSE(enabled("RST"));
}

// The price here is typed but not confirmed, which is already enough for the question. After Yes
// the pair is incomplete, so no digits prompt follows.
TEST_F(Choice, EmptyRivalEntryWithAPriceAsksTheResetQuestion) {
    pairWithPrice();
    dialogs.forget();
    dialogs.answer(Answer::Yes);
    combo(2)->setCurrentIndex(0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(cur(2)->text(), "");
    EXPECT_EQ(prize()->value(), "0");
    EXPECT_EQ(k->windowTitle(), "Valsorin");
}

// Emptying the first list behaves differently from emptying the rival list: no question, no reset,
// and the price stays in its box.
TEST_F(Choice, EmptyFirstEntryWithAPriceAsksNothing) {
    pairWithPrice();
    dialogs.forget();
    combo(1)->setCurrentIndex(0);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(cur(1)->text(), "");
    EXPECT_EQ(prize()->value(), "122.45");
    EXPECT_TRUE(combo(1)->hasFocus());
}

// --- Digits prompt ---

class BadDigits : public KambrelFixture, public ::testing::WithParamInterface<const char*> {};

// The bad answer brings a warning and then the prompt again, so three dialogs are recorded: input,
// message, input. The empty second answer counts as a cancel, which gives up the rival and leaves
// the factor at 0.
TEST_P(BadDigits, AreRefusedThenACancelPutsTheCountryBack) {
    choose(1, "USA");
    dialogs.type(GetParam()).answer(Answer::Ok).type("");
    choose(2, "Japan");
    ASSERT_EQ(dialogs.asked().size(), 3u);
    EXPECT_EQ(dialogs.asked()[1].text, "Error , the value between 0 to 4");
    EXPECT_EQ(dialogs.asked()[1].title, "ERROR");
    EXPECT_EQ(dialogs.asked()[1].icon, Icon::Exclamation);
    EXPECT_EQ(dialogs.asked()[2].kind, ScriptedDialogs::Kind::Input);
    // Nothing was confirmed before: the rival list returns to its empty entry.
    EXPECT_EQ(combo(2)->currentIndex(), 0);
    EXPECT_EQ(cur(2)->text(), "");
    EXPECT_FALSE(prize()->isEnabled());
    EXPECT_FALSE(enabled("OKbtn"));
    // The first country survives the cancel, so the title keeps its code and shows a blank where
    // the rival's would be.
    EXPECT_EQ(k->windowTitle(), "Valsorin Analysis  (US$ - )");
    EXPECT_EQ(DECVAL.Curfactor, 0);
}

// The answer must be exactly one digit from 0 to 4. Several of these would pass a lenient number
// parser: " 2", "2 ", "2.0" and "02" all equal 2. The last one is a full-width nine, a digit to
// Unicode but not to ASCII.
INSTANTIATE_TEST_SUITE_P(Answers, BadDigits,
                         ::testing::Values(" 2", "2 ", "2.0", "02", "5", "-1", "abc", "1e400",
                                           "nan", "0x10", "９"));

TEST_F(Choice, EveryValidDigitCountSetsItsPattern) {
    const char* patterns[] = {"###,###,###", "###,###,###.#", "###,###,###.##", "###,###,###.###",
                              "###,###,###.####"};
    for (int n = 0; n <= 4; ++n) {
        // Alternating the first country makes this a real change in each round; choosing the entry
        // that is already current would not signal one.
        choose(1, n % 2 ? "USA" : "Germany");
        dialogs.type(QString::number(n));
        choose(2, "Japan");
        EXPECT_EQ(prize()->format(), patterns[n]);
        // Runs from 1 for no decimals to 10000 for four; for n = 3 the pattern has three places
        // and the factor is 1000.
        EXPECT_EQ(DECVAL.Curfactor, int(std::pow(10, n)));
        // Empties the rival so that choosing Japan in the next round is a change again and prompts
        // anew. No price has been typed, so no reset question comes up.
        combo(2)->setCurrentIndex(0);
    }
}

// The put-back runs Japan's whole flow inside Germany's cancelled one. When the outer flow
// resumes, it must not finish its cancel by closing the price box or dropping the pattern that the
// inner answer has just set.
TEST_F(Choice, AValidAnswerInTheNestedFlowOfACancelStands) {
    pairWithPrice();
    confirmPrice();  // remembers Japan as the rival
    // Change the rival (no price yet, so no question), then cancel its digits:
    // the put-back selects Japan again, whose own prompt gets "3".
    prize()->clear();
    dialogs.forget();
    // The order matters: the empty text cancels Germany's prompt, and "3" is left for Japan's.
    dialogs.type("").type("3");
    choose(2, "Germany");
    EXPECT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(combo(2)->currentText(), "Japan");
    EXPECT_EQ(prize()->format(), "###,###,###.###");
    EXPECT_TRUE(prize()->isEnabled());
    EXPECT_EQ(k->windowTitle(), "Valsorin Analysis  (US$-JPY)");
}

// --- Price entry ---

struct PriceCase {
    // Sent as key strokes and also expected back unchanged, since the box keeps text that Ok
    // refuses.
    const char* typed;
    bool okEnabled;
};

// GoogleTest finds this by argument-dependent lookup and names the case by its text. Without it a
// failing struct is printed as raw bytes, here mostly a pointer.
void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}

class PriceEntry : public KambrelFixture, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PriceEntry, OkFollowsAPositiveNumber) {
    choose(1, "USA");
    dialogs.type("2");
    choose(2, "Japan");
    typeKeys(prize(), GetParam().typed);
    EXPECT_EQ(enabled("OKbtn"), GetParam().okEnabled) << GetParam().typed;
    EXPECT_EQ(prize()->value(), GetParam().typed);
}

// A leading number is enough, so "5abc" counts as 5 while "abc" has none. "1e400" overflows a
// double and "1e-400" falls to zero, so both are refused. "0x10" must not be read as hexadecimal
// 16. Twenty nines exceed a 64-bit integer but fit a double, so they pass.
INSTANTIATE_TEST_SUITE_P(Table, PriceEntry,
                         ::testing::Values(PriceCase{"122.45", true}, PriceCase{"0", false},
                                           PriceCase{"abc", false}, PriceCase{"-3", false},
                                           PriceCase{" ", false}, PriceCase{"1e400", false},
                                           PriceCase{"nan", false}, PriceCase{"0x10", false},
                                           PriceCase{"1e-400", false}, PriceCase{"5abc", true},
                                           PriceCase{"99999999999999999999", true}));

// A new price makes the analyses wait for a new confirmation, while Summary and Reset stay open
// because the last results still exist. The edited price is still positive, so Ok is available.
TEST_F(Choice, EditingAConfirmedPriceDisablesTheAnalyses) {
    pairWithPrice();
    for (const char* b : {"fundamental", "tech", "trend", "econ", "Sum", "RST"})
        button(b)->setEnabled(true);
    typeKeys(prize(), "1");
    for (const char* b : {"fundamental", "tech", "trend", "econ"}) EXPECT_FALSE(enabled(b)) << b;
    EXPECT_TRUE(enabled("Sum"));
    EXPECT_TRUE(enabled("RST"));
    EXPECT_TRUE(enabled("OKbtn"));
}

TEST_F(Choice, PasteAndDeleteWithoutKeysDisableTheAnalysesToo) {
    pairWithPrice();
    for (const char* b : {"fundamental", "tech", "trend", "econ"}) button(b)->setEnabled(true);
    prize()->setFocus();
    // Moves the cursor to the end without selecting, so the backspace takes one character: 122.45
    // becomes 122.4.
    prize()->end(false);
    // Called on the box directly, so no key event is sent. A rule tied to key presses instead of
    // to the text would miss this change.
    prize()->backspace();  // as the context menu's delete would
    EXPECT_EQ(prize()->value(), "122.4");
    for (const char* b : {"fundamental", "tech", "trend", "econ"}) EXPECT_FALSE(enabled(b)) << b;
    EXPECT_TRUE(enabled("OKbtn"));
}

// What Ok remembers is what a later cancel or No puts back: both list positions and the price as
// typed, group separator included.
TEST_F(Choice, OkRemembersThePairAndPriceAndRestoresThePattern) {
    pairWithPrice("1,234.5");
    prize()->setFormat("0");  // as a refused confirmation leaves it
    confirmPrice();
    EXPECT_EQ(prize()->format(), "###,###,###.##");
    EXPECT_EQ(k->okIndex1(), combo(1)->findText("USA"));
    EXPECT_EQ(k->okIndex2(), combo(2)->findText("Japan"));
    EXPECT_EQ(k->okPrice(), "1,234.5");
    button("CountryDt")->setFocus();
    // The places after the point in the pattern are optional, so one decimal gets no trailing
    // zero.
    EXPECT_EQ(prize()->text(), "1,234.5");
}

// --- Status line, clock, layout ---

TEST_F(Choice, FocusHintsAndCurrencyClicks) {
    // Qt gives no focus to a disabled widget, so without this the hint for this button would not
    // be written.
    button("tech")->setEnabled(true);
    const std::pair<const char*, const char*> hints[] = {{"CountryDt", "Country Data"},
                                                         {"tech", "Technical Analysis"},
                                                         {"RST", "Reset last Analysis"}};
    for (auto [name, text] : hints) {
        // Overwritten before each move, so a hint left from an earlier focus change cannot pass
        // for the new one.
        k->setStatus("x");
        button(name)->setFocus();
        EXPECT_EQ(k->status(), text);
    }
    combo(1)->setFocus();
    EXPECT_EQ(k->status(), "Country to Analysis");
    QTest::mouseClick(cur(1), Qt::LeftButton);
    // The text is the country's name followed by " Currency"; with no country chosen only the part
    // with the leading space remains.
    EXPECT_EQ(k->status(), " Currency");
    choose(1, "USA");
    QTest::mouseClick(cur(1), Qt::LeftButton);
    EXPECT_EQ(k->status(), "USA Currency");
    dialogs.type("2");
    choose(2, "Japan");
    // The price box writes this when it gets the focus at the end of the digits flow. The rival's
    // code comes first, as the price is counted in the rival's currency.
    EXPECT_EQ(k->status(), "Please type the price JPY / US$");
}

// The digits prompt as the real input box, which takes the activation from
// the main window: the price box, given the focus as the box closes, writes
// its hint once the main window is active again.
TEST_F(Choice, AValidDigitsAnswerWritesThePriceHintWhenTheMainWindowIsActiveAgain) {
    // Shows the input box for real and passes messages and file requests on to the scripted
    // service. The member scripted is initialised before the constructor body installs this
    // object; read later, it would point to this object and the forwarding would not end. The
    // destructor puts the scripted service back even when an assertion leaves the test early.
    struct RealInputBox : DialogService {
        DialogService* scripted = DialogService::installed();
        QtDialogService real;
        RealInputBox() { DialogService::install(this); }
        ~RealInputBox() override { DialogService::install(scripted); }
        Answer message(const MessageRequest& r) override { return scripted->message(r); }
        QString input(const InputRequest& r) override { return real.input(r); }
        std::optional<QString> file(const FileRequest& r) override { return scripted->file(r); }
    } service;
    choose(1, "USA");
    combo(2)->setFocus();
    ASSERT_EQ(k->status(), "Rival Country");
    bool answered = false;
    QTimer poll;
    // The real box runs its own event loop inside choose(), so the answer has to come from a
    // timer. It waits until the box is the active window, because the case under test is the main
    // window losing the activation.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isActiveWindow())
            return;
        poll.stop();
        answered = true;
        EXPECT_FALSE(k->isActiveWindow());
        box->setTextValue("2");
        box->accept();
    });
    // Must start before choose(), which does not return until the box is closed.
    poll.start(5);
    choose(2, "Japan");
    ASSERT_TRUE(answered);
    EXPECT_TRUE(prize()->isEnabled());
    QApplication::setActiveWindow(k);  // the window manager's part
    EXPECT_EQ(QApplication::focusWidget(), prize());
    EXPECT_EQ(k->status(), "Please type the price JPY / US$");
}

TEST_F(Choice, ClockShowsDesignTextsUntilTheFirstTick) {
    EXPECT_EQ(control<QLabel>(k, "lbltime")->text(), "time");
    EXPECT_EQ(control<QLabel>(k, "lbldate")->text(), "date");
    // The tick is the timer's, run here rather than waited for.
    auto* timer = control<QTimer>(k, "Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    // The signal has a private argument, so it cannot be emitted from here. The meta-object call
    // runs the connected slots at once and returns false if there is no such method.
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
    // Twelve-hour time with two digits for each part: hours run from 01 to 12, so "00:15:00 AM"
    // would fail.
    EXPECT_TRUE(QRegularExpression("^(0[1-9]|1[0-2]):[0-5]\\d:[0-5]\\d (AM|PM)$")
                    .match(control<QLabel>(k, "lbltime")->text())
                    .hasMatch())
        << control<QLabel>(k, "lbltime")->text().toStdString();
    EXPECT_TRUE(control<QLabel>(k, "lbldate")
                    ->text()
                    .contains(QString::number(QDate::currentDate().year())));
}

// The rules are applied in order and stop at the first one the size cannot satisfy; steps tells
// how many were applied. compute() needs only the two sizes, so no window is made.
TEST(KambrelLayoutRules, DesignSizeAndShrinking) {
    const KambrelLayout l = KambrelLayout::compute(9360, 6360);
    EXPECT_EQ(l.steps, 6);
    EXPECT_FLOAT_EQ(l.imageHeight, 2610);
    EXPECT_FLOAT_EQ(l.imageWidth, 5720);
    EXPECT_FLOAT_EQ(l.image2Top, 2890);
    EXPECT_FLOAT_EQ(l.displayHeight, 700);
    // Too short for the status line: the pictures still follow.
    const KambrelLayout shortWin = KambrelLayout::compute(9360, 5000);
    EXPECT_EQ(shortWin.steps, 5);
    // The two pictures share the height: 6360 - 5000 = 1360 less takes 680 from each, and 2610 -
    // 680 = 1930.
    EXPECT_FLOAT_EQ(shortWin.imageHeight, 1930);
    // Too narrow for the pictures: only the background follows.
    EXPECT_EQ(KambrelLayout::compute(3000, 6360).steps, 1);
    EXPECT_EQ(KambrelLayout::compute(9360, 1000).steps, 1);
}

TEST_F(Choice, WindowAppliesTheRulesWhenResized) {
    auto* image1 = control<QLabel>(k, "Image1");
    auto* display = control<QLabel>(k, "Display");
    k->resize(1000, 700);
    const int before = image1->height();
    k->resize(1000, 400);
    EXPECT_LT(image1->height(), before);
    k->resize(200, 60);  // tiny: rules stop early, nothing breaks
    k->resize(1000, 700);
    // The same size must give the same layout after a tiny one, so positions have to come from the
    // window's size and not from the previous layout.
    EXPECT_EQ(image1->height(), before);
    EXPECT_GT(display->height(), 0);
}

// --- Exit, print ---

TEST_F(Choice, ExitWithoutAPairEndsAtOnce) {
    button("Exitbtn")->click();
    EXPECT_TRUE(endRequested());
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Choice, ExitAndTitleBarCloseAskToSave) {
    pairWithPrice();
    confirmPrice();
    dialogs.forget();
    // Cancel answers the title bar's close and keeps the window open. No answers the menu's exit
    // and ends without saving. Both ways lead to the same question.
    dialogs.answer(Answer::Cancel).answer(Answer::No);
    k->close();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "File not save, Do you want to save  ?");
    EXPECT_EQ(dialogs.asked()[0].buttons, Buttons::YesNoCancel);
    EXPECT_FALSE(endRequested());
    EXPECT_TRUE(k->isVisible());
    action("file_exit")->trigger();
    EXPECT_TRUE(endRequested());
}

TEST_F(Choice, PrintAsksFirstAndReportsAMissingPrinter) {
    dialogs.answer(Answer::No);
    int printed = 0;
    QTemporaryDir dir;
    // Counting the calls shows that the printer is not created until the question is answered with
    // Yes. The lambda refers to locals of this test, so it must not stay installed after them.
    Printing::setPrinterFactory([&] {
        ++printed;
        return pdfPrinter(dir.filePath("main.pdf"));
    });
    button("Prnt")->click();
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(dialogs.asked()[0].text, "Are you sure you want to print main Valsorin form ?");
    dialogs.answer(Answer::Yes);
    button("Prnt")->click();
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(QFileInfo(dir.filePath("main.pdf")).size() > 0);
    // A null printer stands for a machine without one; the second queued answer closes the error
    // message.
    Printing::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    button("Prnt")->click();
    EXPECT_EQ(dialogs.asked().back().title, "Print Error");
    EXPECT_EQ(dialogs.asked().back().icon, Icon::Exclamation);
    Printing::setPrinterFactory(nullptr);
}

// Qt lists hidden top-level widgets too, so they are filtered out. The result holds object names,
// not titles.
QStringList visibleWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            names << w->objectName();
    return names;
}

// The parts of the analysis file not built yet (Open) and the history
// window return at once and change nothing. The windows that exist open
// from the same fixture without being registered.
TEST_F(Choice, ButtonsOfMissingWindowsDoNothing) {
    pairWithPrice();
    dialogs.forget();
    const QString title = k->windowTitle();
    k->setStatus("before");
    // A cancelled Open reads nothing and changes nothing.
    dialogs.cancelFile();
    action("Filemnu(1)")->trigger();
    EXPECT_EQ(Modal::depth(), 0);
    EXPECT_EQ(dialogs.texts(), QStringList{"Open File"});
    dialogs.forget();
    EXPECT_EQ(visibleWindows(), QStringList{"Kambrel"});
    EXPECT_EQ(k->windowTitle(), title);
    EXPECT_EQ(k->status(), "before");
    EXPECT_EQ(prize()->value(), "122.45");
    EXPECT_TRUE(k->isVisible());

    const std::pair<const char*, const char*> opened[] = {
        {"CountryDt", "Country"},    {"Calc", "Calculator"}, {"About", "frmAbout"},
        {"fundamental", "Fundform"}, {"econ", "EconForm"},   {"trend", "TrendForm"},
        {"tech", "Techniform"}};
    // No structured binding: C++17 lets no lambda capture one.
    for (const auto& entry : opened) {
        const char* control = entry.first;
        const char* name = entry.second;
        bool seen = false;
        // Registered before the click, because the click does not return until the modal window
        // has closed. Hiding the window ends that modal run, which brings the depth back to 0.
        whenShown(name, [&](QWidget* w) {
            seen = true;
            EXPECT_EQ(Modal::depth(), 1) << name;
            w->hide();
        });
        // This one is a menu action; the others are push buttons.
        if (QString(control) == "About") {
            action(control)->trigger();
        } else {
            // The price is not confirmed in this test, and click() does nothing on a disabled
            // button.
            button(control)->setEnabled(true);
            button(control)->click();
        }
        EXPECT_TRUE(seen) << name;
        EXPECT_EQ(Modal::depth(), 0);
    }
    EXPECT_TRUE(dialogs.asked().empty());
}

// The new list has a different order, so the chosen pair must be found again by name and not by
// position. Although a price is present, the rebuild must not look like a country change, which
// would ask the reset question.
TEST_F(Choice, CountryListsKeepAChosenPairAcrossARebuild) {
    pairWithPrice();
    k->fillCountryLists({"Atlantis", "Japan", "USA", "Germany"});
    EXPECT_EQ(combo(1)->currentText(), "USA");
    EXPECT_EQ(combo(2)->currentText(), "Japan");
    EXPECT_EQ(cur(1)->text(), "US$");
    EXPECT_EQ(cur(2)->text(), "JPY");
    EXPECT_EQ(prize()->value(), "122.45");
    EXPECT_EQ(dialogs.asked().size(), 1u);  // the digits prompt only
    EXPECT_EQ(combo(1)->itemText(0), "");
    // Four names and the empty entry in front of them.
    EXPECT_EQ(combo(1)->count(), 5);
}

}  // namespace

namespace {

TEST_F(Choice, PicturePickersStoreThePathAndLoadWhatIsAPicture) {
    QTemporaryDir dir;
    const QString bmp = dir.filePath("flag.BMP");
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(bmp, "BMP"));
    const QString notPicture = dir.filePath("notes.wmf");
    QFile f(notPicture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();

    auto* image1 = control<QLabel>(k, "Image1");
    dialogs.choose(bmp);
    control<QToolButton>(k, "colay1")->click();
    const auto& q = dialogs.asked().back();
    EXPECT_EQ(q.file.filter,
              "All Files (*.*)|*.*|Bitmap Files (*.BMP)|*.BMP|Metafile Picture (*.WMF)|*.WMF|Icon "
              "(*.ico)|*.ico");
    EXPECT_EQ(q.file.filterIndex, 2);
    EXPECT_EQ(k->storedPicturePath(1).toText(), bmp);
    ASSERT_FALSE(image1->pixmap().isNull());
    // The key identifies the pixmap's content, so an equal key later shows that the failed load
    // left the label's picture alone.
    const qint64 shown = image1->pixmap().cacheKey();

    dialogs.choose(notPicture);
    control<QToolButton>(k, "colay1")->click();
    EXPECT_EQ(k->storedPicturePath(1).toText(), notPicture);  // stored although it did not load
    EXPECT_EQ(image1->pixmap().cacheKey(), shown);

    // A cancelled picker stores no path, unlike the file above that was picked but could not be
    // loaded.
    dialogs.cancelFile();
    control<QToolButton>(k, "colay2")->click();
    EXPECT_EQ(k->storedPicturePath(2).toText(), "");
    EXPECT_TRUE(control<QLabel>(k, "Image2")->pixmap().isNull());
}

}  // namespace

namespace {

// The range is the same as the digits prompt's, 0 to 4; the values just outside it, -1 and 5, must
// throw instead of giving a factor.
TEST(PriceFactor, IsTenToTheDigitsAndRefusesOthers) {
    const std::int32_t factors[] = {1, 10, 100, 1000, 10000};
    for (int n = 0; n <= 4; ++n) EXPECT_EQ(priceFactor(n), factors[n]) << n;
    for (int n : {-1, 5}) EXPECT_THROW(priceFactor(n), PreconditionError) << n;
}

// --- What the analyses read of the window ---

// What the window shows, read from its controls.
MainWindowStore shownBy(KambrelFixture& f) {
    MainWindowStore s;
    s.country1 = f.combo(1)->currentText();
    s.country2 = f.combo(2)->currentText();
    s.currency1 = f.cur(1)->text();
    s.currency2 = f.cur(2)->text();
    s.price = f.prize()->value();
    s.priceFormat = f.prize()->format();
    // Taken from the analysis file, the one value here that is not read from a control.
    s.fileName = analysisFile().fileName();
    s.clock = control<QLabel>(f.k, "lbltime")->text();
    return s;
}

}  // namespace

namespace vs {
// Placed in the namespace of its type, since GoogleTest's lookup would not find it in the unnamed
// one. A failed comparison then prints both stores field by field.
void PrintTo(const MainWindowStore& s, std::ostream* os) {
    for (const QString* v :
         {&s.country1, &s.country2, &s.currency1, &s.currency2, &s.price, &s.priceFormat})
        *os << '"' << v->toStdString() << "\" ";
    *os << '"' << s.fileName.toStdString() << "\" \"" << s.clock.toStdString() << '"';
}
}  // namespace vs

namespace {

// Every step of a story that changes what the window shows reaches the
// store at once, the silent put-back and the rebuild of the lists included.
TEST_F(Choice, TheStoreFollowsWhatTheWindowShows) {
    // Held by reference, so the checks below see each later change; a copy would keep the first
    // state.
    const MainWindowStore& store = MainWindowStore::current();
    EXPECT_EQ(store, shownBy(*this));
    // The clock, for the trend window's current-price caption.
    EXPECT_EQ(store.clock, "time");
    // Waits for a real tick of the clock, so the path from the timer to the store is covered as
    // well.
    ASSERT_TRUE(waitFor([&] { return store.clock != "time"; }));
    EXPECT_EQ(store, shownBy(*this));
    choose(1, "USA");
    EXPECT_EQ(store.country1, "USA");
    EXPECT_EQ(store.currency1, "US$");
    dialogs.type("2");
    choose(2, "Japan");
    EXPECT_EQ(store, shownBy(*this));
    EXPECT_EQ(store.priceFormat, "###,###,###.##");
    typeKeys(prize(), "122.45");
    EXPECT_EQ(store.price, "122.45");
    analysisFile().setFileName("USJP.VSR");
    EXPECT_EQ(store.fileName, "USJP.VSR");

    // The confirmation's No: the price and its pattern go.
    whenShown("FormAsk", [](QWidget* f) { control<QPushButton>(f, "Noans")->click(); });
    button("OKbtn")->click();
    EXPECT_EQ(store.price, "");
    EXPECT_EQ(store.priceFormat, "0");
    EXPECT_EQ(store, shownBy(*this));

    typeKeys(prize(), "122.45");
    confirmPrice();
    EXPECT_EQ(store, shownBy(*this));
    // The No above left the pattern at "0"; the confirmation brings back the two places chosen for
    // this pair, so the digit count outlives a refused price.
    EXPECT_EQ(store.priceFormat, "###,###,###.##");

    // No to the reset question puts the country back without its flow.
    dialogs.answer(Answer::No);
    choose(1, "Germany");
    EXPECT_EQ(store.country1, "USA");
    EXPECT_EQ(store, shownBy(*this));

    // Yes resets: no file name, then the new pair's digits.
    dialogs.answer(Answer::Yes).type("4");
    choose(1, "Germany");
    EXPECT_EQ(store.fileName, "");
    EXPECT_EQ(store.currency1, "DM");
    EXPECT_EQ(store.priceFormat, "###,###,###.####");
    EXPECT_EQ(store, shownBy(*this));

    k->fillCountryLists({"Japan", "USA"});  // Germany is gone
    // A chosen country that is missing from the new list leaves its side empty, and its currency
    // code goes with it.
    EXPECT_EQ(store.country1, "");
    EXPECT_EQ(store.currency1, "");
    EXPECT_EQ(store, shownBy(*this));
    // Each queued answer was used, so no step of the story skipped a dialog it should have opened.
    EXPECT_EQ(dialogs.pending(), 0);
}

// The reset's analyses' part runs in the order of its stages, after the
// main window's first steps (caption, price box, buttons, file name) and
// before its last ("0" in the price box, Reset disabled); a stage nobody
// connected is skipped.
TEST_F(Choice, TheResetRunsTheAnalysesPartBetweenTheMainWindowsSteps) {
    pairWithPrice();
    confirmPrice();
    analysisFile().setFileName("USJP.VSR");
    // A snapshot taken while a stage runs. The reset goes on changing the window afterwards, so
    // these values could not be checked at the end.
    struct Seen {
        ResetStage stage;
        QString title, price, fileName;
        bool analysisOpen, resetOpen;
    };
    std::vector<Seen> seen;
    std::vector<ResetStage> expected;
    // Connects from the last stage to the first, so a reset that ran them in the order of
    // connection would fail. Inserting at the front turns expected back into the order of the
    // stages.
    for (int i = int(ResetStage::Count) - 1; i >= 0; --i) {
        const auto stage = ResetStage(i);
        if (stage == ResetStage::Summary)
            continue;  // as a window not built
        expected.insert(expected.begin(), stage);
        // The stage is copied because it changes in each round, while seen is shared by reference.
        // That reference is valid only until this test ends, which is why disconnectAll() follows
        // the reset.
        analysisReset().connect(stage, [this, &seen, stage] {
            bool open = false;
            for (const char* b : {"fundamental", "tech", "econ", "trend", "Sum"})
                open = open || enabled(b);
            seen.push_back({stage, k->windowTitle(), prize()->value(),
                            MainWindowStore::current().fileName, open, enabled("RST")});
        });
    }
    dialogs.forget();
    dialogs.answer(Answer::Yes).type("2");
    choose(1, "Germany");
    analysisReset().disconnectAll();

    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].stage, expected[i]) << i;
        EXPECT_EQ(seen[i].title, "Valsorin");
        EXPECT_EQ(seen[i].price, "");
        EXPECT_EQ(seen[i].fileName, "");
        EXPECT_FALSE(seen[i].analysisOpen);
        EXPECT_TRUE(seen[i].resetOpen);
    }
    EXPECT_FALSE(enabled("RST"));
    EXPECT_EQ(dialogs.asked().size(), 2u);  // the question and the digits
}

// The analyses write country and event names into the status line.
TEST_F(Choice, TheStatusLineShowsMarkupLiterally) {
    // A label left to detect the format itself would take this for rich text, drop the tags and
    // try to load the image.
    k->setStatus("<b>Bold</b>land, <img src=\"/some/file\">");
    auto* display = control<QLabel>(k, "Display");
    EXPECT_EQ(display->text(), "<b>Bold</b>land, <img src=\"/some/file\">");
    // Needed beside the text check, because text() returns the same string whether or not the
    // label shows it as markup.
    EXPECT_EQ(display->textFormat(), Qt::PlainText);
}

}  // namespace
