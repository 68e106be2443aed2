/*
 * Caps text at a length in UTF-16 units.
 */
#include "platform/textlimit.h"

#include <QComboBox>
#include <QLineEdit>

namespace vs {

QString fitText(const QString& text, int length) {
    if (text.size() <= length)
        return text;
    // With length 4 and a high surrogate at index 3, the cut moves to 3.
    const qsizetype cut = length > 0 && text.at(length - 1).isHighSurrogate() ? length - 1 : length;
    return text.left(cut);
}

void limitText(QLineEdit* box) {
    box->setMaxLength(kMaxTextLength);
}

void limitText(QComboBox* list) {
    if (QLineEdit* line = list->lineEdit())
        limitText(line);
}

}  // namespace vs
