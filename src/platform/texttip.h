#pragma once

class QLineEdit;

namespace vs {

// Keeps box's tool tip its whole text while the box is too narrow to show
// all of it (an estimate of many digits), and empty while the text fits.
void tipWholeText(QLineEdit* box);

}  // namespace vs
