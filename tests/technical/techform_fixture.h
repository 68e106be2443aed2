#pragma once

// The technical window driven as a user drives it: the main window with a
// confirmed price, the window's boxes typed, Calculate through the real
// valsorin-sheet.
#include "platform/graph.h"
#include "platform/maskedit.h"
#include "platform/navigation.h"
#include "platform/numbers.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "shell/shell_fixture.h"
#include "shell/startup.h"
#include "state/decval.h"
#include "technical/tech_fixture.h"
#include "technical/techniform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace vs::test {

inline const QString kSheetProgram = QStringLiteral(VALSORIN_SHEET_PROGRAM);

// One period's boxes as the user types them.
struct Typed {
    const char* curRsi;
    const char* lastRsi;
    const char* lastTopRsi;
    const char* lastTopPrize;
    const char* lastBtmRsi;
    const char* lastBtmPrize;
    const char* lastPrize;
};

// Ten periods that rise and fall in turn, each with its own turning
// prices, against the current price 1.2345. 5 Minute and 15 Minute are the
// worked buy and sell.
inline const Typed kPeriods[kPeriodCount] = {
    {"60", "55", "70", "1.25", "30", "1.2", "1.2340"},
    {"50", "55", "70", "1.25", "30", "1.2", "1.2340"},
    {"62", "58", "75", "1.2600", "28", "1.1900", "1.2330"},
    {"45", "52", "75", "1.2600", "28", "1.1900", "1.2330"},
    {"65", "50", "80", "1.2700", "25", "1.1800", "1.2320"},
    {"40", "48", "80", "1.2700", "25", "1.1800", "1.2320"},
    {"58", "56", "72", "1.2550", "32", "1.1950", "1.2350"},
    {"44", "47", "72", "1.2550", "32", "1.1950", "1.2350"},
    {"70", "60", "85", "1.2800", "20", "1.1700", "1.2310"},
    {"35", "42", "85", "1.2800", "20", "1.1700", "1.2310"},
};

struct TechWindowFixture : KambrelFixture {
    Techniform* t = nullptr;

    void SetUp() override {
        connectWindows();
        KambrelFixture::SetUp();
        DECVAL.ExcelPath = TaggedValue::text(kSheetProgram);
        // The main window's load made it.
        t = existingWindow<Techniform>();
        ASSERT_NE(t, nullptr);
    }
    void TearDown() override { disconnectWindows(); }

    MaskedEdit* box(const char* name) const { return control<MaskedEdit>(t, name); }
    QLineEdit* line(const char* name) const { return control<QLineEdit>(t, name); }
    QPushButton* btn(const char* name) const { return control<QPushButton>(t, name); }
    QLabel* lbl(const char* name) const { return control<QLabel>(t, name); }
    Graph* chart(const QString& name) const { return control<Graph>(t, name); }
    Graph* moving(int n) const { return chart(QStringLiteral("graphmoving(%1)").arg(n)); }
    SingleChoiceList* periode() const { return control<SingleChoiceList>(t, "Periode"); }
    int chosen() const { return periode()->chosenRow(); }

    // USA against Japan, four digits, the price typed and confirmed.
    void startAnalysis(const QString& lastClose = QStringLiteral("1.2320")) {
        choose(1, "USA");
        dialogs.type("4");
        choose(2, "Japan");
        typeKeys(prize(), QStringLiteral("1.2345"));
        confirm(lastClose);
    }
    // OK on the main window and Yes with the three reference prices typed.
    void confirm(const QString& lastClose = QStringLiteral("1.2320")) {
        whenShown("FormAsk", [lastClose](QWidget* f) {
            typeKeys(control<MaskedEdit>(f, "LOPrice"), "1.2300");
            typeKeys(control<MaskedEdit>(f, "LCPrice"), lastClose);
            typeKeys(control<MaskedEdit>(f, "COPrice"), "1.2330");
            control<QPushButton>(f, "Yesans")->click();
        });
        button("OKbtn")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialogs.forget();
    }

    // What a box holds, replaced by typing.
    static void retype(QLineEdit* b, const QString& text) {
        b->setFocus(Qt::OtherFocusReason);
        b->selectAll();
        if (text.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
        else
            QTest::keyClicks(b, text);
    }
    void typePeriod(const Typed& p) {
        retype(box("LastTopRSI"), QString::fromLatin1(p.lastTopRsi));
        retype(box("LastTopPrize"), QString::fromLatin1(p.lastTopPrize));
        retype(box("LastBtmRSI"), QString::fromLatin1(p.lastBtmRsi));
        retype(box("LastBtmPrize"), QString::fromLatin1(p.lastBtmPrize));
        retype(box("LastRSI"), QString::fromLatin1(p.lastRsi));
        retype(box("LastPrize"), QString::fromLatin1(p.lastPrize));
        retype(box("CurRSI"), QString::fromLatin1(p.curRsi));
    }
    // The user picks period n in the list.
    void clickPeriod(int n, Qt::KeyboardModifiers keys = {}) {
        SingleChoiceList* list = periode();
        list->scrollToItem(list->item(n));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys,
                          list->visualItemRect(list->item(n)).center());
    }
    // Types period n's boxes and presses Calculate.
    void calculatePeriod(int n) {
        ASSERT_EQ(chosen(), n);
        typePeriod(kPeriods[n]);
        ASSERT_TRUE(btn("calculate")->isEnabled()) << "period " << n;
        btn("calculate")->click();
    }
    void calculateAll() {
        for (int n = 0; n < kPeriodCount; ++n) {
            calculatePeriod(n);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
    // The technical window is in front while steps run, shown modally by
    // the main window's button; whatever window steps leave in front is
    // hidden afterwards, so the wait always ends.
    void throughTechButton(const std::function<void()>& steps) {
        bool shown = false;
        whenShown("Techniform", [&](QWidget*) {
            shown = true;
            steps();
            if (QWidget* front = Modal::current())
                front->hide();
        });
        button("tech")->click();
        EXPECT_TRUE(shown);
    }
    // The technical window shown without a modal wait, for tests that stay
    // in it.
    void showWindow() {
        t->show();
        QApplication::setActiveWindow(t);
    }
    // Which of the ten per-period charts lies in front.
    int frontMovingChart() const {
        int front = -1;
        for (QObject* c : t->children())
            for (int n = 0; n < kPeriodCount; ++n)
                if (c == moving(n))
                    front = n;
        return front;
    }
};

}  // namespace vs::test
