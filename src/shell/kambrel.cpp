#include "shell/kambrel.h"

#include "economic/econform.h"
#include "fundamental/fundform.h"
#include "history/filing.h"
#include "platform/datetimefmt.h"
#include "platform/dialogs.h"
#include "platform/dropdown.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/maskedit.h"
#include "platform/navigation.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/pictures.h"
#include "platform/pointer.h"
#include "platform/textlimit.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "shell/about.h"
#include "shell/analysisfile.h"
#include "shell/calculator.h"
#include "shell/country.h"
#include "shell/currencytable.h"
#include "shell/formask.h"
#include "shell/summarybutton.h"
#include "state/mainwindowstore.h"
#include "technical/techniform.h"
#include "trend/trendform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTimer>
#include <QToolButton>

#include <string>
#include <utility>

namespace vs {

namespace {
// Frame, title bar and menu bar, in twips, as the layout rules count them.
constexpr float kFrameHeight = 740;
// The two side borders of the frame.
constexpr float kFrameWidth = 120;

// Focus hints written into the status line.
struct Hint {
    // The object name of a control. buildControls searches the surface for it once every control
    // exists, and a name that finds nothing is skipped silently.
    const char* control;
    const char* text;
};
constexpr Hint kHints[] = {
    {"CountryDt", "Country Data"},   {"fundamental", "Fundamental Analysis"},
    {"tech", "Technical Analysis"},  {"trend", "Trend Analysis"},
    {"econ", "Economical Analysis"}, {"Combo1", "Country to Analysis"},
    {"Combo2", "Rival Country"},     {"OKbtn", "Click to conform"},
    {"RST", "Reset last Analysis"},  {"Sum", "Summary"},
};

// Accepts exactly one character from 0 to 4, so "2" passes while "", "12" and " 2" do not. An
// accepted answer therefore converts to a number that priceFactor takes.
bool isDigitAnswer(const QString& s) {
    return s.size() == 1 && s[0] >= u'0' && s[0] <= u'4';
}
}  // namespace

// Works out the layout for an outer window size in twips. The steps field tells how much of the
// result may be used: 1 for the background, 5 when the pictures fit as well, 6 when the status box
// also fits. A size that comes out negative is still stored in its field, so callers must test
// steps before reading it.
KambrelLayout KambrelLayout::compute(float W, float H) {
    KambrelLayout l;
    l.backgroundWidth = W;
    l.backgroundHeight = H;
    if (H < 0 || W < 0)
        return l;
    l.steps = 1;
    // The two pictures share the height below the frame equally. With H = 7400 each gets (7400 -
    // 740) / 2 - 200 = 3130, and the second starts at 3130 + 280 = 3410. Below H = 1140 the height
    // turns negative and the layout stops at step 1.
    l.imageHeight = (H - kFrameHeight) / 2.0f - 200.0f;
    l.imageWidth = W - 100.0f - 3540.0f;
    if (l.imageHeight < 0 || l.imageWidth < 0)
        return l;
    // Both pictures and their pickers follow from the first picture's size
    // and cannot fail once it is valid.
    l.image2Top = l.imageHeight + 280.0f;
    l.steps = 5;
    // What is left under the fixed controls goes to the status box: H = 7400 leaves 1740. With H =
    // 3000 the pictures still fit at a height of 930, but this comes to -2660, so steps stays at
    // 5.
    l.displayHeight = H - kFrameHeight - 4920.0f;
    if (l.displayHeight < 0)
        return l;
    l.steps = 6;
    return l;
}

Kambrel::Kambrel() {
    setObjectName(QStringLiteral("Kambrel"));
    // The icon is the program's, which every window shows (identifyProgram).
    buildMenus();
    buildControls();
    // The title and the Save commands are the analysis file's to say.
    AnalysisFile& file = analysisFile();
    const auto showCanSave = [this](bool can) {
        for (QAction* a : {m_saveItem, m_saveAsItem}) a->setEnabled(can);
    };
    setWindowTitle(file.title());
    showCanSave(file.canSave());
    connect(&file, &AnalysisFile::titleChanged, this, &QWidget::setWindowTitle);
    connect(&file, &AnalysisFile::canSaveChanged, this, showCanSave);
    connect(&file, &AnalysisFile::fileNameChanged, this, &Kambrel::publish);
    // The clock ticks from the window's creation until the program ends.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(500);
    connect(m_timer1, &QTimer::timeout, this, &Kambrel::tick);
    connect(m_timer1, &QTimer::timeout, this, &Kambrel::publish);
    m_timer1->start();
    publish();
}

void Kambrel::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("Menu"));
    struct MenuItem {
        const char* name;
        const char* caption;  // none for a separator
        const char* shortcut;
        bool enabled;
        std::function<void()> click;
        QAction* Kambrel::*member;  // none for an entry nothing else switches
    };
    const MenuItem items[] = {
        {"Filemnu(0)", "&New", "Ctrl+F", true, [this] { analysisFile().fileNew(*this); }, nullptr},
        {"Filemnu(1)", "&Open", "Ctrl+I", true, [this] { analysisFile().fileOpen(*this); },
         nullptr},
        {"Filemnu(2)", "&Save", "Ctrl+K", false, [this] { analysisFile().fileSave(*this); },
         &Kambrel::m_saveItem},
        {"Filemnu(3)", "Save &As", "Ctrl+R", false, [this] { analysisFile().fileSaveAs(*this); },
         &Kambrel::m_saveAsItem},
        {"SaveHistory", "Save to History Database", "", false, [this] { saveHistoryClick(); },
         &Kambrel::m_saveHistoryItem},
        {"Separator1", nullptr, "", true, nullptr, nullptr},
        {"DeleteFile", "&Delete", "", true, [] { analysisFile().fileDelete(); }, nullptr},
        {"Separator3", nullptr, "", true, nullptr, nullptr},
        {"file_exit", "&Exit", "", true, [this] { exitClick(); }, nullptr},
    };
    for (const MenuItem& it : items) {
        QAction* a =
            it.caption ? file->addAction(QString::fromLatin1(it.caption)) : file->addSeparator();
        a->setObjectName(QString::fromLatin1(it.name));
        a->setEnabled(it.enabled);
        if (*it.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(it.shortcut)));
        if (it.click)
            connect(a, &QAction::triggered, this, it.click);
        if (it.member)
            this->*it.member = a;
    }
    QAction* history = menuBar()->addAction(QStringLiteral("&History"));
    history->setObjectName(QStringLiteral("LoadHistory"));
    connect(history, &QAction::triggered, this, &Kambrel::loadHistoryClick);
    QAction* about = menuBar()->addAction(QStringLiteral("&About..."));
    about->setObjectName(QStringLiteral("About"));
    connect(about, &QAction::triggered, this, &Kambrel::aboutClick);
}

