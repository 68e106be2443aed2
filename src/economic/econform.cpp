/*
 * Builds the economic window from tables of twip positions and joins its controls to handlers. The
 * calculating, drawing and transfer commands read the whole window into an EconInputs copy, hand
 * it to the econ functions, and show the outcome through writeBack, applyButtons and m_charts. A
 * box written by the program runs the same change handler as a typed one, so a command applies its
 * own button states after its box writes, and m_silentValLine holds back ValLine's handler where
 * that would undo a result. The constructor makes the controls, load() then fills them from the
 * main window's store, and each showing runs activate().
 */
#include "economic/econform.h"

#include "economic/calculation.h"
#include "economic/econchart.h"
#include "economic/inputcheck.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/graph.h"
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
#include "state/priceconfirmation.h"
#include "state/statusline.h"
#include "state/summarystore.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace vs {
namespace {

using econ::BoxKind;
using econ::EconBox;
using econ::EconButton;
using econ::EconList;

struct LabelDesign {
    const char* name;
    const char* text;
    // Left, top, width and height in twips, like the other design tables here.
    form::Place place;
    // The form:: look flags; several can be joined with |, as the panel's are in the constructor.
    unsigned look;
};
// The headings; Label1 and Label2 are narrow, so their captions wrap.
const LabelDesign kLabels[] = {
    {"Label5", "Country", {120, 120, 4200, 240}, form::kPlain},
    {"Label6", "Time Periode", {120, 735, 4200, 240}, form::kPlain},
    {"Label4", "Economic Outlook", {120, 1350, 4200, 240}, form::kPlain},
    {"Label7", "Value", {120, 2010, 2040, 240}, form::kCentred},
    {"Label3", "Price", {2280, 2010, 2040, 240}, form::kCentred},
    {"Label1", "     Estimated     Next Value", {120, 4680, 1200, 480}, form::kWrapped},
    {"Label2", "     Estimated      Price Move", {2640, 4680, 1200, 480}, form::kWrapped},
};

// The three lists share left edge, width and height, so only the top differs; buildLists holds the
// rest.
struct ListDesign {
    EconList list;
    const char* name;
    double top;
};
const ListDesign kLists[] = {
    {EconList::Country, "ComboCountry", 360},
    {EconList::Period, "ComboPeriode", 975},
    {EconList::Indicator, "ComboEconomic", 1590},
};

// The value and price table: seven rows of a value and the price then.
constexpr double kTableTop = 2250;
// Boxes are 300 high, so a step of 330 leaves a gap of 30. The seventh row ends at 2250 + 6 * 330
// + 300 = 4530, above the estimate headings at 4680.
constexpr double kTableRow = 330;
constexpr double kValueLeft = 120;
constexpr double kPriceLeft = 2280;
constexpr double kTableBoxWidth = 2040;
// The estimate rows: next value, G button, price estimate.
constexpr double kEstimateTop = 5220;
// Boxes here are 315 high. The third row ends at 5220 + 2 * 420 + 315 = 6375, just above the
// bottom buttons at 6405.
constexpr double kEstimateRow = 420;
constexpr double kNextLeft = 120;
constexpr double kGLeft = 1920;
constexpr double kGWidth = 600;
constexpr double kEstimateLeft = 2640;
// Also the width of the next-value boxes: 120 + 1680 = 1800 stays clear of the G buttons at 1920.
constexpr double kEstimateWidth = 1680;

// Computes a box's place from its number in EconBox, so the enum's order decides the layout as
// well as the file order. Inserting or moving an enumerator means changing the limits 7, 10 and 17
// here.
form::Place boxPlace(EconBox b) {
    const int i = int(b);
    // VL1 to CurVL are 0 to 6, the left column of the table. VL3 is 2, so its top is 2250 + 2 *
    // 330 = 2910.
    if (i < 7)
        return {kValueLeft, kTableTop + i * kTableRow, kTableBoxWidth, 300};
    // ValLine, ValFore and ValTrend are 7 to 9. ValFore gives row 8 - 7 = 1 and a top of 5220 +
    // 420 = 5640.
    if (i < 10)
        return {kNextLeft, kEstimateTop + (i - 7) * kEstimateRow, kEstimateWidth, 315};
    // PR1 to CurPR are 10 to 16 and line up with the values: CurPR takes row 6, as CurVL does,
    // with a top of 4230.
    if (i < 17)
        return {kPriceLeft, kTableTop + (i - 10) * kTableRow, kTableBoxWidth, 300};
    // PRLine, PRFore and PRTrend are 17 to 19, each beside its own next value and G button.
    return {kEstimateLeft, kEstimateTop + (i - 17) * kEstimateRow, kEstimateWidth, 315};
}

// A button with the member function its click runs. Together with the three G buttons made in
// buildButtons, the table must cover every EconButton, because button() reads the slot without a
// check.
struct ButtonDesign {
    EconButton button;
    const char* caption;
    form::Place place;
    void (EconForm::*click)();
};
// The chart area's buttons: three beside the title panel, the commands along
// the bottom. The G buttons stand in the estimate rows.
const ButtonDesign kButtons[] = {
    {EconButton::GraphType, "Graph Type", {8580, 240, 1035, 375}, &EconForm::graphTypeClick},
    {EconButton::Graphpageshow,
     "&Graph Page",
     {9720, 240, 1155, 375},
     &EconForm::graphpageshowClick},
    {EconButton::PrintEconGraph, "&Print", {10980, 240, 900, 375}, &EconForm::printClick},
    {EconButton::calculate, "C&alculate", {5205, 6405, 1035, 420}, &EconForm::calculateClick},
    {EconButton::MnlGraph, "&Manual Graph", {6345, 6405, 1335, 420}, &EconForm::mnlGraphClick},
    {EconButton::graphpagebtn,
     "&Transfer to Graph Page ",
     {7785, 6405, 1995, 420},
     &EconForm::graphpagebtnClick},
    {EconButton::OkcalBtn,
     "&Ok transfer to summary",
     {9885, 6405, 1995, 420},
     &EconForm::okcalClick},
};
constexpr form::Place kCancelPlace{4560, 6405, 540, 420};
constexpr form::Place kPanelPlace{4560, 120, 3900, 615};
constexpr form::Place kChartPlace{4560, 840, 7320, 5430};

// New items, the text kept as it was, quietly: emptying the list leaves its
// text (Qt's clear() would empty the typing field too), and adding to an
// empty list picks nothing.
void replaceItems(QComboBox* combo, const QStringList& items) {
    const QString text = combo->currentText();
    // Blocks editTextChanged, so swapping the items does not run listChanged and the panel caption
    // stays as it is.
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(items);
    combo->setEditText(text);
}

// Adds text where a sorted list puts it: before the first item above it
// without regard to case, after any equal ones.
void addSorted(QComboBox* combo, const QString& text) {
    // The scan stops at the first greater item. With "Australia" and "Japan" listed, "japan"
    // compares equal to the second and goes in at 2; "Canada" goes in at 1. The items must already
    // be in this order for the result to be sorted.
    int at = 0;
    while (at < combo->count() &&
           QString::compare(combo->itemText(at), text, Qt::CaseInsensitive) <= 0)
        ++at;
    // The insertion must not alter the typing field, so its text is put back while signals are
    // still blocked.
    const QString shown = combo->currentText();
    const QSignalBlocker quiet(combo);
    combo->insertItem(at, text);
    combo->setEditText(shown);
}

}  // namespace

