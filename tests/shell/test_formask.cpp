#include "platform/datetimefmt.h"
#include "platform/navigation.h"
#include "platform/pointer.h"
#include "results/graphpage.h"
#include "results/summary.h"
#include "shell/formask.h"
#include "shell_fixture.h"
#include "state/periods.h"
#include "state/priceconfirm.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QRegularExpression>
#include <QTest>

using namespace vs;
using namespace vs::test;

namespace {

struct Confirmation : KambrelFixture {
    std::vector<std::pair<PriceReceiver, ConfirmedPrice>> received;

    void SetUp() override {
        KambrelFixture::SetUp();
        WindowRegistry::add("FormAsk", [] { return &window<FormAsk>(); });
        for (PriceReceiver r :
             {PriceReceiver::Economic, PriceReceiver::Technical, PriceReceiver::Trend})
            setPriceReceiver(r,
                             [this, r](const ConfirmedPrice& p) { received.emplace_back(r, p); });
    }
    void TearDown() override {
        clearPriceReceivers();
        KambrelFixture::TearDown();
    }
    // Japan against the US dollar, two digits, the price typed.
    void japanAgainstUsd(const QString& price = "122.45") {
        choose(1, "Japan");
        dialogs.type("2");
        choose(2, "USA");
        typeKeys(k->prize(), price);
    }
    // Presses OK and runs answer on the confirmation window once it shows.
    void confirm(std::function<void(FormAsk*)> answer) {
        bool shown = false;
        whenShown("FormAsk", [&](QWidget* w) {
            shown = true;
            answer(static_cast<FormAsk*>(w));
        });
        k->button("OKbtn")->click();
        EXPECT_TRUE(shown);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void type(MaskedEdit* box, const QString& text) { typeKeys(box, text); }
};

TEST_F(Confirmation, LoadShowsThePriceAsAnExchangeRate) {
    japanAgainstUsd();
    confirm([&](FormAsk* f) {
        EXPECT_EQ(f->Label2->text(), "1 US$ = 122.45 JPY");
        EXPECT_EQ(control<QLabel>(f, "Label1")->text(), "Conform This Price ?");
        EXPECT_EQ(control<QLabel>(f, "Label3")->text(), "Last Open");
        EXPECT_EQ(control<QLabel>(f, "Label4")->text(), "Last Close");
        EXPECT_EQ(control<QLabel>(f, "Label5")->text(), "Current Open");
        EXPECT_EQ(f->Yesans->text(), "Yes");
        EXPECT_EQ(f->Noans->text(), "No");
        for (MaskedEdit* box : {f->LOPrice, f->LCPrice, f->COPrice}) {
            EXPECT_EQ(box->value(), "");
            EXPECT_EQ(box->format(), "###,###,###.##");
        }
        EXPECT_FALSE(MousePointer::isBusy());
        // No close box: the window manager's close does nothing.
        f->close();
        EXPECT_TRUE(f->isVisible());
        f->Noans->click();
    });
}

TEST_F(Confirmation, ThePriceLineUsesThePattern) {
    japanAgainstUsd("1234.567");
    confirm([&](FormAsk* f) {
        EXPECT_EQ(f->Label2->text(), "1 US$ = 1,234.57 JPY");
        f->Noans->click();
    });
}

TEST_F(Confirmation, BoxesStartWithTheLastOpenedFilesPrices) {
    DECVAL.FileLastOpen = TaggedValue::text("121.5");
    DECVAL.FileLastClose = TaggedValue::real(122);
    // A file's text with a quote and a line break in it keeps only a
    // price's characters.
    DECVAL.FileCurOpen = TaggedValue::text("12\"2.3\r\n");
    japanAgainstUsd();
    confirm([&](FormAsk* f) {
        EXPECT_EQ(f->LOPrice->value(), "121.5");
        EXPECT_EQ(f->LCPrice->value(), "122");
        EXPECT_EQ(f->COPrice->value(), "122.3");
        QTest::keyClick(f->COPrice, Qt::Key_Return);  // Enter presses Yes
    });
    EXPECT_EQ(DECVAL.LastOpen, TaggedValue::text("121.5"));
    EXPECT_EQ(DECVAL.LastClose, TaggedValue::text("122"));
    EXPECT_EQ(DECVAL.CurOpen, TaggedValue::text("122.3"));
}

TEST_F(Confirmation, YesWithABoxEmptyFocusesItAndChangesNothing) {
    japanAgainstUsd();
    confirm([&](FormAsk* f) {
        type(f->LOPrice, "121.9");
        type(f->COPrice, "122.1");
        f->Yesans->click();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->focusWidget(), f->LCPrice);
        EXPECT_TRUE(DECVAL.LastOpen.isEmpty());
        EXPECT_TRUE(received.empty());
        EXPECT_FALSE(enabled("fundamental"));
        EXPECT_TRUE(enabled("OKbtn"));
        EXPECT_EQ(existingWindow<Summary>(), nullptr);
        // The first empty box in the order Last Open, Last Close, Current Open.
        f->LOPrice->clear();
        f->Yesans->click();
        EXPECT_EQ(f->focusWidget(), f->LOPrice);
        type(f->LOPrice, "121.9");
        type(f->LCPrice, "122.0");
        f->Yesans->click();
    });
    EXPECT_EQ(existingWindow<FormAsk>(), nullptr);
    EXPECT_EQ(DECVAL.LastClose, TaggedValue::text("122.0"));
}

TEST_F(Confirmation, YesSpreadsThePriceEverywhere) {
    japanAgainstUsd();
    confirm([&](FormAsk* f) {
        type(f->LOPrice, "121.9");
        type(f->LCPrice, "122,000.05");
        type(f->COPrice, " 122.1");
        f->Yesans->click();
    });
    EXPECT_EQ(existingWindow<FormAsk>(), nullptr);
    EXPECT_EQ(Modal::depth(), 0);

    // The main window in the confirmed state.
    EXPECT_TRUE(k->action("Filemnu(2)")->isEnabled());
    EXPECT_TRUE(k->action("Filemnu(3)")->isEnabled());
    for (const char* b : {"fundamental", "tech", "trend", "econ", "Sum", "RST"})
        EXPECT_TRUE(enabled(b)) << b;
    EXPECT_FALSE(enabled("OKbtn"));
    EXPECT_EQ(k->focusWidget(), k->button("fundamental"));
    EXPECT_FALSE(MousePointer::isBusy());

    // The analysis windows, in their order, with the price and its pattern.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].first, PriceReceiver::Technical);
    EXPECT_EQ(received[1].first, PriceReceiver::Trend);
    EXPECT_EQ(received[2].first, PriceReceiver::Economic);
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
    for (int i = 0; i < kPeriodCount; ++i)
        EXPECT_EQ(control<MaskedEdit>(s, period(i).summaryTarget)->format(), "###,###,###.##");
    EXPECT_FALSE(s->isVisible());

    // The three page headers.
    GraphPage* pages[] = {existingWindow<Graphpage>(), existingWindow<Trendpage>(),
                          existingWindow<Techpage>()};
    for (GraphPage* page : pages) {
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(control<QLabel>(page, "lblprize")->text(), "122.45 JPY / 1 US$");
        EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d (AM|PM)$")
                        .match(control<QLabel>(page, "lbltime")->text())
                        .hasMatch());
        const QString today = formatDate(QDate::currentDate(), "MMM-DD-YYYY");
        const QString yesterday = formatDate(QDate::currentDate().addDays(-1), "MMM-DD-YYYY");
        const QString date = control<QLabel>(page, "lbldate")->text();
        EXPECT_TRUE(date == today || date == yesterday);
        EXPECT_FALSE(page->isVisible());
    }

