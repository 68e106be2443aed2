/*
 * Builds the technical analysis window and carries its events between the input boxes, the period
 * records in DECVAL.Tech and the charts. Choosing a period loads its record into the boxes;
 * Calculate and Next work from the box texts and store them under the chosen period. The
 * calculation itself runs in the tech functions, which reach the window through the callbacks of
 * periodStepWindow. Once all periods have a target, Calculate redraws the combined charts and the
 * page slots and opens the transfer buttons. load() supplies the period list and formats, so it
 * must run before a period can be chosen.
 */
#include "technical/techniform.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/graph.h"
#include "platform/maskedit.h"
#include "platform/navigation.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/textlimit.h"
#include "platform/texttip.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "results/chartview.h"
#include "results/graphpage.h"
#include "results/techgraph.h"
#include "state/decval.h"
#include "state/graphpagestore.h"
#include "state/mainwindowstore.h"
#include "state/periods.h"
#include "state/statusline.h"
#include "state/summarystore.h"
#include "state/techgraphstore.h"
#include "technical/calculation.h"
#include "technical/historicalmove.h"
#include "technical/techcharts.h"
#include "technical/techsummary.h"
#include "technical/techtable.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vs {
namespace {

// Kept apart from the price pattern, which the user's settings can change; load and confirmPrice
// both give it to the four RSI boxes.
const QString kRsiPattern = QStringLiteral("##.##");

// The moving-chart routine of each period, in period order: what Calculate
// draws once it has stored the period.
using Routine = void (Techniform::*)();
// Indexed directly by the period number, so the entries must stay in the order of the period list;
// two swapped entries would draw a period into another one's graph.
constexpr Routine kMovingCharts[kPeriodCount] = {
    &Techniform::movinggraph5mnt,     &Techniform::movinggraph15mnt,
    &Techniform::movinggraph30mnt,    &Techniform::movinggraphhourly,
    &Techniform::movinggraphdaily,    &Techniform::movinggraphweekly,
    &Techniform::movinggraphmonthly,  &Techniform::movinggraph3Monthly,
    &Techniform::movinggraph6monthly, &Techniform::movinggraphyearly,
};

}  // namespace

// Only the controls are made here. What depends on the main window's settings, such as currencies,
// price format and current price, is filled in by load().
Techniform::Techniform() {
    setObjectName(QStringLiteral("Techniform"));
    setWindowTitle(QStringLiteral("Technical Analysis"));
    // Only the window's own buttons hide it.
    form::fixedDialog(this);
    paintLightGrey(this);
    setFont(designFont(8.25, true));
    buildControls();
    setFixedSize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight));
}

