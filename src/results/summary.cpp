#include "results/summary.h"

#include "platform/datetimefmt.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/graph.h"
#include "platform/maskedit.h"
#include "platform/paths.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "results/chartview.h"
#include "state/summarystore.h"

#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTime>

#include <algorithm>

namespace vs {
namespace {

// The period frames, in period order: frame name and place.
struct PeriodFrame {
    const char* name;
    int left;
    int top;
};
// Entry i belongs to period(i), so reordering the table would put results into the wrong frame.
// Entries 0 to 4 form the left column and 5 to 9 the right; a frame is 2175 wide, so the left
// column ends at 2250, short of 2280.
constexpr PeriodFrame kPeriodFrames[kPeriodCount] = {
    {"Frame2", 75, 375},    {"Frame4", 75, 975},     {"Frame6", 75, 1560},  {"Frame8", 75, 2160},
    {"Frame10", 75, 2760},  {"Frame3", 2280, 375},   {"Frame5", 2280, 975}, {"Frame7", 2280, 1560},
    {"Frame9", 2280, 2160}, {"Frame11", 2280, 2760},
};

QLabel* shippedPicture(QWidget* parent, const char* name, const char* file,
                       const form::Place& place) {
    return form::picture(parent, name, Paths::picture(QString::fromLatin1(file)), place);
}

// Rounds a length to what a widget can hold, whole pixels, so that compute() goes on with the size
// the widget will report.
float snapToPixels(float twips) {
    return float(pixelsToTwips(twipsToPixels(twips)));
}

void showBox(MaskedEdit* box, const QString& content, const QString& pattern) {
    box->setFormat(pattern);
    box->setValue(content);
}

void showList(QListWidget* list, const QStringList& entries) {
    // render() rewrites everything at once, so an unchanged list is left alone: clearing it would
    // lose the user's selection and scroll position.
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    if (shown == entries)
        return;
    list->clear();
    list->addItems(entries);
}

}  // namespace

// W and H are the outer size in twips; without a snap function the values stay unrounded. For 9300
// by 6810, unrounded, the frame is 6350 high and 4700 wide, the charts are about 1917 high and
// 4460 wide with the lower two at 2217 and 4233, and the lists are 810 high; all nine steps run.
SummaryLayout SummaryLayout::compute(float W, float H, Snap snap) {
    auto reported = [snap](float v) { return snap ? snap(v) : v; };
    SummaryLayout l;
    // A negative size fails its step and ends the run.
    auto step = [&l](float value) {
        // The argument is an assignment, so a failing step has already stored its negative value;
        // only fields covered by the final count may be used. Zero passes.
        if (value < 0)
            return false;
        ++l.steps;
        return true;
    };
    if (!step(l.frameHeight = H - 460))
        return l;
    // An outer width of 4500 gives -100 here, so the run ends with one step counted.
    if (!step(l.frameWidth = W - 4600))
        return l;
    if (!step(l.trendHeight = reported(l.frameHeight) / 3 - 200))
        return l;
    // Steps 4 to 6 take the height that TrendGraph reports.
    const float h = reported(l.trendHeight);
    if (!step(l.chartHeight = h))
        return l;
    if (!step(l.econTop = h + 300))
        return l;
    // TrendGraph starts at 240, so it ends 60 above EconGraph, which ends at 2h + 300, 100 above
    // this top. TechniGraph then ends at 3h + 400, which is 200 short of the frame's height.
    if (!step(l.techniTop = 2 * h + 400))
        return l;
    if (!step(l.trendWidth = reported(l.frameWidth) - 240))
        return l;
    // Not a step of its own: the other two charts copy a width that has just passed.
    l.chartWidth = reported(l.trendWidth);
    if (!step(l.listHeight = H - 6000))
        return l;
    l.imageWidth = reported(l.frameWidth);
    l.imageHeight = reported(l.frameHeight);
    // The last step cannot fail, since it reuses two sizes already found not negative.
    ++l.steps;
    return l;
}

Summary::Summary() {
    setObjectName(QStringLiteral("Summary"));
    // Sizable, with maximize and close boxes and no minimize box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    paintLightGrey(this);
    setFont(designFont(8.25));
    buildHeader();
    buildResults();
    buildCharts();
    buildLists();
    setDefaultButton(this, m_close);
    m_close->setFocus();
    setOuterSizeTwips(this, kDesignWidth, kDesignHeight);
    // Destroyed, the window loses all it showed: the next one starts empty.
    form::destroyOnTitleBarClose(this, [this] {
        store().dropViewer(this);
        store().clear();
    });
    store().setViewer(this, [this] { render(); });
    render();
}

// The callback captures this window and must not outlive it; the store's content stays.
Summary::~Summary() {
    store().dropViewer(this);
}

SummaryStore& Summary::store() {
    return summaryStore();
}

void Summary::buildHeader() {
    using namespace form;
    QGroupBox* f = frame(this, "Frame12", QString(), {0, 0, 4455, 1575});
    m_lbltime = label(f, "lbltime", QString(), {120, 120, 1260, 270}, kBoxed | kCentred);
    m_lbldate = label(f, "lbldate", QString(), {1605, 120, 1410, 270}, kBoxed | kCentred);
    shippedPicture(f, "Image1", "valsorin.png", {3045, 180, 495, 495});
    m_close = button(f, "Close", QStringLiteral("&Close"), {3645, 180, 735, 285});
    m_print = button(f, "Print", QStringLiteral("&Print"), {3645, 540, 735, 285});
    label(f, "Label2", QStringLiteral("Current Price"), {120, 480, 1215, 210}, kCentred | kBold);
    m_currentPrize = maskedBox(f, "CurrentPrize", {1320, 480, 735, 285});
    m_curlabel = label(f, "curlabel", QString(), {2040, 480, 975, 285}, kBoxed);
    // The blanks make word wrap put the two parts on lines of their own.
    const QString note = QStringLiteral("Important :") + QString(67, u' ') +
                         QStringLiteral(
                             "Ignore Economic, Trend and Technical analysis in country with "
                             "many fundamental effect !!!") +
                         QString(65, u' ');
    label(f, "Label1", note, {165, 780, 4095, 735}, kWrapped);

    connect(m_close, &QPushButton::clicked, this, &Summary::closeClick);
    connect(m_print, &QPushButton::clicked, this, &Summary::printClick);
}

void Summary::buildResults() {
    using namespace form;
    QGroupBox* results = frame(this, "Framedata", QString(), {0, 1440, 4455, 3975});
    label(results, "Label6", QStringLiteral("Technical Analysies"), {120, 120, 4215, 255},
          kCentred);
    for (int i = 0; i < kPeriodCount; ++i) {
        // i ties together the period, its frame and its place in both arrays: i = 6 goes into
        // Frame5 at 2280, 975.
        const AnalysisPeriodInfo& p = period(i);
        const PeriodFrame& pf = kPeriodFrames[i];
        QGroupBox* f = frame(results, pf.name, QString::fromLatin1(p.summaryFrame),
                             {double(pf.left), double(pf.top), 2175, 600});
        m_direction[std::size_t(i)] =
            label(f, p.summaryDirection, QString(), {120, 240, 975, 255}, kBoxed | kCentred);
        m_target[std::size_t(i)] = maskedBox(f, p.summaryTarget, {1200, 240, 735, 285});
    }
    QGroupBox* fund =
        frame(results, "Frame1", QStringLiteral("Effect of Fundamental"), {75, 3360, 4380, 615});
    m_lblfund = label(fund, "lblfund", QString(), {120, 240, 1935, 285}, kBoxed | kCentred);
    m_prizefund = maskedBox(fund, "prizefund", {2160, 240, 735, 285});
    m_ptsfund = maskedBox(fund, "ptsfund", {3000, 240, 1095, 285});
    // Display only. Disabled controls keep their normal colours, so that the
    // results stay readable.
    results->setEnabled(false);
    // Disabling the frame disables its children, and they inherit this palette too, so it is
    // enough to set it on the frame. Each Disabled colour is copied from its Active one.
    QPalette pal = results->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, pal.color(QPalette::Active, role));
    pal.setColor(QPalette::Disabled, QPalette::Base, pal.color(QPalette::Active, QPalette::Base));
    results->setPalette(pal);
}

