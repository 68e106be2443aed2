// The main window and the fundamental window together: the button that shows
// it, the headings and pictures the main window writes into it, and the
// reset that reaches it.
#include "fundamental/fundform.h"
#include "platform/navigation.h"
#include "platform/pictures.h"
#include "shell/startup.h"
#include "shell_fixture.h"
#include "state/summarystore.h"

#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace vs;
using namespace vs::test;

namespace {

struct Fundamental : KambrelFixture {
    void SetUp() override {
        connectWindows();
        KambrelFixture::SetUp();
    }
    void TearDown() override { disconnectWindows(); }

    Fundform& fundform() { return window<Fundform>(); }
    template <class T = QWidget>
    T* in(const char* name) {
        return control<T>(&fundform(), name);
    }
    // Clicks tab index of a tab control, then entry n of a list on it.
    void clickEntry(const char* tabs, int tab, const char* list, int n) {
        QTabBar* bar = in<QTabWidget>(tabs)->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QListWidget* l = in<QListWidget>(list);
        l->scrollToItem(l->item(n));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(n)).center());
    }
    QString picturePath(QTemporaryDir& dir, const char* name, QColor colour) {
        const QString path = dir.filePath(name);
        QPixmap p(12, 9);
        p.fill(colour);
        EXPECT_TRUE(p.save(path, "BMP"));
        return path;
    }
};

TEST_F(Fundamental, TheMainWindowsLoadMakesTheWindowWithItsWeights) {
    ASSERT_NE(existingWindow<Fundform>(), nullptr);
    EXPECT_FALSE(existingWindow<Fundform>()->isVisible());
    EXPECT_EQ(DECVAL.Fund.GoodItems[3].Weight, TaggedValue::int16(200));
    EXPECT_EQ(DECVAL.Fund.RivalRiskItems[12].Weight, TaggedValue::int16(200));
    EXPECT_EQ(in<QPushButton>("Comfund1")->text(), "Fundamental");
}

TEST_F(Fundamental, ChoosingACountryWritesItsHeading) {
    pairWithPrice();
    // The first choice came before the pair was complete.
    EXPECT_EQ(fundform().heading(FundSide::First), "Fundamental");
    EXPECT_EQ(fundform().heading(FundSide::Rival), "Japan Fundamental");
    confirmPrice();
    dialogs.answer(Answer::Yes).type("2");
    choose(1, "Germany");
    EXPECT_EQ(fundform().heading(FundSide::First), "Germany Fundamental");
    EXPECT_EQ(in<QPushButton>("Comfund1")->text(), "Germany Fundamental");
}

TEST_F(Fundamental, TheButtonShowsTheWindowModallyUnderTheCountriesNames) {
    pairWithPrice();
    confirmPrice();
    bool shown = false;
    whenShown("Fundform", [&](QWidget* w) {
        shown = true;
        EXPECT_EQ(Modal::depth(), 1);
        EXPECT_EQ(Modal::current(), w);
        EXPECT_EQ(control<QPushButton>(w, "Comfund1")->text(), "USA");
        EXPECT_EQ(control<QPushButton>(w, "Comfund2")->text(), "Japan");
        clickEntry("SSTab1", 1, "Bad", 11);  // Riots in street
        EXPECT_EQ(k->status(),
                  "USA, Riots in street\r\n Click right mouse button to format market watch or "
                  "ignore in default value (100%)");
        QTest::mouseClick(control<QPushButton>(w, "OKbtn"), Qt::LeftButton);
    });
    QTest::mouseClick(button("fundamental"), Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Modal::depth(), 0);
    EXPECT_FALSE(fundform().isVisible());
    EXPECT_EQ(k->status(), "USA - Japan Fundamental (Curfactor = 100 )\r\n(Prize move to 126.45 )");
    EXPECT_EQ(summaryStore().content().ptsfund, "400 Pts");
    EXPECT_EQ(summaryStore().content().prizefund, "126.45");

    // Escape is the way back without an evaluation; the choices stay.
    k->setStatus("before");
    whenShown("Fundform", [&](QWidget* w) {
        EXPECT_TRUE(fundform().isSelected(FundSide::First, FundKind::Bad, 11));
        QTest::keyClick(control<QPushButton>(w, "OKbtn"), Qt::Key_Escape);
    });
    button("fundamental")->click();
    EXPECT_EQ(Modal::depth(), 0);
    EXPECT_EQ(k->status(), "before");
}