void Techniform::buildControls() {
    using namespace form;
    const QFont arial = designFont(8.25);
    const QFont arialBold = designFont(8.25, true);

    // Left empty because the currencies are not read yet; load and periodeClick write the caption.
    m_techLabel = label(this, QStringLiteral("TechLabel"), QString(), {120, 120, 5655, 375},
                        kRaised | kCentred);
    m_klpLbl = label(this, QStringLiteral("KLPlbl"), QStringLiteral("Historical Move to"),
                     {5760, 240, 1575, 255});
    m_klpLbl->setFont(arial);
    m_klp = maskedBox(this, QStringLiteral("KLP"), {7320, 120, 975, 375});
    m_klp->setFont(arial);
    // Both stay hidden until historicalmove finds something to show.
    m_klpLbl->hide();
    m_klp->hide();
    picture(this, QStringLiteral("Image1"), Paths::picture(QStringLiteral("valsorin.png")),
            {8640, 120, 495, 495});

    m_periode = new SingleChoiceList(this);
    m_periode->setObjectName(QStringLiteral("Periode"));
    m_periode->setFont(arial);
    placeTwips(m_periode, 120, 480, 1575, 2160);
    // This signal reports the user's choices; code that changes the row itself calls periodeClick
    // afterwards, as selectPeriod and resetWindow do.
    connect(m_periode, &SingleChoiceList::chosenByUser, this, &Techniform::periodeClick);

    using TB = tech::TechButton;
    struct ButtonRow {
        TB id;
        const char* caption;
        Place place;
        bool enabled;
        void (Techniform::*click)();
    };
    // The enabled column is the state before any period is chosen: cancelling, Next and printing
    // are open, while Last Value, Calculate, the two transfers and Graph Type wait for a
    // ButtonSwitch to open them.
    const ButtonRow buttons[] = {
        {TB::CancelBtn, "&C", {1800, 600, 495, 375}, true, &Techniform::cancelBtnClick},
        {TB::Lastval, "&Last Value", {1800, 1080, 1095, 375}, false, &Techniform::lastvalClick},
        {TB::nextbtn, "&Next", {1800, 1560, 1095, 375}, true, &Techniform::nextbtnClick},
        {TB::calculate, "C&alculate", {1800, 2040, 1095, 375}, false, &Techniform::calculateClick},
        {TB::Techpagebtn,
         "&Transfer to Technical Graph Page",
         {120, 5160, 2775, 375},
         false,
         &Techniform::techpagebtnClick},
        {TB::TechOk,
         "&Ok Transfer to Summary",
         {120, 5640, 2775, 375},
         false,
         &Techniform::techOkClick},
        {TB::Printformbtn,
         "&Print Form",
         {120, 6120, 1335, 375},
         true,
         &Techniform::printformbtnClick},
        {TB::GraphType, "Graph Type", {1560, 6120, 1335, 375}, false, &Techniform::graphTypeClick},
    };
    for (const ButtonRow& b : buttons) {
        QPushButton* button = form::button(this, QString::fromLatin1(tech::buttonName(b.id)),
                                           QString::fromLatin1(b.caption), b.place);
        button->setFont(arial);
        button->setEnabled(b.enabled);
        // Stored under the enum value, so the rows may stand in any order, but each TechButton
        // needs a row because button() looks it up by that value.
        m_buttons[std::size_t(b.id)] = button;
        connect(button, &QPushButton::clicked, this, b.click);
    }
    setDefaultButton(this, button(TB::CancelBtn));

    // The estimates, bold, under their captions; Techline takes the slope
    // and stays hidden.
    struct EstimateRow {
        const char* label;
        const char* caption;
        double labelTop;
        const char* box;
        double boxTop;
        QLineEdit* Techniform::*member;
    };
    // Each row names the member that receives its box, so a new estimate also needs its place in
    // estimateBoxes and showEstimates.
    const EstimateRow estimates[] = {
        {"Label4", "Linest", 720, "LinestValue", 960, &Techniform::m_linestValue},
        {"Label2", "Forecast", 1440, "techfore", 1680, &Techniform::m_techfore},
        {"Label3", "Trend", 2160, "techtrend", 2400, &Techniform::m_techtrend},
        {"Label5", "Average", 2880, "techave", 3120, &Techniform::m_techave},
    };
    auto textBox = [&](const char* name, const Place& place) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        // What it shows, typed or answered, is stored and saved.
        limitText(box);
        box->setFont(arialBold);
        placeTwips(box, place.left, place.top, place.width, place.height);
        // An estimate of more digits than the box shows reads whole on hover.
        tipWholeText(box);
        return box;
    };
    for (const EstimateRow& e : estimates) {
        label(this, QString::fromLatin1(e.label), QString::fromLatin1(e.caption),
              {8640, e.labelTop, 735, 240})
            ->setFont(arialBold);
        this->*e.member = textBox(e.box, {8640, e.boxTop, 735, 285});
    }
    m_techline = textBox("Techline", {8640, 1080, 735, 375});
    // Hidden but still in use: estimateBoxes reads the slope from it, so it is stored and reloaded
    // together with the visible estimates.
    m_techline->hide();

    // The input rows: a boxed caption beside each box. The current price
    // heads the panel that shows the target below it.
    struct InputRow {
        double top;
        const char* label;
        const char* caption;
        const char* box;
        MaskedEdit* Techniform::*member;
    };
    // Qt's default tab order follows the order of creation, so moving a row changes the keyboard
    // path as well as the layout.
    const InputRow rows[] = {
        {2760, "LTRlabel", "Last Top Rsi", "LastTopRSI", &Techniform::m_lastTopRsi},
        {3000, "LTPlabel", "Last Top Price", "LastTopPrize", &Techniform::m_lastTopPrize},
        {3240, "LBRlabel", "Last Bottom Rsi", "LastBtmRSI", &Techniform::m_lastBtmRsi},
        {3480, "LBPlabel", "Last Bottom Price", "LastBtmPrize", &Techniform::m_lastBtmPrize},
        {3720, "LRlabel", "Last Rsi", "LastRSI", &Techniform::m_lastRsi},
        {3960, "Label1", "Last Price", "LastPrize", &Techniform::m_lastPrize},
        {4200, "CRlabel", "Current Rsi", "CurRSI", &Techniform::m_curRsi},
        {4440, "CPlabel", "Current Price", "CurPrize", &Techniform::m_curPrize},
    };
    QFrame* panel3d1 = panel(this, QStringLiteral("Panel3D1"), {1920, 4440, 855, 615});
    for (const InputRow& r : rows) {
        label(this, QString::fromLatin1(r.label), QString::fromLatin1(r.caption),
              {120, r.top, 1575, 285}, kBoxed | kCentred)
            ->setFont(arial);
        // A child's place counts from its parent: 0, 0 inside the panel at 1920, 4440 is the same
        // spot the row's own top of 4440 would give in the window.
        const bool inPanel = r.member == &Techniform::m_curPrize;
        MaskedEdit* box =
            inPanel ? maskedBox(panel3d1, QString::fromLatin1(r.box), {0, 0, 855, 285})
                    : maskedBox(this, QString::fromLatin1(r.box), {1920, r.top, 855, 285});
        box->setFont(arial);
        // The period list enables them.
        box->setEnabled(false);
        this->*r.member = box;
        // Every input box decides Calculate (inputsReady).
        connect(box, &MaskedEdit::changed, this, &Techniform::inputCheck);
    }
    m_movelbl = label(this, QStringLiteral("Movelbl"), QString(), {120, 4680, 1575, 375},
                      kRaised | kCentred);
    // The target is Calculate's and the period's: shown, never typed.
    m_tval = maskedBox(panel3d1, QStringLiteral("TVAL"), {0, 240, 855, 375});
    m_tval->setFont(arial);
    m_tval->setReadOnly(true);

    // The ten graphs lie exactly on top of each other; periodeClick raises the chosen period's
    // graph, and the others keep their drawings underneath.
    for (int k = 0; k < kPeriodCount; ++k) {
        auto* g = new Graph(this);
        g->setObjectName(QStringLiteral("graphmoving(%1)").arg(k));
        placeTwips(g, 3000, 600, 5535, 2895);
        m_graphmoving[std::size_t(k)] = g;
    }
    m_graph1 = new Graph(this);
    m_graph1->setObjectName(QStringLiteral("Graph1"));
    placeTwips(m_graph1, 3000, 3600, 6375, 2895);
    // The second pointer event, as the enlarged chart answers its own: a
    // single click stays on the chart.
    connect(m_graph1, &Graph::doubleClicked, this, &Techniform::graph1SecondClick);
}

