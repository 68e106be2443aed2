#include "platform/windows.h"

#include <QHash>
#include <QList>

namespace vs {
namespace {
QList<QPointer<QWidget>>& tracked() {
    static QList<QPointer<QWidget>> list;
    return list;
}
QHash<QString, WindowRegistry::Accessor>& accessors() {
    static QHash<QString, WindowRegistry::Accessor> map;
    return map;
}
}  // namespace

void detail::track(QWidget* w) {
    tracked().append(w);
}

void WindowRegistry::add(const QString& name, Accessor touch) {
    accessors().insert(name, std::move(touch));
}

bool WindowRegistry::knows(const QString& name) {
    return accessors().contains(name);
}

QWidget* WindowRegistry::touch(const QString& name) {
    auto it = accessors().constFind(name);
    return it == accessors().constEnd() ? nullptr : (*it)();
}

int WindowRegistry::liveWindows() {
    int n = 0;
    for (const QPointer<QWidget>& w : tracked())
        if (w)
            ++n;
    return n;
}

void WindowRegistry::destroyAll() {
    auto& list = tracked();
    while (!list.isEmpty()) {
        QPointer<QWidget> w = list.takeLast();
        delete w.data();
    }
}

}  // namespace vs
