/*
 * Shows and clears the wait cursor through Qt's application-wide override cursor stack.
 */
#include "platform/pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace vs {

void MousePointer::setBusy() {
    if (!isBusy())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

// One restore removes one entry, so this loops until the stack is empty.
void MousePointer::setNormal() {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

bool MousePointer::isBusy() {
    const QCursor* c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

}  // namespace vs
