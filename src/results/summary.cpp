#include "results/summary.h"

#include "platform/datetimefmt.h"
#include "platform/form.h"
#include "platform/graph.h"
#include "platform/maskedit.h"
#include "platform/paths.h"
#include "platform/printing.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "results/resultwindow.h"
#include "state/periods.h"

#include <QCloseEvent>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTime>

namespace vs {
namespace {

// The period frames, in period order: frame name and place.
struct PeriodFrame {
    const char* name;
    int left;
    int top;
};
constexpr PeriodFrame kPeriodFrames[kPeriodCount] = {
    {"Frame2", 75, 375},    {"Frame4", 75, 975},     {"Frame6", 75, 1560},  {"Frame8", 75, 2160},
    {"Frame10", 75, 2760},  {"Frame3", 2280, 375},   {"Frame5", 2280, 975}, {"Frame7", 2280, 1560},
    {"Frame9", 2280, 2160}, {"Frame11", 2280, 2760},
};

QLabel* shippedPicture(QWidget* parent, const char* name, const char* file,
                       const form::Place& place) {
    return form::picture(parent, name, Paths::picture(QString::fromLatin1(file)), place);
}

}  // namespace

Summary::Summary() {
    setObjectName(QStringLiteral("Summary"));
    setWindowTitle(QStringLiteral("Summary"));
    // Sizable, with maximize and close boxes and no minimize box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    paintLightGrey(this);
    setFont(arialFont());
    buildHeader();
    buildResults();
    buildCharts();
    buildLists();
    setDefaultButton(this, Close);
    Close->setFocus();
    setOuterSizeTwips(this, kDesignWidth, kDesignHeight);
    form::destroyOnTitleBarClose(this);
}

void Summary::buildHeader() {
    using namespace form;
    QGroupBox* f = frame(this, "Frame12", QString(), {0, 0, 4455, 1575});
    lbltime = label(f, "lbltime", QString(), {120, 120, 1260, 270}, kBoxed | kCentred);
    lbldate = label(f, "lbldate", QString(), {1605, 120, 1410, 270}, kBoxed | kCentred);
    Image1 = shippedPicture(f, "Image1", "valsorin.png", {3045, 180, 495, 495});
    Close = button(f, "Close", QStringLiteral("&Close"), {3645, 180, 735, 285});
    Print = button(f, "Print", QStringLiteral("&Print"), {3645, 540, 735, 285});
    label(f, "Label2", QStringLiteral("Current Price"), {120, 480, 1215, 210}, kCentred | kBold);
    CurrentPrize = maskedBox(f, "CurrentPrize", {1320, 480, 735, 285});
    curlabel = label(f, "curlabel", QString(), {2040, 480, 975, 285}, kBoxed);
    // The blanks make word wrap put the two parts on lines of their own.
    const QString note = QStringLiteral("Important :") + QString(67, u' ') +
                         QStringLiteral(
                             "Ignore Economic, Trend and Technical analysis in country with "
                             "many fundamental effect !!!") +
                         QString(65, u' ');
    label(f, "Label1", note, {165, 780, 4095, 735}, kWrapped);

    connect(Close, &QPushButton::clicked, this, &Summary::closeClick);
    connect(Print, &QPushButton::clicked, this, &Summary::printClick);
}

void Summary::buildResults() {
    using namespace form;
    Framedata = frame(this, "Framedata", QString(), {0, 1440, 4455, 3975});
    label(Framedata, "Label6", QStringLiteral("Technical Analysies"), {120, 120, 4215, 255},
          kCentred);
    for (int i = 0; i < kPeriodCount; ++i) {
        const AnalysisPeriodInfo& p = period(i);
        const PeriodFrame& pf = kPeriodFrames[i];
        QGroupBox* f = frame(Framedata, pf.name, QString::fromLatin1(p.summaryFrame),
                             {double(pf.left), double(pf.top), 2175, 600});
        direction[std::size_t(i)] =
            label(f, p.summaryDirection, QString(), {120, 240, 975, 255}, kBoxed | kCentred);
        target[std::size_t(i)] = maskedBox(f, p.summaryTarget, {1200, 240, 735, 285});
    }
    QGroupBox* fund =
        frame(Framedata, "Frame1", QStringLiteral("Effect of Fundamental"), {75, 3360, 4380, 615});
    lblfund = label(fund, "lblfund", QString(), {120, 240, 1935, 285}, kBoxed | kCentred);
    prizefund = maskedBox(fund, "prizefund", {2160, 240, 735, 285});
    ptsfund = maskedBox(fund, "ptsfund", {3000, 240, 1095, 285});
    // Display only. Disabled controls keep their normal colours, so that the
    // results stay readable.
    Framedata->setEnabled(false);
    QPalette pal = Framedata->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, pal.color(QPalette::Active, role));
    pal.setColor(QPalette::Disabled, QPalette::Base, pal.color(QPalette::Active, QPalette::Base));
    Framedata->setPalette(pal);
}