// Adds the periods to the list without clearing it first, so a second run would list them twice.
// The rows must follow the period index, because a chosen row is used directly as the period
// number.
void Techniform::load() {
    const MainWindowStore& main = MainWindowStore::current();
    m_techLabel->setText(tech::techLabelCaption(main.currency1, main.currency2));
    for (int k = 0; k < kPeriodCount; ++k)
        m_periode->addItem(QString::fromLatin1(period(k).listText));
    m_curPrize->setFormat(main.priceFormat);
    for (MaskedEdit* box : {m_curRsi, m_lastRsi, m_lastTopRsi, m_lastBtmRsi})
        box->setFormat(kRsiPattern);
    for (MaskedEdit* box : {m_lastTopPrize, m_lastBtmPrize, m_tval})
        box->setFormat(main.priceFormat);
    m_curPrize->setValue(main.price);
    form::centreOnScreen(this);
}

QString Techniform::pricePattern() {
    // Read from the store on each call, so a changed price format takes effect at the next drawing
    // without the window keeping a copy.
    return MainWindowStore::current().priceFormat;
}

void Techniform::apply(const tech::ButtonSwitch& buttons) {
    // The steps name buttons by enum value, and the lambda turns each into this window's widget;
    // the order of the steps is the order in which they are applied.
    applyButtonSteps(this, buttons, [this](tech::TechButton b) { return button(b); });
}

QPushButton* Techniform::button(tech::TechButton b) const {
    return m_buttons[std::size_t(b)];
}

