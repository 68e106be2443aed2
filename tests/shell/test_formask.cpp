#include "platform/datetimefmt.h"
#include "platform/navigation.h"
#include "platform/pointer.h"
#include "results/graphpage.h"
#include "results/summary.h"
#include "shell/formask.h"
#include "shell_fixture.h"
#include "state/periods.h"
#include "state/priceconfirmation.h"
#include "state/summarystore.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QRegularExpression>
#include <QTest>

using namespace vs;
using namespace vs::test;

namespace {

struct Confirmation : KambrelFixture {
    // The broadcasts in order of arrival, each with the stage whose handler took it; empty means
    // that no confirmation went through.
    std::vector<std::pair<PriceStage, ConfirmedPrice>> received;

    void SetUp() override {
        KambrelFixture::SetUp();
        // Connected out of order: the broadcast keeps its own.
        for (PriceStage r : {PriceStage::Economic, PriceStage::Technical, PriceStage::Trend})
            priceConfirmation().connect(
                r, [this, r](const ConfirmedPrice& p) { received.emplace_back(r, p); });
    }
    // The handlers hold this fixture's address, so they are disconnected before it goes away.
    void TearDown() override {
        priceConfirmation().disconnectAll();
        KambrelFixture::TearDown();
    }
    // Japan against the US dollar, two digits, the price typed.
    void japanAgainstUsd(const QString& price = "122.45") {
        choose(1, "Japan");
        // The digits are queued ahead of the second country, because completing the pair asks for
        // them. Two digits give the pattern ###,###,###.## that the tests expect.
        dialogs.type("2");
        choose(2, "USA");
        typeKeys(prize(), price);
    }
    // Presses OK and runs answer on the confirmation window once it shows.
    void confirm(std::function<void(FormAsk*)> answer) {
        // Tells whether the answer ran at all; without it a window that never appeared would skip
        // every check inside the answer and the test would still pass.
        bool shown = false;
        whenShown("FormAsk", [&](QWidget* w) {
            shown = true;
            answer(static_cast<FormAsk*>(w));
        });
        // The answer has to be registered before this click, since it runs while the click is
        // still being handled; the line after already relies on it having run.
        button("OKbtn")->click();
        EXPECT_TRUE(shown);
        // Deferred deletions wait for the event loop, which a test does not return to by itself.
        // Sending them here lets callers expect existingWindow<FormAsk>() to be null after an
        // answer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void type(MaskedEdit* box, const QString& text) { typeKeys(box, text); }
};

TEST_F(Confirmation, LoadShowsThePriceAsAnExchangeRate) {
    japanAgainstUsd();
    confirm([&](FormAsk* f) {
        // One unit of the second country's currency, priced in the first country's.
        EXPECT_EQ(control<QLabel>(f, "Label2")->text(), "1 US$ = 122.45 JPY");
        EXPECT_EQ(control<QLabel>(f, "Label1")->text(), "Conform This Price ?");
        EXPECT_EQ(control<QLabel>(f, "Label3")->text(), "Last Open");
        EXPECT_EQ(control<QLabel>(f, "Label4")->text(), "Last Close");
        EXPECT_EQ(control<QLabel>(f, "Label5")->text(), "Current Open");
        EXPECT_EQ(control<QPushButton>(f, "Yesans")->text(), "Yes");
        EXPECT_EQ(control<QPushButton>(f, "Noans")->text(), "No");
        for (MaskedEdit* box :
             {control<MaskedEdit>(f, "LOPrice"), control<MaskedEdit>(f, "LCPrice"),
              control<MaskedEdit>(f, "COPrice")}) {
            // No file prices were set in this test, so the boxes start empty, yet already carry
            // the pattern of the price.
            EXPECT_EQ(box->value(), "");
            EXPECT_EQ(box->format(), "###,###,###.##");
        }
        EXPECT_FALSE(MousePointer::isBusy());
        // No close box: the window manager's close does nothing.
        f->close();
        EXPECT_TRUE(f->isVisible());
        // Since close is ignored, the answer has to end with a button, or the click on OK would
        // not return.
        control<QPushButton>(f, "Noans")->click();
    });
}

TEST_F(Confirmation, ThePriceLineUsesThePattern) {
    japanAgainstUsd("1234.567");
    confirm([&](FormAsk* f) {
        // 1234.567 is rounded to two decimals and grouped, giving 1,234.57.
        EXPECT_EQ(control<QLabel>(f, "Label2")->text(), "1 US$ = 1,234.57 JPY");
        control<QPushButton>(f, "Noans")->click();
    });
}

TEST_F(Confirmation, BoxesStartWithTheLastOpenedFilesPrices) {
    // Set before OK is pressed, because the window takes these values when it loads. One is a
    // number and two are text, so both kinds are covered.
    DECVAL.FileLastOpen = TaggedValue::text("121.5");
    DECVAL.FileLastClose = TaggedValue::real(122);
    // A file's text with a quote and a line break in it keeps only a
    // price's characters.
    DECVAL.FileCurOpen = TaggedValue::text("12\"2.3\r\n");
    japanAgainstUsd();
    confirm([&](FormAsk* f) {
        EXPECT_EQ(control<MaskedEdit>(f, "LOPrice")->value(), "121.5");
        EXPECT_EQ(control<MaskedEdit>(f, "LCPrice")->value(), "122");
        // From 12"2.3 and its line break, the quote, the carriage return and the line feed are
        // dropped, which joins the rest to 122.3.
        EXPECT_EQ(control<MaskedEdit>(f, "COPrice")->value(), "122.3");
        QTest::keyClick(control<MaskedEdit>(f, "COPrice"), Qt::Key_Return);  // Enter presses Yes
    });
    EXPECT_EQ(DECVAL.LastOpen, TaggedValue::text("121.5"));
    // The file's value was a real number, but what is stored is the text of the box, so it comes
    // back as text.
    EXPECT_EQ(DECVAL.LastClose, TaggedValue::text("122"));
    EXPECT_EQ(DECVAL.CurOpen, TaggedValue::text("122.3"));
}

TEST_F(Confirmation, YesWithABoxEmptyFocusesItAndChangesNothing) {
    japanAgainstUsd();
    confirm([&](FormAsk* f) {
        type(control<MaskedEdit>(f, "LOPrice"), "121.9");
        type(control<MaskedEdit>(f, "COPrice"), "122.1");
        control<QPushButton>(f, "Yesans")->click();
        EXPECT_TRUE(f->isVisible());
        // The other two boxes are filled, so the focus can only have moved to the one that is
        // missing.
        EXPECT_EQ(f->focusWidget(), control<MaskedEdit>(f, "LCPrice"));
        // Checked while the window is still open: the test for empty boxes precedes every effect
        // of Yes, so the two prices already typed are not stored on their own.
        EXPECT_TRUE(DECVAL.LastOpen.isEmpty());
        EXPECT_TRUE(received.empty());
        EXPECT_FALSE(enabled("fundamental"));
        EXPECT_TRUE(enabled("OKbtn"));
        EXPECT_EQ(existingWindow<Summary>(), nullptr);
        // The first empty box in the order Last Open, Last Close, Current Open.
        control<MaskedEdit>(f, "LOPrice")->clear();
        // Now Last Open and Last Close are both empty, and the earlier one must win the focus.
        control<QPushButton>(f, "Yesans")->click();
        EXPECT_EQ(f->focusWidget(), control<MaskedEdit>(f, "LOPrice"));
        type(control<MaskedEdit>(f, "LOPrice"), "121.9");
        type(control<MaskedEdit>(f, "LCPrice"), "122.0");
        control<QPushButton>(f, "Yesans")->click();
    });
    EXPECT_EQ(existingWindow<FormAsk>(), nullptr);
    EXPECT_EQ(DECVAL.LastClose, TaggedValue::text("122.0"));
}

TEST_F(Confirmation, YesSpreadsThePriceEverywhere) {
    japanAgainstUsd();
    confirm([&](FormAsk* f) {
        type(control<MaskedEdit>(f, "LOPrice"), "121.9");
        // The grouping comma here and the leading space below are there to show, at the end of the
        // test, that neither is normalised away.
        type(control<MaskedEdit>(f, "LCPrice"), "122,000.05");
        type(control<MaskedEdit>(f, "COPrice"), " 122.1");
        control<QPushButton>(f, "Yesans")->click();
    });
    EXPECT_EQ(existingWindow<FormAsk>(), nullptr);
    EXPECT_EQ(Modal::depth(), 0);

    // The main window in the confirmed state.
    EXPECT_TRUE(action("Filemnu(2)")->isEnabled());
    EXPECT_TRUE(action("Filemnu(3)")->isEnabled());
    for (const char* b : {"fundamental", "tech", "trend", "econ", "Sum", "RST"})
        EXPECT_TRUE(enabled(b)) << b;
    EXPECT_FALSE(enabled("OKbtn"));
    EXPECT_EQ(k->focusWidget(), button("fundamental"));
    EXPECT_FALSE(MousePointer::isBusy());

    // The analysis windows, in their order, with the price and its pattern.
    ASSERT_EQ(received.size(), 3u);
    // The fixture connected Economic, Technical, Trend; delivery follows the stages' own order
    // instead.
    EXPECT_EQ(received[0].first, PriceStage::Technical);
    EXPECT_EQ(received[1].first, PriceStage::Trend);
    EXPECT_EQ(received[2].first, PriceStage::Economic);
    const ConfirmedPrice& p = received[2].second;
    EXPECT_EQ(p.price, "122.45");
    EXPECT_EQ(p.priceFormat, "###,###,###.##");
    EXPECT_EQ(p.country1, "Japan");
    EXPECT_EQ(p.country2, "USA");
    EXPECT_EQ(p.currency1, "JPY");
    EXPECT_EQ(p.currency2, "US$");

    // The Summary's price boxes.
    Summary* s = existingWindow<Summary>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(control<MaskedEdit>(s, "prizefund")->format(), "###,###,###.##");
    // Each period names its Summary box, so the loop covers whatever boxes the period table lists.
    for (int i = 0; i < kPeriodCount; ++i)
        EXPECT_EQ(control<MaskedEdit>(s, period(i).summaryTarget)->format(), "###,###,###.##");
    // Yes creates the Summary to fill it but leaves it hidden, and the same holds for the three
    // pages below.
    EXPECT_FALSE(s->isVisible());

    // The three page headers.
    GraphPage* pages[] = {existingWindow<Graphpage>(), existingWindow<Trendpage>(),
                          existingWindow<Techpage>()};
    for (GraphPage* page : pages) {
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(control<QLabel>(page, "lblprize")->text(), "122.45 JPY / 1 US$");
        // Only the form of the time is checked, since the clock has moved on since the
        // confirmation.
        EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d (AM|PM)$")
                        .match(control<QLabel>(page, "lbltime")->text())
                        .hasMatch());
        const QString today = formatDate(QDate::currentDate(), "MMM-DD-YYYY");
        // Yesterday is accepted too, because midnight may pass between the confirmation and this
        // check.
        const QString yesterday = formatDate(QDate::currentDate().addDays(-1), "MMM-DD-YYYY");
        const QString date = control<QLabel>(page, "lbldate")->text();
        EXPECT_TRUE(date == today || date == yesterday);
        EXPECT_FALSE(page->isVisible());
    }