// Under a window manager the main window becomes active again after the
// Ok, and the button that had the focus gets it back: the result stays.
TEST_F(Fundamental, TheResultStaysWhenTheMainWindowBecomesActiveAgain) {
    pairWithPrice();
    confirmPrice();
    whenShown("Fundform", [&](QWidget* w) {
        QApplication::setActiveWindow(w);
        clickEntry("SSTab1", 1, "Bad", 11);  // Riots in street
        QTest::mouseClick(control<QPushButton>(w, "OKbtn"), Qt::LeftButton);
    });
    QTest::mouseClick(button("fundamental"), Qt::LeftButton);
    ASSERT_EQ(Modal::depth(), 0);
    const QString result = "USA - Japan Fundamental (Curfactor = 100 )\r\n(Prize move to 126.45 )";
    ASSERT_EQ(k->status(), result);
    QApplication::setActiveWindow(k);
    ASSERT_EQ(QApplication::focusWidget(), button("fundamental"));
    EXPECT_EQ(k->status(), result);
    // A focus move still writes the hint.
    button("CountryDt")->setFocus();
    button("fundamental")->setFocus();
    EXPECT_EQ(k->status(), "Fundamental Analysis");
}

// The failed Ok's warning names the main window's cause; Escape gets there.
TEST_F(Fundamental, AFailedOkLeadsBackToTheMainWindow) {
    pairWithPrice("122.45");
    confirmPrice();
    DECVAL.Curfactor = 0;  // as if no digits had been chosen
    dialogs.answer(Answer::Ok);
    whenShown("Fundform", [&](QWidget* w) {
        QTest::mouseClick(control<QPushButton>(w, "OKbtn"), Qt::LeftButton);
        EXPECT_TRUE(w->isVisible());
        QTest::keyClick(w, Qt::Key_Escape);
    });
    button("fundamental")->click();
    EXPECT_EQ(Modal::depth(), 0);
    ASSERT_EQ(dialogs.asked().size(), 2u);  // the digits, then the warning
    EXPECT_EQ(dialogs.asked().back().text,
              "The number of digits of the price is not set: choose it in the main window.");
}

TEST_F(Fundamental, PicturesReachBothWindows) {
    QTemporaryDir dir;
    const QString red = picturePath(dir, "red.bmp", Qt::red);
    const QString blue = picturePath(dir, "blue.bmp", Qt::blue);
    auto colour = [](QLabel* l) { return l->pixmap().toImage().pixelColor(0, 0); };

    // The picture button.
    dialogs.choose(red);
    QTest::mouseClick(control<QWidget>(k, "colay1"), Qt::LeftButton);
    EXPECT_EQ(colour(control<QLabel>(k, "Image1")), QColor(Qt::red));
    EXPECT_EQ(colour(in<QLabel>("Image1")), QColor(Qt::red));
    EXPECT_TRUE(in<QLabel>("Image2")->pixmap().isNull());
    // A file that is no picture changes neither.
    const QString wmf = dir.filePath("flag.wmf");
    QFile(wmf).open(QIODevice::WriteOnly);
    dialogs.choose(wmf);
    QTest::mouseClick(control<QWidget>(k, "colay1"), Qt::LeftButton);
    EXPECT_EQ(colour(in<QLabel>("Image1")), QColor(Qt::red));
    EXPECT_EQ(k->storedPicturePath(1).toText(), wmf);

    // The file open's way.
    EXPECT_TRUE(k->loadPicture(2, blue));
    EXPECT_EQ(colour(control<QLabel>(k, "Image2")), QColor(Qt::blue));
    EXPECT_EQ(colour(in<QLabel>("Image2")), QColor(Qt::blue));
    EXPECT_FALSE(k->loadPicture(2, wmf));
    EXPECT_EQ(colour(in<QLabel>("Image2")), QColor(Qt::blue));
}