bool Techniform::event(QEvent* e) {
    // Every showing starts on the "&C" button.
    if (e->type() == QEvent::Show)
        button(tech::TechButton::CancelBtn)->setFocus(Qt::OtherFocusReason);
    // The show event is passed on, not consumed, so Qt's own handling still runs after the focus
    // is set.
    return QWidget::event(e);
}

// Hands over the texts as the boxes hold them. Conversion to numbers is left to the tech
// functions, so an empty or malformed box causes no error here.
tech::TechInputs Techniform::inputs() const {
    tech::TechInputs in;
    in.CurPrize = m_curPrize->value();
    in.CurRSI = m_curRsi->value();
    in.LastPrize = m_lastPrize->value();
    in.LastRSI = m_lastRsi->value();
    in.LastTopRSI = m_lastTopRsi->value();
    in.LastTopPrize = m_lastTopPrize->value();
    in.LastBtmRSI = m_lastBtmRsi->value();
    in.LastBtmPrize = m_lastBtmPrize->value();
    return in;
}

tech::TechEstimateBoxes Techniform::estimateBoxes() const {
    // Filled by position: the order must match the fields of TechEstimateBoxes. As all five are
    // texts, a swapped pair would compile and store one estimate under another's name.
    return {m_techfore->text(), m_techline->text(), m_techtrend->text(), m_techave->text(),
            m_linestValue->text()};
}

void Techniform::showEstimates(const tech::TechEstimateBoxes& b) {
    const std::pair<QLineEdit*, const QString*> shown[] = {{m_techline, &b.Techline},
                                                           {m_techfore, &b.techfore},
                                                           {m_techtrend, &b.techtrend},
                                                           {m_techave, &b.techave},
                                                           {m_linestValue, &b.LinestValue}};
    for (auto [box, text] : shown) {
        box->setText(*text);
        // A figure wider than its box shows from its first digit.
        box->setCursorPosition(0);
    }
}

tech::TechBoxes Techniform::boxes() const {
    // A snapshot of inputs, target and estimates as they stand now; take it before anything that
    // reloads the boxes.
    return {inputs(), m_tval->value(), estimateBoxes()};
}

void Techniform::inputCheck() {
    // Checks all boxes again rather than only the one that changed, since Calculate depends on
    // them together.
    apply(tech::inputCheck(inputs()));
}

// --- What other windows ask ------------------------------------------------------

void Techniform::selectPeriod(int k) {
    // The row is set first because periodeClick reads it back from the list; the call reloads the
    // boxes, so unsaved entries in them are replaced.
    m_periode->choose(k);
    periodeClick();
}

int Techniform::selectedPeriod() const {
    // A value below 0 means that no period is chosen, which the handlers here test before they use
    // it as an index.
    return m_periode->chosenRow();
}

void Techniform::setPriceFormat(const QString& pattern) {
    for (MaskedEdit* box : {m_lastTopPrize, m_lastBtmPrize, m_curPrize, m_tval})
        box->setFormat(pattern);
}

void Techniform::enableLastValue() {
    apply(tech::lastValueOffered());
}

void Techniform::confirmPrice(const QString& price, const QString& pattern) {
    for (MaskedEdit* box : {m_lastTopPrize, m_lastBtmPrize, m_lastPrize, m_curPrize})
        box->setFormat(pattern);
    m_curPrize->setValue(price);
    m_tval->setFormat(pattern);
    // Comes after the formats and the price. If the index names a period, its click reloads the
    // boxes, and the current price then shown is the one loadPeriod returns, not necessarily the
    // one set above.
    selectPeriod(DECVAL.TechPeriodIndex);
    for (MaskedEdit* box : {m_curRsi, m_lastRsi, m_lastTopRsi, m_lastBtmRsi})
        box->setFormat(kRsiPattern);
}

void Techniform::clearCombinedChart() {
    m_graph1->setDrawMode(ChartModel::kClear);
}

