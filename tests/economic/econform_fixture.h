#pragma once

// The economic window driven as a user drives it: boxes typed into, items
// picked from the lists' popups, buttons clicked, dialogs answered by script,
// estimates from the real valsorin-sheet.
#include "econ_cases.h"
#include "economic/econform.h"
#include "platform/graph.h"
#include "platform/maskedit.h"
#include "platform/pointer.h"
#include "platform/windows.h"
#include "results/analysiswindows.h"
#include "state/decval.h"
#include "state/graphpagestore.h"
#include "state/mainwindowstore.h"
#include "state/statusline.h"
#include "state/summarystore.h"
#include "support/scripted_dialogs.h"
#include "support/seams.h"
#include "support/ui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace vs::test {

struct EconWindow : ::testing::Test {
    ScriptedDialogs dialogs;
    ProgramStateReset programState;
    QStringList status;  // what the main window's status line was given
    EconForm* f = nullptr;

    void SetUp() override {
        DECVAL.ExcelPath = TaggedValue::text(QStringLiteral(VALSORIN_SHEET_PROGRAM));
        StatusLine::connect([this](const QString& text) { status << text; });
        MainWindowStore main;
        main.country1 = QStringLiteral("Japan");
        main.country2 = QStringLiteral("USA");
        main.currency1 = QStringLiteral("JPY");
        main.currency2 = QStringLiteral("US$");
        main.price = QStringLiteral("1.0912");
        main.priceFormat = QString::fromLatin1(econ::cases::kFourDigits);
        MainWindowStore::publish(main);
        f = &window<EconForm>();
        f->show();
        QApplication::setActiveWindow(f);
    }
    void TearDown() override { clearAnalysisWindowHooks(); }

    template <class T = QWidget>
    T* c(const QString& name) const {
        return control<T>(f, name);
    }
    MaskedEdit* masked(const QString& name) const { return c<MaskedEdit>(name); }
    QLineEdit* line(const QString& name) const { return c<QLineEdit>(name); }
    QPushButton* button(const QString& name) const { return c<QPushButton>(name); }
    QComboBox* combo(const QString& name) const { return c<QComboBox>(name); }
    Graph* graph(int k) const { return c<Graph>(QStringLiteral("Graph%1").arg(k)); }
    bool on(const QString& name) const { return button(name)->isEnabled(); }
    bool bold(int k) const { return button(QStringLiteral("G%1").arg(k))->font().bold(); }
    QString box(econ::EconBox b) const {
        const QString name = QString::fromLatin1(econ::boxInfo(b).name);
        if (econ::boxInfo(b).kind == econ::BoxKind::Masked)
            return masked(name)->value();
        return line(name)->text();
    }
    QLineEdit* boxWidget(econ::EconBox b) const {
        return line(QString::fromLatin1(econ::boxInfo(b).name));
    }

    // Picks item from the list's popup with the keyboard, as a user does.
    void pick(const QString& list, const QString& item) {
        QComboBox* cb = combo(list);
        const int i = cb->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        cb->showPopup();
        QAbstractItemView* v = cb->view();
        ASSERT_TRUE(waitFor([v] { return v->isVisible(); }));
        v->setCurrentIndex(v->model()->index(i, 0));
        QTest::keyClick(v, Qt::Key_Return);
        ASSERT_FALSE(v->isVisible());
    }
    // A key pressed with the focus in w.
    static void press(QWidget* w, Qt::Key key) {
        w->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w, key);
    }
    // Empties a box or a list's text field from the keyboard.
    static void erase(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
    }
    void retype(QWidget* w, const QString& text) {
        erase(w);
        typeKeys(w, text);
    }

    // The worked case typed in: "3 Monthly" picked, then the fourteen boxes.
    void typeGrowth() {
        pick("ComboPeriode", "3 Monthly");
        const econ::EconInputs in = econ::cases::growthCase();
        for (std::size_t i = 0; i < 7; ++i) {
            typeKeys(boxWidget(econ::kValueBoxes[i]), in[econ::kValueBoxes[i]]);
            retype(boxWidget(econ::kPriceBoxes[i]), in[econ::kPriceBoxes[i]]);
        }
    }
    void calculate() { button("calculate")->click(); }
    // Shown again after it hid itself, and the active window again.
    void reshow() {
        f->show();
        QApplication::setActiveWindow(f);
    }
    // A box as the analysis file would bring it: texts no key can type.
    void restoreBox(econ::EconBox b, const QString& text) {
        EconFileContent content = f->fileContent();
        content.boxes[std::size_t(b)] = text;
        f->restoreFromFile(content, QString::fromLatin1(econ::cases::kFourDigits), "Japan", "USA");
    }
};

}  // namespace vs::test
