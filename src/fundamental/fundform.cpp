#include "fundamental/fundform.h"

#include "fundamental/catalogue.h"
#include "fundamental/evaluation.h"
#include "fundamental/marketwatch.h"
#include "fundamental/points.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "state/decval.h"
#include "state/mainwindowstore.h"
#include "state/statusline.h"
#include "state/summarystore.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>

namespace vs {
namespace {

using fund::EntrySet;

// A control on a tab is designed from the tab control's top left; Qt puts
// it on the page, below the row of tabs.
constexpr double kTabRowTwips = 360;
constexpr double kTabSideTwips = 15;

// Moves a place from tab control coordinates to page coordinates: a list designed at left 120, top
// 480 lands at 105, 120 on its page. Size is unchanged.
constexpr form::Place onTab(const form::Place& p) {
    return {p.left - kTabSideTwips, p.top - kTabRowTwips, p.width, p.height};
}

// What differs between the two countries' halves of the window.
struct SideDesign {
    form::Place heading;
    const char* tabs;  // the country's four lists
    form::Place tabsPlace;
    const char* picture;
    form::Place picturePlace;
};
// Indexed by the FundSide value, so the rows must keep the enum's order. The halves mirror each
// other: the first country has its lists at the left and the picture at the right, the rival the
// reverse.
constexpr SideDesign kSideDesigns[kFundSides] = {
    {{120, 0, 4455, 375}, "SSTab1", {120, 360, 4095, 4335}, "Image1", {4560, 480, 4335, 4215}},
    {{4680, 0, 4455, 375}, "SSTab3", {4680, 360, 4215, 4335}, "Image2", {120, 480, 4335, 4215}},
};

// The inner tabs, in the order they show; the lists keep catalogue order.
struct TabDesign {
    FundKind kind;
    const char* title;
};
// Risk shows before Affair. `buildSide` files each list under its `kind`, not under its tab
// position, so rows here can be reordered without touching the records.
constexpr TabDesign kInnerTabs[kFundKinds] = {
    {FundKind::Good, "Good"},
    {FundKind::Bad, "Bad"},
    {FundKind::Risk, "Risk"},
    {FundKind::Affair, "Affair"},
};

// The risk list is narrower, for the buttons beside it, and its rows are as
// high as the buttons are apart.
constexpr form::Place kListPlace{120, 480, 3855, 3630};
constexpr form::Place kRiskListPlace{120, 480, 3255, 3660};
constexpr double kListPoints = 11.25;
constexpr double kRiskListPoints = 9.75;
// Must equal the 240 step in `riskButtonPlace`, or the buttons drift away from their rows further
// down the list.
constexpr double kRiskRowTwips = 240;

// Button k beside risk entry k: the first two a little closer than the rest.
form::Place riskButtonPlace(int k) {
    // From k = 1 on the top equals 480 + 240k, the top of row k in a list placed at 480: k = 1
    // gives 720, k = 2 gives 960, k = 14 gives 3840. Button 0 sits 15 lower, at 495.
    const double top = k == 0 ? 495 : k == 1 ? 720 : 960 + 240.0 * (k - 2);
    return {3360, top, 615, 255};
}

// A button's caption shows "&" as written, not as a mnemonic.
QString shownLiterally(const QString& caption) {
    // `replace` edits in place, so it works on a copy and the caller's caption stays unescaped.
    // "A&B" is shown from "A&&B".
    QString s = caption;
    return s.replace(u'&', QStringLiteral("&&"));
}

// Runs a handler and ends it quietly at an Error. Steps of `f` after the throwing one are skipped,
// and exceptions of other types still pass through.
template <class F>
void trappingErrors(F&& f) {
    // A handler the user's own action runs: an overflow (only an edited file
    // brings one) leaves the records as the failing step found them.
    try {
        f();
    } catch (const Error&) {
    }
}

}  // namespace

Fundform::Fundform() {
    setObjectName(QStringLiteral("Fundform"));
    setWindowTitle(QStringLiteral("Fundamental Analysies"));
    // The window manager's close hides it without evaluating; everything
    // chosen stays.
    form::fixedDialog(this, [] { return true; });
    paintLightGrey(this);
    setFont(designFont(8.25, true));

    // The headings belong to the window rather than to a country's page, so both stay in view
    // whichever tab is open.
    for (FundSide side : kFundSideOrder) {
        Side& s = sideOf(side);
        s.heading =
            form::button(this, QString::fromLatin1(fund::sideInfo(side).headingName),
                         QStringLiteral("Fundamental"), kSideDesigns[std::size_t(side)].heading);
        s.heading->setFont(designFont(9.75, true));
        // Kept beside the button's text because that text may carry doubled ampersands; `heading`
        // and the prompt titles need the plain form.
        s.headingCaption = QStringLiteral("Fundamental");
    }

    m_sstab2 = new QTabWidget(this);
    m_sstab2->setObjectName(QStringLiteral("SSTab2"));
    placeTwips(m_sstab2, 120, 390, 9015, 5415);
    for (FundSide side : kFundSideOrder) {
        // Made without a parent: `addTab` takes the page over, and the tab widget deletes it.
        auto* page = new QWidget;
        m_sstab2->addTab(page, QStringLiteral("Fundamentals"));
        buildSide(side, page);
    }
    m_sstab2->setCurrentIndex(0);

    m_printfundbtn = form::button(this, QStringLiteral("Printfundbtn"), QStringLiteral("&Print "),
                                  {120, 5880, 1095, 375});
    m_printfundbtn->setFont(designFont(8.25));
    m_okbtn =
        form::button(this, QStringLiteral("OKbtn"), QStringLiteral("&Ok"), {8040, 5880, 1095, 375});
    connect(m_printfundbtn, &QPushButton::clicked, this, &Fundform::printfundbtnClick);
    connect(m_okbtn, &QPushButton::clicked, this, &Fundform::okbtnClick);
    // Enter presses Ok, or the button that has the focus.
    setDefaultButton(this, m_okbtn);

    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));
}