void Kambrel::buildControls() {
    m_surface = new GreySurface(this);
    m_surface->setObjectName(QStringLiteral("surface"));
    m_surface->installEventFilter(this);
    setCentralWidget(m_surface);

    m_background = new StretchedPicture(m_surface);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setPixmap(QPixmap(Paths::picture(QStringLiteral("background.png"))));
    placeTwips(m_background, 0, 120, 9375, 6255);

    // The two sides' lists and code labels, first country above the rival.
    struct SideDesign {
        const char* list;
        int listTop;
        bool listEnabled;
        const char* code;
        int codeTop;
        const char* picture;
        const char* picker;
        int pictureTop;
    };
    constexpr SideDesign kSides[] = {
        {"Combo1", 240, true, "cur1", 240, "Image1", "colay1", 120},
        {"Combo2", 585, false, "cur2", 600, "Image2", "colay2", 3240},
    };
    for (std::size_t i = 0; i < m_sides.size(); ++i) {
        const SideDesign& d = kSides[i];
        Side& s = m_sides[i];
        s.list = new DropDown(m_surface);
        s.list->setObjectName(QString::fromLatin1(d.list));
        // Plain texts: a list of every country is rebuilt at each Update of
        // the country window, one shared list rather than an item each.
        s.list->setModel(new QStringListModel(s.list));
        s.list->setEditable(false);
        s.list->setFont(designFont(8.25, true));
        QPalette p = s.list->palette();
        p.setColor(QPalette::Button, kWindowGrey);
        s.list->setPalette(p);
        s.list->setEnabled(d.listEnabled);
        placeTwips(s.list, 120, d.listTop, 2535, 330);
    }
    for (Side& s : m_sides) {
        // The store first: the choice flow reads it.
        connect(s.list, &QComboBox::currentIndexChanged, this, &Kambrel::publish);
        connect(s.list, &QComboBox::currentIndexChanged, this, [this, &s] { chooseFlow(s); });
    }
    for (std::size_t i = 0; i < m_sides.size(); ++i) {
        const SideDesign& d = kSides[i];
        Side& s = m_sides[i];
        s.code = new ClickLabel(m_surface);
        s.code->setObjectName(QString::fromLatin1(d.code));
        s.code->setTextFormat(Qt::PlainText);
        s.code->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        s.code->setAlignment(Qt::AlignCenter);
        s.code->setFont(designFont(8.25, true));
        paintLightGrey(s.code);
        placeTwips(s.code, 2640, d.codeTop, 735, 330);
        connect(s.code, &ClickLabel::clicked, this,
                [this, &s] { setStatus(s.list->currentText() + QStringLiteral(" Currency")); });
    }

    m_prize = form::maskedBox(m_surface, QStringLiteral("Prize"), {120, 960, 1215, 375});
    m_prize->setEnabled(false);
    m_prize->setFont(designFont(9.75, true));
    connect(m_prize, &MaskedEdit::changed, this, &Kambrel::publish);
    connect(m_prize, &MaskedEdit::changed, this, &Kambrel::prizeChanged);
    connect(m_prize, &MaskedEdit::keyPressed, this, &Kambrel::prizeKeyPress);
    onFocusIn(m_prize, [this] {
        setStatus(QStringLiteral("Please type the price ") + rival().code->text() +
                  QStringLiteral(" / ") + first().code->text());
    });

    auto push = [&](const char* name, const char* caption, int left, int top, int w, bool enabled) {
        QPushButton* b =
            form::button(m_surface, QString::fromLatin1(name), QString::fromLatin1(caption),
                         {double(left), double(top), double(w), 375});
        b->setFont(designFont(8.25));
        b->setEnabled(enabled);
        return b;
    };
    m_okbtn = push("OKbtn", "Ok", 1440, 980, 1935, false);
    connect(m_okbtn, &QPushButton::clicked, this, &Kambrel::okClick);

    // The navigation buttons, 1335 x 375 twips each.
    struct NavigationButton {
        const char* name;
        const char* caption;
        int left;
        int top;
        bool enabled;
        QPushButton* Kambrel::*member;  // none for a button nothing else switches
        void (Kambrel::*click)();
    };
    const NavigationButton buttons[] = {
        {"fundamental", "F&undamental", 360, 1440, false, &Kambrel::m_fundamental,
         &Kambrel::fundamentalClick},
        {"RST", "Rese&t", 1800, 1440, true, &Kambrel::m_rst, &Kambrel::rstClick},
        {"tech", "&Technical", 360, 1920, false, &Kambrel::m_tech, &Kambrel::techClick},
        {"CountryDt", "&Country", 1800, 1920, true, &Kambrel::m_countryDt,
         &Kambrel::countryDtClick},
        {"trend", "Tre&nd", 360, 2400, false, &Kambrel::m_trend, &Kambrel::trendClick},
        {"Calc", "Ca&lculator", 1800, 2400, true, nullptr, &Kambrel::calcClick},
        {"econ", "&Economic", 360, 2880, false, &Kambrel::m_econ, &Kambrel::econClick},
        {"Sum", "&Summary", 1800, 2880, true, &Kambrel::m_sum, nullptr},
        {"Exitbtn", "E&xit", 360, 3360, true, nullptr, &Kambrel::exitClick},
        {"Prnt", "&Print", 1800, 3360, true, nullptr, &Kambrel::printClick},
    };
    for (const NavigationButton& n : buttons) {
        QPushButton* b = push(n.name, n.caption, n.left, n.top, 1335, n.enabled);
        if (n.member)
            this->*n.member = b;
        if (n.click)
            connect(b, &QPushButton::clicked, this, n.click);
    }
    connect(m_sum, &QPushButton::clicked, this, [] { summaryButtonClick(); });

    auto label = [&](const char* name, const QString& text, int left, int top, int w, int h,
                     bool bordered) {
        QLabel* l = form::label(m_surface, QString::fromLatin1(name), text,
                                {double(left), double(top), double(w), double(h)},
                                bordered ? form::kCentred : form::kPlain);
        l->setFont(designFont(8.25, true));
        if (bordered) {
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            paintLightGrey(l);
        }
        return l;
    };
    label("Label1", QStringLiteral("Time"), 360, 3960, 615, 255, false);
    m_lbltime = label("lbltime", QStringLiteral("time"), 960, 3960, 2175, 255, true);
    label("Label2", QStringLiteral("Date"), 360, 4320, 615, 255, false);
    m_lbldate = label("lbldate", QStringLiteral("date"), 960, 4320, 2175, 255, true);
    m_display = label("Display", QStringLiteral("Display"), 120, 4800, 3255, 1455, true);
    m_display->setWordWrap(true);
    m_display->setFont(designFont(8.25));

    for (std::size_t i = 0; i < m_sides.size(); ++i) {
        const SideDesign& d = kSides[i];
        Side& s = m_sides[i];
        // No picture until one is chosen.
        s.picture = form::picture(m_surface, QString::fromLatin1(d.picture), QString(),
                                  {3480, double(d.pictureTop), 5775, 3015});
        paintLightGrey(s.picture);
        s.picker = new QToolButton(m_surface);
        s.picker->setObjectName(QString::fromLatin1(d.picker));
        s.picker->setToolTip(QStringLiteral("Choose a picture"));
        s.picker->setText(QStringLiteral("…"));
        placeTwips(s.picker, 3480, d.pictureTop, 255, 255);
        connect(s.picker, &QToolButton::clicked, this, [this, &s] { pickPicture(s); });
    }
    m_background->lower();

    for (const Hint& h : kHints) {
        if (QWidget* w = m_surface->findChild<QWidget*>(QString::fromLatin1(h.control))) {
            const QString text = QString::fromLatin1(h.text);
            onFocusIn(w, [this, text] { setStatus(text); });
        }
    }
    setDefaultButton(this, m_countryDt);
    // Design size: the client area is the outer size less frame and menu bar.
    m_surface->setMinimumSize(0, 0);
    resize(twipsToPixels(kDesignWidth - kFrameWidth),
           twipsToPixels(kDesignHeight - kFrameHeight) + menuBar()->sizeHint().height());
}

