#include "trend/trendform.h"

#include "exchange/excelexchange.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/maskedit.h"
#include "platform/navigation.h"
#include "platform/pointer.h"
#include "platform/textlimit.h"
#include "platform/texttip.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "results/estimatecharts.h"
#include "results/graphpage.h"
#include "state/decval.h"
#include "state/graphpagestore.h"
#include "state/mainwindowstore.h"
#include "state/periods.h"
#include "state/statusline.h"
#include "state/summarystore.h"
#include "trend/calculation.h"
#include "trend/periodselection.h"
#include "trend/quicksave.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <optional>

namespace vs {
namespace {

using trend::TrendButton;

// Where a button stands: on the window or on the estimate panel.
enum class In { Window, Movelbl };

// One button of the window; place is in twips and counts from the corner of the parent that in
// names.
struct ButtonRow {
    // Also the place in m_buttons, so the rows may stand in any order, but each enumerator needs
    // exactly one.
    TrendButton id;
    const char* caption;
    In in;
    form::Place place;
    // The state before any period or price is given: only Last Value and CancelBtn start enabled.
    bool enabled;
};

// The buttons the commands switch, with their places. Qsave, which nothing
// switches, is made beside them.
const ButtonRow kSwitched[] = {
    {TrendButton::GraphType, "Graph Type", In::Window, {6600, 120, 1215, 375}, false},
    {TrendButton::Graphpageshow, "&Graph Page Show", In::Window, {7800, 120, 1575, 375}, false},
    {TrendButton::MnlGraph, "Manual Graph", In::Window, {3480, 4560, 1335, 375}, false},
    {TrendButton::graphpagebtn,
     "&Transfer to Graph Page ",
     In::Window,
     {4800, 4560, 1935, 375},
     false},
    {TrendButton::TrendOK, "&Ok transfer to summary", In::Window, {6720, 4560, 1935, 375}, false},
    {TrendButton::PrintTrendGraph, "&Print", In::Window, {8640, 4560, 735, 375}, false},
    {TrendButton::G1, "G1", In::Movelbl, {120, 240, 495, 285}, false},
    {TrendButton::G2, "G2", In::Movelbl, {120, 600, 495, 285}, false},
    {TrendButton::G3, "G3", In::Movelbl, {120, 960, 495, 285}, false},
    {TrendButton::LastvalTrend, "&Last Value", In::Movelbl, {120, 1440, 975, 375}, true},
    {TrendButton::calculate, "C&alculate", In::Movelbl, {1200, 1440, 975, 375}, false},
    {TrendButton::CancelBtn, "&C", In::Movelbl, {360, 1920, 495, 375}, true},
};

// The price rows top down, each a caption and a box: the oldest past price
// (Prize6) first, the current price last.
struct PriceRow {
    // The object name of the caption label; captionText is only its first text, which a period
    // selection replaces.
    const char* caption;
    const char* captionText;
    const char* box;
    // Rows stand 240 twips apart but are 285 high, so each overlaps the next by 45.
    double top;
    int index;  // Prize1 .. Prize6 as 0 .. 5; -1 for CurPrizeTrend
};
const PriceRow kPriceRows[] = {
    {"Lastprize6", "Price Last6", "Prize6", 600, 5},
    {"LAstprize5", "Price Last5", "Prize5", 840, 4},
    {"LAstprize4", "Price Last4", "Prize4", 1080, 3},
    {"LAstprize3", "Price Last3", "Prize3", 1320, 2},
    {"LAstprize2", "Price Last2", "Prize2", 1560, 1},
    {"LastPrize1", "Price Last1", "Prize1", 1800, 0},
    {"CPlabel", "Current Price", "CurPrizeTrend", 2040, -1},
};

// Label1 .. Label3 and the estimate boxes beside them.
struct EstimateRow {
    const char* label;
    const char* caption;
    double top;
    double labelHeight;
    // Panel3D1 begins 240 below the top of Movelbl, so 360 here is 600 there, level with Label2.
    double boxTop;  // in Panel3D1
};
const EstimateRow kEstimateRows[] = {
    {"Label1", "Estimated 1", 240, 285, 0},
    {"Label2", "Estimated 2", 600, 315, 360},
    {"Label3", "Estimated 3", 960, 315, 720},
};

// Sets both roles because widgets differ in the one they paint with: entry fields and lists take
// Base, labels take Window.
void setBackground(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

// A locked box of the estimate column: bold, light grey.
QLineEdit* lockedBox(QWidget* parent, const QString& name, const form::Place& place) {
    auto* b = new QLineEdit(parent);
    limitText(b);
    b->setObjectName(name);
    b->setReadOnly(true);
    b->setFont(designFont(8.25, true));
    setBackground(b, kWindowGrey);
    placeTwips(b, place.left, place.top, place.width, place.height);
    // A long answer shows from its start, where its digits that matter are,
    // and reads whole on hover.
    QObject::connect(b, &QLineEdit::textChanged, b, [b] { b->setCursorPosition(0); });
    tipWholeText(b);
    return b;
}

}  // namespace

TrendForm::TrendForm() {
    setObjectName(QStringLiteral("TrendForm"));
    setWindowTitle(QStringLiteral("Trend Analysis"));
    // Only its own buttons hide it.
    form::fixedDialog(this);
    paintLightGrey(this);
    buildControls();
    setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
}

// Parents are made before their children, and the buttons before the click table and
// m_charts.setButtons, which need the pointers. Each control is owned by its Qt parent.
void TrendForm::buildControls() {
    using namespace form;
    // The panels carry the form's own font, MS Sans Serif 8.25 bold, whose
    // metric stand-in is the bold design face; every other control is Arial
    // 8.25, bold where it says so.
    setFont(designFont(8.25));
    const QFont panelFont = designFont(8.25, true);

    m_trendLabel = label(this, QStringLiteral("TrendLabel"), QString(), {120, 120, 6480, 375},
                         kRaised | kCentred);
    m_trendLabel->setFont(panelFont);

    m_trendPeriode = new SingleChoiceList(this);
    m_trendPeriode->setObjectName(QStringLiteral("TrendPeriode"));
    setBackground(m_trendPeriode, kWindowGrey);
    placeTwips(m_trendPeriode, 120, 480, 1215, 1950);
    // A click runs the selection, also on the item already selected.
    connect(m_trendPeriode, &SingleChoiceList::chosenByUser, this, &TrendForm::trendPeriodeClick);
    connect(m_trendPeriode, &SingleChoiceList::chosenAgain, this, &TrendForm::trendPeriodeClick);

    for (const PriceRow& r : kPriceRows) {
        QLabel* caption =
            label(this, QString::fromLatin1(r.caption), QString::fromLatin1(r.captionText),
                  {1350, r.top, 1335, 285}, kBoxed | kCentred);
        MaskedEdit* box = maskedBox(this, QString::fromLatin1(r.box), {2700, r.top, 735, 285});
        acceptPriceCharactersOnly(box);
        // inputCheck reads all seven boxes and switches buttons that are made further down, so no
        // box may change its value before buildControls is done.
        connect(box, &MaskedEdit::changed, this, &TrendForm::inputCheck);
        // Only the CurPrizeTrend row has a negative index; it goes to members of its own, the
        // others to their place by index.
        if (r.index < 0) {
            m_cpLabel = caption;
            m_curPrizeTrend = box;
        } else {
            m_rowCaptions[std::size_t(r.index)] = caption;
            m_prize[std::size_t(r.index)] = box;
        }
    }

    // Stacked in one rectangle; the G buttons choose the one in front.
    m_charts.build(this, {3480, 480, 5895, 4095}, EstimateCharts::Start::AllShown);

    QLabel* movelbl =
        label(this, QStringLiteral("Movelbl"), QString(), {120, 2520, 3255, 2415}, kRaised);
    movelbl->setFont(panelFont);
    QLabel* panel3d1 =
        label(movelbl, QStringLiteral("Panel3D1"), QString(), {2280, 240, 855, 2055}, kRaised);
    panel3d1->setFont(panelFont);
    // Buttons on Movelbl are its children, so their places count from its corner and they move,
    // show and hide with it.
    const auto parentOf = [&](In in) -> QWidget* {
        return in == In::Movelbl ? static_cast<QWidget*>(movelbl) : this;
    };

    for (const ButtonRow& r : kSwitched) {
        QPushButton* b = form::button(parentOf(r.in), QString::fromLatin1(trend::buttonName(r.id)),
                                      QString::fromLatin1(r.caption), r.place);
        b->setFont(designFont(8.25));
        b->setEnabled(r.enabled);
        m_buttons[std::size_t(r.id)] = b;
    }
    QPushButton* qsave = form::button(movelbl, QStringLiteral("Qsave"), QStringLiteral("&QSave"),
                                      {1200, 1920, 975, 375});
    qsave->setFont(designFont(8.25));
    // Holds until calculateStored withdraws it at the end of a calculation.
    setDefaultButton(this, button(TrendButton::CancelBtn));

    for (int n = 1; n <= trend::kEstimates; ++n) {
        const EstimateRow& r = kEstimateRows[n - 1];
        QLabel* l = label(movelbl, QString::fromLatin1(r.label), QString::fromLatin1(r.caption),
                          {600, r.top, 1575, r.labelHeight}, kBoxed | kCentred);
        l->setFont(designFont(8.25));
        // A label leaves its background to the parent unless told otherwise; without this the grey
        // set next would not be painted.
        l->setAutoFillBackground(true);
        setBackground(l, kWindowGrey);
        m_labels[std::size_t(n - 1)] = l;
        m_estimates[std::size_t(n - 1)] =
            lockedBox(panel3d1, QString::fromLatin1(trend::kEstimateNames[std::size_t(n - 1)]),
                      {0, r.boxTop, 855, 315});
    }
    m_averagelbl = label(panel3d1, QStringLiteral("Averagelbl"), QStringLiteral("Average"),
                         {0, 1080, 855, 615}, kCentred | kBold);
    m_averagelbl->setWordWrap(true);
    m_avarage = lockedBox(panel3d1, QString::fromLatin1(trend::kAverageName), {0, 1680, 855, 375});

    const std::array<void (TrendForm::*)(), kSwitchedButtons> clicks = [] {
        // The braces start every entry as null. The G buttons stay null because their handlers
        // need an estimate number, and the loop below skips them.
        std::array<void (TrendForm::*)(), kSwitchedButtons> c{};
        c[std::size_t(TrendButton::calculate)] = &TrendForm::calculateClick;
        c[std::size_t(TrendButton::MnlGraph)] = &TrendForm::mnlGraphClick;
        c[std::size_t(TrendButton::TrendOK)] = &TrendForm::trendOKClick;
        c[std::size_t(TrendButton::PrintTrendGraph)] = &TrendForm::printTrendGraphClick;
        c[std::size_t(TrendButton::Graphpageshow)] = &TrendForm::graphpageshowClick;
        c[std::size_t(TrendButton::graphpagebtn)] = &TrendForm::graphpagebtnClick;
        c[std::size_t(TrendButton::GraphType)] = &TrendForm::graphTypeClick;
        c[std::size_t(TrendButton::LastvalTrend)] = &TrendForm::lastvalTrendClick;
        c[std::size_t(TrendButton::CancelBtn)] = &TrendForm::cancelBtnClick;
        return c;
    }();
    for (std::size_t i = 0; i < clicks.size(); ++i)
        if (clicks[i])
            connect(m_buttons[i], &QPushButton::clicked, this, clicks[i]);
    for (int n = 1; n <= trend::kEstimates; ++n) {
        // Relies on G1, G2 and G3 following each other in TrendButton: G1 is 7, so n = 3 gives 7 +
        // 2 = 9, which is G3.
        QPushButton* g = m_buttons[std::size_t(TrendButton::G1) + std::size_t(n - 1)];
        connect(g, &QPushButton::clicked, this, [this, n] { gClick(n); });
        // Focus and click are handled apart: reaching a G button with the Tab key moves the bold
        // mark but leaves the label frames as they were.
        onFocusIn(g, [this, n] { gGotFocus(n); });
    }
    m_charts.setButtons(
        {button(TrendButton::G1), button(TrendButton::G2), button(TrendButton::G3)});
    connect(qsave, &QPushButton::clicked, this, &TrendForm::qsaveClick);
}

// Meant for one run, since the period items are appended and a second run would add ten more.
void TrendForm::load() {
    const MainWindowStore& main = MainWindowStore::current();
    m_trendLabel->setText(trend::trendTitle(main.currency1, main.currency2));
    // The ten periods share the list's height, as the design font's rows
    // do, so that no scroll bar hides "Yearly".
    const int row = (m_trendPeriode->height() - 2 * m_trendPeriode->frameWidth()) / kPeriodCount;
    for (int k = 0; k < kPeriodCount; ++k) {
        auto* item = new QListWidgetItem(periodText(k), m_trendPeriode);
        item->setSizeHint(QSize(0, row));
    }
    m_curPrizeTrend->setFormat(main.priceFormat);
    m_curPrizeTrend->setValue(main.price);
    for (MaskedEdit* box : m_prize) box->setFormat(main.priceFormat);
    form::centreOnScreen(this);
}

// --- What other windows ask of it -------------------------------------------

void TrendForm::confirmPrice(const ConfirmedPrice& price) {
    for (MaskedEdit* box : m_prize) box->setFormat(price.priceFormat);
    m_curPrizeTrend->setFormat(price.priceFormat);
    m_curPrizeTrend->setValue(price.price);
    // The selection sets the current price once more, from MainWindowStore, so the store must
    // already hold the confirmed price when this runs.
    selectPeriod(0);
}

void TrendForm::selectPeriod(int k) {
    // Taking a selection away is not done here but by choose(-1), as in resetWindow.
    VS_REQUIRE(k >= 0 && k < kPeriodCount, "trend period " << k << " outside 0..9");
    // One run of the selection, whether the item was selected before or not.
    m_trendPeriode->choose(k);
    trendPeriodeClick();
}

int TrendForm::selectedPeriod() const {
    return m_trendPeriode->chosenRow();
}

// Changes only how the boxes format; the charts take their pattern from MainWindowStore in
// chartInput.
void TrendForm::setPriceFormat(const QString& pattern) {
    for (MaskedEdit* box : m_prize) box->setFormat(pattern);
    m_curPrizeTrend->setFormat(pattern);
}

void TrendForm::enableLastValue() {
    button(TrendButton::LastvalTrend)->setEnabled(true);
}

void TrendForm::clearCharts() {
    m_charts.clear();
}

void TrendForm::resetWindow() {
    for (MaskedEdit* box : m_prize) box->setValue(QString());
    m_curPrizeTrend->setValue(QString());
    for (QLineEdit* box : m_estimates) box->setText(QString());
    apply(trend::trendReset());
    m_trendLabel->setText(QString());
    m_trendPeriode->choose(-1);
    // With no period selected this goes straight to its last step, and the emptied estimate boxes
    // make it switch Manual Graph off.
    trendPeriodeClick();
}

void TrendForm::trendPeriodeClick() {
    const int k = selectedPeriod();
    if (k >= 0) {
        const MainWindowStore& main = MainWindowStore::current();
        const trend::PeriodSelection s = trend::selectPeriod(
            DECVAL.Trend, k,
            {main.price, main.currency1, main.currency2, main.clock, QDate::currentDate()});
        for (MaskedEdit* box : m_prize) box->setEnabled(true);
        m_curPrizeTrend->setEnabled(true);
        m_curPrizeTrend->setValue(s.current);
        m_cpLabel->setText(s.cpLabel);
        for (int i = 0; i < kPastPrices; ++i)
            m_rowCaptions[std::size_t(i)]->setText(s.rowCaptions[std::size_t(i)]);
        for (int n = 0; n < trend::kEstimates; ++n)
            m_labels[std::size_t(n)]->setText(s.estimateCaptions[std::size_t(n)]);
        for (int i = 0; i < kPastPrices; ++i)
            m_prize[std::size_t(i)]->setValue(s.prize[std::size_t(i)]);
        // Written before the buttons are judged, since prices() and estimates() read the boxes and
        // not the selection.
        for (int n = 0; n < trend::kEstimates; ++n)
            m_estimates[std::size_t(n)]->setText(s.estimates[std::size_t(n)]);
        // The stored estimates are no calculation of these boxes.
        apply(trend::estimatesReplaced(prices(), estimates()));
        m_trendLabel->setText(s.trendLabel);
    }
    // Stands outside the block so that it also runs without a period; after a selection it repeats
    // the judgement on unchanged boxes.
    button(TrendButton::MnlGraph)->setEnabled(trend::manualGraphOffered(prices(), estimates()));
}

void TrendForm::inputCheck() {
    apply(trend::inputCheck(prices()));
}

void TrendForm::calculateClick() {
    MousePointer::setBusy();
    // Taken once, so the spreadsheet and prepareCalculation work from the same prices.
    const trend::TrendPrices typed = prices();
    const int p = selectedPeriod();
    CellLinks links;
    // Cells 0 to 2 answer into the estimate boxes and whatever follows them into the average box,
    // so the order of trendCells matters.
    for (std::size_t i = 0; i < trend::trendCells().size(); ++i)
        links.emplace_back(QString::fromLatin1(trend::trendCells()[i].item),
                           i < m_estimates.size() ? m_estimates[i] : m_avarage);
    // Everything the stores take is worked out while the exchange can still
    // fail: an answer that is no number fails it before anything is drawn
    // or stored.
    std::optional<trend::TrendUpdate> update;
    // The first callback reads the answers back from the linked boxes and only prepares the
    // update; the stores change later, in commitCalculation. The second switches the buttons for a
    // failed outcome. Both refer to locals of this method, so they may be called only while run
    // has not returned.
    const auto outcome = ExcelExchange::run(
        trend::trendSheetScript(typed), links,
        {[&] {
             const trend::EstimateTexts e = estimates();
             update = trend::prepareCalculation(DECVAL.Trend, p, typed,
                                                {e[0], e[1], e[2], m_avarage->text()});
         },
         [this](ExcelExchange::Outcome failed) { apply(trend::calculateFailed(failed)); }});
    if (outcome != ExcelExchange::Outcome::Done)
        return;
    apply(trend::calculateAnswered());
    drawtrendgraphs();
    apply(trend::calculateDrawn());
    if (update) {
        m_averagelbl->setText(trend::averageCaption(p));
        trend::commitCalculation(DECVAL.Trend, *update);
    }
    apply(trend::calculateStored());
    MousePointer::setNormal();
    // Brings chart 1 to the front and frames its label, but gives G1 no focus, unlike
    // mnlGraphClick.
    gClick(1);
}

void TrendForm::drawtrendgraphs() {
    MousePointer::setBusy();
    // Drawn into a copy, so that no chart shows a drawing under way; a failed
    // drawing still gives the charts the reset it leaves, as no longer
    // matching the boxes.
    std::array<ChartModel, trend::kEstimates> drawn = m_charts.models();
    bool failed = false;
    try {
        trend::drawTrendWindowCharts({&drawn[0], &drawn[1], &drawn[2]}, chartInput());
    } catch (const Error&) {
        failed = true;
    }
    m_charts.models() = drawn;
    m_charts.show();
    // Set back before the message, so the box does not open under a busy pointer.
    MousePointer::setNormal();
    if (failed)
        message(QString::fromLatin1(trend::kDrawingFailure), Icon::Exclamation, Buttons::Ok);
}

void TrendForm::drawtrendpage(int slot) {
    // The slot takes the drawing whole, or the reset a failure leaves.
    graphPageStore(GraphPageId::Trendpage).drawSlot(slot, [this](ChartModel& chart) {
        trend::drawTrendPageChart(chart, chartInput());
    });
}

// estimate counts from 1, m_charts and m_labels from 0. The frame is more than a mark:
// printTrendGraphClick reads it back to choose what to print.
void TrendForm::gClick(int estimate) {
    const std::size_t shown = std::size_t(estimate - 1);
    m_charts.choose(estimate - 1);
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setFrameShape(i == shown ? QFrame::Box : QFrame::NoFrame);
}

// The bold mark is what chartInput hands to shownEstimate, so it decides which estimate the
// Summary and page transfers draw.
void TrendForm::gGotFocus(int estimate) {
    m_charts.setBold(estimate - 1);
}

void TrendForm::graphTypeClick() {
    std::array<ChartModel, trend::kEstimates>& models = m_charts.models();
    trend::stepGraphType(m_graphTypeCount, {&models[0], &models[1], &models[2]});
    m_charts.takeGraphTypes();
    mnlGraphClick();
}

void TrendForm::mnlGraphClick() {
    MousePointer::setBusy();
    drawtrendgraphs();
    apply(trend::manualGraphDone());
    // Must follow manualGraphDone, which enables G1, as a disabled button takes no focus. Gaining
    // the focus runs gGotFocus(1), so the transfers then draw estimate 1.
    button(TrendButton::G1)->setFocus(Qt::OtherFocusReason);
    gClick(1);
    MousePointer::setNormal();
}

void TrendForm::graphpagebtnClick() {
    const int p = selectedPeriod();
    // Slot 0 stands for a period without a page, "5 Minute", and serves here for no selection too;
    // both end the command quietly.
    const int slot = p < 0 ? 0 : trend::trendPageSlot(p);
    if (slot == 0)
        return;
    try {
        drawtrendpage(slot);
    } catch (const Error&) {
        MousePointer::setNormal();
        message(QString::fromLatin1(trend::kDrawingFailure), Icon::Exclamation, Buttons::Ok);
    }
}

void TrendForm::graphpageshowClick() {
    hide();
    Modal::showModal(&vs::window<Trendpage>());
}

void TrendForm::printTrendGraphClick() {
    // The charts to print follow from the label frames that gClick sets, not from the bold G
    // button.
    std::array<bool, trend::kEstimates> framed{};
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        framed[i] = m_labels[i]->frameShape() == QFrame::Box;
    // A failed page ends the command without a word.
    m_charts.printEach(this, framed);
}

// hide() leaves the boxes, the selection and the charts as they are.
void TrendForm::cancelBtnClick() {
    hide();
}

void TrendForm::trendOKClick() {
    SummaryStore& summary = summaryStore();
    ChartModel drawn = summary.content().trendGraph;
    bool failed = false;
    try {
        trend::drawTrendSummaryChart(drawn, chartInput());
    } catch (const Error&) {
        failed = true;
    }
    // The chart takes the drawing whole, or the reset a failure leaves.
    summary.content().trendGraph = drawn;
    summary.changed();
    // On failure the window stays open and no hint is written; only a drawing without an error
    // hides it.
    if (failed) {
        MousePointer::setNormal();
        message(QString::fromLatin1(trend::kDrawingFailure), Icon::Exclamation, Buttons::Ok);
        return;
    }
    StatusLine::write(QString::fromLatin1(trend::kSummaryHint));
    MousePointer::setNormal();
    hide();
}

void TrendForm::qsaveClick() {
    const int p = selectedPeriod();
    if (p < 0)
        return;
    // Only the six past prices are handed over, without the current one and without an input
    // check.
    trend::quickSave(DECVAL.Trend, p, prices().prize);
}

void TrendForm::lastvalTrendClick() {
    const int p = selectedPeriod();
    if (p < 0)
        return;
    const trend::LastValueBoxes boxes = trend::lastValue(DECVAL.Trend, p);
    m_curPrizeTrend->setValue(boxes.current);
    for (int i = 0; i < kPastPrices; ++i)
        m_prize[std::size_t(i)]->setValue(boxes.prize[std::size_t(i)]);
    // These texts are empty, so estimatesReplaced below switches Manual Graph off whatever the
    // prices are.
    for (int n = 0; n < trend::kEstimates; ++n)
        m_estimates[std::size_t(n)]->setText(boxes.estimates[std::size_t(n)]);
    apply(trend::estimatesReplaced(prices(), estimates()));
}

// Reads the boxes as they stand, valid or not; place 0 is Prize1 and place 5 is Prize6.
trend::TrendPrices TrendForm::prices() const {
    trend::TrendPrices p;
    for (int i = 0; i < kPastPrices; ++i)
        p.prize[std::size_t(i)] = m_prize[std::size_t(i)]->value();
    p.current = m_curPrizeTrend->value();
    return p;
}

trend::EstimateTexts TrendForm::estimates() const {
    trend::EstimateTexts e;
    for (int n = 0; n < trend::kEstimates; ++n)
        e[std::size_t(n)] = m_estimates[std::size_t(n)]->text();
    return e;
}

// Prices and estimates come from the boxes, currencies and price format from MainWindowStore, and
// the bold marks from m_charts. Without a selection the period text is empty, so the titles are
// written without a period name.
trend::TrendChartInput TrendForm::chartInput() const {
    const MainWindowStore& main = MainWindowStore::current();
    trend::TrendChartInput in;
    in.prices = prices();
    in.estimates = estimates();
    const int k = selectedPeriod();
    in.periodText = k < 0 ? QString() : periodText(k);
    in.currency1 = main.currency1;
    in.currency2 = main.currency2;
    in.priceFormat = main.priceFormat;
    in.bold = m_charts.bold();
    return in;
}

QString TrendForm::periodText(int k) const {
    return QString::fromLatin1(period(k).listText);
}

void TrendForm::apply(const trend::ButtonSwitch& buttons) {
    applyButtonSteps(this, buttons, [this](TrendButton b) { return button(b); });
}

// The enumerator is the index, as buildControls filled the array by id.
QPushButton* TrendForm::button(TrendButton which) const {
    const std::size_t i = std::size_t(which);
    VS_REQUIRE(i < m_buttons.size(),
               "trend button " << i << " outside 0.." << m_buttons.size() - 1);
    return m_buttons[i];
}

}  // namespace vs