void Summary::buildCharts() {
    using namespace form;
    m_frameGraphic = frame(this, "FrameGraphic", QString(), {4440, 0, 4935, 6735});
    // The picture is made before the charts, so it lies behind them.
    m_imagegraph =
        shippedPicture(m_frameGraphic, "Imagegraph", "background.png", {0, 120, 9600, 7200});
    auto chart = [this](const char* name, double top) {
        auto* g = new Graph(m_frameGraphic);
        g->setObjectName(QString::fromLatin1(name));
        // The tops and sizes are starting values; relayout() keeps the left edge and TrendGraph's
        // top of 240, on which the step rules build.
        placeTwips(g, 120, top, 4695, 2070);
        return g;
    };
    m_trendGraph = chart("TrendGraph", 240);
    m_econGraph = chart("EconGraph", 2400);
    m_techniGraph = chart("TechniGraph", 4560);
}

void Summary::buildLists() {
    using namespace form;
    m_country1panel =
        label(this, "country1panel", QString(), {0, 5400, 2175, 255}, kRaised | kCentred);
    m_country2panel =
        label(this, "country2panel", QString(), {2160, 5400, 2295, 255}, kRaised | kCentred);
    auto list = [this](const char* name, double l, double w) {
        auto* lw = new QListWidget(this);
        lw->setObjectName(QString::fromLatin1(name));
        lw->setSortingEnabled(false);
        placeTwips(lw, l, 5640, w, 1110);
        return lw;
    };
    m_country1 = list("country1", 0, 2175);
    m_country2 = list("country2", 2160, 2295);
}

