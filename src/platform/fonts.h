#pragma once

#include <QFont>

namespace vs {

// The windows' designed face, Arial, at a designed size. Where Arial is not
// installed the system's alias gives its metric twin (Liberation Sans).
inline QFont designFont(double points, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace vs
