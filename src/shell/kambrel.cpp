#include "shell/kambrel.h"

#include "platform/datetimefmt.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/maskedit.h"
#include "platform/navigation.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "shell/currencytable.h"
#include "shell/formask.h"
#include "shell/summarybutton.h"
#include "state/decval.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace vs {

namespace {
// Frame, title bar and menu bar, in twips, as the layout rules count them.
constexpr float kFrameHeight = 740;
// The two side borders of the frame.
constexpr float kFrameWidth = 120;

struct ButtonSpec {
    const char* name;
    const char* caption;
    int left;
    int top;
    bool enabled;
};

// The navigation buttons, 1335 x 375 twips each.
constexpr ButtonSpec kButtons[] = {
    {"fundamental", "F&undamental", 360, 1440, false},
    {"RST", "Rese&t", 1800, 1440, true},
    {"tech", "&Technical", 360, 1920, false},
    {"CountryDt", "&Country", 1800, 1920, true},
    {"trend", "Tre&nd", 360, 2400, false},
    {"Calc", "Ca&lculator", 1800, 2400, true},
    {"econ", "&Economic", 360, 2880, false},
    {"Sum", "&Summary", 1800, 2880, true},
    {"Exitbtn", "E&xit", 360, 3360, true},
    {"Prnt", "&Print", 1800, 3360, true},
};

// What a button shows when nothing else handles it: the window it opens.
struct Navigation {
    const char* control;
    const char* window;
    bool modal;
};
constexpr Navigation kNavigation[] = {
    {"CountryDt", "Country", true},
    {"fundamental", "Fundform", true},
    {"tech", "Techniform", true},
    {"trend", "TrendForm", true},
    {"econ", "EconForm", true},
    {"Calc", "Calculator", true},
    {"LoadHistory", "HistoryForm", false},
    {"About", "frmAbout", true},
};

// Focus hints written into the status line.
struct Hint {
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

bool isDigitAnswer(const QString& s) {
    return s.size() == 1 && s[0] >= u'0' && s[0] <= u'4';
}
}  // namespace

KambrelLayout KambrelLayout::compute(float W, float H) {
    KambrelLayout l;
    l.backgroundWidth = W;
    l.backgroundHeight = H;
    if (H < 0 || W < 0)
        return l;
    l.steps = 1;
    l.imageHeight = (H - kFrameHeight) / 2.0f - 200.0f;
    l.imageWidth = W - 100.0f - 3540.0f;
    if (l.imageHeight < 0 || l.imageWidth < 0)
        return l;
    // Steps 2 to 5 (both pictures and their picker buttons) follow from the
    // first picture's size and cannot fail once it is valid.
    l.image2Top = l.imageHeight + 280.0f;
    l.steps = 5;
    l.displayHeight = H - kFrameHeight - 4920.0f;
    if (l.displayHeight < 0)
        return l;
    l.steps = 6;
    return l;
}

Kambrel::Kambrel() {
    setObjectName(QStringLiteral("Kambrel"));
    setWindowTitle(QStringLiteral("Valsorin"));
    setWindowIcon(QIcon(Paths::picture(QStringLiteral("valsorin.png"))));
    buildMenus();
    buildControls();
    // The clock ticks from the window's creation until the program ends.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(500);
    connect(m_timer1, &QTimer::timeout, this, &Kambrel::tick);
    m_timer1->start();
}

void Kambrel::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("Menu"));
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool enabled;
    };
    const Item items[] = {
        {"Filemnu(0)", "&New", "Ctrl+F", true},
        {"Filemnu(1)", "&Open", "Ctrl+I", true},
        {"Filemnu(2)", "&Save", "Ctrl+K", false},
        {"Filemnu(3)", "Save &As", "Ctrl+R", false},
        {"SaveHistory", "Save to History Database", "", false},
        {"Separator1", nullptr, "", true},
        {"DeleteFile", "&Delete", "", true},
        {"Separator3", nullptr, "", true},
        {"file_exit", "&Exit", "", true},
    };
    for (const Item& it : items) {
        QAction* a =
            it.caption ? file->addAction(QString::fromLatin1(it.caption)) : file->addSeparator();
        a->setObjectName(QString::fromLatin1(it.name));
        a->setEnabled(it.enabled);
        if (*it.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(it.shortcut)));
        const QString name = QString::fromLatin1(it.name);
        if (name == u"file_exit")
            connect(a, &QAction::triggered, this, &Kambrel::exitClick);
        else if (it.caption)
            connect(a, &QAction::triggered, this, [this, name] { runHandler(name); });
    }
    for (const char* name : {"LoadHistory", "About"}) {
        const QString caption = QString::fromLatin1(name) == u"About" ? QStringLiteral("&About...")
                                                                      : QStringLiteral("&History");
        QAction* a = menuBar()->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        const QString n = QString::fromLatin1(name);
        connect(a, &QAction::triggered, this, [this, n] { runHandler(n); });
    }
}