void Summary::render() {
    const SummaryContent& c = store().content();
    setWindowTitle(c.caption);
    m_lbltime->setText(c.lbltime);
    m_lbldate->setText(c.lbldate);
    showBox(m_currentPrize, c.currentPrize, c.currentPrizePattern);
    m_curlabel->setText(c.curlabel);
    for (int i = 0; i < kPeriodCount; ++i) {
        m_direction[std::size_t(i)]->setText(c.direction[std::size_t(i)]);
        showBox(m_target[std::size_t(i)], c.target[std::size_t(i)], c.pricePattern);
    }
    m_lblfund->setText(c.lblfund);
    showBox(m_prizefund, c.prizefund, c.pricePattern);
    showBox(m_ptsfund, c.ptsfund, QString());
    m_country1panel->setText(c.country1panel);
    m_country2panel->setText(c.country2panel);
    showList(m_country1, c.country1);
    showList(m_country2, c.country2);
    showChart(*m_trendGraph, c.trendGraph);
    showChart(*m_econGraph, c.econGraph);
    showChart(*m_techniGraph, c.techniGraph);
}

// Like the setters below, this writes to the store alone; the controls change through render().
void Summary::setPriceFormat(const QString& pattern) {
    store().setPriceFormat(pattern);
}

void Summary::setCountries(const QString& country1, const QString& country2) {
    store().setCountries(country1, country2);
}

void Summary::setCurrentPrice(const QString& price, const QString& pattern) {
    store().setCurrentPrice(price, pattern);
}

void Summary::setCurrencyPair(const QString& currency1, const QString& currency2) {
    store().setCurrencyPair(currency1, currency2);
}

bool Summary::hasClearedChart() const {
    return store().hasClearedChart();
}

void Summary::load() {
    form::centreOnScreen(this);
    relayout();
    m_loaded = true;
}

// The numbers in the tests are the step counts of compute(), so a rule added or moved there needs
// the same change here.
int Summary::relayout() {
    const QSizeF outer = outerSizeTwips(this);
    const SummaryLayout l =
        SummaryLayout::compute(float(outer.width()), float(outer.height()), &snapToPixels);
    // What the steps that did not run would have set stays as it was.
    if (l.steps >= 1)
        setHeightTwips(m_frameGraphic, l.frameHeight);
    if (l.steps >= 2)
        setWidthTwips(m_frameGraphic, l.frameWidth);
    if (l.steps >= 3)
        setHeightTwips(m_trendGraph, l.trendHeight);
    if (l.steps >= 4) {
        setHeightTwips(m_econGraph, l.chartHeight);
        setHeightTwips(m_techniGraph, l.chartHeight);
    }
    if (l.steps >= 5)
        setTopTwips(m_econGraph, l.econTop);
    if (l.steps >= 6)
        setTopTwips(m_techniGraph, l.techniTop);
    if (l.steps >= 7) {
        setWidthTwips(m_trendGraph, l.trendWidth);
        setWidthTwips(m_econGraph, l.chartWidth);
        setWidthTwips(m_techniGraph, l.chartWidth);
    }
    if (l.steps >= 8) {
        // The rule's height reaches 60 twips below the window (it counts a
        // frame lower than ours): the lists end at the window's bottom edge.
        const float room = heightTwips(this) - topTwips(m_country1);
        // At the design size the client height is 6810 - 420 = 6390, which leaves 750 under the
        // list top of 5640; that wins over the rule's 810.
        setHeightTwips(m_country1, std::min(l.listHeight, room));
        setHeightTwips(m_country2, std::min(l.listHeight, room));
    }
    if (l.steps >= 9)
        placeTwips(m_imagegraph, 0, 0, l.imageWidth, l.imageHeight);
    return l.steps;
}

void Summary::activate() {
    store().setTimeAndDate(clockText(QTime::currentTime()),
                           formatDate(QDate::currentDate(), QStringLiteral("MMM DD, YYYY")));
    // Not held back by m_loaded, so a showing lays the window out even if load() has not run.
    relayout();
}

// Only hides: the window and the store keep their content for the next showing, unlike the title
// bar close.
void Summary::closeClick() {
    hide();
}

void Summary::printClick() {
    form::printOrReport(this, form::kSummaryPrintFailure);
}

bool Summary::event(QEvent* e) {
    // Each showing is an activation: the time and date are those of the
    // display, whether or not the window manager activates the window.
    if (e->type() == QEvent::Show)
        activate();
    return QWidget::event(e);
}

// Laying out resizes only the children, not the window, so this does not call itself again.
void Summary::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (m_loaded)
        relayout();
}

}  // namespace vs
