#pragma once

#include "exchange/excelexchange.h"
#include "platform/chartmodel.h"
#include "platform/graph.h"
#include "platform/maskedit.h"
#include "platform/windows.h"
#include "shell/shell_fixture.h"
#include "shell/startup.h"
#include "state/decval.h"
#include "support/ui.h"
#include "trend/boxes.h"
#include "trend/trendform.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

// Readable failures for texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace vs::test {

inline const QString kSheetProgram = QStringLiteral(VALSORIN_SHEET_PROGRAM);

// Six past prices as the rows read top down: Prize6 (the oldest) first.
using Rows = std::array<QString, kPastPrices>;

// A realistic four-digit week, its current price and what the spreadsheet
// answers for it: Linest + B7, Forecast, the first Trend value, Average.
inline const Rows kWeek{"1.2301", "1.2310", "1.2322", "1.2330", "1.2345", "1.2351"};
inline const QString kWeekNow = QStringLiteral("1.2360");
inline const std::array<QString, 4> kWeekAnswers{"1.23700714285714", "1.23715714285714",
                                                 "1.23010714285714", "1.23312857142857"};

// The command buttons whose states the Parts list, in one order.
inline const char* const kCommands[] = {"calculate",
                                        "MnlGraph",
                                        "TrendOK",
                                        "PrintTrendGraph",
                                        "Graphpageshow",
                                        "graphpagebtn",
                                        "GraphType",
                                        "G1",
                                        "G2",
                                        "G3",
                                        "LastvalTrend",
                                        "CancelBtn",
                                        "Qsave"};

// The main window with USA against Japan at four digits, the price 1.2360
// confirmed, and the trend window shown beside it (not modally: the tests
// that need the modal round trip go through the main window's button). The
// start-up's wiring is connected, so the price confirmation, the resets, the
// status line and the graph page's way back reach the trend window as in
// the program.
struct TrendFormFixture : KambrelFixture {
    TrendForm* t = nullptr;
    QTemporaryDir fakes;

    void SetUp() override {
        connectWindows();
        DECVAL.ExcelPath = TaggedValue::text(kSheetProgram);
        KambrelFixture::SetUp();
        choose(1, "USA");
        dialogs.type("4");
        choose(2, "Japan");
        typeKeys(prize(), kWeekNow);
        confirmPrice();
        t = &window<TrendForm>();
        t->show();
        QApplication::setActiveWindow(t);
        // The digits prompt is the main window's.
        dialogs.forget();
    }
    void TearDown() override {
        disconnectWindows();
        ExcelExchange::setTimeLimitMs(patienceMs());
    }

    MaskedEdit* box(const QString& name) const { return control<MaskedEdit>(t, name); }
    // Prize1 (the most recent) .. Prize6 (the oldest).
    MaskedEdit* prizeBox(int n) const { return box(QStringLiteral("Prize%1").arg(n)); }
    MaskedEdit* currentBox() const { return box(QStringLiteral("CurPrizeTrend")); }
    QLineEdit* estimateBox(int n) const {
        return control<QLineEdit>(t,
                                  QString::fromLatin1(trend::kEstimateNames[std::size_t(n - 1)]));
    }
    QLineEdit* average() const { return control<QLineEdit>(t, "Avarage"); }
    QLabel* label(const char* name) const { return control<QLabel>(t, name); }
    QPushButton* btn(const char* name) const { return control<QPushButton>(t, name); }
    QListWidget* periods() const { return control<QListWidget>(t, "TrendPeriode"); }
    Graph* graph(int n) const { return control<Graph>(t, QStringLiteral("Graph%1").arg(n)); }
    const ChartModel& chart(int n) const { return graph(n)->model(); }

    bool on(const char* name) const { return btn(name)->isEnabled(); }
    bool bold(int n) const { return btn(QStringLiteral("G%1").arg(n).toLatin1())->font().bold(); }
    bool framed(int n) const {
        return label(QStringLiteral("Label%1").arg(n).toLatin1())->frameShape() == QFrame::Box;
    }
    // The commands that are enabled, in the order of kCommands.
    QStringList enabledCommands() const {
        QStringList out;
        for (const char* name : kCommands)
            if (on(name))
                out << QString::fromLatin1(name);
        return out;
    }
    QStringList estimateTexts() const {
        return {estimateBox(1)->text(), estimateBox(2)->text(), estimateBox(3)->text()};
    }

    // Typing over a box's content as a person does: all of it selected and
    // replaced by the keys; deleted for an empty text.
    void type(MaskedEdit* b, const QString& text) {
        if (text.isEmpty()) {
            b->clear();
            return;
        }
        b->setFocus(Qt::OtherFocusReason);
        b->selectAll();
        QTest::keyClicks(b, text);
    }
    // The box emptied first, then the keys.
    void retype(MaskedEdit* b, const QString& text) {
        b->clear();
        typeKeys(b, text);
    }
    void typeRows(const Rows& oldestFirst, const QString& now = kWeekNow) {
        for (int i = 0; i < kPastPrices; ++i)
            type(prizeBox(kPastPrices - i), oldestFirst[std::size_t(i)]);
        type(currentBox(), now);
    }
    // A click on the period's item in the list.
    void choosePeriod(int n) {
        QListWidget* list = periods();
        QListWidgetItem* item = list->item(n);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
        ASSERT_EQ(t->selectedPeriod(), n);
    }
    void calculate() {
        ASSERT_TRUE(on("calculate"));
        btn("calculate")->click();
    }
    // Period n with the four-digit week, calculated through the real
    // spreadsheet program.
    void calculateWeek(int n) {
        choosePeriod(n);
        typeRows(kWeek);
        calculate();
    }

    // A stand-in spreadsheet program: a shell script that answers the four
    // requests with these lines, in order.
    QString fakeSheet(const std::array<QString, 4>& answers) {
        const QString path = fakes.filePath(QStringLiteral("sheet%1.sh").arg(++m_fakes));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray body = "#!/bin/sh\nset --";
        for (const QString& a : answers) body += " '" + a.toUtf8() + "'";
        body +=
            "\nwhile IFS= read -r l; do\n"
            "  case \"$l\" in request*) printf '%s\\n' \"$1\"; shift;; esac\n"
            "done\n";
        f.write(body);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString fakeProgram(const QByteArray& body) {
        const QString path = fakes.filePath(QStringLiteral("program%1.sh").arg(++m_fakes));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

private:
    int m_fakes = 0;
};

}  // namespace vs::test