// Fills one country's page. The lists come first, because the declaration buttons are placed on
// the tab that holds the risk list.
void Fundform::buildSide(FundSide side, QWidget* page) {
    const SideDesign& d = kSideDesigns[std::size_t(side)];
    const int i = int(side);
    Side& s = sideOf(side);

    s.tabs = new QTabWidget(page);
    s.tabs->setObjectName(QString::fromLatin1(d.tabs));
    const form::Place tabs = onTab(d.tabsPlace);
    placeTwips(s.tabs, tabs.left, tabs.top, tabs.width, tabs.height);
    for (const TabDesign& t : kInnerTabs) {
        auto* tab = new QWidget;
        s.tabs->addTab(tab, QString::fromLatin1(t.title));
        // Filed by kind, so `list(side, kind)` finds it wherever its tab stands.
        s.lists[std::size_t(t.kind)] = buildList(side, t.kind, tab);
    }
    s.tabs->setCurrentIndex(0);

    QListWidget* risk = list(side, FundKind::Risk);
    for (int k = 0; k < kRiskEntries; ++k) {
        QPushButton* b =
            form::button(risk->parentWidget(), fund::riskButtonName(side, k),
                         declarationCaption(Declaration::Undeclared), onTab(riskButtonPlace(k)));
        b->setFont(designFont(8.25));
        // Nothing is chosen yet, and a button is usable just while its entry is selected;
        // `selectionChanged` enables it later.
        b->setEnabled(false);
        connect(b, &QPushButton::clicked, this, [this, side, k] { riskmoveClick(side, k); });
        b->installEventFilter(this);
        // A k of 0 or more marks a declaration button for `eventFilter`; lists are registered with
        // -1.
        m_watched.push_back({b, {side, FundKind::Risk, k}});
        s.buttons[std::size_t(k)] = b;
    }

    // No picture until the main window loads one.
    s.picture =
        form::picture(page, QString::fromLatin1(d.picture), QString(), onTab(d.picturePlace));

    // The side's number ends the object names, so the label and icons of the two pages have
    // different names.
    const QString index = QStringLiteral("(%1)").arg(i);
    QLabel* hint = form::label(
        page, QStringLiteral("Label1") + index,
        QStringLiteral(
            "Please chose the kind of Fundamentals you think will happen on those countries"),
        onTab({720, 4800, 7575, 495}), form::kBoxed | form::kCentred);
    hint->setFont(designFont(8.25));
    hint->setWordWrap(true);
    const QString icon = Paths::picture(QStringLiteral("valsorin.png"));
    for (const auto& [name, left] : {std::pair{"Image3", 120.0}, std::pair{"Image4", 8400.0}}) {
        form::picture(page, QString::fromLatin1(name) + index, icon, onTab({left, 4800, 495, 495}));
    }
}

