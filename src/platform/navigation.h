#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class QEventLoop;

namespace vs {

// Shows windows modally without nesting event loops for round trips.
//
// showModal(w) waits until w is hidden or destroyed. When it is called from a
// handler of the window at the top of the current wait, after that window has
// hidden itself (analysis window -> graph page -> Close -> analysis window),
// w takes that window's place in the same wait instead: the call returns at
// once and no further event loop is started, however many round trips follow.
class Modal : public QObject {
    Q_OBJECT
public:
    static void showModal(QWidget* window);
    // How many modal waits are running (one per window shown modally and not
    // handed over); tests use it to prove round trips do not nest.
    static int depth();
    // The window the innermost wait is waiting for.
    static QWidget* current();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static Modal& self();
    void present(QWidget* window);
    void check();

    struct Level {
        QPointer<QWidget> window;
        QEventLoop* loop;
    };
    std::vector<Level> m_levels;
    bool m_checkQueued = false;
};

}  // namespace vs
