/*
 * While armed, polls every 100 ms for the active modal window, times how long the same one stays
 * active, and at the limit fails the test and hides it. The window and its clock are kept from one
 * check() to the next.
 */
#include "support/modalwatchdog.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace vs::test {

ModalWatchdog::ModalWatchdog(int limitMs) : m_limitMs(limitMs) {
    // Runs only while some event loop runs, which is what a modal wait is.
    m_poll.setInterval(100);
    connect(&m_poll, &QTimer::timeout, this, &ModalWatchdog::check);
}

void ModalWatchdog::arm() {
    m_armed = true;
    m_fired = false;
    m_window = nullptr;
    m_poll.start();
}

void ModalWatchdog::disarm() {
    m_armed = false;
    m_window = nullptr;
    m_poll.stop();
}

void ModalWatchdog::check() {
    if (!m_armed)
        return;
    QWidget* w = QApplication::activeModalWidget();
    if (!w) {
        m_window = nullptr;
        return;
    }
    // Another window on top restarts the clock. A deleted window turns the QPointer null, so a new
    // one at the same address is not taken for it.
    if (w != m_window) {
        m_window = w;
        m_open.start();
    }
    if (!m_fired && m_open.elapsed() < m_limitMs)
        return;
    if (!m_fired) {
        ADD_FAILURE() << "the modal window " << w->objectName().toStdString() << " (\""
                      << w->windowTitle().toStdString() << "\") stayed open for "
                      << QString::number(m_open.elapsed() / 1000.0, 'f', 1).toStdString()
                      << " s: nothing closed it";
    }
    m_fired = true;
    m_window = nullptr;
    w->hide();
}

}  // namespace vs::test
