#include "platform/navigation.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace vs {

Modal& Modal::self() {
    static Modal m;
    return m;
}

int Modal::depth() {
    return int(self().m_levels.size());
}

QWidget* Modal::current() {
    auto& m = self();
    return m.m_levels.empty() ? nullptr : m.m_levels.back().window.data();
}

void Modal::showModal(QWidget* window) {
    Modal& m = self();
    if (!m.m_levels.empty()) {
        Level& top = m.m_levels.back();
        if (!top.window || !top.window->isVisible()) {
            // The window we were waiting for handed over to this one.
            top.window = window;
            m.present(window);
            return;
        }
    }
    QEventLoop loop;
    m.m_levels.push_back({window, &loop});
    m.present(window);
    loop.exec(QEventLoop::DialogExec);
    m.m_levels.pop_back();
}

void Modal::present(QWidget* window) {
    if (window->windowModality() != Qt::ApplicationModal) {
        // Modality can only change while the window is hidden.
        if (window->isVisible())
            window->hide();
        window->setWindowModality(Qt::ApplicationModal);
    }
    window->removeEventFilter(this);
    window->installEventFilter(this);
    window->show();
    window->raise();
    window->activateWindow();
}

bool Modal::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::Hide || event->type() == QEvent::Destroy) && !m_checkQueued) {
        // Decide once the handler that hid the window has finished: it may
        // be about to hand over to another window.
        m_checkQueued = true;
        QTimer::singleShot(0, this, &Modal::check);
    }
    return QObject::eventFilter(watched, event);
}

void Modal::check() {
    m_checkQueued = false;
    if (m_levels.empty())
        return;
    Level& top = m_levels.back();
    if (!top.window || !top.window->isVisible())
        top.loop->quit();
}

}  // namespace vs
