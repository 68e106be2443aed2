// The longest text a box, a list, an input box and a composed caption hold:
// what one item of the analysis file carries.
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/maskedit.h"
#include "platform/textlimit.h"
#include "support/scripted_dialogs.h"
#include "support/ui.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vs;

namespace {

// Both are all sevens and differ only in length, so kLonger cut at the limit equals kLongest.
const QString kLonger(kMaxTextLength + 500, u'7');
const QString kLongest(kMaxTextLength, u'7');

// Goes through the clipboard and the paste keys, so the box meets the text as a user's input and
// not as a program's write. It replaces whatever the clipboard held.
void paste(QWidget* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->setFocus(Qt::OtherFocusReason);
    QTest::keySequence(box, QKeySequence::Paste);
}

TEST(TextLimit, ATextIsCutWholeCharactersAtATime) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    ASSERT_EQ(smile.size(), 2);
    // Across the end, kMaxTextLength - 1 letters and the pair make one unit too many; cutting
    // there would leave half a pair, so the whole pair goes and the result is one unit short of
    // the limit. Just inside, the pair ends exactly at the limit and only the b goes.
    const struct {
        const char* what;
        QString text;
        QString fitted;
    } cases[] = {
        {"empty", QString(), QString()},
        {"short", QStringLiteral("Japan"), QStringLiteral("Japan")},
        {"the longest", kLongest, kLongest},
        {"longer", kLonger, kLongest},
        {"a pair across the end", QString(kMaxTextLength - 1, u'a') + smile,
         QString(kMaxTextLength - 1, u'a')},
        {"a pair just inside", QString(kMaxTextLength - 2, u'a') + smile + u'b',
         QString(kMaxTextLength - 2, u'a') + smile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fitText(c.text), c.fitted);
    }
    EXPECT_EQ(fitText(QStringLiteral("abc"), 2), QStringLiteral("ab"));
}

// A masked box of the form toolkit: typing, pasting and the program's
// writes all stop at the limit, formatted or not.
TEST(TextLimit, AMaskedBoxTakesTheLongestTextAndNoMore) {
    QWidget window;
    MaskedEdit* box = form::maskedBox(&window, QStringLiteral("Prize"), {0, 0, 1200, 300});
    box->setFormat(QStringLiteral("###,###,###.##"));
    window.show();
    paste(box, kLonger);
    EXPECT_EQ(box->value(), kLongest);
    // The added 1 makes this write differ from the pasted text; it lies past the limit and must
    // not show.
    box->setValue(kLonger + QStringLiteral("1"));
    EXPECT_EQ(box->value(), kLongest);
    box->clearFocus();
    EXPECT_EQ(box->value(), kLongest);
    // The box is full of sevens, so an 8 would show wherever it got in.
    test::typeKeys(box, QStringLiteral("8"));
    EXPECT_EQ(box->value(), kLongest);

    // A box of its own keeps Qt's length.
    MaskedEdit plain;
    // The limit comes from form::maskedBox, not from MaskedEdit itself.
    plain.setValue(kLonger);
    EXPECT_EQ(plain.value(), kLonger);
}

TEST(TextLimit, AnEditableListTakesTheLongestTextWhateverIsPicked) {
    QComboBox list;
    list.setEditable(true);
    limitText(&list);
    list.addItem(kLonger);
    list.setCurrentIndex(0);
    EXPECT_EQ(list.currentText(), kLongest);
    list.setEditText(kLonger);
    EXPECT_EQ(list.currentText(), kLongest);
    // Emptied first: the text left from the check above would otherwise pass for a successful
    // paste.
    list.setEditText(QString());
    paste(list.lineEdit(), kLonger);
    EXPECT_EQ(list.currentText(), kLongest);
}

TEST(TextLimit, AnInputBoxAnswersTheLongestTextAtMost) {
    {
        test::ScriptedDialogs script;
        script.type(kLonger);
        EXPECT_EQ(inputBox(QStringLiteral("Percentage")), kLongest);
    }
    QtDialogService real;
    DialogService::install(&real);
    bool looked = false;
    // Queued before the call below because inputBox blocks; the step runs while the box is open,
    // and its click on Ok lets the call return.
    test::soon([&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box) << "no input box";
        looked = true;
        auto* edit = box->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        paste(edit, kLonger);
        EXPECT_EQ(edit->text(), kLongest);
        box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(inputBox(QStringLiteral("Percentage")), kLongest);
    // The service is a local object, so it is uninstalled before it goes out of scope.
    DialogService::install(nullptr);
    // A failed ASSERT in the lambda leaves only the lambda; this shows that the box was really
    // found.
    EXPECT_TRUE(looked);
}

}  // namespace