void Summary::buildCharts() {
    using namespace form;
    FrameGraphic = frame(this, "FrameGraphic", QString(), {4440, 0, 4935, 6735});
    Imagegraph = shippedPicture(FrameGraphic, "Imagegraph", "background.png", {0, 120, 9600, 7200});
    auto chart = [this](const char* name, double top) {
        auto* g = new Graph(FrameGraphic);
        g->setObjectName(QString::fromLatin1(name));
        placeTwips(g, 120, top, 4695, 2070);
        return g;
    };
    TrendGraph = chart("TrendGraph", 240);
    EconGraph = chart("EconGraph", 2400);
    TechniGraph = chart("TechniGraph", 4560);
}

void Summary::buildLists() {
    using namespace form;
    country1panel =
        label(this, "country1panel", QString(), {0, 5400, 2175, 255}, kRaised | kCentred);
    country2panel =
        label(this, "country2panel", QString(), {2160, 5400, 2295, 255}, kRaised | kCentred);
    auto list = [this](const char* name, double l, double w) {
        auto* lw = new QListWidget(this);
        lw->setObjectName(QString::fromLatin1(name));
        lw->setSortingEnabled(false);
        placeTwips(lw, l, 5640, w, 1110);
        return lw;
    };
    country1 = list("country1", 0, 2175);
    country2 = list("country2", 2160, 2295);
}

void Summary::load() {
    form::centreOnScreen(this);
    relayout();
    m_loaded = true;
}

int Summary::relayout() {
    const QSizeF outer = outerSizeTwips(this);
    const float H = float(outer.height());
    const float W = float(outer.width());
    int steps = 0;
    bool stopped = false;
    // A rule whose value is a negative size fails: it and every later rule
    // are skipped, and what was set stays.
    auto run = [&](float value, auto apply) {
        if (stopped || value < 0) {
            stopped = true;
            return;
        }
        apply(value);
        ++steps;
    };
    run(H - 460, [&](float v) { setHeightTwips(FrameGraphic, v); });
    run(W - 4600, [&](float v) { setWidthTwips(FrameGraphic, v); });
    run(heightTwips(FrameGraphic) / 3 - 200, [&](float v) { setHeightTwips(TrendGraph, v); });
    const float chartHeight = heightTwips(TrendGraph);
    run(chartHeight, [&](float v) {
        setHeightTwips(EconGraph, v);
        setHeightTwips(TechniGraph, v);
    });
    run(chartHeight + 300, [&](float v) { setTopTwips(EconGraph, v); });
    run(2 * chartHeight + 400, [&](float v) { setTopTwips(TechniGraph, v); });
    run(widthTwips(FrameGraphic) - 240, [&](float v) {
        setWidthTwips(TrendGraph, v);
        const float w = widthTwips(TrendGraph);
        setWidthTwips(EconGraph, w);
        setWidthTwips(TechniGraph, w);
    });
    run(H - 6000, [&](float v) {
        setHeightTwips(country1, v);
        setHeightTwips(country2, v);
    });
    run(0, [&](float) {
        Imagegraph->setGeometry(0, 0, FrameGraphic->width(), FrameGraphic->height());
    });
    return steps;
}

void Summary::activate() {
    lbltime->setText(clockText(QTime::currentTime()));
    lbldate->setText(formatDate(QDate::currentDate(), QStringLiteral("MMM DD, YYYY")));
    relayout();
}

void Summary::closeClick() {
    hide();
}

void Summary::printClick() {
    form::printOrReport(this,
                        QStringLiteral("The Summary could not be printed, Check your Printer."));
}

bool Summary::event(QEvent* e) {
    // Each showing is an activation: the time and date are those of the
    // display, whether or not the window manager activates the window.
    if (e->type() == QEvent::Show)
        activate();
    return QWidget::event(e);
}

void Summary::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (m_loaded)
        relayout();
}

}  // namespace vs