void Techniform::resetWindow() {
    // Only the boxes are emptied; the stored period records are not touched here, so choosing a
    // period again brings its values back.
    for (MaskedEdit* box : {m_curRsi, m_lastRsi, m_lastTopRsi, m_lastBtmRsi, m_lastTopPrize,
                            m_lastBtmPrize, m_curPrize, m_tval})
        box->setValue(QString());
    apply(tech::techReset());
    m_techLabel->clear();
    // Deselecting the period is a change of the list, which runs its click.
    const bool chosen = m_periode->chosenRow() >= 0;
    // The chosen state has to be read before this line, since afterwards the list reports no row
    // in either case. The click that follows runs with k below 0: it loads nothing, but applies
    // lastValueOffered after techReset and checks the historical move again.
    m_periode->choose(-1);
    if (chosen)
        periodeClick();
}

// --- Period selection, Next and Last Value ------------------------------------------

void Techniform::periodeClick() {
    apply(tech::lastValueOffered());
    const int k = m_periode->chosenRow();
    if (k >= 0) {
        // The boxes were created disabled and become editable with the first chosen period;
        // without one, entries would have no record to belong to.
        for (MaskedEdit* box : {m_curPrize, m_curRsi, m_lastPrize, m_lastRsi, m_lastTopRsi,
                                m_lastTopPrize, m_lastBtmRsi, m_lastBtmPrize})
            box->setEnabled(true);
        const MainWindowStore& main = MainWindowStore::current();
        // The main window's price goes in with the record, so loadPeriod can settle which current
        // price the period shows.
        const tech::TechBoxes b = tech::loadPeriod(DECVAL.Tech, k, main.price);
        m_curPrize->setValue(b.inputs.CurPrize);
        m_curRsi->setValue(b.inputs.CurRSI);
        m_lastRsi->setValue(b.inputs.LastRSI);
        m_lastPrize->setValue(b.inputs.LastPrize);
        m_lastTopRsi->setValue(b.inputs.LastTopRSI);
        m_lastTopPrize->setValue(b.inputs.LastTopPrize);
        m_lastBtmRsi->setValue(b.inputs.LastBtmRSI);
        m_lastBtmPrize->setValue(b.inputs.LastBtmPrize);
        m_tval->setValue(b.TVAL);
        showEstimates(b.estimates);
        m_techLabel->setText(tech::techLabelCaption(main.currency1, main.currency2, k));
        // Brings this period's graph to the top of the stack of ten without redrawing it.
        m_graphmoving[std::size_t(k)]->raise();
    }
    // Runs after the boxes are filled, because the hint is worked out from the two turning prices
    // they show.
    historicalmove();
}

void Techniform::nextbtnClick() {
    const int k = m_periode->chosenRow();
    if (k >= 0) {
        // Stores the boxes before the selection moves on: selectPeriod loads the next period into
        // the same boxes, and anything not yet stored would be lost.
        tech::storeNext(DECVAL.Tech, k, boxes());
        selectPeriod(tech::periodAfter(k));
    }
    DECVAL.CrLf = TaggedValue::text(crlf());
    // With no period chosen there is no recommendation to show.
    if (k >= 0) {
        // The row is read again on purpose. It is now the period after k, and boxes() returns what
        // that period has just loaded, so the recommendation is for the new period and not for the
        // one just stored.
        const tech::NextShow show =
            tech::nextShow(DECVAL.Tech, m_periode->chosenRow(), boxes(), pricePattern());
        // An unset optional leaves the present text standing, for the caption here and for the
        // status line below.
        if (show.movelbl)
            m_movelbl->setText(*show.movelbl);
        if (show.display)
            StatusLine::write(*show.display);
    }
    historicalmove();
}

void Techniform::lastvalClick() {
    const int k = m_periode->chosenRow();
    if (k >= 0) {
        // Restores seven of the input boxes. The last price, the target and the estimates keep
        // what they show, and nothing is written to the record until Calculate or Next stores the
        // boxes.
        const tech::LastValues v = tech::lastValues(DECVAL.Tech, k);
        m_curPrize->setValue(v.CurPrize);
        m_curRsi->setValue(v.CurRSI);
        m_lastRsi->setValue(v.LastRSI);
        m_lastTopRsi->setValue(v.LastTopRSI);
        m_lastTopPrize->setValue(v.LastTopPrize);
        m_lastBtmRsi->setValue(v.LastBtmRSI);
        m_lastBtmPrize->setValue(v.LastBtmPrize);
    }
    historicalmove();
}

// --- The historical move ----------------------------------------------------------