// Makes one list with its look, its row heights and its two routes for input: the selection signal
// and the event filter. The font and items must be set before the row height is measured, and the
// measuring must come before the rows get size hints of their own.
QListWidget* Fundform::buildList(FundSide side, FundKind kind, QWidget* page) {
    const bool risk = kind == FundKind::Risk;
    auto* l = new QListWidget(page);
    l->setObjectName(fund::listName(side, kind));
    const form::Place at = onTab(risk ? kRiskListPlace : kListPlace);
    placeTwips(l, at.left, at.top, at.width, at.height);
    // A click selects or deselects one entry.
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    l->setFont(designFont(risk ? kRiskListPoints : kListPoints));
    QPalette p = l->palette();
    p.setColor(QPalette::Base, kWindowGrey);
    p.setColor(QPalette::Text, Qt::black);
    l->setPalette(p);
    // The row number serves as the index into the record bank, the selection set and, for risk,
    // the button array. Sorting or inserting rows would attach percentages to the wrong entries.
    l->addItems(fund::listTexts(kind));
    // Rows as wide as the list, a text too long for it cut short with "…"
    // rather than scrolled sideways; the risk rows each beside its button.
    if (!risk && m_listRowHeight == 0)
        m_listRowHeight = l->sizeHintForRow(0);
    // Zero means not yet measured. The Good list is built first, so the height is known before the
    // others that share it are made.
    const int rowHeight = risk ? twipsToPixels(kRiskRowTwips) : m_listRowHeight;
    l->setUniformItemSizes(true);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setTextElideMode(Qt::ElideRight);
    for (int k = 0; k < l->count(); ++k) {
        // Width 1 keeps a long text from asking for more room than the list has; the height is
        // what matters here.
        l->item(k)->setSizeHint(QSize(1, rowHeight));
        // The full text stays readable where the row shows it cut short.
        l->item(k)->setToolTip(l->item(k)->text());
    }
    // Handles the user's own clicks. Errors are trapped here so that none travels up through Qt's
    // signal code.
    connect(l, &QListWidget::itemSelectionChanged, this, [this, side, kind] {
        // A write by code runs the handling itself, outside Qt's signal.
        if (m_writing)
            return;
        trappingErrors([&] { selectionChanged(side, kind); });
    });
    // Mouse events of a list reach its viewport, not the list widget itself, so the filter is
    // installed and registered there.
    l->viewport()->installEventFilter(this);
    m_watched.push_back({l->viewport(), {side, kind, -1}});
    return l;
}

void Fundform::load() {
    for (FundSide side : kFundSideOrder)
        for (QPushButton* b : sideOf(side).buttons) b->setEnabled(false);
    // The weights must be in the records before any percentage is entered, since points are worked
    // out as percentage times weight.
    fund::applyCatalogueWeights(DECVAL.Fund);
    form::centreOnScreen(this);
}

// --- What others write and read ---------------------------------------------

void Fundform::setHeading(FundSide side, const QString& caption) {
    Side& s = sideOf(side);
    s.headingCaption = caption;
    s.heading->setText(shownLiterally(caption));
}

QString Fundform::heading(FundSide side) const {
    // Returns the stored caption, not the button's text, so a caller gets "A&B" and never the
    // escaped "A&&B".
    return sideOf(side).headingCaption;
}

bool Fundform::loadPicture(FundSide side, const QString& path) {
    QPixmap pic;
    if (!pic.load(path))
        return false;
    showPicture(side, pic);
    return true;
}

void Fundform::showPicture(FundSide side, const QPixmap& picture) {
    sideOf(side).picture->setPixmap(picture);
}

QListWidget* Fundform::list(FundSide side, FundKind kind) const {
    return sideOf(side).lists[std::size_t(kind)];
}

