#pragma once

#include <vector>

class QPushButton;
class QWidget;

namespace vs {

// What one step of an event does to one of a window's buttons.
enum class Switch {
    Off,         // disabled
    On,          // enabled
    Default,     // made the window's default button, its state kept
    NotDefault,  // no longer the default button: the window has none
};

// The buttons an event switches, as a table: each step names a button of
// the window's own enumeration and what happens to it, in the order the
// handler takes them, the default button's move included.
template <class Button>
struct ButtonStep {
    Button button;
    Switch to;

    ButtonStep(Button b, Switch s) : button(b), to(s) {}
    ButtonStep(Button b, bool on) : button(b), to(on ? Switch::On : Switch::Off) {}
    bool operator==(const ButtonStep& o) const { return button == o.button && to == o.to; }
    bool operator!=(const ButtonStep& o) const { return !(*this == o); }
};
template <class Button>
using ButtonSteps = std::vector<ButtonStep<Button>>;

// One step on button, one of window's.
void switchButton(QWidget* window, QPushButton* button, Switch to);

// Every step in order; buttonOf gives the window's button for a name.
template <class Button, class ButtonOf>
void applyButtonSteps(QWidget* window, const ButtonSteps<Button>& steps, ButtonOf buttonOf) {
    for (const ButtonStep<Button>& s : steps) switchButton(window, buttonOf(s.button), s.to);
}

}  // namespace vs
