#pragma once

namespace vs {

// The mouse pointer with absolute set semantics: setting busy twice and
// normal once leaves it normal, as the original's Screen.MousePointer did.
class MousePointer {
public:
    static void setBusy();
    static void setNormal();
    static bool isBusy();
};

}  // namespace vs