EconForm::EconForm() {
    setObjectName(QStringLiteral("EconForm"));
    setWindowTitle(QStringLiteral("Economical Analysis"));
    form::fixedDialog(this);
    setFont(designFont(8.25));

    for (const LabelDesign& l : kLabels)
        form::label(this, QString::fromLatin1(l.name), QString::fromLatin1(l.text), l.place,
                    l.look);
    m_panel = form::label(this, QStringLiteral("EconPanel"), QString(), kPanelPlace,
                          form::kRaised | form::kCentred | form::kBold);
    m_panel->setWordWrap(true);
    // The order matters: buildCharts hands the G buttons to the charts, so buildButtons must have
    // filled m_buttons, and m_cancel must exist before it becomes the default and cancel button.
    // The controls are children of the form, which deletes them.
    buildLists();
    buildBoxes();
    buildButtons();
    buildCharts();

    setDefaultButton(this, m_cancel);
    setCancelButton(this, m_cancel);
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));
}

void EconForm::buildLists() {
    for (const ListDesign& d : kLists) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(d.name));
        c->setEditable(true);
        // The text field takes any text. Only the popup and the arrow keys
        // pick: typing an item's text, then Enter or leaving the field, is
        // an edit like any other, nothing completes it, and Enter goes on to
        // the window's default button.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        // Its text is saved, and so is the panel caption made from all three.
        limitText(c);
        // Cuts every receiver of these two signals, the combo box's own included. A handler of
        // ours for either one would have to be connected after this.
        QObject::disconnect(c->lineEdit(), &QLineEdit::returnPressed, nullptr, nullptr);
        QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);
        c->setMaxVisibleItems(20);
        placeTwips(c, 120, d.top, 4200, 315);
        // editTextChanged covers typing and setEditText alike, whereas activated comes only from a
        // user's choice. The clearing of boxes in listPicked therefore never follows from load()
        // or a file restore.
        const EconList which = d.list;
        connect(c, &QComboBox::editTextChanged, this, &EconForm::listChanged);
        connect(c, qOverload<int>(&QComboBox::activated), this,
                [this, which] { listPicked(which); });
        m_lists[std::size_t(d.list)] = c;
    }
}