void Kambrel::buildControls() {
    m_surface = new QWidget(this);
    m_surface->setObjectName(QStringLiteral("surface"));
    m_surface->setAutoFillBackground(true);
    QPalette pal = m_surface->palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    m_surface->setPalette(pal);
    m_surface->installEventFilter(this);
    setCentralWidget(m_surface);

    m_background = new QLabel(m_surface);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setScaledContents(true);
    m_background->setPixmap(QPixmap(Paths::picture(QStringLiteral("background.png"))));
    placeTwips(m_background, 0, 120, 9375, 6255);

    auto combo = [&](const char* name, int top, bool enabled) {
        auto* c = new QComboBox(m_surface);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(false);
        c->setFont(designFont(8.25, true));
        QPalette p = c->palette();
        p.setColor(QPalette::Button, QColor(0xE0, 0xE0, 0xE0));
        c->setPalette(p);
        c->setEnabled(enabled);
        placeTwips(c, 120, top, 2535, 330);
        return c;
    };
    m_combo1 = combo("Combo1", 240, true);
    m_combo2 = combo("Combo2", 585, false);
    connect(m_combo1, &QComboBox::currentIndexChanged, this, [this] { combo1Click(); });
    connect(m_combo2, &QComboBox::currentIndexChanged, this, [this] { combo2Click(); });

    auto codeLabel = [&](const char* name, int top) {
        auto* l = new ClickLabel(m_surface);
        l->setObjectName(QString::fromLatin1(name));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(designFont(8.25, true));
        l->setAutoFillBackground(true);
        placeTwips(l, 2640, top, 735, 330);
        return l;
    };
    m_cur1 = codeLabel("cur1", 240);
    m_cur2 = codeLabel("cur2", 600);
    connect(m_cur1, &ClickLabel::clicked, this,
            [this] { setStatus(m_combo1->currentText() + QStringLiteral(" Currency")); });
    connect(m_cur2, &ClickLabel::clicked, this,
            [this] { setStatus(m_combo2->currentText() + QStringLiteral(" Currency")); });

    m_prize = new MaskedEdit(m_surface);
    m_prize->setObjectName(QStringLiteral("Prize"));
    m_prize->setEnabled(false);
    m_prize->setFont(designFont(9.75, true));
    placeTwips(m_prize, 120, 960, 1215, 375);
    connect(m_prize, &MaskedEdit::changed, this, &Kambrel::prizeChanged);
    connect(m_prize, &MaskedEdit::keyPressed, this, &Kambrel::prizeKeyPress);
    onFocusIn(m_prize, [this] {
        setStatus(QStringLiteral("Please type the price ") + m_cur2->text() +
                  QStringLiteral(" / ") + m_cur1->text());
    });

    auto push = [&](const char* name, const char* caption, int left, int top, int w, bool enabled) {
        auto* b = new QPushButton(QString::fromLatin1(caption), m_surface);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setFont(designFont(8.25));
        b->setEnabled(enabled);
        placeTwips(b, left, top, w, 375);
        return b;
    };
    QPushButton* ok = push("OKbtn", "Ok", 1440, 980, 1935, false);
    connect(ok, &QPushButton::clicked, this, &Kambrel::okClick);
    for (const ButtonSpec& s : kButtons) {
        QPushButton* b = push(s.name, s.caption, s.left, s.top, 1335, s.enabled);
        const QString name = QString::fromLatin1(s.name);
        if (name == u"Exitbtn")
            connect(b, &QPushButton::clicked, this, &Kambrel::exitClick);
        else if (name == u"Prnt")
            connect(b, &QPushButton::clicked, this, &Kambrel::printClick);
        else if (name == u"Sum")
            connect(b, &QPushButton::clicked, this, [this] { summaryButtonClick(*this); });
        else
            connect(b, &QPushButton::clicked, this, [this, name] { runHandler(name); });
    }

    auto label = [&](const char* name, const QString& text, int left, int top, int w, int h,
                     bool bordered) {
        auto* l = new QLabel(text, m_surface);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(designFont(8.25, true));
        if (bordered) {
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            l->setAlignment(Qt::AlignCenter);
            l->setAutoFillBackground(true);
        }
        placeTwips(l, left, top, w, h);
        return l;
    };
    label("Label1", QStringLiteral("Time"), 360, 3960, 615, 255, false);
    m_lbltime = label("lbltime", QStringLiteral("time"), 960, 3960, 2175, 255, true);
    label("Label2", QStringLiteral("Date"), 360, 4320, 615, 255, false);
    m_lbldate = label("lbldate", QStringLiteral("date"), 960, 4320, 2175, 255, true);
    m_display = label("Display", QStringLiteral("Display"), 120, 4800, 3255, 1455, true);
    m_display->setWordWrap(true);
    m_display->setFont(designFont(8.25));

    auto image = [&](const char* name, const char* picker, int top, QLabel*& img,
                     QToolButton*& btn) {
        img = new QLabel(m_surface);
        img->setObjectName(QString::fromLatin1(name));
        img->setFrameStyle(QFrame::Box | QFrame::Plain);
        img->setScaledContents(true);
        img->setAutoFillBackground(true);
        placeTwips(img, 3480, top, 5775, 3015);
        btn = new QToolButton(m_surface);
        btn->setObjectName(QString::fromLatin1(picker));
        btn->setToolTip(QStringLiteral("Choose a picture"));
        btn->setText(QStringLiteral("…"));
        placeTwips(btn, 3480, top, 255, 255);
    };
    image("Image1", "colay1", 120, m_image1, m_colay1);
    image("Image2", "colay2", 3240, m_image2, m_colay2);
    connect(m_colay1, &QToolButton::clicked, this, [this] { pickPicture(1); });
    connect(m_colay2, &QToolButton::clicked, this, [this] { pickPicture(2); });
    m_background->lower();

    for (const Hint& h : kHints) {
        if (QWidget* w = m_surface->findChild<QWidget*>(QString::fromLatin1(h.control))) {
            const QString text = QString::fromLatin1(h.text);
            onFocusIn(w, [this, text] { setStatus(text); });
        }
    }
    setDefaultButton(this, button("CountryDt"));
    // Design size: the client area is the outer size less frame and menu bar.
    m_surface->setMinimumSize(0, 0);
    resize(twipsToPixels(kDesignWidth - kFrameWidth),
           twipsToPixels(kDesignHeight - kFrameHeight) + menuBar()->sizeHint().height());
}