QListWidgetItem* Fundform::entry(FundSide side, FundKind kind, int k) const {
    QListWidget* l = list(side, kind);
    // Stops a row number from outside, such as one read from a file, before it can yield a null
    // item that callers would dereference.
    VS_REQUIRE(k >= 0 && k < l->count(),
               l->objectName() << ": entry " << k << " outside 0.." << l->count() - 1);
    return l->item(k);
}

bool Fundform::isSelected(FundSide side, FundKind kind, int k) const {
    return entry(side, kind, k)->isSelected();
}

// Bit k stands for row k. In a list shorter than the set, the bits past its last row stay clear.
EntrySet Fundform::selection(FundSide side, FundKind kind) const {
    QListWidget* l = list(side, kind);
    EntrySet s;
    for (int k = 0; k < l->count(); ++k)
        if (l->item(k)->isSelected())
            s.set(std::size_t(k));
    return s;
}

void Fundform::setSelected(FundSide side, FundKind kind, int k, bool selected) {
    QListWidgetItem* item = entry(side, kind, k);
    {
        // Silences the signal handler for this one write and restores the flag's earlier value on
        // leaving the block, even by an exception.
        const QScopedValueRollback<bool> writing(m_writing, true);
        item->setSelected(selected);
    }
    // Called after the block and without a trap, for two reasons: Qt sends no signal when the
    // state did not change, and an Error has to reach the caller, as `okbtnClick` relies on.
    selectionChanged(side, kind);
}

QString Fundform::caption(FundSide side, int k) const {
    VS_REQUIRE(k >= 0 && k < kRiskEntries,
               "risk entry " << k << " outside 0.." << kRiskEntries - 1);
    return sideOf(side).buttons[std::size_t(k)]->text();
}

void Fundform::setCaption(FundSide side, int k, const QString& caption) {
    VS_REQUIRE(k >= 0 && k < kRiskEntries,
               "risk entry " << k << " outside 0.." << kRiskEntries - 1);
    // Leaves the button's enabled state alone; that follows the selection, not the caption.
    sideOf(side).buttons[std::size_t(k)]->setText(caption);
}

fund::RiskCaptions Fundform::captions(FundSide side) const {
    fund::RiskCaptions c;
    for (int k = 0; k < kRiskEntries; ++k)
        c[std::size_t(k)] = sideOf(side).buttons[std::size_t(k)]->text();
    return c;
}

// A copy, not a view: an evaluation may deselect entries in it without changing the lists, and
// `dropEntries` brings those changes back afterwards.
fund::SideChoices Fundform::choices(FundSide side) const {
    fund::SideChoices c;
    for (FundKind kind : kFundKindOrder) c.of(kind) = selection(side, kind);
    c.captions = captions(side);
    return c;
}

void Fundform::deselectAll(const std::function<void(FundSide, FundKind)>& afterList) {
    for (FundSide side : kFundSideOrder)
        for (FundKind kind : kFundKindOrder) {
            // Each entry has its own trap, so a failure at one does not keep the later ones
            // selected. `afterList` runs outside the trap, and its exceptions reach the caller.
            for (int k = 0; k < entryCount(kind); ++k) {
                // A handling that fails on an edited file's values leaves
                // nothing behind: the stores' part of the reset follows.
                trappingErrors([&] { setSelected(side, kind, k, false); });
            }
            if (afterList)
                afterList(side, kind);
        }
}

// Belongs after `deselectAll`, whose handlers still work on the records; run before it, the reset
// values could be written over. The selections themselves are not touched here.
void Fundform::resetStores() {
    resetFundamental(DECVAL.Fund);
    const QString undeclared = declarationCaption(Declaration::Undeclared);
    for (FundSide side : kFundSideOrder)
        for (int k = 0; k < kRiskEntries; ++k) setCaption(side, k, undeclared);
}

// Read from the main window's store at each call, so a country renamed there shows in the next
// prompt or status text.
QString Fundform::country(FundSide side) const {
    const MainWindowStore& main = MainWindowStore::current();
    return side == FundSide::First ? main.country1 : main.country2;
}

QString Fundform::currentText(FundSide side, FundKind kind) const {
    // After selections written by code a list may have no current entry.
    const QListWidgetItem* current = list(side, kind)->currentItem();
    return current ? current->text() : QString();
}