void EconForm::buildBoxes() {
    QPalette grey = palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Window));
    for (EconBox b : econ::allBoxes()) {
        const econ::EconBoxInfo& info = econ::boxInfo(b);
        const QString name = QString::fromLatin1(info.name);
        QLineEdit* line = nullptr;
        // The kind chosen here fixes the widget's real class. boxText and setBox cast by the same
        // kind, so the two must stay in step.
        if (info.kind == BoxKind::Masked) {
            MaskedEdit* m = form::maskedBox(this, name, boxPlace(b));
            connect(m, &MaskedEdit::changed, this, &EconForm::inputChanged);
            line = m;
        } else {
            line = new QLineEdit(this);
            line->setObjectName(name);
            limitText(line);
            const form::Place p = boxPlace(b);
            placeTwips(line, p.left, p.top, p.width, p.height);
        }
        // The estimates of many digits read whole on hover.
        if (info.kind != BoxKind::Masked)
            tipWholeText(line);
        // Read-only stops the user, not setText, so the program still writes these boxes and they
        // need no character filter.
        if (info.kind == BoxKind::LockedText)
            line->setReadOnly(true);
        else {
            // Typing: only what its kind of value can hold, so that no quote
            // or line break ever reaches the analysis file.
            acceptCharactersOnly(
                line, [chars = info.chars](QChar c) { return econ::acceptsChar(chars, c); });
        }
        if (b == EconBox::ValLine)
            connect(line, &QLineEdit::textChanged, this, &EconForm::valLineChanged);
        // Hidden from the start: inputs() reports their visibility, and the core takes the
        // estimate mode from it.
        if (b == EconBox::ValFore || b == EconBox::ValTrend) {
            line->hide();
            line->setPalette(grey);
        }
        if (info.kind == BoxKind::LockedText)
            line->setPalette(grey);
        m_boxes[std::size_t(b)] = line;
    }
}

void EconForm::buildButtons() {
    for (int k = 0; k < 3; ++k) {
        // Relies on G1, G2 and G3 being consecutive in EconButton. The same k picks the row, the
        // caption "G1" to "G3" and the estimate passed to gClick.
        const auto b = EconButton(int(EconButton::G1) + k);
        QPushButton* g = form::button(this, QString::fromLatin1(econ::buttonName(b)),
                                      QStringLiteral("G%1").arg(k + 1),
                                      {kGLeft, kEstimateTop + k * kEstimateRow, kGWidth, 315});
        connect(g, &QPushButton::clicked, this, [this, k] { gClick(k); });
        m_buttons[std::size_t(b)] = g;
    }
    for (const ButtonDesign& d : kButtons) {
        QPushButton* b = form::button(this, QString::fromLatin1(econ::buttonName(d.button)),
                                      QString::fromLatin1(d.caption), d.place);
        connect(b, &QPushButton::clicked, this, d.click);
        m_buttons[std::size_t(d.button)] = b;
    }
    m_cancel = form::button(this, QStringLiteral("CancelBtn"), QStringLiteral("&C"), kCancelPlace);
    connect(m_cancel, &QPushButton::clicked, this, &EconForm::cancelClick);
    // Comes last because applyButtons looks the buttons up in m_buttons, which must be full by
    // now.
    applyButtons(econ::buttonsAfter(econ::EconEvent::Created));
}