    // The reference prices, as typed.
    EXPECT_EQ(DECVAL.LastOpen, TaggedValue::text("121.9"));
    // Kept as text with its comma, and the next one with its leading space; code that needs a
    // number must convert them itself.
    EXPECT_EQ(DECVAL.LastClose, TaggedValue::text("122,000.05"));
    EXPECT_EQ(DECVAL.CurOpen, TaggedValue::text(" 122.1"));
}

TEST_F(Confirmation, NoEmptiesThePriceAndTheNextOkRestoresThePattern) {
    japanAgainstUsd();
    confirm(
        [&](FormAsk* f) { QTest::mouseClick(control<QPushButton>(f, "Noans"), Qt::LeftButton); });
    EXPECT_EQ(existingWindow<FormAsk>(), nullptr);
    EXPECT_EQ(prize()->value(), "");
    // No also drops the two-digit pattern from the price box, which is why the second round below
    // has to see it return.
    EXPECT_EQ(prize()->format(), "0");
    EXPECT_FALSE(enabled("OKbtn"));
    EXPECT_FALSE(enabled("fundamental"));
    EXPECT_EQ(k->focusWidget(), prize());
    EXPECT_TRUE(DECVAL.LastOpen.isEmpty());
    EXPECT_TRUE(received.empty());

    // Neither the pair nor the digits are given again, so the pattern must come from what the main
    // window still remembers. 98.765 then reads 98.77.
    typeKeys(prize(), "98.765");
    confirm([&](FormAsk* f) {
        EXPECT_EQ(control<QLabel>(f, "Label2")->text(), "1 US$ = 98.77 JPY");
        EXPECT_EQ(control<MaskedEdit>(f, "LOPrice")->format(), "###,###,###.##");
        control<QPushButton>(f, "Noans")->click();
    });
}

// Under a window manager the answer gives a main-window control the focus
// while the main window is not active yet; its hint is written once the
// main window is active again and the focus arrives.
TEST_F(Confirmation, TheAnswersFocusWritesItsHintWhenTheMainWindowIsActiveAgain) {
    const struct {
        const char* answer;
        const char* focused;
        const char* hint;
    } cases[] = {
        {"Yesans", "fundamental", "Fundamental Analysis"},
        {"Noans", "Prize", "Please type the price US$ / EUR"},
        {"Yesans", "fundamental", "Fundamental Analysis"},
    };
    k->fillCountryLists({"Europa", "USA"});
    choose(1, "Europa");
    dialogs.type("2");
    choose(2, "USA");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        typeKeys(prize(), "1.25");
        bool shown = false;
        whenShown("FormAsk", [&](QWidget* f) {
            shown = true;
            EXPECT_TRUE(waitFor([f] { return f->isActiveWindow(); }));
            EXPECT_FALSE(k->isActiveWindow());
            EXPECT_EQ(k->status(), "Click to conform");
            for (const char* box : {"LOPrice", "LCPrice", "COPrice"})
                typeKeys(control<MaskedEdit>(f, box), "1");
            QTest::mouseClick(control<QPushButton>(f, c.answer), Qt::LeftButton);
        });
        QTest::mouseClick(button("OKbtn"), Qt::LeftButton);
        ASSERT_TRUE(shown);
        QApplication::setActiveWindow(k);  // the window manager's part
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(k, c.focused));
        EXPECT_EQ(k->status(), c.hint);
    }
}

