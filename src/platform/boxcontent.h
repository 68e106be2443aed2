#pragma once

#include <QMetaMethod>
#include <QString>

class QObject;

namespace vs {

// A box's content as a text, through the box's user property: a line box's
// text, a masked box's value, a multi-line box's plain text. Code that
// handles boxes of any kind (bound records, the exchange's cell links) goes
// through these, so that no class needs a case of its own there.
bool hasBoxContent(const QObject* box);
// Both require hasBoxContent(box).
QString boxContent(const QObject* box);
void setBoxContent(QObject* box, const QString& content);
// The signal that follows the content (the user property's notify signal);
// invalid when the property has none.
QMetaMethod boxContentSignal(const QObject* box);

}  // namespace vs
