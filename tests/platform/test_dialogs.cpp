#include "platform/dialogs.h"
#include "support/scripted_dialogs.h"
#include "support/ui.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>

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

// Names from data (a country from the editable database) reach the real
// boxes as plain text: a name that looks like markup shows as typed.
TEST(Dialogs, TheRealBoxesShowTheirTextsAsPlainText) {
    const QString name = "<b>Chile</b>";
    QStringList shown;
    auto look = [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        for (QLabel* l : box->findChildren<QLabel*>())
            if (l->text().contains(name)) {
                EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->text().toStdString();
                shown << l->text();
            }
        static_cast<QDialog*>(box)->reject();
    };
    QtDialogService real;
    test::soon(look);
    real.message({name + ", Election", "Valsorin", Icon::Exclamation, Buttons::Ok});
    test::soon(look);
    EXPECT_EQ(real.input({name + ", Election. \r\n  Please enter", "Chile", "100"}), "");
    EXPECT_EQ(shown.size(), 2);
}

}  // namespace
