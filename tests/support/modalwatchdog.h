#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vs::test {

// Fails the running test when a modal window stays open longer than the
// limit, naming the window, and hides it so that its wait returns: a window
// nobody closes would otherwise hold the test until CTest's time-out. Once it
// has fired, every later modal window of the same test is hidden at once, so
// the test ends soon after. The guard arms it for every test, with the
// limit of every wait (patienceMs()): far beyond any scripted answer, which
// comes from the next turns of the event loop, and still well before CTest's
// time-out.
class ModalWatchdog : public QObject {
public:
    explicit ModalWatchdog(int limitMs);
    void arm();
    void disarm();
    bool fired() const { return m_fired; }

private:
    void check();

    int m_limitMs;
    QTimer m_poll;
    QElapsedTimer m_open;
    QPointer<QWidget> m_window;
    bool m_armed = false;
    bool m_fired = false;
};

}  // namespace vs::test