// Places the controls and then makes the heavier windows ahead of their first use, with the busy
// pointer shown while that lasts.
void Kambrel::load() {
    relayout();
    MousePointer::setBusy();
    // The first touch makes the fundamental window, with its catalogue and
    // weights; choosing the first technical and trend periods makes those
    // windows.
    vs::window<Fundform>();
    vs::window<Techniform>().selectPeriod(0);
    vs::window<TrendForm>().selectPeriod(0);
    MousePointer::setNormal();
    setStatus(QStringLiteral("Welcome to the newest version of Valsorin Trading Analysis"));
}

// Tells the sides apart by address, so s must be an element of m_sides. A copy of the first side
// would be taken for the rival.
FundSide Kambrel::fundSide(const Side& s) const {
    return &s == &m_sides[0] ? FundSide::First : FundSide::Rival;
}

// Callers count the sides from 1, the array from 0: which = 2 gives m_sides[1]. Any other number
// fails the check before it can index outside the array.
const Kambrel::Side& Kambrel::side(int which) const {
    VS_REQUIRE(which == 1 || which == 2,
               "Kambrel::side: which " + std::to_string(which) + " is neither 1 nor 2");
    return m_sides[std::size_t(which - 1)];
}

Kambrel::Side& Kambrel::side(int which) {
    // Reuses the checked const version. Casting the const away is valid because this overload runs
    // on a non-const window.
    return const_cast<Side&>(std::as_const(*this).side(which));
}

