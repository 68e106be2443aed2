#include "platform/maskedit.h"
#include "support/ui.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace vs;

namespace {

struct MaskedEditTest : ::testing::Test {
    QWidget window;
    MaskedEdit* box = new MaskedEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    void SetUp() override {
        other->move(0, 40);
        window.show();
        QApplication::setActiveWindow(&window);
        other->setFocus();
    }
};

TEST_F(MaskedEditTest, ContentStaysAsWrittenWhilePatternOnlyShows) {
    box->setFormat("###,###,###.##");
    box->setValue("1234.567");
    EXPECT_EQ(box->value(), "1234.567");
    EXPECT_EQ(box->property("value").toString(), "1234.567");
    EXPECT_EQ(box->text(), "1,234.57");
    box->setFocus();
    ASSERT_TRUE(test::waitFor([&] { return box->hasFocus(); }));
    EXPECT_EQ(box->text(), "1234.567");
    other->setFocus();
    ASSERT_TRUE(test::waitFor([&] { return !box->hasFocus(); }));
    EXPECT_EQ(box->text(), "1,234.57");
    box->setFormat("0");
    EXPECT_EQ(box->text(), "1235");
    EXPECT_EQ(box->value(), "1234.567");
}

// The history's time and date boxes: the stored text stays, the pattern
// shows it; a text that is no time or date shows as it is.
TEST_F(MaskedEditTest, TimeAndDatePatternsShowStoredTimesAndDates) {
    box->setFormat("hh:mm AM/PM");
    box->setValue("14:05:09");
    EXPECT_EQ(box->text(), "02:05 PM");
    EXPECT_EQ(box->value(), "14:05:09");
    box->setValue("not a time");
    EXPECT_EQ(box->text(), "not a time");
    box->setFormat("dd-mmm-yyyy");
    box->setValue("2024-03-07");
    EXPECT_EQ(box->text(), "07-" + QLocale::system().monthName(3, QLocale::ShortFormat) + "-2024");
    EXPECT_EQ(box->value(), "2024-03-07");
    box->setValue("07/03/2024");
    EXPECT_EQ(box->text(), "07/03/2024");
}

TEST_F(MaskedEditTest, ChangeFollowsProgramWritesAndTyping) {
    QSignalSpy changed(box, &MaskedEdit::changed);
    box->setValue("5");
    EXPECT_EQ(changed.count(), 1);
    box->setValue("5");  // no change, no event
    EXPECT_EQ(changed.count(), 1);
    test::typeKeys(box, "12");
    EXPECT_EQ(box->value(), "512");
    EXPECT_EQ(changed.count(), 3);
    box->clear();
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(box->value(), "");
}

// Generic code finds the content as the user property, not the shown text.
TEST_F(MaskedEditTest, TheContentIsTheUserProperty) {
    box->setFormat("###,###,###.##");
    const QMetaProperty content = box->metaObject()->userProperty();
    ASSERT_TRUE(content.isValid());
    EXPECT_STREQ(content.name(), "value");
    EXPECT_TRUE(content.write(box, QStringLiteral("9876.543")));
    EXPECT_EQ(box->value(), "9876.543");
    EXPECT_EQ(box->text(), "9,876.54");
    EXPECT_EQ(content.read(box).toString(), "9876.543");
    EXPECT_EQ(content.notifySignal(), QMetaMethod::fromSignal(&MaskedEdit::changed));
}

// A program's write to the line itself (QLineEdit::setText, clear) is a
// write of the content: shown formatted, and no typing.
TEST_F(MaskedEditTest, WritesToTheLineAreProgramWritesOfTheContent) {
    box->setFormat("###,###,###.##");
    int keys = 0;
    QObject::connect(box, &MaskedEdit::keyPressed, [&] { ++keys; });
    QSignalSpy changed(box, &MaskedEdit::changed);
    static_cast<QLineEdit*>(box)->setText("1234.5");
    EXPECT_EQ(box->value(), "1234.5");
    EXPECT_EQ(box->text(), "1,234.5");
    EXPECT_EQ(changed.count(), 1);
    box->setValue("2");
    box->clear();
    box->undo();  // a program's clear leaves nothing to undo
    EXPECT_EQ(box->value(), "");
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(keys, 0);
}

TEST_F(MaskedEditTest, KeyPressComesBeforeTheKeyTakesEffect) {
    box->setValue("7");
    QStringList seen;
    QObject::connect(box, &MaskedEdit::keyPressed,
                     [&](QChar c) { seen << box->value() + "|" + c; });
    test::typeKeys(box, "8");
    QTest::keyClick(box, Qt::Key_Backspace);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], "7|8");
    EXPECT_EQ(seen[1].left(3), "78|");
}

TEST_F(MaskedEditTest, PasteAndDeleteWithoutKeysCountAsTyping) {
    box->setValue("1.5");
    int keys = 0;
    QObject::connect(box, &MaskedEdit::keyPressed, [&] { ++keys; });
    box->setFocus();
    box->selectAll();
    box->del();  // as the context menu's Delete does
    EXPECT_EQ(box->value(), "");
    EXPECT_EQ(keys, 1);
    QApplication::clipboard()->setText("2.5");
    box->paste();
    EXPECT_EQ(box->value(), "2.5");
    EXPECT_EQ(keys, 2);
}

// A price box takes a price's characters from the keyboard and from a
// paste; the program's own writes are not filtered.
TEST_F(MaskedEditTest, APriceBoxTakesOnlyPriceCharacters) {
    acceptPriceCharactersOnly(box);
    test::typeKeys(box, "1a,2\"3.x4 -+");
    EXPECT_EQ(box->value(), "1,23.4 -+");
    box->selectAll();
    QApplication::clipboard()->setText("5\"6");
    box->paste();
    EXPECT_EQ(box->value(), "1,23.4 -+");
    QApplication::clipboard()->setText("7.5");
    box->paste();
    EXPECT_EQ(box->value(), "7.5");
    box->setValue("1\"x");
    EXPECT_EQ(box->value(), "1\"x");
}

TEST_F(MaskedEditTest, DisabledBoxTakesNoTyping) {
    box->setEnabled(false);
    QTest::keyClicks(box, "9");
    EXPECT_EQ(box->value(), "");
}

}  // namespace
