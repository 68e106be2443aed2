#include "platform/dropdown.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStringListModel>

#include <gtest/gtest.h>

using namespace vs;

namespace {

QFont bigBold() {
    QFont f = QApplication::font();
    f.setBold(true);
    f.setPointSizeF(14);
    return f;
}

// Made, given a font and filled as the main window does, a drop-down has no
// list yet; it sizes and drops down exactly as Qt's combo box does, its list
// in its own font, and so does one whose size was asked for first.
TEST(DropDown, MakesItsListWhenItFirstDropsDownAndBehavesAsAComboBox) {
    for (const bool sizedFirst : {false, true}) {
        QWidget window;
        QComboBox plain(&window);
        DropDown lazy(&window);
        for (QComboBox* box : {&plain, static_cast<QComboBox*>(&lazy)}) {
            if (sizedFirst)
                box->sizeHint();
            box->setFont(bigBold());
            box->setModel(
                new QStringListModel({"", "Argentina", "a much longer country name"}, box));
        }
        EXPECT_EQ(lazy.findChild<QAbstractItemView*>() != nullptr, sizedFirst);
        EXPECT_EQ(lazy.sizeHint(), plain.sizeHint()) << sizedFirst;
        EXPECT_EQ(lazy.minimumSizeHint(), plain.minimumSizeHint()) << sizedFirst;
        window.show();
        for (QComboBox* box : {&plain, static_cast<QComboBox*>(&lazy)}) {
            box->setCurrentIndex(1);
            box->showPopup();
        }
        ASSERT_NE(lazy.findChild<QAbstractItemView*>(), nullptr);
        EXPECT_EQ(lazy.view()->font(), plain.view()->font()) << sizedFirst;
        EXPECT_EQ(lazy.view()->window()->font(), plain.view()->window()->font()) << sizedFirst;
        EXPECT_EQ(lazy.view()->currentIndex().row(), 1);
        // Once the list is made, a later font reaches it and the size at once.
        QFont smaller = bigBold();
        smaller.setPointSizeF(9);
        for (QComboBox* box : {&plain, static_cast<QComboBox*>(&lazy)}) {
            box->hidePopup();
            box->setFont(smaller);
        }
        EXPECT_EQ(lazy.view()->font(), plain.view()->font()) << sizedFirst;
        EXPECT_EQ(lazy.sizeHint(), plain.sizeHint()) << sizedFirst;
    }
}

}  // namespace
