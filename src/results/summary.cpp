#include "results/summary.h"

#include "platform/datetimefmt.h"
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

QLabel* label(QWidget* parent, const char* name, const QString& text, double l, double t, double w,
              double h, bool bordered, bool centred = true, bool bold = false) {
    auto* lb = new QLabel(text, parent);
    lb->setObjectName(QString::fromLatin1(name));
    lb->setFont(arialFont(bold));
    if (bordered)
        lb->setFrameShape(QFrame::Box);
    if (centred)
        lb->setAlignment(Qt::AlignCenter);
    placeTwips(lb, l, t, w, h);
    return lb;
}

MaskedEdit* box(QWidget* parent, const char* name, double l, double t, double w, double h) {
    auto* b = new MaskedEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(arialFont());
    placeTwips(b, l, t, w, h);
    return b;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, double l, double t,
                 double w, double h) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFont(arialFont());
    placeTwips(f, l, t, w, h);
    return f;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, double l, double t,
                    double w, double h) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(arialFont());
    b->setAutoDefault(false);
    placeTwips(b, l, t, w, h);
    return b;
}

QLabel* picture(QWidget* parent, const char* name, const QString& file, double l, double t,
                double w, double h) {
    auto* p = new QLabel(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameShape(QFrame::Box);
    p->setScaledContents(true);
    p->setPixmap(QPixmap(Paths::picture(file)));
    placeTwips(p, l, t, w, h);
    return p;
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
}

void Summary::buildHeader() {
    QGroupBox* f = frame(this, "Frame12", QString(), 0, 0, 4455, 1575);
    lbltime = label(f, "lbltime", QString(), 120, 120, 1260, 270, true);
    lbldate = label(f, "lbldate", QString(), 1605, 120, 1410, 270, true);
    Image1 = picture(f, "Image1", QStringLiteral("valsorin.png"), 3045, 180, 495, 495);
    Close = button(f, "Close", QStringLiteral("&Close"), 3645, 180, 735, 285);
    Print = button(f, "Print", QStringLiteral("&Print"), 3645, 540, 735, 285);
    label(f, "Label2", QStringLiteral("Current Price"), 120, 480, 1215, 210, false, true, true);
    CurrentPrize = box(f, "CurrentPrize", 1320, 480, 735, 285);
    curlabel = label(f, "curlabel", QString(), 2040, 480, 975, 285, true, false);
    // The blanks make word wrap put the two parts on lines of their own.
    const QString note = QStringLiteral("Important :") + QString(67, u' ') +
                         QStringLiteral(
                             "Ignore Economic, Trend and Technical analysis in country with "
                             "many fundamental effect !!!") +
                         QString(65, u' ');
    QLabel* l1 = label(f, "Label1", note, 165, 780, 4095, 735, false, false);
    l1->setWordWrap(true);
    l1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    connect(Close, &QPushButton::clicked, this, &Summary::closeClick);
    connect(Print, &QPushButton::clicked, this, &Summary::printClick);
}

void Summary::buildResults() {
    Framedata = frame(this, "Framedata", QString(), 0, 1440, 4455, 3975);
    label(Framedata, "Label6", QStringLiteral("Technical Analysies"), 120, 120, 4215, 255, false);
    for (int i = 0; i < kPeriodCount; ++i) {
        const AnalysisPeriodInfo& p = period(i);
        const PeriodFrame& pf = kPeriodFrames[i];
        QGroupBox* f = frame(Framedata, pf.name, QString::fromLatin1(p.summaryFrame), pf.left,
                             pf.top, 2175, 600);
        direction[std::size_t(i)] =
            label(f, p.summaryDirection, QString(), 120, 240, 975, 255, true);
        target[std::size_t(i)] = box(f, p.summaryTarget, 1200, 240, 735, 285);
    }
    QGroupBox* fund =
        frame(Framedata, "Frame1", QStringLiteral("Effect of Fundamental"), 75, 3360, 4380, 615);
    lblfund = label(fund, "lblfund", QString(), 120, 240, 1935, 285, true);
    prizefund = box(fund, "prizefund", 2160, 240, 735, 285);
    ptsfund = box(fund, "ptsfund", 3000, 240, 1095, 285);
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
    FrameGraphic = frame(this, "FrameGraphic", QString(), 4440, 0, 4935, 6735);
    Imagegraph =
        picture(FrameGraphic, "Imagegraph", QStringLiteral("background.png"), 0, 120, 9600, 7200);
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
    auto panel = [this](const char* name, double l, double w) {
        auto* p = label(this, name, QString(), l, 5400, w, 255, false);
        p->setFrameStyle(QFrame::Panel | QFrame::Raised);
        return p;
    };
    country1panel = panel("country1panel", 0, 2175);
    country2panel = panel("country2panel", 2160, 2295);
    auto list = [this](const char* name, double l, double w) {
        auto* lw = new QListWidget(this);
        lw->setObjectName(QString::fromLatin1(name));
        lw->setFont(arialFont());
        lw->setSortingEnabled(false);
        placeTwips(lw, l, 5640, w, 1110);
        return lw;
    };
    country1 = list("country1", 0, 2175);
    country2 = list("country2", 2160, 2295);
}

void Summary::load() {
    centreOnScreen(this);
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
    if (!Printing::printWidget(this))
        printFailed(QStringLiteral("The Summary could not be printed, Check your Printer."));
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

void Summary::closeEvent(QCloseEvent* e) {
    // The title-bar close destroys the window with all it shows; the next
    // touch makes it anew.
    e->accept();
    forgetWindow(this);
    deleteLater();
}

}  // namespace vs