// Works from the list's whole selection rather than from the entry that changed, which lets the
// user's clicks and code's writes share one path.
void Fundform::selectionChanged(FundSide side, FundKind kind) {
    const EntrySet selected = selection(side, kind);
    std::optional<QString> status;
    if (kind == FundKind::Risk) {
        // A button is usable exactly while its entry is chosen.
        Side& s = sideOf(side);
        // Done before the records are handled, so the buttons match the selection even if that
        // handling throws.
        for (int k = 0; k < kRiskEntries; ++k)
            s.buttons[std::size_t(k)]->setEnabled(selected.test(std::size_t(k)));
        // Risk also passes the captions, since the sign of a risk entry's points depends on its
        // declaration.
        status = fund::riskSelectionChanged(DECVAL.Fund, side, selected, captions(side),
                                            country(side), currentText(side, kind));
    } else {
        status = fund::listSelectionChanged(DECVAL.Fund, side, kind, selected, country(side),
                                            currentText(side, kind));
    }
    // No text means the status line keeps what it shows.
    if (status)
        StatusLine::write(*status);
}

// Acts on the list's current entry, as the press has not moved it yet. That is the entry clicked
// before, not necessarily the one under the pointer; when none is current or it is not selected,
// nothing happens.
void Fundform::listMouseDown(FundSide side, FundKind kind, Qt::MouseButton button) {
    Side& s = sideOf(side);
    QListWidget* l = list(side, kind);
    const int k = l->currentRow();
    if (k < 0 || !l->item(k)->isSelected())
        return;
    FundItem& item = DECVAL.Fund.bank(side, kind)[k];
    trappingErrors([&] {
        // Done for every button, so a left press also brings the record back to its last accepted
        // percentage before Qt toggles the entry.
        fund::refreshPressedEntry(item);
        if (button != Qt::RightButton)
            return;
        const QString answer = inputBox(fund::marketWatchPrompt(country(side), l->item(k)->text()),
                                        s.headingCaption, fund::promptDefault(item));
        // An accepted answer is already in the record when this returns. The other two classes
        // deselect the entry, which runs the list's handling; only a rejected one also warns.
        switch (fund::answerListPrompt(item, k, answer).answerClass) {
            case fund::AnswerClass::Accepted:
                break;
            case fund::AnswerClass::Rejected:
                message(fund::marketWatchRejection(), Icon::Exclamation);
                setSelected(side, kind, k, false);
                break;
            case fund::AnswerClass::Empty:
                setSelected(side, kind, k, false);
                break;
        }
        s.heading->setFocus(Qt::OtherFocusReason);
    });
}

// Moves the declaration one step by its caption. No record changes here: the recount at Ok gives
// the points the sign of the caption it finds.
void Fundform::riskmoveClick(FundSide side, int k) {
    QPushButton* b = sideOf(side).buttons[std::size_t(k)];
    const std::optional<QString> next = fund::nextDeclaration(b->text());
    if (!next)
        return;
    b->setText(*next);
    StatusLine::write(
        fund::declarationStatus(country(side), currentText(side, FundKind::Risk), *next));
}

void Fundform::riskmoveMouseDown(FundSide side, int k, Qt::MouseButton button) {
    Side& s = sideOf(side);
    QPushButton* b = s.buttons[std::size_t(k)];
    // Read once, before the prompt opens, so the question shown and the sign applied to the answer
    // come from the same declaration.
    const QString caption = b->text();
    if (button != Qt::RightButton || !fund::riskButtonPrompts(caption))
        return;
    FundItem& item = DECVAL.Fund.bank(side, FundKind::Risk)[k];
    const QString prompt =
        fund::riskMarketWatchPrompt(country(side), entry(side, FundKind::Risk, k)->text(), caption);
    trappingErrors([&] {
        // Readies the percentage that the input box offers as its default, so it must come before
        // `promptDefault` is read.
        fund::prepareRiskPrompt(item);
        const QString answer = inputBox(prompt, s.headingCaption, fund::promptDefault(item));
        switch (fund::answerRiskPrompt(item, caption, answer).answerClass) {
            case fund::AnswerClass::Accepted:
                break;
            case fund::AnswerClass::Empty:
                // Focus goes first because deselecting the entry disables this button, and a
                // disabled widget cannot take the focus.
                b->setFocus(Qt::OtherFocusReason);
                setSelected(side, FundKind::Risk, k, false);
                break;
            case fund::AnswerClass::Rejected:
                message(fund::marketWatchRejection(), Icon::Exclamation);
                setSelected(side, FundKind::Risk, k, false);
                break;
        }
    });
}

