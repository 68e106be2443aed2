// Every window of the program at its design size, as a person sees it (a
// picture of each in the VALSORIN_SHOTS folder): each named control inside
// its window and the control that holds it, none over another but where the
// design lays them over each other; the boxes of Excel's estimates read
// whole on hover; Tab leaves every multi-line box; every window shows the
// program's icon.
#include "economic/econform.h"
#include "fundamental/fundform.h"
#include "history/historyform.h"
#include "platform/chartmodel.h"
#include "platform/graph.h"
#include "platform/paths.h"
#include "platform/windows.h"
#include "results/graphpage.h"
#include "results/summary.h"
#include "results/techgraph.h"
#include "shell/about.h"
#include "shell/calculator.h"
#include "shell/country.h"
#include "shell/formask.h"
#include "shell/kambrel.h"
#include "shell/notice.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "shell_fixture.h"
#include "state/graphpagestore.h"
#include "technical/techniform.h"
#include "trend/trendform.h"

#include <QChart>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <functional>
#include <vector>

using namespace vs;
using namespace vs::test;

namespace {

// Controls designed edge to edge share their borders: rows of boxes 240
// twips apart and 285 high, a caption 60 twips over the box below it. An
// overlap at most this deep (pixels) is such a shared border.
constexpr int kSharedBorder = 4;

struct Design {
    const char* window;
    std::function<QWidget*()> make;
    // Controls the design lets reach beyond the control that holds them.
    std::vector<const char*> overhanging;
    // Pairs the design lays over each other (the three charts of an analysis
    // share one place); a name ending in "*" stands for every name it begins.
    std::vector<std::pair<const char*, const char*>> overlapping;
    // Boxes that show Excel's estimates as received.
    std::vector<const char*> estimates;
};

void PrintTo(const Design& d, std::ostream* os) {
    *os << d.window;
}

template <class T>
QWidget* make() {
    return &window<T>();
}

const std::vector<Design>& designs() {
    static const std::vector<Design> all = {
        {"Kambrel",
         make<Kambrel>,
         // The background picture is stretched to the window's outer size.
         {"background"},
         {{"background", "*"}, {"colay1", "Image1"}, {"colay2", "Image2"}},
         {}},
        {"FormAsk", make<FormAsk>, {}, {}, {}},
        // The tab page lies 120 twips left of its panel.
        {"Country", make<Country>, {"Picture1"}, {}, {}},
        {"AboutFrm", make<AboutFrm>, {}, {{"background", "*"}}, {}},
        {"frmAbout", make<About>, {}, {}, {}},
        {"Calculator", make<Calculator>, {}, {}, {}},
        // The first icon starts below the visible area.
        {"StartUp", make<StartUp>, {"label1"}, {{"background", "*"}}, {}},
        {"Summary", make<Summary>, {}, {{"Frame12", "Framedata"}, {"Imagegraph", "*"}}, {}},
        {"Graphpage", make<Graphpage>, {}, {}, {}},
        {"Techpage", make<Techpage>, {}, {}, {}},
        {"Trendpage", make<Trendpage>, {}, {}, {}},
        // The button lies on the chart, both at the top left corner.
        {"TechGraph", make<TechGraph>, {}, {{"Printformbtn", "Graph1"}}, {}},
        {"Fundform", make<Fundform>, {}, {}, {}},
        {"Techniform",
         make<Techniform>,
         {},
         {{"graphmoving(*", "graphmoving(*"}},
         {"LinestValue", "techfore", "techtrend", "techave"}},
        {"TrendForm",
         make<TrendForm>,
         {},
         {{"Graph1", "Graph2"}, {"Graph1", "Graph3"}, {"Graph2", "Graph3"}},
         {"TRVALlinest", "TRVALForecast", "TRVALTrend", "Avarage"}},
        {"EconForm",
         make<EconForm>,
         {},
         {{"Graph1", "Graph2"}, {"Graph1", "Graph3"}, {"Graph2", "Graph3"}},
         {"ValLine", "PRLine", "PRFore", "PRTrend", "ValFore", "ValTrend"}},
        {"HistoryForm", make<HistoryForm>, {}, {}, {}},
    };
    return all;
}

bool matches(const QString& name, const char* pattern) {
    const QString p = QString::fromLatin1(pattern);
    return p.endsWith(u'*') ? name.startsWith(p.chopped(1)) : name == p;
}

bool designedOverlap(const Design& d, const QString& a, const QString& b) {
    for (const auto& [x, y] : d.overlapping)
        if ((matches(a, x) && matches(b, y)) || (matches(a, y) && matches(b, x)))
            return true;
    return false;
}

// The named controls a person sees in w (Qt's own parts left out).
std::vector<QWidget*> seen(QWidget* w) {
    std::vector<QWidget*> out;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        const QString name = c->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && c->isVisibleTo(w))
            out.push_back(c);
    }
    return out;
}

std::string nameOf(const QWidget* w) {
    return w->objectName().toStdString();
}