void Kambrel::load() {
    relayout();
    MousePointer::setBusy();
    // The analysis windows of later subsystems fill their lists here when
    // they are registered: the fundamental catalogue, the first periods.
    for (const char* name : {"Fundform", "Techniform", "TrendForm"}) {
        if (WindowRegistry::knows(QString::fromLatin1(name)))
            WindowRegistry::touch(QString::fromLatin1(name));
    }
    MousePointer::setNormal();
    setStatus(QStringLiteral("Welcome to the newest version of Valsorin Trading Analysis"));
}

QLabel* Kambrel::cur1() const {
    return m_cur1;
}
QLabel* Kambrel::cur2() const {
    return m_cur2;
}

QPushButton* Kambrel::button(const char* objectName) const {
    return m_surface->findChild<QPushButton*>(QString::fromLatin1(objectName));
}

QAction* Kambrel::action(const char* objectName) const {
    return findChild<QAction*>(QString::fromLatin1(objectName));
}

void Kambrel::setStatus(const QString& text) {
    m_display->setText(text);
}
QString Kambrel::status() const {
    return m_display->text();
}
QString Kambrel::priceFormat() const {
    return m_prize->format();
}

void Kambrel::setHandler(const QString& controlName, Handler handler) {
    m_handlers.insert(controlName, std::move(handler));
}

void Kambrel::runHandler(const QString& name) {
    if (auto it = m_handlers.constFind(name); it != m_handlers.constEnd() && *it) {
        (*it)();
        return;
    }
    for (const Navigation& n : kNavigation) {
        if (name != QLatin1String(n.control))
            continue;
        const QString window = QString::fromLatin1(n.window);
        // A window that no library has registered yet does not exist.
        if (!WindowRegistry::knows(window))
            return;
        QWidget* w = WindowRegistry::touch(window);
        if (!w)
            return;
        if (n.modal) {
            Modal::showModal(w);
        } else {
            w->show();
            w->raise();
        }
        return;
    }
}