void Kambrel::publish() {
    MainWindowStore now;
    now.country1 = first().list->currentText();
    now.country2 = rival().list->currentText();
    now.currency1 = first().code->text();
    now.currency2 = rival().code->text();
    now.price = m_prize->value();
    now.priceFormat = m_prize->format();
    now.fileName = analysisFile().fileName();
    now.clock = m_lbltime->text();
    MainWindowStore::publish(now);
}

void Kambrel::setStatus(const QString& text) {
    m_display->setText(text);
}
QString Kambrel::status() const {
    return m_display->text();
}
void Kambrel::setPriceFormat(const QString& pattern) {
    m_prize->setFormat(pattern);
    publish();
}

// --- What the price confirmation asks of the window ---------------------------

void Kambrel::setAnalysisStarted(bool started) {
    analysisFile().setCanSave(started);
    setEachEnabled({m_fundamental, m_tech, m_trend, m_econ}, started);
    m_okbtn->setEnabled(!started);
    setEachEnabled({m_sum, m_rst}, started);
}

void Kambrel::refusePrice(const QString& emptyPrice) {
    // The value goes in before the pattern, so the publish inside setPriceFormat carries both. The
    // pattern "0" stays in force until digits are applied again, which okClick does from the last
    // answer.
    m_prize->setValue(emptyPrice);
    setPriceFormat(QStringLiteral("0"));
}

void Kambrel::focusPriceBox() {
    m_prize->setFocus(Qt::OtherFocusReason);
}
void Kambrel::focusFundamental() {
    m_fundamental->setFocus(Qt::OtherFocusReason);
}
void Kambrel::focusCountryButton() {
    m_countryDt->setFocus(Qt::OtherFocusReason);
}

// --- Navigation -------------------------------------------------------------

void Kambrel::countryDtClick() {
    Modal::showModal(&vs::window<Country>());
}
void Kambrel::calcClick() {
    Modal::showModal(&vs::window<Calculator>());
}
void Kambrel::aboutClick() {
    Modal::showModal(&vs::window<About>());
}
void Kambrel::fundamentalClick() {
    // chooseFlow gives these headings the suffix " Fundamental"; opening the window from here
    // replaces them with the plain country names.
    Fundform& f = vs::window<Fundform>();
    f.setHeading(FundSide::First, first().list->currentText());
    f.setHeading(FundSide::Rival, rival().list->currentText());
    Modal::showModal(&f);
}
void Kambrel::econClick() {
    Modal::showModal(&vs::window<EconForm>());
}
void Kambrel::trendClick() {
    Modal::showModal(&vs::window<TrendForm>());
}
void Kambrel::techClick() {
    Modal::showModal(&vs::window<Techniform>());
}

// --- Layout -----------------------------------------------------------------

