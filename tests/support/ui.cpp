#include "support/ui.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vs::test {

QWidget* topLevel(const QString& objectName) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName)
            return w;
    return nullptr;
}

void failMissing(QWidget* window, const QString& objectName) {
    ADD_FAILURE() << "no control " << objectName.toStdString() << " in "
                  << (window ? window->objectName().toStdString() : std::string("(no window)"));
}

namespace {
// Steps of whenShown() and soon() not yet run. A new generation drops the
// steps of an earlier test, so that none runs inside the next one.
int g_waiting = 0;
int g_generation = 0;
}  // namespace

int waitingSteps() {
    return g_waiting;
}

void dropWaitingSteps() {
    g_waiting = 0;
    ++g_generation;
}

void whenShown(const QString& objectName, std::function<void(QWidget*)> action, int timeoutMs) {
    // A timer of the application's polls, so that nothing owns itself: it
    // goes once it has run or given up, or with the application.
    auto* poll = new QTimer(qApp);
    QElapsedTimer elapsed;
    elapsed.start();
    const int generation = g_generation;
    ++g_waiting;
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        if (generation != g_generation) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        QWidget* w = topLevel(objectName);
        const bool shown = w && w->isVisible();
        if (!shown && elapsed.elapsed() <= timeoutMs) {
            poll->setInterval(5);
            return;
        }
        // Stopped before the action, which may wait in a modal loop of its own.
        poll->stop();
        poll->deleteLater();
        --g_waiting;
        if (shown)
            action(w);
        else
            ADD_FAILURE() << "window " << objectName.toStdString() << " never showed";
    });
    poll->start(0);
}

void soon(std::function<void()> action) {
    const int generation = g_generation;
    ++g_waiting;
    QTimer::singleShot(0, [generation, action = std::move(action)] {
        if (generation != g_generation)
            return;
        --g_waiting;
        action();
    });
}

bool waitFor(const std::function<bool()>& cond, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < timeoutMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(1);
    }
    return cond();
}

void typeKeys(QWidget* w, const QString& text) {
    w->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(w, text);
}

QString grabToPng(QWidget* w, const QString& name) {
    QString dir = qEnvironmentVariable("VALSORIN_SHOTS");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    const QString path = dir + u'/' + name + QStringLiteral(".png");
    w->grab().save(path);
    return path;
}

}  // namespace vs::test
