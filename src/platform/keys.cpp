/*
 * Turns a key string into posted press and release events. postKeys walks the string, keyCode
 * translates each braced name regardless of case, and post queues the pair for the focused widget.
 */
#include "platform/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vs {
namespace {
int keyCode(const QString& name) {
    const QString n = name.toLower();
    if (n == u"home")
        return Qt::Key_Home;
    if (n == u"end")
        return Qt::Key_End;
    if (n == u"enter" || n == u"~")
        return Qt::Key_Return;
    if (n == u"tab")
        return Qt::Key_Tab;
    if (n == u"esc")
        return Qt::Key_Escape;
    return 0;
}

// The target is picked while posting, before earlier keys of the same string are handled, so a Tab
// among them does not redirect later keys.
void post(int key) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target || key == 0)
        return;
    const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}
}  // namespace

void postKeys(const QString& keys) {
    int i = 0;
    while (i < keys.size()) {
        if (keys[i] == u'{') {
            const int close = keys.indexOf(u'}', i + 1);
            // An unclosed brace ends the run; keys already posted stay queued.
            if (close < 0)
                return;
            post(keyCode(keys.mid(i + 1, close - i - 1)));
            i = close + 1;
        } else {
            if (keys[i] == u'~')
                post(Qt::Key_Return);
            ++i;
        }
    }
}

}  // namespace vs
