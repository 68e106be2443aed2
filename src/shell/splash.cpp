/*
 * Shows the splash window, in which two copies of an icon bounce about until a timer closes it.
 * The constructor builds the controls and timers, but nothing moves until load() picks the speeds
 * and starts them. Two timers each step one Bouncer, kept in twips, and move its label to match;
 * the third restores the pointer and closes the window.
 */
#include "shell/splash.h"

#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/twips.h"
#include "platform/widgets.h"

#include <QDateTime>
#include <QLabel>
#include <QPalette>
#include <QRandomGenerator>
#include <QTimer>

#include <cmath>

namespace vs {
namespace {
int g_closeAfter = 4000;
constexpr double kWidth = 7620;
constexpr double kHeight = 4905;

}  // namespace

// Moves first, then tests the edges. The speed's sign is set, not flipped, so an icon still
// outside after a step keeps heading inwards. With sy 120, a top of 4920 and vy 220 give 5140,
// below a height of 4905, so vy becomes -120 and the icon rises into view.
void Bouncer::step(double innerWidth, double innerHeight, double sx, double sy) {
    left += vx;
    top += vy;
    if (left < 0)
        vx = sx;
    if (left + width > innerWidth)
        vx = -sx;
    if (top < 0)
        vy = sy;
    if (top + height > innerHeight)
        vy = -sy;
}

int StartUp::closeAfterMs() {
    return g_closeAfter;
}
// Takes effect at the next load(); a splash already running keeps its delay.
void StartUp::setCloseAfterMs(int ms) {
    g_closeAfter = ms;
}

StartUp::StartUp() {
    setObjectName(QStringLiteral("StartUp"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Closing deletes the window, so it must be created with new and not used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));

    auto* background = new StretchedPicture(this);
    background->setObjectName(QStringLiteral("background"));
    background->setPixmap(QPixmap(Paths::picture(QStringLiteral("splash.png"))));
    background->setGeometry(rect());

    m_name = form::label(this, QStringLiteral("Label2(7)"), QStringLiteral("Valsorin"),
                         {360, 1920, 6855, 375}, form::kCentred);
    m_name->setFont(designFont(14.25, true));
    QPalette p = m_name->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    m_name->setPalette(p);

    m_panel.left = 120;
    m_panel.top = 120;
    m_label1.left = 120;
    m_label1.top = 4920;  // starts below the visible area
    const QString icon = Paths::picture(QStringLiteral("valsorin.png"));
    auto iconLabel = [&](const char* name, const Bouncer& b) {
        return form::picture(this, QString::fromLatin1(name), icon,
                             {b.left, b.top, b.width, b.height});
    };
    m_panelWidget = iconLabel("Panel3D2", m_panel);
    m_label1Widget = iconLabel("label1", m_label1);

    m_timer1 = new QTimer(this);
    m_timer2 = new QTimer(this);
    m_timer3 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer3->setObjectName(QStringLiteral("Timer3"));
    m_timer1->setTimerType(Qt::PreciseTimer);
    m_timer3->setTimerType(Qt::PreciseTimer);
    m_timer2->setSingleShot(true);
    connect(m_timer1, &QTimer::timeout, this, [this] { moveIcon(m_label1, m_label1Widget); });
    connect(m_timer3, &QTimer::timeout, this, [this] { moveIcon(m_panel, m_panelWidget); });
    connect(m_timer2, &QTimer::timeout, this, [this] {
        MousePointer::setNormal();
        close();
    });
    form::centreOnScreen(this);
}

void StartUp::load() {
    QRandomGenerator rng(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    // generateDouble() stays below 1, so the speed is a whole number from 100 to 199: 0.375 gives
    // 137.
    m_sx = std::floor(rng.generateDouble() * 100) + 100;
    m_sy = std::floor(rng.generateDouble() * 100) + 100;
    MousePointer::setBusy();
    // Timeouts wait for the event loop, so the speeds set below are in place before the first
    // step.
    m_timer1->start(1);
    m_timer3->start(1);
    m_timer2->start(g_closeAfter);
    // The extra speed lasts until the first bounce in each direction: with m_sx 137 this icon
    // starts at 237 and the panel at 187, then both go at 137.
    m_label1.vx = m_sx + 100;
    m_label1.vy = m_sy + 100;
    m_panel.vx = m_sx + 50;
    m_panel.vy = m_sy + 50;
}

// The label is placed from the Bouncer and never read back, so rounding to pixels does not build
// up.
void StartUp::moveIcon(Bouncer& b, QLabel* w) {
    b.step(pixelsToTwips(width()), pixelsToTwips(height()), m_sx, m_sy);
    placeTwips(w, b.left, b.top, b.width, b.height);
}

}  // namespace vs