// Only a price's characters can be typed or pasted into the reference boxes.
TEST_F(Confirmation, ReferenceBoxesTakeOnlyPriceCharacters) {
    japanAgainstUsd();
    confirm([&](FormAsk* f) {
        type(control<MaskedEdit>(f, "LOPrice"), "1\"2x3,4;56.7'8");
        // The quote, the x, the semicolon and the apostrophe are dropped one by one as they are
        // typed, and the remaining keys stand as 123,456.78.
        EXPECT_EQ(control<MaskedEdit>(f, "LOPrice")->value(), "123,456.78");
        QApplication::clipboard()->setText("99\r\n\"1\"");
        control<MaskedEdit>(f, "LCPrice")->setFocus();
        control<MaskedEdit>(f, "LCPrice")->paste();
        // Pasting differs from typing: a clipboard with any foreign character is refused whole, so
        // not even the leading 99 arrives.
        EXPECT_EQ(control<MaskedEdit>(f, "LCPrice")->value(), "");
        QApplication::clipboard()->setText("-1,200.5 ");
        control<MaskedEdit>(f, "LCPrice")->paste();
        // A minus sign, commas, a point and a trailing space all belong to a price, so this paste
        // goes in unchanged.
        EXPECT_EQ(control<MaskedEdit>(f, "LCPrice")->value(), "-1,200.5 ");
        type(control<MaskedEdit>(f, "COPrice"), "+7");
        control<QPushButton>(f, "Yesans")->click();
    });
    EXPECT_EQ(DECVAL.LastOpen, TaggedValue::text("123,456.78"));
    EXPECT_EQ(DECVAL.LastClose, TaggedValue::text("-1,200.5 "));
    EXPECT_EQ(DECVAL.CurOpen, TaggedValue::text("+7"));
}