    // The reference prices, as typed.
    EXPECT_EQ(DECVAL.LastOpen, TaggedValue::text("121.9"));
    EXPECT_EQ(DECVAL.LastClose, TaggedValue::text("122,000.05"));
    EXPECT_EQ(DECVAL.CurOpen, TaggedValue::text(" 122.1"));
}

TEST_F(Confirmation, NoEmptiesThePriceAndTheNextOkRestoresThePattern) {
    japanAgainstUsd();
    confirm([&](FormAsk* f) { QTest::mouseClick(f->Noans, Qt::LeftButton); });
    EXPECT_EQ(existingWindow<FormAsk>(), nullptr);
    EXPECT_EQ(k->prize()->value(), "");
    EXPECT_EQ(k->prize()->format(), "0");
    EXPECT_FALSE(enabled("OKbtn"));
    EXPECT_FALSE(enabled("fundamental"));
    EXPECT_EQ(k->focusWidget(), k->prize());
    EXPECT_TRUE(DECVAL.LastOpen.isEmpty());
    EXPECT_TRUE(received.empty());

    typeKeys(k->prize(), "98.765");
    confirm([&](FormAsk* f) {
        EXPECT_EQ(f->Label2->text(), "1 US$ = 98.77 JPY");
        EXPECT_EQ(f->LOPrice->format(), "###,###,###.##");
        f->Noans->click();
    });
}

// Only a price's characters can be typed or pasted into the reference boxes.
TEST_F(Confirmation, ReferenceBoxesTakeOnlyPriceCharacters) {
    japanAgainstUsd();
    confirm([&](FormAsk* f) {
        type(f->LOPrice, "1\"2x3,4;56.7'8");
        EXPECT_EQ(f->LOPrice->value(), "123,456.78");
        QApplication::clipboard()->setText("99\r\n\"1\"");
        f->LCPrice->setFocus();
        f->LCPrice->paste();
        EXPECT_EQ(f->LCPrice->value(), "");
        QApplication::clipboard()->setText("-1,200.5 ");
        f->LCPrice->paste();
        EXPECT_EQ(f->LCPrice->value(), "-1,200.5 ");
        type(f->COPrice, "+7");
        f->Yesans->click();
    });
    EXPECT_EQ(DECVAL.LastOpen, TaggedValue::text("123,456.78"));
    EXPECT_EQ(DECVAL.LastClose, TaggedValue::text("-1,200.5 "));
    EXPECT_EQ(DECVAL.CurOpen, TaggedValue::text("+7"));
}

TEST_F(Confirmation, LooksRight) {
    japanAgainstUsd();
    confirm([&](FormAsk* f) {
        type(f->LOPrice, "121.9");
        EXPECT_FALSE(QImage(grabToPng(f, "formask")).isNull());
        f->Noans->click();
    });
}

}  // namespace