void Kambrel::relayout() {
    // KambrelLayout counts in outer window sizes, so the frame is added back to the client area. A
    // surface 9360 twips wide gives W = 9480 and pictures 5840 wide.
    const float W = float(pixelsToTwips(m_surface->width())) + kFrameWidth;
    const float H = float(pixelsToTwips(m_surface->height())) + kFrameHeight;
    const KambrelLayout l = KambrelLayout::compute(W, H);
    if (l.steps < 1)
        return;
    placeTwips(m_background, 0, 120, l.backgroundWidth, l.backgroundHeight);
    // Too small a window leaves the pictures, and further down the status box, where the last
    // fitting layout put them.
    if (l.steps < 5)
        return;
    const float tops[] = {l.imageTop, l.image2Top};
    for (std::size_t i = 0; i < m_sides.size(); ++i) {
        placeTwips(m_sides[i].picture, 3480, tops[i], l.imageWidth, l.imageHeight);
        placeTwips(m_sides[i].picker, 3480, tops[i], 255, 255);
    }
    if (l.steps < 6)
        return;
    placeTwips(m_display, 120, 4800, 3255, l.displayHeight);
}

void Kambrel::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    relayout();
}

bool Kambrel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_surface && event->type() == QEvent::MouseButtonPress) {
        // A click on the window where no control lies.
        QApplication::beep();
        return true;
    }
    // relayout measures the surface and not the window, so it has to run when the surface itself
    // gets a new size, which need not coincide with the window's own resize event.
    if (watched == m_surface && event->type() == QEvent::Resize)
        relayout();
    return QMainWindow::eventFilter(watched, event);
}

// --- Clock ------------------------------------------------------------------

void Kambrel::tick() {
    const QDateTime now = QDateTime::currentDateTime();
    m_lbltime->setText(clockText(now.time()));
    m_lbldate->setText(formatDate(now.date(), QStringLiteral("ddd,mmm-dd-yyyy")));
}

// --- Country pair -------------------------------------------------------------

void Kambrel::lookUpCode(Side& s) {
    // A country the table does not know keeps the code shown before.
    const QString code = currencyCode(s.list->currentText());
    if (code.isNull())
        return;
    setCode(s, code);
}

void Kambrel::clearCode(Side& s) {
    setCode(s, QString());
}

void Kambrel::setCode(Side& s, const QString& code) {
    s.code->setText(code);
    publish();
}

void Kambrel::selectQuietly(Side& s, int index) {
    {
        const QSignalBlocker block(s.list);
        s.list->setCurrentIndex(index);
    }
    publish();
}

// True while a price above zero stands beside a chosen first country. A reset ends with the price
// at "0", which makes this false and lets the lists change afterwards without a question.
bool Kambrel::analysisUnderWay() const {
    // Both lists test the first country, as the original did.
    return num::leadingNumber(m_prize->value()) > 0 && !m_sides[0].list->currentText().isEmpty();
}

void Kambrel::putBackCountry(Side& s, PutBack how, CodeAfter code) {
    const bool remembered = s.okIndex != 0 && s.okIndex < s.list->count();
    const int index = remembered ? s.okIndex : 0;
    if (how == PutBack::Silently)
        selectQuietly(s, index);
    else
        s.list->setCurrentIndex(index);
    if (code == CodeAfter::Leave)
        return;
    if (remembered)
        lookUpCode(s);
    else
        clearCode(s);
}

// Takes a new selection through its checks in order: consent to lose a running analysis, the
// currency code, an equal pair, a missing country. Only with two different countries does it go on
// to askDigits. It can be entered again from within, when putBackCountry selects an entry.
void Kambrel::chooseFlow(Side& own) {
    if (own.list->currentIndex() < 0)
        return;  // a list being cleared

    MousePointer::setNormal();
    if (analysisUnderWay()) {
        const Answer a =
            message(QStringLiteral("Change country will reset last analyseis, continue?"),
                    Icon::Question, Buttons::YesNo);
        if (a != Answer::Yes) {
            // Without running the flow again: it would ask the same question
            // a second time.
            putBackCountry(own, PutBack::Silently, CodeAfter::LookUp);
            return;
        }
        // The reset leaves the price at "0", so a nested run started further down does not ask for
        // consent again.
        resetanalysis();
    }
    // The code changes before the pair is checked, which is why putting back an equal country also
    // looks up the code again.
    lookUpCode(own);

    // Index 0 is the blank entry, so two blank lists do not count as the same country.
    const bool bothChosen = first().list->currentIndex() > 0 && rival().list->currentIndex() > 0;
    if (bothChosen && first().list->currentText() == rival().list->currentText()) {
        message(QStringLiteral("Same country is not posible"), Icon::Information, Buttons::Ok);
        putBackCountry(own, PutBack::ThroughFlow, CodeAfter::LookUp);
        return;
    }
    if (&own == &first()) {
        if (first().list->currentText().isEmpty()) {
            first().list->setFocus();
            clearCode(first());
            return;
        }
        if (rival().list->currentText().isEmpty()) {
            // With a first country chosen the rival's list opens and the flow ends. Choosing the
            // rival then starts a flow of its own, which finds both countries.
            rival().list->setEnabled(true);
            rival().list->setFocus();
            return;
        }
    } else {
        if (rival().list->currentText().isEmpty()) {
            clearCode(rival());
            return;
        }
        if (first().list->currentText().isEmpty()) {
            first().list->setFocus();
            return;
        }
    }
    setPairCaption(QStringLiteral("-"));
    // A new pair makes the old price meaningless. The box is emptied and the buttons close until a
    // new price is typed and confirmed.
    m_prize->clear();
    setEachEnabled({m_okbtn, m_fundamental, m_tech, m_econ, m_trend, m_rst, m_sum}, false);
    // Only the side that changed gets a new heading; the other keeps the one it has.
    vs::window<Fundform>().setHeading(fundSide(own),
                                      own.list->currentText() + QStringLiteral(" Fundamental"));
    askDigits(own);
}