// A picture larger than any screen is held at a screen's size in both
// windows, and one larger than the boxes take is refused before it is
// decoded, leaving the pictures shown.
TEST_F(Fundamental, PicturesLargerThanAScreenAreHeldSmaller) {
    QTemporaryDir dir;
    const QString large = dir.filePath("large.png");
    QImage picture(4320, 4320, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(large));
    ASSERT_TRUE(k->loadPicture(1, large));
    EXPECT_EQ(control<QLabel>(k, "Image1")->pixmap().size(), QSize(2160, 2160));
    EXPECT_EQ(in<QLabel>("Image1")->pixmap().size(), QSize(2160, 2160));

    const QString endless = dir.filePath("endless.png");
    ASSERT_TRUE(QImage(kMaxPictureSide + 1, 1, QImage::Format_RGB32).save(endless));
    EXPECT_FALSE(k->loadPicture(1, endless));
    EXPECT_EQ(control<QLabel>(k, "Image1")->pixmap().size(), QSize(2160, 2160));
}

// The country change's reset reaches the fundamental window, its stores and
// the Summary's fields.
TEST_F(Fundamental, TheResetClearsTheWindowItsStoresAndTheSummarysResults) {
    pairWithPrice();
    confirmPrice();
    Fundform& f = fundform();
    f.setSelected(FundSide::First, FundKind::Good, 2, true);
    f.setSelected(FundSide::Rival, FundKind::Risk, 4, true);
    f.setCaption(FundSide::Rival, 4, "Bad");
    f.setCaption(FundSide::First, 9, "Good");
    DECVAL.Fund.RiskItems[13].Weight = TaggedValue::int16(300);  // from a file
    whenShown("Fundform", [](QWidget* w) {
        QTest::mouseClick(control<QPushButton>(w, "OKbtn"), Qt::LeftButton);
    });
    button("fundamental")->click();
    SummaryStore& s = summaryStore();
    ASSERT_EQ(s.content().ptsfund, "-500 Pts");  // -100 against the rival's 400
    s.content().direction[3] = "Up to";
    s.content().target[9] = "123.5";
    s.setCurrencyPair("US$", "JPY");
    ASSERT_TRUE(control<QPushButton>(&f, "riskmove5b")->isEnabled());

    dialogs.forget();
    dialogs.answer(Answer::Yes).type("2");
    choose(1, "Germany");
    for (FundSide side : kFundSideOrder) {
        for (FundKind kind : kFundKindOrder) {
            EXPECT_TRUE(f.selection(side, kind).none());
            for (const FundItem& item : DECVAL.Fund.bank(side, kind)) {
                EXPECT_EQ(item.PctText, TaggedValue::int16(100));
                EXPECT_EQ(item.PctValid, TaggedValue::int16(100));
                EXPECT_EQ(item.Points, 0);
            }
            EXPECT_EQ(DECVAL.Fund.total(side, kind), 0);
        }
        EXPECT_EQ(f.captions(side), fund::undeclaredCaptions());
    }
    EXPECT_FALSE(control<QPushButton>(&f, "riskmove5b")->isEnabled());
    EXPECT_EQ(DECVAL.Fund.RiskItems[13].Weight, TaggedValue::int16(300));
    const SummaryContent& c = s.content();
    EXPECT_TRUE(c.ptsfund.isEmpty() && c.prizefund.isEmpty() && c.lblfund.isEmpty());
    EXPECT_TRUE(c.country1.isEmpty() && c.country2.isEmpty());
    EXPECT_TRUE(c.direction[3].isEmpty());
    EXPECT_TRUE(c.target[9].isEmpty());
    EXPECT_EQ(c.curlabel, "US$/ 1JPY");  // not the reset's
    EXPECT_EQ(f.heading(FundSide::First), "Germany Fundamental");
}

}  // namespace