struct EveryWindow : ::testing::TestWithParam<Design> {
    ScriptedDialogs dialogs;
    ProgramStateReset programState;
    QWidget* w = nullptr;

    void SetUp() override {
        identifyProgram();
        w = GetParam().make();
        w->show();
    }
    void TearDown() override {
        QApplication::setWindowIcon(QIcon());
        QGuiApplication::setDesktopFileName(QString());
    }
};

TEST_P(EveryWindow, KeepsItsControlsInsideAndApartAtItsDesignSize) {
    const Design& d = GetParam();
    ASSERT_EQ(w->objectName(), d.window);
    grabToPng(w, QStringLiteral("design-%1").arg(w->objectName()));
    const std::vector<QWidget*> controls = seen(w);
    ASSERT_FALSE(controls.empty());
    for (QWidget* a : controls) {
        QWidget* holder = a->parentWidget();
        const bool overhangs =
            std::any_of(d.overhanging.begin(), d.overhanging.end(),
                        [&](const char* n) { return matches(a->objectName(), n); });
        EXPECT_EQ(holder->rect().contains(a->geometry()), !overhangs)
            << nameOf(a) << " at " << a->geometry().x() << "," << a->geometry().y() << " "
            << a->width() << "x" << a->height() << " in " << nameOf(holder) << " "
            << holder->width() << "x" << holder->height();
        // Within the window, whatever holds it.
        if (!overhangs) {
            EXPECT_TRUE(w->rect().contains(QRect(a->mapTo(w, QPoint(0, 0)), a->size())))
                << nameOf(a);
        }
        for (QWidget* b : controls) {
            if (b <= a || b->parentWidget() != holder)
                continue;
            const QRect common = a->geometry() & b->geometry();
            const bool over = common.width() > kSharedBorder && common.height() > kSharedBorder;
            if (over && !designedOverlap(d, a->objectName(), b->objectName()))
                ADD_FAILURE() << nameOf(a) << " lies over " << nameOf(b) << " (" << common.width()
                              << "x" << common.height() << " in common)";
        }
    }
}

// Excel's figures come with up to 15 digits; a box that cannot show them
// all gives them whole on hover.
TEST_P(EveryWindow, EstimateBoxesReadWholeOnHover) {
    for (const char* name : GetParam().estimates) {
        auto* box = control<QLineEdit>(w, name);
        // A figure wider than the whole box, frame and all.
        QString figure = QStringLiteral("110.184417808219");
        while (QFontMetrics(box->font()).horizontalAdvance(figure) <= box->width())
            figure.prepend(u'9');
        box->setText(figure);
        EXPECT_EQ(box->toolTip(), figure) << name;
        box->setText(QStringLiteral("1.1"));
        EXPECT_EQ(box->toolTip(), "") << name;
    }
}

TEST_P(EveryWindow, TabLeavesEveryMultiLineBox) {
    for (QPlainTextEdit* box : w->findChildren<QPlainTextEdit*>())
        EXPECT_TRUE(box->tabChangesFocus()) << nameOf(box);
    for (QTextEdit* box : w->findChildren<QTextEdit*>())
        EXPECT_TRUE(box->tabChangesFocus()) << nameOf(box);
}

TEST_P(EveryWindow, ShowsTheProgramsIcon) {
    const QImage icon =
        QIcon(Paths::picture(QStringLiteral("valsorin.png"))).pixmap(32, 32).toImage();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(w->windowIcon().pixmap(32, 32).toImage(), icon);
}

INSTANTIATE_TEST_SUITE_P(Design, EveryWindow, ::testing::ValuesIn(designs()),
                         [](const ::testing::TestParamInfo<Design>& design) {
                             return std::string(design.param.window);
                         });

// The economic page's slots side by side: two estimates of one indicator
// differ in their titles' ends, which the narrow slots still show.
TEST(EconomicPage, ChartTitlesTellTheEstimatesApart) {
    ScriptedDialogs dialogs;
    ProgramStateReset programState;
    GraphPageStore& store = graphPageStore(GraphPageId::Graphpage);
    for (int k = 1; k <= 3; ++k) {
        ChartModel& m = store.slot(k);
        m.setGraphTitle(QStringLiteral("Japan Monthly Economical Growth Analysis (Est %1)").arg(k));
        m.setNumSets(1);
        m.setNumPoints(7);
        for (int p = 1; p <= 7; ++p) {
            m.setThisPoint(p);
            m.setGraphData(100 + p * k);
        }
        m.setDrawMode(2);
    }
    store.changed();
    Graphpage& page = window<Graphpage>();
    page.show();
    grabToPng(&page, "design-Graphpage-drawn");
    for (int k = 1; k <= 3; ++k) {
        auto* g = control<Graph>(&page, QStringLiteral("Graph%1").arg(k));
        EXPECT_TRUE(g->chart()->title().contains(QStringLiteral("(Est %1)").arg(k)))
            << g->chart()->title().toStdString();
    }
    store.clear();
}

}  // namespace