void EconForm::buildCharts() {
    // One lies over the other two until a G button chooses.
    m_charts.build(this, kChartPlace, EstimateCharts::Start::FirstAlone);
    m_charts.setButtons({button(EconButton::G1), button(EconButton::G2), button(EconButton::G3)});
}

// Meant to run once: the period and indicator items are appended, so a second run would list them
// twice.
void EconForm::load() {
    const MainWindowStore& main = MainWindowStore::current();
    QComboBox* period = list(EconList::Period);
    period->addItems(econ::periodItems());
    period->setEditText(QString::fromLatin1(econ::kDefaultPeriod));
    QComboBox* indicator = list(EconList::Indicator);
    indicator->addItems(econ::indicatorItems());
    indicator->setEditText(QString::fromLatin1(econ::kDefaultIndicator));
    QComboBox* country = list(EconList::Country);
    replaceItems(country, econ::countryItems(main.country1, main.country2));
    // replaceItems works quietly and keeps the old text, so the first country is set separately,
    // which also runs listChanged.
    country->setEditText(main.country1);
    setPricePattern(main.priceFormat);
    // Set after the list texts, since each of those changes rebuilds the caption through
    // listChanged and would overwrite this one.
    m_panel->setText(econ::loadCaption(country->currentText()));
    form::centreOnScreen(this);
}

// A masked box is read through its value, not its displayed text; inputs(), fileContent() and the
// comparison in writeBack all get that form.
QString EconForm::boxText(EconBox b) const {
    QWidget* w = box(b);
    if (econ::boxInfo(b).kind == BoxKind::Masked)
        return static_cast<MaskedEdit*>(w)->value();
    return static_cast<QLineEdit*>(w)->text();
}

void EconForm::setBox(EconBox b, const QString& text) {
    QWidget* w = box(b);
    if (econ::boxInfo(b).kind == BoxKind::Masked)
        static_cast<MaskedEdit*>(w)->setValue(text);
    else {
        auto* line = static_cast<QLineEdit*>(w);
        line->setText(text);
        // A long estimate shows from its start.
        line->setCursorPosition(0);
    }
}

// Takes a snapshot. Changes the core makes to the result reach the window only where a caller puts
// them back, as writeBack and activate do.
econ::EconInputs EconForm::inputs() const {
    econ::EconInputs in;
    in.country = list(EconList::Country)->currentText();
    in.period = list(EconList::Period)->currentText();
    in.indicator = list(EconList::Indicator)->currentText();
    for (EconBox b : econ::allBoxes()) in[b] = boxText(b);
    // isHidden() tells whether the box itself was hidden. isVisible() would also be false while
    // the whole window is not on screen, which would change the mode read from it.
    in.valForeShown = !box(EconBox::ValFore)->isHidden();
    in.valTrendShown = !box(EconBox::ValTrend)->isHidden();
    in.bold = m_charts.bold();
    return in;
}

// Puts a changed snapshot back into the boxes, their visibility and the bold button. The three
// list texts are not written.
void EconForm::writeBack(const econ::EconInputs& in) {
    for (EconBox b : econ::allBoxes()) {
        // An unchanged box is skipped, so its change handler does not run for nothing.
        if (boxText(b) == in[b])
            continue;
        if (econ::writtenSilently(b)) {
            // Without the flag, valLineChanged would hide and empty ValFore and ValTrend and
            // switch buttons in the middle of the write.
            m_silentValLine = true;
            setBox(b, in[b]);
            m_silentValLine = false;
        } else {
            setBox(b, in[b]);
        }
    }
    box(EconBox::ValFore)->setHidden(!in.valForeShown);
    box(EconBox::ValTrend)->setHidden(!in.valTrendShown);
    m_charts.setBold(in.bold);
}

