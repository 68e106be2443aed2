/*
 * Builds and runs a small fixed-size information window. The constructor creates the labels,
 * divider and buttons with provisional or empty title and version texts, and load() then fills
 * those in and centres the window, so it has to be called before the window is shown. The OK
 * button and Escape both end in close(), which also destroys the object. The other button looks
 * for a system information program and starts it as a separate process.
 */
#include "shell/about.h"

#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/paths.h"
#include "platform/twips.h"
#include "platform/widgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace vs {

namespace {
constexpr auto kTitle = "Valsorin";

// The label starts without text; its translucent background lets the gradient drawn by
// paintEvent() show through.
QLabel* transparentLabel(QWidget* parent, const char* name, double left, double top, double width,
                         double height) {
    QLabel* l = form::label(parent, QLatin1String(name), QString(), {left, top, width, height});
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}
}  // namespace

About::About() {
    setObjectName(QStringLiteral("frmAbout"));
    // A provisional title, which load() replaces.
    setWindowTitle(QStringLiteral("About MyApp"));
    // The object deletes itself on close, so it must be created with new, and a pointer kept to it
    // is dead afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed dialog frame with a close box, no minimise or maximise box,
    // kept out of the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight));
    setFont(designFont(8.25, false));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    const QPixmap pic(Paths::picture(QStringLiteral("valsorin.png")));
    // Placed before the picture is set, since the picture is scaled to the label's size.
    placeTwips(icon, 240, 240, 540, 540);
    // A picture that cannot be loaded leaves the label blank; the window works without it.
    if (!pic.isNull())
        icon->setPixmap(pic.scaled(icon->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    m_lblTitle = transparentLabel(this, "lblTitle", 1050, 240, 3885, 360);
    m_lblTitle->setFont(designFont(13.5, true));
    m_lblVersion = transparentLabel(this, "lblVersion", 1080, 720, 3885, 315);
    m_lblVersion->setFont(designFont(13.5, false));
    QLabel* description = transparentLabel(this, "lblDescription", 240, 1245, 3885, 1050);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The blanks push the sentence onto the lines below the heading.
    description->setText(
        QStringLiteral("App Description") + QString(144, u' ') +
        QStringLiteral("Valsorin is a program to analysis the effect of fundamental, technical, "
                       "economical and trend factor to the value of the currency."));

    // The etched divider: a grey line over a white one.
    auto line = [this](const char* name, const QColor& colour, int x1, int y, int x2,
                       int thickness) {
        auto* l = new QWidget(this);
        l->setObjectName(QLatin1String(name));
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, colour);
        l->setPalette(p);
        // The positions are twips but the thickness is pixels. The width is the difference of two
        // converted ends, so that lines with the same x2 end on the same pixel whatever the
        // rounding of x1.
        l->setGeometry(twipsToPixels(x1), twipsToPixels(y), twipsToPixels(x2) - twipsToPixels(x1),
                       thickness);
    };
    line("Line1(1)", QColor(0x80, 0x80, 0x80), 90, 2445, 5654, 1);
    // Starts 15 twips further right and down than the grey line, which is one pixel at 96 dpi;
    // that offset gives the etched look.
    line("Line1(0)", Qt::white, 105, 2460, 5654, 2);

    m_cmdOK =
        form::button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), {4245, 2625, 1260, 345});
    connect(m_cmdOK, &QPushButton::clicked, this, &QWidget::close);
    setDefaultButton(this, m_cmdOK);

    QPushButton* sysInfo = form::button(this, QStringLiteral("cmdSysInfo"),
                                        QStringLiteral("&System Info..."), {4260, 3075, 1245, 345});
    connect(sysInfo, &QPushButton::clicked, this, &About::StartSysInfo);

    QLabel* disclaimer = transparentLabel(this, "lblDisclaimer", 255, 2625, 3870, 825);
    disclaimer->setWordWrap(true);
    disclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    disclaimer->setText(
        QStringLiteral("Warning: the estimates of this program support the trader's own judgement; "
                       "they are no advice. "
                       "Trading currencies carries the risk of loss."));
}

// Needs the labels made by the constructor. With the constants of the class the version reads
// "Version 1.0.2".
void About::load() {
    const QString title = QLatin1String(kTitle);
    setWindowTitle(QStringLiteral("About ") + title);
    m_lblVersion->setText(
        QStringLiteral("Version %1.%2.%3").arg(kMajor).arg(kMinor).arg(kRevision));
    m_lblTitle->setText(title);
    form::centreOnScreen(this);
}

void About::keyPressEvent(QKeyEvent* e) {
    // Escape presses OK, as Enter does.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Going through the button keeps one way of closing: whatever is connected to OK also runs
        // for Escape. With a modifier held, Escape goes to the base class instead.
        m_cmdOK->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void About::paintEvent(QPaintEvent*) {
    // The background picture: a soft light gradient with a faint rising
    // line, the program's theme.
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xF4, 0xF6, 0xFA));
    g.setColorAt(1, QColor(0xD8, 0xDE, 0xE8));
    p.fillRect(rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    // An alpha of 40 out of 255 keeps the line faint enough for the text of the labels above it.
    p.setPen(QPen(QColor(0x2A, 0x5D, 0x9F, 40), 3));
    const double w = width();
    // The heights are fractions of 2400 twips, not of the whole window: the lowest point, 0.95,
    // lies at 2280 and so stays above the divider at 2445. Smaller fractions are higher up, which
    // makes the line rise to the right.
    const double h = twipsToPixels(2400);
    const QPointF points[] = {{w * 0.45, h * 0.95}, {w * 0.58, h * 0.72}, {w * 0.68, h * 0.82},
                              {w * 0.82, h * 0.45}, {w * 0.90, h * 0.55}, {w * 0.99, h * 0.22}};
    p.drawPolyline(points, int(std::size(points)));
}

QStringList About::sysInfoCandidates() {
    return {QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor")};
}

// The search is made anew on each call, so a program installed while the window is open is found
// at the next press. The order of the candidates decides when several are present.
QString About::systemInfoProgram() {
    for (const QString& name : sysInfoCandidates()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

void About::StartSysInfo() {
    // The program is started by its full path, with no shell between.
    const QString program = systemInfoProgram();
    // Started detached, the program outlives this window and the application. The message below
    // serves both failures: no candidate found, and one found that would not start.
    if (!program.isEmpty() && QProcess::startDetached(program, {}))
        return;
    message(QStringLiteral("System Information Is Unavailable At This Time"));
}

}  // namespace vs