TEST_F(Confirmation, LooksRight) {
    japanAgainstUsd();
    confirm([&](FormAsk* f) {
        type(control<MaskedEdit>(f, "LOPrice"), "121.9");
        const QImage shot(grabToPng(f, "formask"));
        // The shot must match the window's size before its pixels are compared with the controls.
        ASSERT_EQ(shot.size(), f->size());
        EXPECT_EQ(pixelsNotShown(shot, f, control(f, "Label2")), 0);
        EXPECT_EQ(pixelsNotShown(shot, f, control(f, "LOPrice")), 0);
        control<QPushButton>(f, "Noans")->click();
    });
}

}  // namespace

namespace {

// One row of the rate line table. The line reads "1 currency2 = price currency1", so the
// currencies appear in the reverse of their order here.
struct LineCase {
    const char* currency1;
    const char* currency2;
    const char* price;
    const char* pattern;
    const char* line;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LineCase; without it a failing case would be printed as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << '"' << c.price << "\" under \"" << c.pattern << '"';
}

class PriceLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(PriceLine, ShowsOneRivalUnitInTheFirstCurrency) {
    const LineCase& c = GetParam();
    EXPECT_EQ(priceLine(c.currency1, c.currency2, c.price, c.pattern), c.line);
}

// The pattern also decides the rounding: 98.765 under "0" has no decimals and becomes 99. A whole
// number shows no trailing point, so 5 under one decimal stays "5". With everything empty the
// fixed parts and their spaces remain.
INSTANTIATE_TEST_SUITE_P(
    Table, PriceLine,
    ::testing::Values(LineCase{"JPY", "US$", "122.45", "###,###,###.##", "1 US$ = 122.45 JPY"},
                      LineCase{"JPY", "US$", "1234.567", "###,###,###.##", "1 US$ = 1,234.57 JPY"},
                      // The numeric prefix only; none reads 0.
                      LineCase{"DM", "JPY", "5abc", "###,###,###.#", "1 JPY = 5 DM"},
                      LineCase{"DM", "JPY", "abc", "###,###,###.#", "1 JPY = 0 DM"},
                      // Grouped content reads up to its first comma.
                      LineCase{"JPY", "US$", "1,234.5", "###,###,###.##", "1 US$ = 1 JPY"},
                      LineCase{"JPY", "US$", "98.765", "0", "1 US$ = 99 JPY"},
                      LineCase{"", "", "", "", "1  = 0 "}));

// Yes: the main window's step, then the confirmation broadcast, then (after
// the Summary and the pages) the reference prices.
TEST_F(Confirmation, TheBroadcastRunsAfterTheMainWindowAndBeforeThePricesAreStored) {
    // Takes out the fixture's recorders, so that only the handlers below answer the broadcast.
    priceConfirmation().disconnectAll();
    // A snapshot of the program's state taken inside a handler. Once Yes has finished, every step
    // is done and their order can no longer be told.
    struct Seen {
        PriceStage stage;
        bool analysisOpen;
        bool okOpen;
        bool pricesStored;
        bool formatsGiven;
    };
    std::vector<Seen> seen;
    for (PriceStage r : {PriceStage::Trend, PriceStage::Economic, PriceStage::Technical})
        priceConfirmation().connect(r, [this, &seen, r](const ConfirmedPrice&) {
            // A stored LastOpen stands for the last step and a Summary price pattern for the one
            // before it; both must still be empty here.
            seen.push_back({r, enabled("fundamental") && enabled("Sum") && enabled("RST"),
                            enabled("OKbtn"), !DECVAL.LastOpen.isEmpty(),
                            !summaryStore().content().pricePattern.isEmpty()});
        });
    japanAgainstUsd();
    confirm([&](FormAsk* f) {
        for (const char* box : {"LOPrice", "LCPrice", "COPrice"})
            type(control<MaskedEdit>(f, box), "121.9");
        control<QPushButton>(f, "Yesans")->click();
    });
    ASSERT_EQ(seen.size(), 3u);
    const PriceStage order[] = {PriceStage::Technical, PriceStage::Trend, PriceStage::Economic};
    // The same picture is expected at all three stages: the main window has finished its step,
    // while the Summary and the stored prices have not been touched.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].stage, order[i]) << i;
        EXPECT_TRUE(seen[i].analysisOpen) << i;
        EXPECT_FALSE(seen[i].okOpen) << i;
        EXPECT_FALSE(seen[i].pricesStored) << i;
        EXPECT_FALSE(seen[i].formatsGiven) << i;
    }
    EXPECT_EQ(DECVAL.LastOpen, TaggedValue::text("121.9"));
}

