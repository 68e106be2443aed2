#pragma once

#include "platform/maskedit.h"
#include "platform/program.h"
#include "platform/windows.h"
#include "shell/analysisfile.h"
#include "shell/kambrel.h"
#include "shell/startup.h"
#include "state/decval.h"
#include "support/scripted_dialogs.h"
#include "support/seams.h"
#include "support/ui.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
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

    // The main window's controls, found by name.
    QComboBox* combo(int which) const {
        return control<QComboBox>(k, which == 1 ? "Combo1" : "Combo2");
    }
    QLabel* cur(int which) const { return control<QLabel>(k, which == 1 ? "cur1" : "cur2"); }
    MaskedEdit* prize() const { return control<MaskedEdit>(k, "Prize"); }
    QPushButton* button(const char* name) const { return control<QPushButton>(k, name); }
    QAction* action(const char* name) const { return control<QAction>(k, name); }
    void choose(int which, const QString& name) {
        const int i = combo(which)->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        combo(which)->setCurrentIndex(i);
    }
    bool enabled(const char* name) const { return button(name)->isEnabled(); }
    // A complete pair with two digits and a typed price, not yet confirmed.
    void pairWithPrice(const QString& price = QStringLiteral("122.45")) {
        choose(1, "USA");
        dialogs.type("2");
        choose(2, "Japan");
        typeKeys(prize(), price);
    }
    // Presses OK and confirms the price with three reference prices.
    void confirmPrice() {
        whenShown("FormAsk", [](QWidget* f) {
            for (const char* box : {"LOPrice", "LCPrice", "COPrice"})
                typeKeys(control<MaskedEdit>(f, box), "1");
            control<QPushButton>(f, "Yesans")->click();
        });
        button("OKbtn")->click();
        // As a window manager does once the confirmation has gone; the
        // offscreen platform activates no window of itself, and the focus
        // the Yes gave arrives, with its hint, only at this activation.
        QApplication::setActiveWindow(k);
    }
};

// The main window wired to the other windows, its analysis files in a
// folder of the test's own: the fixture of the File menu's walks.
struct FileMenuFixture : KambrelFixture {
    virtual QString dataFolder() const = 0;

    void SetUp() override {
        KambrelFixture::SetUp();
        connectWindows();
        DECVAL.AppPath = dataFolder();
    }
    void TearDown() override { disconnectWindows(); }

    // Where a save without a name of its own writes: the pair's codes.
    QString defaultPath() const {
        return dataFolder() + u'/' + cur(1)->text() + cur(2)->text() + QStringLiteral(".VSR");
    }
};

// How many of the pixels that control paints itself differ in shot, a
// picture of window; -1 when the control paints none. Its rim is left out:
// there a control's own picture shows its parent's colour where the window
// shows whatever lies behind it.
inline int pixelsNotShown(const QImage& shot, QWidget* window, QWidget* control, int rim = 3) {
    const QImage own = control->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage in = shot.convertToFormat(QImage::Format_ARGB32);
    const QPoint at = control->mapTo(window, QPoint(0, 0));
    int painted = 0;
    int differing = 0;
    for (int y = rim; y < own.height() - rim; ++y)
        for (int x = rim; x < own.width() - rim; ++x) {
            const QRgb p = own.pixel(x, y);
            if (qAlpha(p) != 255)
                continue;
            ++painted;
            const QPoint q = at + QPoint(x, y);
            if (!in.rect().contains(q) || in.pixel(q) != p)
                ++differing;
        }
    return painted == 0 ? -1 : differing;
}

}  // namespace vs::test
