/*
 * Keeps one list of the windows that window<T>() makes, each with a callback that clears its typed
 * slot, so that they can be dropped, counted and destroyed without knowing their types.
 */
#include "platform/windows.h"

#include <QList>

#include <algorithm>

namespace vs {
namespace {
struct Tracked {
    QPointer<QWidget> window;
    std::function<void()> forget;
};
QList<Tracked>& tracked() {
    static QList<Tracked> list;
    return list;
}
}  // namespace

void detail::track(QWidget* w, std::function<void()> forget) {
    auto& list = tracked();
    // Windows made anew again and again (a dialog per question) leave no trail.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Tracked& t) { return !t.window; }),
               list.end());
    list.append({w, std::move(forget)});
}

void forgetWindow(QWidget* w) {
    for (Tracked& t : tracked()) {
        if (t.window == w && t.forget) {
            t.forget();
            t.forget = nullptr;
        }
    }
}

int WindowRegistry::liveWindows() {
    int n = 0;
    for (const Tracked& t : tracked())
        if (t.window)
            ++n;
    return n;
}

void WindowRegistry::destroyAll() {
    auto& list = tracked();
    // Each entry leaves the list before its window is deleted, and the list is read afresh each
    // time, so a destructor that changes the list does no harm. A window already gone is a null
    // pointer here.
    while (!list.isEmpty()) {
        QPointer<QWidget> w = list.takeLast().window;
        delete w.data();
    }
}

}  // namespace vs
