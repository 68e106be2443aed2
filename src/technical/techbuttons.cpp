/*
 * Names the technical window's buttons and lists which of them to switch at each stage. The lists
 * are only data for a caller to apply, and a button missing from a list is not mentioned to the
 * caller at all.
 */
#include "technical/techbuttons.h"

#include "platform/errors.h"

namespace vs::tech {
namespace {
using B = TechButton;
constexpr Switch kOn = Switch::On;
constexpr Switch kOff = Switch::Off;
}  // namespace

const char* buttonName(TechButton button) {
    switch (button) {
        case B::CancelBtn:
            return "CancelBtn";
        case B::Lastval:
            return "Lastval";
        case B::nextbtn:
            return "nextbtn";
        case B::calculate:
            return "calculate";
        case B::Techpagebtn:
            return "Techpagebtn";
        case B::TechOk:
            return "TechOk";
        case B::Printformbtn:
            return "Printformbtn";
        case B::GraphType:
            return "GraphType";
    }
    VS_REQUIRE(false, "unknown technical button " << int(button));
    return "";
}

ButtonSwitch inputCheck(const TechInputs& in) {
    // Built anew on each call because it depends on the inputs, unlike the fixed lists below.
    // TechOk goes off even when the inputs are complete.
    return {{B::TechOk, kOff}, {B::calculate, inputsReady(in)}};
}

const ButtonSwitch& lastValueOffered() {
    static const ButtonSwitch s{{B::Lastval, kOn}};
    return s;
}

const ButtonSwitch& resultsReady() {
    // TechOk has two entries, Default ahead of On.
    static const ButtonSwitch s{
        {B::TechOk, Switch::Default}, {B::TechOk, kOn}, {B::Techpagebtn, kOn}, {B::GraphType, kOn}};
    return s;
}

const ButtonSwitch& resultsWithheld() {
    static const ButtonSwitch s{{B::TechOk, kOff}, {B::Techpagebtn, kOff}, {B::GraphType, kOff}};
    return s;
}

const ButtonSwitch& techReset() {
    // Leaves out Techpagebtn and GraphType, which resultsWithheld turns off.
    static const ButtonSwitch s{{B::calculate, kOff}, {B::Lastval, kOff}, {B::TechOk, kOff}};
    return s;
}

}  // namespace vs::tech