// --- Layout -----------------------------------------------------------------

void Kambrel::relayout() {
    const float W = float(pixelsToTwips(m_surface->width())) + kFrameWidth;
    const float H = float(pixelsToTwips(m_surface->height())) + kFrameHeight;
    const KambrelLayout l = KambrelLayout::compute(W, H);
    if (l.steps < 1)
        return;
    placeTwips(m_background, 0, 120, l.backgroundWidth, l.backgroundHeight);
    if (l.steps < 5)
        return;
    placeTwips(m_image1, 3480, l.imageTop, l.imageWidth, l.imageHeight);
    placeTwips(m_colay1, 3480, l.imageTop, 255, 255);
    placeTwips(m_image2, 3480, l.image2Top, l.imageWidth, l.imageHeight);
    placeTwips(m_colay2, 3480, l.image2Top, 255, 255);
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

void Kambrel::currencycode1() {
    const QString code = currencyCode(m_combo1->currentText());
    if (!code.isNull())
        m_cur1->setText(code);
}

void Kambrel::currencycode2() {
    const QString code = currencyCode(m_combo2->currentText());
    if (!code.isNull())
        m_cur2->setText(code);
}

void Kambrel::combo1Click() {
    chooseFlow(1);
}
void Kambrel::combo2Click() {
    chooseFlow(2);
}

bool Kambrel::analysisUnderWay() const {
    // Both lists test the first country, as the original did.
    return num::leadingNumber(m_prize->value()) > 0 && !m_combo1->currentText().isEmpty();
}

void Kambrel::selectSilently(QComboBox* combo, int index) {
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
}

void Kambrel::putBackCountry(int which) {
    QComboBox* combo = which == 1 ? m_combo1 : m_combo2;
    const int remembered = which == 1 ? m_okIndex1 : m_okIndex2;
    // A program write runs the list's choice flow, as a user's choice does.
    if (remembered != 0 && remembered < combo->count()) {
        combo->setCurrentIndex(remembered);
        which == 1 ? currencycode1() : currencycode2();
    } else {
        combo->setCurrentIndex(0);
        (which == 1 ? m_cur1 : m_cur2)->clear();
    }
}

void Kambrel::chooseFlow(int which) {
    QComboBox* own = which == 1 ? m_combo1 : m_combo2;
    if (own->currentIndex() < 0)
        return;  // a list being cleared
    auto lookup = [&] { which == 1 ? currencycode1() : currencycode2(); };

    MousePointer::setNormal();
    if (analysisUnderWay()) {
        const Answer a =
            message(QStringLiteral("Change country will reset last analyseis, continue?"),
                    Icon::Question, Buttons::YesNo);
        if (a != Answer::Yes) {
            // Put the remembered country back without running the flow again:
            // it would ask the same question a second time.
            const int remembered = which == 1 ? m_okIndex1 : m_okIndex2;
            if (remembered != 0 && remembered < own->count()) {
                selectSilently(own, remembered);
                lookup();
            } else {
                selectSilently(own, 0);
                (which == 1 ? m_cur1 : m_cur2)->clear();
            }
            return;
        }
        resetanalysis();
        lookup();
    } else {
        lookup();
    }

    const bool bothChosen = m_combo1->currentIndex() > 0 && m_combo2->currentIndex() > 0;
    if (bothChosen && m_combo1->currentText() == m_combo2->currentText()) {
        message(QStringLiteral("Same country is not posible"), Icon::Information, Buttons::Ok);
        putBackCountry(which);
        return;
    }
    if (which == 1) {
        if (m_combo1->currentText().isEmpty()) {
            m_combo1->setFocus();
            m_cur1->clear();
            return;
        }
        if (m_combo2->currentText().isEmpty()) {
            m_combo2->setEnabled(true);
            m_combo2->setFocus();
            return;
        }
    } else {
        if (m_combo2->currentText().isEmpty()) {
            m_cur2->clear();
            return;
        }
        if (m_combo1->currentText().isEmpty()) {
            m_combo1->setFocus();
            return;
        }
    }
    setPairCaption(QStringLiteral("-"));
    m_prize->clear();
    for (const char* name : {"OKbtn", "fundamental", "tech", "econ", "trend", "RST", "Sum"})
        button(name)->setEnabled(false);
    // The fundamental window's caption for this country, once it exists.
    if (QWidget* fund = WindowRegistry::knows(QStringLiteral("Fundform"))
                            ? WindowRegistry::touch(QStringLiteral("Fundform"))
                            : nullptr) {
        const QString control =
            which == 1 ? QStringLiteral("Comfund1") : QStringLiteral("Comfund2");
        if (auto* c = fund->findChild<QWidget*>(control))
            c->setProperty("text", own->currentText() + QStringLiteral(" Fundamental"));
    }
    askDigits(which);
}

void Kambrel::setPairCaption(const QString& separator) {
    setWindowTitle(QStringLiteral("Valsorin Analysis ") + m_fileName + QStringLiteral(" (") +
                   m_cur1->text() + separator + m_cur2->text() + QStringLiteral(")"));
}

void Kambrel::resetanalysis() {
    MousePointer::setBusy();
    setWindowTitle(QStringLiteral("Valsorin"));
    m_prize->clear();
    for (const char* name : {"fundamental", "tech", "econ", "trend", "Sum"})
        button(name)->setEnabled(false);
    m_fileName.clear();
    // The analysis stores and the analysis and result windows.
    runHandler(QStringLiteral("commonreset"));
    m_prize->setValue(QStringLiteral("0"));
    button("RST")->setEnabled(false);
    MousePointer::setNormal();
}

// --- Digits and price -----------------------------------------------------------

void Kambrel::askdigits1() {
    askDigits(1);
}
void Kambrel::askdigits2() {
    askDigits(2);
}

void Kambrel::askDigits(int which) {
    for (;;) {
        MousePointer::setNormal();
        const QString prompt =
            QStringLiteral("Please type the number of digit behind period of the ") +
            m_cur1->text() + QStringLiteral("/") + m_cur2->text() + QStringLiteral(" Price.") +
            crlf() + QStringLiteral("Exp : 1 USD=122.45 JPY ") + crlf() +
            QStringLiteral("Digit = 2") + crlf() +
            QStringLiteral("COUTION! There was wrong calculated when you enter wrong number.");
        m_digitCount = inputBox(prompt, QStringLiteral(" Number of Digit"), QString());
        if (isDigitAnswer(m_digitCount)) {
            const int n = m_digitCount.toInt();
            m_prize->setFormat(num::priceFormatPattern(n));
            DECVAL.Curfactor = std::int32_t(std::lround(std::pow(10.0, n)));
            m_prize->setEnabled(true);
            m_prize->clear();
            m_prize->setFocus();
            MousePointer::setNormal();
            ++m_validDigitAnswers;
            return;
        }
        if (m_digitCount.isEmpty())
            break;
        message(QStringLiteral("Error , the value between 0 to 4"), Icon::Exclamation, Buttons::Ok,
                QStringLiteral("ERROR"));
        m_prize->setEnabled(false);
    }
    // Cancelled: put the remembered country back, which runs its choice flow.
    // When that flow got a valid digits answer of its own, its state stands.
    const int answersBefore = m_validDigitAnswers;
    QComboBox* combo = which == 1 ? m_combo1 : m_combo2;
    const int remembered = which == 1 ? m_okIndex1 : m_okIndex2;
    combo->setCurrentIndex(remembered != 0 && remembered < combo->count() ? remembered : 0);
    if (m_validDigitAnswers != answersBefore)
        return;
    QPushButton* ok = button("OKbtn");
    if (!m_prize->value().isEmpty()) {
        m_prize->setEnabled(true);
        ok->setEnabled(true);
        m_prize->setValue(m_okPrice);
    } else {
        m_prize->setEnabled(false);
        ok->setEnabled(false);
    }
    setPairCaption(QStringLiteral(" - "));
}

void Kambrel::prizeChanged() {
    if (num::leadingNumber(m_prize->value()) > 0) {
        button("OKbtn")->setEnabled(true);
    } else {
        for (const char* name : {"OKbtn", "fundamental", "tech", "trend", "econ"})
            button(name)->setEnabled(false);
    }
}

void Kambrel::prizeKeyPress() {
    if (num::leadingNumber(m_prize->value()) > 0) {
        button("OKbtn")->setEnabled(true);
        for (const char* name : {"fundamental", "tech", "trend", "econ"})
            button(name)->setEnabled(false);
    } else {
        button("OKbtn")->setEnabled(false);
    }
}

void Kambrel::okClick() {
    MousePointer::setBusy();
    if (isDigitAnswer(m_digitCount)) {
        const int n = m_digitCount.toInt();
        m_prize->setFormat(num::priceFormatPattern(n));
        DECVAL.Curfactor = std::int32_t(std::lround(std::pow(10.0, n)));
    }
    m_okIndex1 = std::int16_t(m_combo1->currentIndex());
    m_okIndex2 = std::int16_t(m_combo2->currentIndex());
    m_okPrice = m_prize->value();
    MousePointer::setNormal();
    Modal::showModal(&vs::window<FormAsk>());
}

// --- Country lists ------------------------------------------------------------------

void Kambrel::fillCountryLists(const QStringList& names) {
    const QString chosen1 = m_combo1->currentIndex() > 0 ? m_combo1->currentText() : QString();
    const QString chosen2 = m_combo2->currentIndex() > 0 ? m_combo2->currentText() : QString();
    {
        const QSignalBlocker b1(m_combo1);
        const QSignalBlocker b2(m_combo2);
        m_combo1->clear();
        m_combo2->clear();
        m_combo1->addItem(QString());
        m_combo2->addItem(QString());
        m_combo1->addItems(names);
        m_combo2->addItems(names);
        // A pair chosen before the rebuild stays chosen, codes and all;
        // the choice flows do not run for it.
        const int i1 = chosen1.isEmpty() ? -1 : int(names.indexOf(chosen1));
        const int i2 = chosen2.isEmpty() ? -1 : int(names.indexOf(chosen2));
        m_combo1->setCurrentIndex(i1 < 0 ? -1 : i1 + 1);
        m_combo2->setCurrentIndex(i2 < 0 ? -1 : i2 + 1);
    }
    if (m_combo1->currentIndex() < 0)
        m_cur1->clear();
    if (m_combo2->currentIndex() < 0 && !chosen2.isEmpty())
        m_cur2->clear();
}

// --- Pictures and printing -----------------------------------------------------------

bool Kambrel::loadPicture(int which, const QString& path) {
    QPixmap pic;
    if (!pic.load(path))
        return false;
    (which == 1 ? m_image1 : m_image2)->setPixmap(pic);
    // The fundamental window shows the same picture, once it exists.
    if (WindowRegistry::knows(QStringLiteral("Fundform"))) {
        QWidget* fund = WindowRegistry::touch(QStringLiteral("Fundform"));
        const QString name = which == 1 ? QStringLiteral("Image1") : QStringLiteral("Image2");
        if (auto* img = fund ? fund->findChild<QLabel*>(name) : nullptr)
            img->setPixmap(pic);
    }
    return true;
}

void Kambrel::setPicturePaths(const QString& picture, const QString& rival) {
    m_picturePath = picture;
    m_rivalPicturePath = rival;
}

void Kambrel::pickPicture(int which) {
    FileRequest r;
    r.mode = FileRequest::Mode::Open;
    r.filter = QStringLiteral(
        "All Files (*.*)|*.*|Bitmap Files (*.BMP)|*.BMP|Metafile Picture (*.WMF)|*.WMF|Icon "
        "(*.ico)|*.ico");
    r.filterIndex = 2;
    const auto path = fileDialog(r);
    // A cancelled dialog leaves the pictures and the stored path alone.
    if (!path || path->isEmpty())
        return;
    (which == 1 ? m_picturePath : m_rivalPicturePath) = *path;
    loadPicture(which, *path);
}

void Kambrel::printClick() {
    if (message(QStringLiteral("Are you sure you want to print main Valsorin form ?"),
                Icon::Question, Buttons::YesNo) != Answer::Yes)
        return;
    if (!Printing::printWidget(this)) {
        message(QStringLiteral("The main Valsorin form could not be printed, Check your Printer."),
                Icon::Exclamation, Buttons::Ok, QStringLiteral("Print Error"));
    }
}

// --- Exit ---------------------------------------------------------------------------

void Kambrel::exitClick() {
    if (m_combo1->currentText().isEmpty() || m_combo2->currentText().isEmpty() ||
        m_prize->value().isEmpty()) {
        endProgram();
        return;
    }
    const Answer a = message(
        QStringLiteral("File not save, Do you want to save ") + m_fileName + QStringLiteral(" ?"),
        Icon::Question, Buttons::YesNoCancel);
    if (a == Answer::Cancel)
        return;
    if (a == Answer::Yes && m_save && !m_save())
        return;
    endProgram();
}

void Kambrel::closeEvent(QCloseEvent* e) {
    // The title-bar close runs the Exit flow instead of leaving the program
    // without its main window.
    e->ignore();
    exitClick();
}

}  // namespace vs
