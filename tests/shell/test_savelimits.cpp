// Saving where the disk or the file sets a limit: a full disk, and the
// longest texts the windows take.
#include "shell_fixture.h"

#include "shell/startup.h"
#include "support/smalldisk.h"

#include <QFile>
#include <QFileInfo>

using namespace vs;
using namespace vs::test;

namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct FullDisk : KambrelFixture {
    SmallDisk disk;

    void SetUp() override {
        KambrelFixture::SetUp();
        connectWindows();
        DECVAL.AppPath = disk.path();
    }
    void TearDown() override { disconnectWindows(); }

    QString defaultPath() const { return disk.filePath(cur(1)->text() + cur(2)->text() + ".VSR"); }
    QString failed(const QString& path) const {
        return "Some error Acure, Save File " + path + " Failed\r\n" + disk.fullText();
    }
};

// Each way of saving says that it failed and why, leaves the old file byte
// for byte and no other, and keeps the program and its analysis.
TEST_F(FullDisk, EveryWayOfSavingFailsAndKeepsTheOldFile) {
    pairWithPrice();
    confirmPrice();
    const QString path = defaultPath();
    dialogs.answer(Answer::Ok);
    action("Filemnu(2)")->trigger();
    const QByteArray old = contents(path);
    ASSERT_EQ(old.count('\n'), 183);
    prize()->setValue("130");
    disk.fill(0);

    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    action("Filemnu(2)")->trigger();
    EXPECT_EQ(dialogs.texts(), (QStringList{"Overwrite existing file?", failed(path)}));
    EXPECT_EQ(dialogs.asked().back().icon, Icon::Exclamation);
    EXPECT_EQ(contents(path), old);
    EXPECT_EQ(k->windowTitle(),
              "Kambrel " + path + " (" + cur(1)->text() + "-" + cur(2)->text() + ")");

    const QString other = disk.filePath("other.VSR");
    dialogs.forget();
    dialogs.choose(other).answer(Answer::Ok);
    action("Filemnu(3)")->trigger();
    EXPECT_EQ(dialogs.texts(), (QStringList{"Save As File", failed(other)}));
    EXPECT_EQ(disk.names(), QStringList{QFileInfo(path).fileName()});

    const QString title = k->windowTitle();
    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    button("Exitbtn")->click();
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"File not save, Do you want to save " + other + " ?", failed(other)}));
    EXPECT_FALSE(endRequested());
    EXPECT_EQ(k->windowTitle(), title);

    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::Yes).answer(Answer::Ok);
    action("Filemnu(0)")->trigger();
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"New file, Confirm ?",
                           "File not save, Do you want to save last Analysis ?", failed(other)}));
    EXPECT_EQ(k->windowTitle(), title);
    EXPECT_EQ(k->fileName(), other);
    EXPECT_EQ(prize()->value(), "130");
    EXPECT_EQ(disk.names(), QStringList{QFileInfo(path).fileName()});
    EXPECT_EQ(contents(path), old);

    // With room again, the same Exit saves and ends.
    disk.empty();
    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    button("Exitbtn")->click();
    EXPECT_EQ(dialogs.texts().value(1), "Saving " + other + " Completed");
    EXPECT_TRUE(endRequested());
    EXPECT_TRUE(contents(other).startsWith("\"130\","));
}

}  // namespace