void Kambrel::setPairCaption(const QString& separator) {
    AnalysisFile& file = analysisFile();
    file.setTitle(QStringLiteral("Valsorin Analysis ") + file.fileName() + QStringLiteral(" (") +
                  first().code->text() + separator + rival().code->text() + QStringLiteral(")"));
}

void Kambrel::resetanalysis() {
    runReset(ResetKind::CountryChange, *this);
}

void Kambrel::clearBeforeReset(const ResetForm& form) {
    analysisFile().setTitle(QString::fromLatin1(form.caption));
    if (form.startStatus)
        setStatus(QString::fromLatin1(form.startStatus));
    if (form.priceZeroAtOnce)
        m_prize->setValue(QStringLiteral("0"));
    else
        m_prize->clear();
    setEachEnabled({m_fundamental, m_tech, m_econ, m_trend, m_sum}, false);
    if (form.emptiesFileName)
        analysisFile().setFileName(QString());
}

void Kambrel::clearAfterReset() {
    m_prize->setValue(QStringLiteral("0"));
    m_rst->setEnabled(false);
}

void Kambrel::resetforopen() {
    runReset(ResetKind::BeforeOpening, *this);
}

void Kambrel::newanalysis() {
    runReset(ResetKind::New, *this);
    clearCode(first());
    clearCode(rival());
    // With the price at "0" the choice flows ask nothing; a list already
    // on its empty entry runs its flow all the same.
    for (Side* s : {&first(), &rival()}) {
        if (s->list->currentIndex() == 0)
            chooseFlow(*s);
        else
            s->list->setCurrentIndex(0);
    }
    message(QStringLiteral("New Analysis"), Icon::Information, Buttons::Ok);
    MousePointer::setNormal();
    m_saveHistoryItem->setEnabled(false);
    analysisFile().setCanSave(false);
    setStatus(QStringLiteral("New Analysis"));
}

void Kambrel::rstClick() {
    const Answer a = message(QStringLiteral("Are you sure you want to reset last Analysis ?"),
                             Icon::Critical, Buttons::YesNo, QStringLiteral("Reset"), Answer::No);
    if (a == Answer::Yes) {
        runReset(ResetKind::Button, *this);
        message(QStringLiteral("Reset Done"), Icon::Information, Buttons::Ok);
        return;
    }
    // Declined: nothing but the message. The lists and the price stay as
    // they are, so no second reset can follow.
    MousePointer::setNormal();
    message(QStringLiteral("Reset Not Confirm"), Icon::Information, Buttons::Ok);
}

// --- Digits and price -----------------------------------------------------------

void Kambrel::applyDigits(int digits) {
    setPriceFormat(num::priceFormatPattern(digits));
    storePriceFactor(digits);
}