void EconForm::setPricePattern(const QString& pattern) {
    for (EconBox b : econ::kPriceBoxes) static_cast<MaskedEdit*>(box(b))->setFormat(pattern);
}

void EconForm::applyButtons(const econ::ButtonChanges& changes) {
    applyButtonSteps(this, changes, [this](EconButton b) { return button(b); });
}

// Shows the messages one after another in their order. An empty list shows nothing and lets the
// command go on; two messages mean two boxes and then false.
bool EconForm::passGuard(const QStringList& messages) {
    for (const QString& m : messages) message(m, Icon::Information, Buttons::Ok);
    return messages.isEmpty();
}

// --- What the other windows ask ---------------------------------------------

void EconForm::confirmPrice(const ConfirmedPrice& confirmed) {
    // The pattern goes first, so that the price is written into a box that already has its new
    // format.
    setPricePattern(confirmed.priceFormat);
    setBox(EconBox::CurPR, econ::acceptedText(econ::BoxChars::Price, confirmed.price));
    QComboBox* country = list(EconList::Country);
    replaceItems(country, econ::countryItems(confirmed.country1, confirmed.country2));
    // A chosen country stays; only an empty text becomes the first country,
    // whose change handler then rebuilds the panel caption.
    if (country->currentText().isEmpty())
        country->setEditText(confirmed.country1);
}

void EconForm::clearCharts() {
    m_charts.clear();
}

void EconForm::resetWindow(bool keepCurrentValues) {
    // Emptying the masked boxes runs inputChanged, which switches buttons itself, so the reset's
    // button states are applied only after this loop.
    for (EconBox b : econ::resetBoxes(keepCurrentValues)) setBox(b, QString());
    applyButtons(econ::resetButtons());
    m_panel->setText(QString());
    QComboBox* country = list(EconList::Country);
    // The text is emptied before the items, because replaceItems puts back whatever text it finds.
    // Only the country list loses its items; the other two keep theirs.
    country->setEditText(QString());
    replaceItems(country, {});
    list(EconList::Period)->setEditText(QString());
    list(EconList::Indicator)->setEditText(QString());
}

// Keeps texts only: the visibility of ValFore and ValTrend and the choice of G button are not part
// of the content.
EconFileContent EconForm::fileContent() const {
    EconFileContent c;
    c.caption = m_panel->text();
    c.country = list(EconList::Country)->currentText();
    c.period = list(EconList::Period)->currentText();
    c.indicator = list(EconList::Indicator)->currentText();
    for (EconBox b : econ::allBoxes()) c[b] = boxText(b);
    return c;
}

void EconForm::restoreFromFile(const EconFileContent& content, const QString& pattern,
                               const QString& country1, const QString& country2) {
    m_panel->setText(content.caption);
    list(EconList::Country)->setEditText(content.country);
    list(EconList::Period)->setEditText(content.period);
    list(EconList::Indicator)->setEditText(content.indicator);
    // Generic because the box groups are arrays of different lengths, seven or three. It writes
    // through setBox, so each box's change rule runs during the restore.
    auto restore = [&](auto boxes) {
        for (EconBox b : boxes) setBox(b, content[b]);
    };
    restore(econ::kValueBoxes);
    // ValLine's own rule empties the other two, which come after it.
    restore(econ::kNextValueBoxes);
    // The pattern is in place before the prices, as in confirmPrice.
    setPricePattern(pattern);
    restore(econ::kPriceBoxes);
    restore(econ::kPriceEstimateBoxes);
    addSorted(list(EconList::Country), country1);
    addSorted(list(EconList::Country), country2);
}