void Techniform::historicalmove() {
    // Works from the turning prices in the boxes, not the stored ones, together with the last
    // close; the current price box supplies the display format.
    const tech::HistoricalMove hint = tech::historicalMove(
        m_lastTopPrize->value(), m_lastBtmPrize->value(), DECVAL.LastClose, m_curPrize->format());
    // Without a new value the box keeps its old one, and that old number is what
    // historicalmovehide tests below.
    if (hint.klp)
        m_klp->setValue(*hint.klp);
    m_klp->setHidden(!hint.visible);
    m_klpLbl->setHidden(!hint.visible);
    historicalmovehide();
}

void Techniform::historicalmovehide() {
    // A second condition on top of the hint: an empty box or one reading 0.00 is hidden even if
    // the hint was visible, while 1.25 stays as it was. This method hides but never shows.
    if (num::leadingNumber(m_klp->value()) == 0) {
        m_klp->hide();
        m_klpLbl->hide();
    }
}

// The callbacks through which the period step reads and changes this window. Those that use its
// members capture this, so the returned object must not be kept longer than the window.
tech::PeriodStepWindow Techniform::periodStepWindow() {
    tech::PeriodStepWindow w;
    w.inputs = [this] { return inputs(); };
    w.undecided = [] {
        // calculateClick returns at once on an undecided outcome, so the pointer has to be set
        // back here, and before the message waits for an answer.
        MousePointer::setNormal();
        message(QString::fromLatin1(tech::kUndecidedText), Icon::Critical, Buttons::Ok,
                QString::fromLatin1(tech::kConfuseTitle));
    };
    w.showDecision = [this](const QString& tval, const QString& movelbl) {
        m_tval->setValue(tval);
        m_movelbl->setText(movelbl);
    };
    w.showStatus = [](const QString& text) { StatusLine::write(text); };
    // The inputs passed in are ignored because techexcel reads the boxes itself. Any direction but
    // Up takes the falling route, and the boxes are read again afterwards to hand back the
    // answers.
    w.estimate = [this](tech::Direction d, const tech::TechInputs&) {
        if (d == tech::Direction::Up)
            techexcelup();
        else
            techexceldown();
        return estimateBoxes();
    };
    // Goes through the table of member functions, so k must be a valid period index;
    // calculateClick starts the step only for a chosen row.
    w.drawChart = [this](int k) { (this->*kMovingCharts[k])(); };
    return w;
}

// Runs the chosen period's step, then opens or withholds the results depending on whether all
// periods have a target. With no period chosen the step is skipped but the targets are still
// checked, so complete stored data can open the results by itself.
void Techniform::calculateClick() {
    historicalmove();
    try {
        MousePointer::setBusy();
        const int k = m_periode->chosenRow();
        if (k >= 0 && tech::runPeriodStep(DECVAL, k, pricePattern(), periodStepWindow()) ==
                          tech::StepOutcome::Undecided)
            return;
        apply(tech::lastValueOffered());
        // Tests the whole store after the step, so the period just calculated already counts. One
        // period without a target is enough to withhold the results.
        if (tech::allPeriodsHaveTarget(DECVAL.Tech)) {
            // Catches its own errors and shows its own message, so a chart that fails to draw does
            // not reach the handler below, and the results are opened all the same.
            drawtechgraphs();
            apply(tech::resultsReady());
        } else {
            apply(tech::resultsWithheld());
            const std::optional<int> chosen = k >= 0 ? std::optional<int>(k) : std::nullopt;
            // Each move is a full period click that reloads the boxes; when there are several, the
            // last one decides which period the window shows.
            for (int j : tech::movesAfterCalculate(DECVAL.Tech, chosen)) selectPeriod(j);
            // Puts the cursor where the user enters the next period's reading.
            m_curRsi->setFocus(Qt::OtherFocusReason);
        }
        MousePointer::setNormal();
    } catch (const Error&) {
        MousePointer::setNormal();
        // Nothing is rolled back here: work values and box texts written before the error stay,
        // and only the transfers and Graph Type are closed until a Calculate succeeds.
        apply(tech::resultsWithheld());
        message(QString::fromLatin1(tech::kCalculateFailure), Icon::Exclamation);
    }
}

