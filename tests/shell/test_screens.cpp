// Pictures of the shell windows for a person to look at (VALSORIN_SHOTS
// folder), each checked for what it must show.
#include "platform/widgets.h"
#include "platform/windows.h"
#include "shell/about.h"
#include "shell/calculator.h"
#include "shell/formask.h"
#include "shell/notice.h"
#include "shell/splash.h"
#include "shell_fixture.h"

#include <QFileInfo>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace vs;
using namespace vs::test;

namespace {

// The tests bring a real window into a known state, grab its picture once and compare pixels of
// the saved file. A control that exists but is covered, clipped or left unpainted therefore fails,
// which a check of its properties would miss.
struct Screens : KambrelFixture {
    // Saves w's picture and reads it back, as a person would open it.
    static QImage shot(QWidget* w, const char* name) {
        // The size check also catches a file that cannot be read, since a failed load gives a null
        // image of size 0 by 0. Equal sizes mean one picture pixel per widget pixel, which at()
        // and the mapTo() calls below rely on.
        const QString path = grabToPng(w, name);
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        QImage image(path);
        EXPECT_EQ(image.size(), w->size()) << name;
        return image;
    }
    // Reads the pixel under a point given in the control's own coordinates. The window must be an
    // ancestor of the control, or mapTo() has no meaning. With the control at (100, 40), the point
    // (6, 9) reads pixel (106, 49).
    static QColor at(const QImage& image, QWidget* window, QWidget* control, QPoint inside) {
        return image.pixelColor(control->mapTo(window, inside));
    }
};

TEST_F(Screens, MainWindowShowsThePairThePriceAndTheButtons) {
    choose(1, "USA");
    dialogs.type("2");
    choose(2, "Japan");
    typeKeys(prize(), "122.45");
    button("CountryDt")->setFocus();
    const QImage image = shot(k, "kambrel");
    for (QWidget* c : std::initializer_list<QWidget*>{
             combo(1), combo(2), cur(1), cur(2), prize(), button("OKbtn"), button("CountryDt"),
             button("Exitbtn"), control<QLabel>(k, "Display"), control<QLabel>(k, "lbltime")})
        EXPECT_EQ(pixelsNotShown(image, k, c), 0) << c->objectName().toStdString();
    // The empty pictures show their own background, not the window's.
    auto* image1 = control<QLabel>(k, "Image1");
    EXPECT_EQ(at(image, k, image1, image1->rect().center()),
              image1->palette().color(QPalette::Window));
}

// The pictures' boxes and the code, clock and status labels are the
// window's light grey; every button shares one palette, so that the
// style draws the buttons of one size and state once and copies the rest.
TEST_F(Screens, MainWindowIsGreyAndItsButtonsShareOnePalette) {
    const QImage image = shot(k, "kambrel-grey");
    for (const char* name : {"Image1", "Image2", "cur1", "cur2", "lbltime", "Display"}) {
        // The sample lies three quarters of the way down, off the middle where a line of text may
        // run: for a height of 40 the centre is y 19, and a quarter more gives 29.
        QWidget* c = control<QWidget>(k, name);
        EXPECT_EQ(at(image, k, c, c->rect().center() + QPoint(0, c->height() / 4)), kWindowGrey)
            << name;
    }
    const QList<QPushButton*> buttons = k->findChildren<QPushButton*>();
    // Without this floor a search that found no buttons would let the loop pass without a single
    // comparison.
    ASSERT_GE(buttons.size(), 11);
    // Equal cache keys mean the palettes share the same data. Giving a button its own palette,
    // even with the same colours, changes its key and fails here.
    for (QPushButton* b : buttons)
        EXPECT_EQ(b->palette().cacheKey(), buttons.front()->palette().cacheKey())
            << b->objectName().toStdString();
}

TEST_F(Screens, SplashShowsTheNameInWhiteOverItsPicture) {
    StartUp& s = window<StartUp>();
    s.show();
    const QImage image = shot(&s, "splash");
    auto* name = control<QLabel>(&s, "Label2(7)");
    // Counts the nearly white pixels within the label's rectangle, each true comparison adding
    // one. QRect's bottom() and right() are the last pixels inside, hence the <= in both loops.
    int white = 0;
    const QRect r(name->mapTo(&s, QPoint(0, 0)), name->size());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            white += image.pixelColor(x, y).lightness() > 240;
    EXPECT_GT(white, 40);  // the letters of "Valsorin"
    // The picture is dark around the name.
    EXPECT_LT(image.pixelColor(r.left() + 2, r.center().y()).lightness(), 128);
}

TEST_F(Screens, NoticeShowsItsLetterOnGreyAndBothButtons) {
    AboutFrm& n = window<AboutFrm>();
    n.show();
    const QImage image = shot(&n, "notice");
    auto* letter = control<QPlainTextEdit>(&n, "letter");
    // The cast gives the braced list one element type; with a QPlainTextEdit* beside QWidget* the
    // loop would not compile.
    for (QWidget* c : {static_cast<QWidget*>(letter), control<QWidget>(&n, "OkAbout"),
                       control<QWidget>(&n, "Command1")})
        EXPECT_EQ(pixelsNotShown(image, &n, c), 0) << c->objectName().toStdString();
    // The page colour is read from the viewport, because the edit's frame lies outside it. For a
    // viewport 200 high the point is (2, 197), close to the lower left corner.
    const QWidget* page = letter->viewport();
    EXPECT_EQ(image.pixelColor(page->mapTo(&n, QPoint(2, page->height() - 3))),
              QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(Screens, PriceConfirmationShowsThePriceLine) {
    choose(1, "Japan");
    dialogs.type("2");
    choose(2, "USA");
    typeKeys(prize(), "122.45");
    // The handler has to be in place before OKbtn is clicked, as the form comes up during that
    // click. The flag is checked at the end because the checks inside the handler would be
    // silently skipped if the form never showed.
    bool shown = false;
    whenShown("FormAsk", [&](QWidget* f) {
        shown = true;
        typeKeys(control<MaskedEdit>(f, "LOPrice"), "121.9");
        const QImage image = shot(f, "formask-screen");
        for (const char* name : {"Label1", "Label2", "LOPrice", "Yesans", "Noans"})
            EXPECT_EQ(pixelsNotShown(image, f, control(f, name)), 0) << name;
        EXPECT_EQ(image.pixelColor(2, 2), f->palette().color(QPalette::Window));
        // Answers the form from inside the handler, so that the click on OKbtn which brought it up
        // can return.
        control<QPushButton>(f, "Noans")->click();
    });
    button("OKbtn")->click();
    EXPECT_TRUE(shown);
}

TEST_F(Screens, CalculatorShowsItsReadoutAndKeys) {
    Calculator& c = window<Calculator>();
    c.show();
    const QImage image = shot(&c, "calculator-screen");
    auto* readout = control<QLabel>(&c, "Readout");
    for (QWidget* w : {static_cast<QWidget*>(readout), control<QWidget>(&c, "Number(7)"),
                       control<QWidget>(&c, "Operator(4)")})
        EXPECT_EQ(pixelsNotShown(image, &c, w), 0) << w->objectName().toStdString();
    // Sampled 6 pixels from the left edge at half height, so the readout's text must not reach
    // that far for the white background to be found.
    EXPECT_EQ(at(image, &c, readout, QPoint(6, readout->height() / 2)), QColor(Qt::white));
}

}  // namespace