// Brings buttons and visibility in line with the contents at each showing. Of the snapshot, only
// the two visibility flags are taken back; no box text is written here.
void EconForm::activate() {
    econ::EconInputs in = inputs();
    applyButtons(econ::activate(in));
    box(EconBox::ValFore)->setHidden(!in.valForeShown);
    box(EconBox::ValTrend)->setHidden(!in.valTrendShown);
    m_cancel->setFocus(Qt::OtherFocusReason);
}

// Only hides the window, so its contents and charts are still there at the next showing.
void EconForm::cancelClick() {
    hide();
}

void EconForm::listChanged() {
    const econ::EconInputs in = inputs();
    m_panel->setText(econ::panelCaption(in.country, in.period, in.indicator));
}

// Runs when the user picks an item from a list, never for typed text. It clears the boxes that
// depend on that list and, where the list calls for it, refills the prices from the store.
void EconForm::listPicked(EconList l) {
    // Picking the item already shown changes no text and so sends no editTextChanged; the direct
    // call rebuilds the caption in that case too.
    listChanged();
    for (EconBox b : econ::clearedOnPick(l)) setBox(b, QString());
    if (!econ::restoresPrices(l))
        return;
    const auto p = econ::periodIndex(list(l)->currentText());
    // A text that is no known period has no stored record, so the boxes stay as the clearing left
    // them.
    if (!p)
        return;
    const std::array<QString, 6> prices =
        econ::pricesFromStore(econ::recordPrices(DECVAL.Trend.prices(*p)));
    // The record has six prices and kPriceBoxes seven entries, so the loop fills PR1 to PR6 and
    // leaves CurPR, the last entry, alone.
    for (std::size_t i = 0; i < prices.size(); ++i)
        setBox(econ::kPriceBoxes[i], econ::acceptedText(econ::BoxChars::Price, prices[i]));
}

// Checks the whole window again at every change of a masked box, so a loop of setBox calls runs it
// once per changed box and the last run decides the buttons.
void EconForm::inputChanged() {
    applyButtons(econ::inputCheck(inputs()));
}

// A new value in ValLine makes the other two next values stale, so both are hidden and emptied.
void EconForm::valLineChanged() {
    if (m_silentValLine)
        return;
    econ::EconInputs in = inputs();
    // Worked out from the contents as they were before the two boxes are emptied, then applied
    // after that.
    const econ::ButtonChanges changes = econ::nextValueChanged(in);
    for (EconBox b : {EconBox::ValFore, EconBox::ValTrend}) {
        box(b)->hide();
        setBox(b, QString());
    }
    applyButtons(changes);
}

// Takes 0 to 2. Besides the G buttons, calculateClick and mnlGraphClick call it with 0 to bring
// the first chart forward after drawing.
void EconForm::gClick(int estimate) {
    m_charts.choose(estimate);
}

// Runs the calculation on a snapshot, then stores the prices, writes the boxes, shows the charts
// and switches the buttons, in that order. When the guard has messages, it stops before any of
// these.
void EconForm::calculateClick() {
    try {
        econ::EconInputs in = inputs();
        const econ::Calculation c =
            econ::runCalculation(in, m_charts.models(), MainWindowStore::current().priceFormat);
        if (!passGuard(c.guard))
            return;
        // The prices are saved only when the calculation names a period; listPicked reads the same
        // record back when that period is picked.
        if (c.storedPeriod)
            econ::storeRecordPrices(DECVAL.Trend.prices(*c.storedPeriod), c.stored);
        writeBack(in);
        // The boxes are written back whatever the outcome, but the charts are shown only after a
        // finished exchange. A failed drawing is reported and the steps below still run.
        if (c.outcome == ExcelExchange::Outcome::Done) {
            m_charts.show();
            if (c.drawing.failed())
                message(c.drawing.message, Icon::Exclamation);
            else
                StatusLine::write(c.drawing.status);
        }
        // Must follow writeBack, whose box changes run inputChanged and would otherwise leave that
        // check's button states in place.
        applyButtons(c.buttons);
        if (c.outcome == ExcelExchange::Outcome::Done)
            gClick(0);
    } catch (const Error&) {
        // A step of our own failed before the spreadsheet was reached.
        MousePointer::setNormal();
        applyButtons(econ::failureButtons(ExcelExchange::Outcome::ScriptFailed));
        message(QString::fromLatin1(ExcelExchange::kFailureMessage), Icon::Exclamation);
    }
}