void Techniform::techexcel(tech::Direction d) {
    // Starts from the present texts, so an estimate that the run does not replace is shown again
    // unchanged.
    tech::TechEstimateBoxes b = estimateBoxes();
    const ExcelExchange::Outcome outcome = tech::runTechEstimate(d, inputs(), b);
    showEstimates(b);
    // What the sheet answered is shown; an answer that is no number then
    // fails Calculate before anything of the period is stored.
    if (outcome == ExcelExchange::Outcome::Done)
        tech::checkTechAnswers(b);
}

void Techniform::movinggraph(int k) {
    Graph& g = *m_graphmoving[std::size_t(k)];
    // Draws on a copy, so an error in a stored value leaves the visible graph as it was and goes
    // on to the caller.
    ChartModel chart = g.model();
    tech::drawMovingChart(chart, DECVAL.Tech, k, pricePattern());
    showChart(g, chart);
}

void Techniform::drawtechpages() {
    // Errors are not caught here; techpagebtnClick reports them and still opens the page.
    tech::drawTechPages(graphPageStore(GraphPageId::Techpage), DECVAL.Tech, pricePattern());
}

void Techniform::drawtechgraphs() {
    MousePointer::setBusy();
    // The chart is drawn with the graph type Graph Type last set; it shows
    // the type even when the drawing fails before reaching it.
    ChartModel own = m_graph1->model();
    // Set on the copy before drawing, since the drawing itself does not choose a type and
    // drawTechGraphs starts its own chart from this one.
    own.setGraphType(m_graph1Type);
    try {
        tech::drawTechGraphs(techGraphStore(), own, graphPageStore(GraphPageId::Techpage),
                             DECVAL.Tech, m_curPrize->value(), pricePattern());
        showChart(*m_graph1, own);
        MousePointer::setNormal();
    } catch (const Error&) {
        // What is shown depends on where the error came. If the combined chart failed, own is
        // still the former drawing with the new type; if a page slot failed, own already holds the
        // finished new drawing.
        showChart(*m_graph1, own);
        MousePointer::setNormal();
        message(QString::fromLatin1(tech::kGraphFailure), Icon::Exclamation);
    }
}

void Techniform::graphTypeClick() {
    // A scratch copy, used only to learn which type the chart accepts. The accepted type is kept
    // in m_graph1Type, and drawtechgraphs applies it while redrawing the combined charts and the
    // page slots.
    ChartModel typed = m_graph1->model();
    tech::stepGraphType(m_graphTypeCounter, typed);
    m_graph1Type = typed.graphType();
    drawtechgraphs();
}

void Techniform::graph1SecondClick() {
    // Hidden before the enlarged chart opens, so the two windows do not stand on the screen
    // together. The enlarged window's chart was filled by the last drawtechgraphs; nothing is
    // redrawn here.
    hide();
    Modal::showModal(&vs::window<TechGraph>());
}

void Techniform::techpagebtnClick() {
    // A slot that cannot be drawn is reported; the page still shows, with
    // the slots before it drawn anew.
    try {
        // Draws the slots afresh from the store, so periods stored since the last Calculate are
        // included.
        drawtechpages();
    } catch (const Error&) {
        message(QString::fromLatin1(tech::kGraphFailure), Icon::Exclamation);
    }
    hide();
    Modal::showModal(&vs::window<Techpage>());
}

void Techniform::techOkClick() {
    try {
        const std::optional<int> undecided = tech::techSummaryTransfer(
            summaryStore(), DECVAL.Tech, m_curPrize->value(), pricePattern());
        // An undecided period is reported but does not hold the window: it still hides after the
        // message. Only an error keeps it open, so the user can correct the entries and try again.
        if (undecided)
            message(techUnknownDirection(*undecided), Icon::Critical, Buttons::Ok,
                    QString::fromLatin1(tech::kConfuseTitle));
        MousePointer::setNormal();
        hide();
    } catch (const Error&) {
        MousePointer::setNormal();
        message(QString::fromLatin1(tech::kGraphFailure), Icon::Exclamation);
    }
}

// --- Hiding and printing ------------------------------------------------------------

void Techniform::cancelBtnClick() {
    // Hides without clearing or storing: the boxes keep their texts, and entries not yet stored by
    // Calculate or Next stay out of the period records.
    hide();
}

void Techniform::printformbtnClick() {
    // Takes the failure text shared with the Summary, so a failed print is reported in the same
    // words in both places.
    form::printOrReport(this, form::kSummaryPrintFailure);
}

}  // namespace vs