// Repeats the question until the answer is valid or empty. A valid one opens an empty price box;
// an empty one puts the country back and settles the price box and Ok by hand.
void Kambrel::askDigits(Side& s) {
    for (;;) {
        MousePointer::setNormal();
        const QString prompt =
            QStringLiteral("Please type the number of digit behind period of the ") +
            first().code->text() + QStringLiteral("/") + rival().code->text() +
            QStringLiteral(" Price.") + crlf() + QStringLiteral("Exp : 1 USD=122.45 JPY ") +
            crlf() + QStringLiteral("Digit = 2") + crlf() +
            QStringLiteral("COUTION! There was wrong calculated when you enter wrong number.");
        m_digitCount = inputBox(prompt, QStringLiteral(" Number of Digit"), QString());
        if (isDigitAnswer(m_digitCount)) {
            applyDigits(m_digitCount.toInt());
            m_prize->setEnabled(true);
            m_prize->clear();
            m_prize->setFocus();
            MousePointer::setNormal();
            // Lets an outer call that was cancelled find out that a nested one succeeded.
            ++m_validDigitAnswers;
            return;
        }
        // An empty answer ends the loop like a cancel, without the error message.
        if (m_digitCount.isEmpty())
            break;
        message(QStringLiteral("Error , the value between 0 to 4"), Icon::Exclamation, Buttons::Ok,
                QStringLiteral("ERROR"));
        m_prize->setEnabled(false);
    }
    // Cancelled: the selection runs the choice flow of the country put back.
    // When that flow got a valid digits answer of its own, its state stands.
    const int answersBefore = m_validDigitAnswers;
    // Suppose the user cancels for a new country and the earlier one is put back. Its flow asks
    // for digits again, and the answer "2" raises the counter by one. This outer call then sees
    // the difference and returns, leaving the price box as the nested call set it up.
    putBackCountry(s, PutBack::ThroughFlow, CodeAfter::Leave);
    if (m_validDigitAnswers != answersBefore)
        return;
    // With a price still in the box, the last confirmed one returns and can be confirmed again.
    // With an empty box there is nothing to confirm, so both controls close.
    if (!m_prize->value().isEmpty()) {
        m_prize->setEnabled(true);
        m_okbtn->setEnabled(true);
        m_prize->setValue(m_okPrice);
    } else {
        m_prize->setEnabled(false);
        m_okbtn->setEnabled(false);
    }
    setPairCaption(QStringLiteral(" - "));
}

void Kambrel::prizeChanged() {
    if (num::leadingNumber(m_prize->value()) > 0)
        m_okbtn->setEnabled(true);
    else
        setEachEnabled({m_okbtn, m_fundamental, m_tech, m_trend, m_econ}, false);
}

// Unlike prizeChanged, a key in the box closes the analysis buttons even when the price is valid:
// an edited price has to go through Ok again before they open.
void Kambrel::prizeKeyPress() {
    if (num::leadingNumber(m_prize->value()) > 0) {
        m_okbtn->setEnabled(true);
        setEachEnabled({m_fundamental, m_tech, m_trend, m_econ}, false);
    } else {
        m_okbtn->setEnabled(false);
    }
}

void Kambrel::okClick() {
    MousePointer::setBusy();
    // Applied again because refusePrice may have set the pattern to "0" since the question. After
    // a cancelled question the stored answer is empty, and the pattern and factor in force stay.
    if (isDigitAnswer(m_digitCount))
        applyDigits(m_digitCount.toInt());
    // This is the state that putBackCountry returns to, and the price below is the one askDigits
    // restores. Both are recorded before the confirmation opens, whatever its answer. The index is
    // stored in 16 bits.
    for (Side& s : m_sides) s.okIndex = std::int16_t(s.list->currentIndex());
    m_okPrice = m_prize->value();
    MousePointer::setNormal();
    Modal::showModal(&vs::window<FormAsk>());
}

// --- Country lists ------------------------------------------------------------------

void Kambrel::fillCountryLists(const QStringList& names) {
    std::array<QString, 2> chosen;
    for (std::size_t i = 0; i < m_sides.size(); ++i)
        if (m_sides[i].list->currentIndex() > 0)
            chosen[i] = m_sides[i].list->currentText();
    // A name takes no more than any text the analysis file carries.
    QStringList entries;
    entries.reserve(names.size());
    for (const QString& name : names) entries << fitText(name);
    QStringList items;
    items.reserve(entries.size() + 1);
    items.append(QString());
    items.append(entries);
    for (std::size_t i = 0; i < m_sides.size(); ++i) {
        Side& s = m_sides[i];
        {
            const QSignalBlocker block(s.list);
            static_cast<QStringListModel*>(s.list->model())->setStringList(items);
        }
        // A pair chosen before the rebuild stays chosen, codes and all;
        // the choice flows do not run for it.
        const int found = chosen[i].isEmpty() ? -1 : int(entries.indexOf(chosen[i]));
        selectQuietly(s, found < 0 ? -1 : found + 1);
    }
    // The first code goes with any list left without a selection, as the
    // rebuild always emptied it; the rival's only when its country vanished.
    if (first().list->currentIndex() < 0)
        clearCode(first());
    if (rival().list->currentIndex() < 0 && !chosen[1].isEmpty())
        clearCode(rival());
}

// --- Pictures and printing -----------------------------------------------------------

bool Kambrel::loadPicture(int which, const QString& path) {
    return showPicture(side(which), path);
}

bool Kambrel::showPicture(Side& s, const QString& path) {
    const std::optional<QImage> picture = readPicture(path);
    if (!picture)
        return false;
    showPicture(s, QPixmap::fromImage(*picture));
    return true;
}

