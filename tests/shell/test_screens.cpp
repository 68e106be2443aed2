// Pictures of the windows for a person to look at (VALSORIN_SHOTS folder).
#include "platform/windows.h"
#include "shell/notice.h"
#include "shell/splash.h"
#include "shell_fixture.h"

#include <QImage>

using namespace vs;
using namespace vs::test;

namespace {

using Screens = KambrelFixture;

TEST_F(Screens, MainSplashAndNotice) {
    choose(1, "USA");
    dialogs.type("2");
    choose(2, "Japan");
    typeKeys(k->prize(), "122.45");
    k->button("CountryDt")->setFocus();
    QImage shot(grabToPng(k, "kambrel"));
    EXPECT_EQ(shot.width(), k->width());
    StartUp& s = window<StartUp>();
    s.show();
    EXPECT_FALSE(QImage(grabToPng(&s, "splash")).isNull());
    AboutFrm& n = window<AboutFrm>();
    n.show();
    EXPECT_FALSE(QImage(grabToPng(&n, "notice")).isNull());
}

}  // namespace
