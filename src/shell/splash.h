#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace vs {

// One bouncing icon of the splash, in twips.
struct Bouncer {
    double left = 0, top = 0, width = 495, height = 495;
    double vx = 0, vy = 0;

    // Moves by the velocity, then turns back at the base speed along any
    // axis on which the icon now stands outside the inner area.
    void step(double innerWidth, double innerHeight, double sx, double sy);
};

// The splash: the product name over the background, two icons bouncing
// about; it destroys itself after closeAfterMs().
class StartUp : public QWidget {
    Q_OBJECT
public:
    StartUp();
    void load();

    static int closeAfterMs();
    static void setCloseAfterMs(int ms);  // tests shorten the wait

    double sx() const { return m_sx; }
    double sy() const { return m_sy; }
    const Bouncer& icon1() const { return m_label1; }
    const Bouncer& icon2() const { return m_panel; }

private:
    void moveIcon(Bouncer& b, QLabel* w);

    QLabel* m_name = nullptr;
    QLabel* m_panelWidget = nullptr;
    QLabel* m_label1Widget = nullptr;
    QTimer* m_timer1 = nullptr;
    QTimer* m_timer2 = nullptr;
    QTimer* m_timer3 = nullptr;
    Bouncer m_label1;
    Bouncer m_panel;
    double m_sx = 100, m_sy = 100;
};

}  // namespace vs
