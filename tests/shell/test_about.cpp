/*
 * Checks the About box: its texts, the button that starts a system information program, and the
 * ways it closes. The fixture points PATH at an empty temporary folder, so the outcome of the
 * program search depends on what a test puts there: with nothing the box shows a message, and a
 * script named kinfocenter gets started. Message boxes are answered by script, with the answer
 * queued before the click that raises them.
 */
#include "platform/windows.h"
#include "shell/about.h"
#include "support/scripted_dialogs.h"
#include "support/seams.h"
#include "support/ui.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace vs;
using namespace vs::test;

namespace {

// The About box with a search path of the test's choosing.
struct AboutBox : ::testing::Test {
    ScriptedDialogs dialogs;
    ProgramStateReset programState;
    QTemporaryDir bin;
    // Taken while the fixture is constructed, before SetUp replaces PATH.
    QByteArray savedPath = qgetenv("PATH");
    About* box = nullptr;
    void SetUp() override {
        qputenv("PATH", bin.path().toLocal8Bit());
        box = &vs::window<About>();
        box->show();
    }
    // PATH belongs to the whole process, so later tests would otherwise search a deleted folder.
    void TearDown() override { qputenv("PATH", savedPath); }
    QString label(const char* name) { return control<QLabel>(box, name)->text(); }
};

TEST_F(AboutBox, NamesTheProgramAndItsVersion) {
    EXPECT_EQ(box->windowTitle(), "About Valsorin");
    EXPECT_EQ(label("lblTitle"), "Valsorin");
    EXPECT_EQ(label("lblVersion"), "Version 1.0.2");
    EXPECT_EQ(label("lblDescription"),
              "App Description" + QString(144, u' ') +
                  "Valsorin is a program to analysis the effect of fundamental, "
                  "technical, economical and trend factor to the value of the currency.");
    grabToPng(box, "about");
}

TEST_F(AboutBox, WithoutASystemInformationProgramItSaysSo) {
    ASSERT_TRUE(About::systemInfoProgram().isEmpty());
    dialogs.answer(Answer::Ok);
    control<QPushButton>(box, "cmdSysInfo")->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(dialogs.asked()[0].title, "Valsorin");
    EXPECT_EQ(dialogs.asked()[0].buttons, Buttons::Ok);
    EXPECT_TRUE(box->isVisible());  // the box stays open
}

TEST_F(AboutBox, AnInstalledProgramIsStarted) {
    const QString marker = bin.filePath("started");
    QFile script(bin.filePath("kinfocenter"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The shell is named by its full path and echo is built into it, so the script runs although
    // PATH holds just the test's folder.
    script.write(QStringLiteral("#!/bin/sh\necho yes > '%1'\n").arg(marker).toLocal8Bit());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(About::systemInfoProgram(), bin.filePath("kinfocenter"));
    control<QPushButton>(box, "cmdSysInfo")->click();
    // The script runs as a process of its own, so its marker file may appear later.
    EXPECT_TRUE(waitFor([&] { return QFile::exists(marker); }));
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(AboutBox, OkEnterAndEscapeCloseAndDestroyIt) {
    const auto keys = {Qt::Key_Escape, Qt::Key_Return};
    for (Qt::Key key : keys) {
        QTest::keyClick(box, key);
        EXPECT_TRUE(waitFor([] { return existingWindow<About>() == nullptr; })) << key;
        // The closed box is destroyed and the old pointer is dead, so each round needs a new one,
        // as does the OK click after the loop.
        box = &vs::window<About>();
        box->show();
    }
    control<QPushButton>(box, "cmdOK")->click();
    EXPECT_TRUE(waitFor([] { return existingWindow<About>() == nullptr; }));
}

}  // namespace