// An empty pixmap clears the picture in both windows, which is how showPictures uses it.
void Kambrel::showPicture(Side& s, const QPixmap& picture) {
    s.picture->setPixmap(picture);
    // The fundamental window shows the same picture beside its lists.
    vs::window<Fundform>().showPicture(fundSide(s), picture);
}

// Stores the two paths without loading anything, so the boxes keep the pictures they show.
void Kambrel::setPicturePaths(const QString& picture, const QString& rivalPicture) {
    first().picturePath = TaggedValue::text(picture);
    rival().picturePath = TaggedValue::text(rivalPicture);
}

void Kambrel::pickPicture(Side& s) {
    FileRequest r;
    r.mode = FileRequest::Mode::Open;
    r.filter = QStringLiteral(
        "All Files (*.*)|*.*|Bitmap Files (*.BMP)|*.BMP|Metafile Picture (*.WMF)|*.WMF|Icon "
        "(*.ico)|*.ico");
    r.filterIndex = 2;
    const auto path = fileDialog(r);
    // A cancelled dialog leaves the pictures and the stored path alone, and
    // so does a typed path longer than the file takes, which names no file.
    if (!path || path->isEmpty() || path->size() > kMaxTextLength)
        return;
    s.picturePath = TaggedValue::text(*path);
    showPicture(s, *path);
}

void Kambrel::printClick() {
    if (message(QStringLiteral("Are you sure you want to print main Valsorin form ?"),
                Icon::Question, Buttons::YesNo) != Answer::Yes)
        return;
    form::printOrReport(
        this, QStringLiteral("The main Valsorin form could not be printed, Check your Printer."));
}

// --- What the analysis file asks of the window -------------------------------------

int Kambrel::countryIndex(int which) const {
    // 0 means the blank entry and -1 a list without a selection.
    return side(which).list->currentIndex();
}

// The reference is to the window's own field, so its content changes when another picture is
// chosen.
const TaggedValue& Kambrel::storedPicturePath(int which) const {
    return side(which).picturePath;
}

// The blank entry is included, so positions in the result match those of countryIndex and
// choosePair. One list is enough, as fillCountryLists gives both the same strings.
QStringList Kambrel::countryEntries() const {
    QStringList entries;
    const QComboBox* list = m_sides[0].list;
    for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
    return entries;
}

void Kambrel::chooseCountry(Side& s, int index) {
    // A choice of the country already shown runs its flow all the same.
    if (s.list->currentIndex() == index)
        chooseFlow(s);
    else
        s.list->setCurrentIndex(index);
}

void Kambrel::choosePair(int country, int rivalCountry) {
    // The file's first country still chosen as the rival would meet the
    // same-country check and leave a mixed pair: the rival goes first.
    if (rival().list->currentIndex() == country) {
        selectQuietly(rival(), 0);
        clearCode(rival());
    }
    chooseCountry(first(), country);
    chooseCountry(rival(), rivalCountry);
}

void Kambrel::showPrice(const QString& price, const QString& pattern) {
    m_prize->setValue(price);
    setPriceFormat(pattern);
}

// Does by program what the user does by hand after typing a price. The click runs okClick before
// this returns, so the price and its pattern must be in place beforehand.
void Kambrel::confirmPriceByEnter() {
    m_prize->setFocus(Qt::OtherFocusReason);
    // A click on a disabled button does nothing, so Ok has to be opened first.
    m_okbtn->setEnabled(true);
    m_okbtn->setFocus(Qt::OtherFocusReason);
    m_okbtn->click();
}

void Kambrel::showPictures(const TaggedValue& picture, const TaggedValue& rivalPicture) {
    // A picture that cannot be shown leaves its box empty and keeps its
    // path: a file from the original names Windows paths.
    first().picturePath = picture;
    rival().picturePath = rivalPicture;
    for (Side* s : {&first(), &rival()}) {
        const QString path = s->picturePath.toText();
        // An empty path is not tried at all. Either way the empty pixmap also removes a picture
        // left from the previous analysis, here and in the fundamental window.
        if (path.isEmpty() || !showPicture(*s, path))
            showPicture(*s, QPixmap());
    }
}

void Kambrel::openSaveHistory() {
    m_saveHistoryItem->setEnabled(true);
}

// --- History ------------------------------------------------------------------------

void Kambrel::loadHistoryClick() {
    showHistory();
}

void Kambrel::saveHistoryClick() {
    // The economic inputs are taken from their window, which is made here if it does not exist
    // yet.
    fileAnalysis(vs::window<EconForm>().inputs());
}

// --- Exit ---------------------------------------------------------------------------

void Kambrel::exitClick() {
    analysisFile().fileExit(*this);
}

void Kambrel::closeEvent(QCloseEvent* e) {
    // The title-bar close runs the Exit flow instead of leaving the program
    // without its main window.
    e->ignore();
    // The event has already been refused, so the window stays open unless the Exit flow itself
    // ends the program.
    exitClick();
}

}  // namespace vs