// Draws from what the boxes already hold. Unlike calculateClick, it stores no prices and writes no
// box.
void EconForm::mnlGraphClick() {
    try {
        econ::EconInputs in = inputs();
        const econ::ManualGraph m =
            econ::manualGraph(in, m_charts.models(), MainWindowStore::current().priceFormat);
        if (!passGuard(m.guard))
            return;
        m_charts.show();
        if (m.drawing.failed())
            message(m.drawing.message, Icon::Exclamation);
        else
            StatusLine::write(m.drawing.status);
        applyButtons(m.buttons);
        gClick(0);
    } catch (const Error&) {
        MousePointer::setNormal();
        message(QString::fromLatin1(econ::kDrawingFailureMessage), Icon::Exclamation);
        // Applied after the message here, so the buttons change once the user has answered it.
        applyButtons(econ::buttonsAfter(econ::EconEvent::ManualGraphFailed));
    }
}

void EconForm::graphTypeClick() {
    std::array<ChartModel, 3>& models = m_charts.models();
    // One call steps the counter and all three models, so the charts keep to the same step. The
    // charts then take the types, and mnlGraphClick redraws under its own guard.
    econ::stepGraphType(m_graphType, models[0], models[1], models[2]);
    m_charts.takeGraphTypes();
    mnlGraphClick();
}

void EconForm::printClick() {
    const econ::EconInputs in = inputs();
    if (!passGuard(econ::guardMessages(in.country, in.period, in.indicator)))
        return;
    // A failure ends the command at once, without a message.
    try {
        // The bold flags from the snapshot go along, as they tell which G button is chosen.
        m_charts.printEach(this, in.bold);
    } catch (const Error&) {
    }
}

void EconForm::okcalClick() {
    const econ::EconInputs in = inputs();
    if (!passGuard(econ::guardMessages(in.country, in.period, in.indicator)))
        return;
    try {
        SummaryStore& summary = summaryStore();
        // The Summary takes the drawing only when it is complete.
        ChartModel chart = summary.content().econGraph;
        // Draws on a copy of the Summary's chart. If the call returns false or throws, the copy is
        // dropped, the Summary keeps its former chart, and control falls through to the message
        // below.
        if (econ::drawSummaryChart(chart, in, MainWindowStore::current().priceFormat)) {
            summary.content().econGraph = chart;
            // Announced only after the new chart is in the content, so that whoever reads it in
            // response finds the finished drawing.
            summary.changed();
            hide();
            return;
        }
    } catch (const Error&) {
    }
    MousePointer::setNormal();
    message(QString::fromLatin1(econ::kDrawingFailureMessage), Icon::Exclamation);
}

void EconForm::graphpagebtnClick() {
    const econ::EconInputs in = inputs();
    if (!passGuard(econ::guardMessages(in.country, in.period, in.indicator)))
        return;
    // Stands as the message when an Error ends the transfer; a transfer that returns without
    // having drawn replaces it with its own text.
    QString failure = QString::fromLatin1(econ::kDrawingFailureMessage);
    try {
        // The page is made at its first use; its store holds the slots.
        vs::window<Graphpage>();
        const econ::PageTransfer t = econ::transferToPage(
            graphPageStore(GraphPageId::Graphpage), in, MainWindowStore::current().priceFormat);
        // On success the window stays open, unlike okcalClick, so further charts can be sent.
        if (t.result == econ::PageTransfer::Result::Drawn)
            return;
        failure = t.message;
    } catch (const Error&) {
    }
    MousePointer::setNormal();
    message(failure, Icon::Exclamation);
}

void EconForm::graphpageshowClick() {
    // Hidden before the page opens, because the modal page takes over from here.
    hide();
    Modal::showModal(&vs::window<Graphpage>());
}

bool EconForm::event(QEvent* e) {
    // Each showing is an activation, whether or not the window manager
    // activates the window.
    if (e->type() == QEvent::Show)
        activate();
    return QWidget::event(e);
}

}  // namespace vs
