#pragma once

#include "platform/maskedit.h"
#include "platform/program.h"
#include "platform/windows.h"
#include "shell/kambrel.h"
#include "state/decval.h"
#include "support/scripted_dialogs.h"
#include "support/seams.h"
#include "support/ui.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace vs::test {

// The main window with a small country list, dialogs answered by script.
struct KambrelFixture : ::testing::Test {
    ScriptedDialogs dialogs;
    ProgramStateReset programState;
    Kambrel* k = nullptr;

    void SetUp() override {
        k = &window<Kambrel>();
        k->fillCountryLists({"Germany", "Japan", "USA", "Atlantis"});
        k->show();
        QApplication::setActiveWindow(k);
    }

    QComboBox* combo(int which) const { return which == 1 ? k->combo1() : k->combo2(); }
    void choose(int which, const QString& name) {
        const int i = combo(which)->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        combo(which)->setCurrentIndex(i);
    }
    bool enabled(const char* name) const { return k->button(name)->isEnabled(); }
    // A complete pair with two digits and a typed price, not yet confirmed.
    void pairWithPrice(const QString& price = QStringLiteral("122.45")) {
        choose(1, "USA");
        dialogs.type("2");
        choose(2, "Japan");
        typeKeys(k->prize(), price);
    }
    // Presses OK and confirms the price with three reference prices.
    void confirmPrice() {
        whenShown("FormAsk", [](QWidget* f) {
            for (const char* box : {"LOPrice", "LCPrice", "COPrice"})
                typeKeys(control<MaskedEdit>(f, box), "1");
            control<QPushButton>(f, "Yesans")->click();
        });
        k->button("OKbtn")->click();
    }
};

}  // namespace vs::test