// Goes through `setSelected`, so the button of each dropped entry is disabled and the records are
// handled as for a click. An Error from that handling goes on to `okbtnClick`.
void Fundform::dropEntries(FundSide side, const EntrySet& dropped) {
    for (int k = 0; k < kRiskEntries; ++k)
        if (dropped.test(std::size_t(k)))
            setSelected(side, FundKind::Risk, k, false);
}

void Fundform::okbtnClick() {
    MousePointer::setBusy();
    const MainWindowStore& main = MainWindowStore::current();
    const fund::OkInput input{main.country1, main.country2, main.price, DECVAL.Curfactor};
    // Built in FundSide order, the order in which the results are indexed below. The evaluation
    // may deselect entries in this copy.
    std::array<fund::SideChoices, kFundSides> now{choices(FundSide::First),
                                                  choices(FundSide::Rival)};
    fund::FundResult r = fund::evaluateFundamental(DECVAL.Fund, now, input);
    try {
        // Each country's drops before its score's line, as its recount
        // deselected them.
        dropEntries(FundSide::First, r.dropped[std::size_t(FundSide::First)]);
        // An Ok stopped by its first checks may bring no texts, and `first` needs at least one.
        // The loop below starts at 1, so it does nothing for an empty or one-line list.
        if (!r.statusTexts.isEmpty())
            StatusLine::write(r.statusTexts.first());
        dropEntries(FundSide::Rival, r.dropped[std::size_t(FundSide::Rival)]);
        for (int i = 1; i < r.statusTexts.size(); ++i) StatusLine::write(r.statusTexts[i]);
    } catch (const Error&) {
        // An Error while dropping turns a good result into a failure. A result that had already
        // failed keeps its own reason, so the warning names the first cause.
        if (r.ok())
            r.failure = fund::OkFailure::PriceOutOfRange;
    }
    // Reached on success and on failure alike, and before the warning opens, so the user does not
    // answer it under a busy pointer.
    MousePointer::setNormal();
    if (!r.ok()) {
        // The window stays open, the Summary as it was; the warning says
        // what to put right in the main window.
        message(fund::okFailureMessage(r.failure), Icon::Exclamation);
        return;
    }
    // The Summary is written only after the failure check, all its fields in one call, and the
    // window is hidden last.
    summaryStore().setFundamentalResult(r.lblfund, r.prizefund, r.ptsfund, r.country1, r.country2);
    hide();
}

void Fundform::printfundbtnClick() {
    form::printOrReport(this, form::kSummaryPrintFailure);
}

// --- Qt's differences -----------------------------------------------------------

bool Fundform::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    // A null target means an object the filter does not know; its events go on to the base class.
    const Target* target = nullptr;
    for (const auto& [object, t] : m_watched)
        if (object == watched)
            target = &t;
    if (!target)
        return QWidget::eventFilter(watched, event);
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (target->k >= 0) {
        // A push button reports only the left button; the right one is ours.
        if (button != Qt::RightButton)
            return false;
        // The prompt opens on the press alone. The release and the double click that may follow
        // are swallowed below without opening it again.
        if (type == QEvent::MouseButtonPress && static_cast<QWidget*>(watched)->isEnabled())
            riskmoveMouseDown(target->side, target->k, button);
        return true;
    }
    // A list's press handler reads the current entry before Qt's press moves
    // it; only the left button may then move it (and toggle the entry).
    if (type == QEvent::MouseButtonPress && target->kind != FundKind::Risk)
        listMouseDown(target->side, target->kind, button);
    // True ends the event here, so a right or middle press neither moves the current entry nor
    // toggles it. A left press returns false and goes on to Qt. This holds for the risk list too,
    // whose prompts open from its buttons.
    return button != Qt::LeftButton;
}

void Fundform::keyPressEvent(QKeyEvent* e) {
    // Escape with a modifier held is not taken here and goes on to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace vs
