#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace vs {

// Windows are created at their first touch and live until the program ends
// (or, for windows closed with their title-bar box, until that close; the
// next touch makes them anew). window<T>() is the typed accessor; a touch
// during T's own load returns the object being loaded.
namespace detail {
// Keeps w for destroyAll() and the way to drop it from its slot, which only
// the accessor that made it knows the type of.
void track(QWidget* w, std::function<void()> forget);
}  // namespace detail

template <class T>
struct WindowSlot {
    static inline QPointer<T> instance;
};

template <class T>
T& window() {
    QPointer<T>& instance = WindowSlot<T>::instance;
    if (!instance) {
        T* w = new T;
        instance = w;
        detail::track(w, [w] {
            if (WindowSlot<T>::instance == w)
                WindowSlot<T>::instance.clear();
        });
        w->load();
    }
    return *instance;
}

// The window if it exists, without creating it.
template <class T>
T* existingWindow() {
    return WindowSlot<T>::instance.data();
}

// Drops w from its slot at once, so that the next touch makes a new window
// even while w's deferred deletion is still pending (a title-bar close).
// Works through any base class: window<T>() recorded how to forget it.
void forgetWindow(QWidget* w);

// Every window made by window<T>(), for tests that start afresh. Windows
// never reach each other through it: see ARCHITECTURE.md.
class WindowRegistry {
public:
    // Destroys every window made by window<T>() (tests start afresh).
    static void destroyAll();
    // How many windows made by window<T>() still exist.
    static int liveWindows();
};

}  // namespace vs
