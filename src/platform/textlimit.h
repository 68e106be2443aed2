#pragma once

#include <QString>

class QComboBox;
class QLineEdit;

namespace vs {

// The longest text, in UTF-16 units, that a box, an editable list, an input
// box's answer or a caption the program composes holds in the analysis
// windows. The analysis file carries each such text in one item, which
// takes no more: whatever the windows hold can always be saved.
constexpr int kMaxTextLength = 4096;

// The text cut to length, never between the two halves of a character
// outside the Basic Multilingual Plane.
QString fitText(const QString& text, int length = kMaxTextLength);

// Typing, pasting and the program's writes stop at kMaxTextLength: the box
// takes no more (a masked box keeps its content to it too), and the list's
// text field no more, whatever entry is picked.
void limitText(QLineEdit* box);
void limitText(QComboBox* list);

}  // namespace vs
