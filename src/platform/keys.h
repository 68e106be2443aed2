#pragma once

#include <QString>

namespace vs {

// Simulated keystrokes for this program's own focused widget, in the key
// notation "{Home}", "{Enter}" or "~". Posted, so the caller does not wait
// for them. Unknown keys are ignored.
void postKeys(const QString& keys);

}  // namespace vs
