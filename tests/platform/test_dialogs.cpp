#include "platform/dialogs.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace vs;

namespace {

TEST(Dialogs, UntitledMessagesCarryTheProgramTitle) {
    test::ScriptedDialogs script;
    script.answer(Answer::Yes).type("2").choose("/tmp/x.VSR");
    EXPECT_EQ(message("Sure?", Icon::Question, Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(inputBox("Digits", " Number of Digit"), "2");
    FileRequest req;
    req.title = "Open File";
    EXPECT_EQ(fileDialog(req).value_or(""), "/tmp/x.VSR");
    ASSERT_EQ(script.asked().size(), 3u);
    EXPECT_EQ(script.asked()[0].title, "Valsorin");
    EXPECT_EQ(script.asked()[0].icon, Icon::Question);
    EXPECT_EQ(script.asked()[1].title, " Number of Digit");
    EXPECT_EQ(script.asked()[2].text, "Open File");
}

TEST(Dialogs, FilterTranslation) {
    EXPECT_EQ(qtFileFilters("All Files (*.*)|*.*|Bitmap Files (*.BMP)|*.BMP"),
              (QStringList{"All Files (*.*) (*.*)", "Bitmap Files (*.BMP) (*.BMP)"}));
    EXPECT_EQ(qtFileFilters("Pictures|*.bmp;*.ico"), (QStringList{"Pictures (*.bmp *.ico)"}));
    EXPECT_TRUE(qtFileFilters("").isEmpty());
}

}  // namespace