// A program write into a reference box is not filtered as typing is: the
// prices are held to a price's characters again when Yes stores them.
TEST_F(Confirmation, ThePricesAreFilteredAgainWhenStored) {
    // Each text carries characters that no price has. The window filters them on loading, so the
    // loop below writes the raw texts back into the boxes.
    DECVAL.FileLastOpen = TaggedValue::text("121\"5");
    DECVAL.FileLastClose = TaggedValue::text("12\r\n2");
    DECVAL.FileCurOpen = TaggedValue::text("1;22.3x");
    japanAgainstUsd();
    confirm([&](FormAsk* f) {
        const std::pair<const char*, const TaggedValue*> boxes[] = {
            {"LOPrice", &DECVAL.FileLastOpen},
            {"LCPrice", &DECVAL.FileLastClose},
            {"COPrice", &DECVAL.FileCurOpen}};
        for (auto [name, file] : boxes) {
            auto* box = control<MaskedEdit>(f, name);
            box->setValue(file->toText());  // the file's prices as they stand
            // Proves that the foreign characters really are in the box, so the filtered results
            // below can only come from Yes.
            EXPECT_EQ(box->value(), file->toText()) << name;
        }
        control<QPushButton>(f, "Yesans")->click();
    });
    // 121"5 loses its quote and becomes 1215, the line break drops out of 12 and 2 to leave 122,
    // and 1;22.3x becomes 122.3.
    EXPECT_EQ(DECVAL.LastOpen, TaggedValue::text("1215"));
    EXPECT_EQ(DECVAL.LastClose, TaggedValue::text("122"));
    EXPECT_EQ(DECVAL.CurOpen, TaggedValue::text("122.3"));
}

}  // namespace
