#pragma once

#include "platform/buttonsteps.h"
#include "technical/recommendation.h"

namespace vs::tech {

// The technical window's buttons, each under the name it carries.
enum class TechButton {
    CancelBtn,
    Lastval,
    nextbtn,
    calculate,
    Techpagebtn,
    TechOk,
    Printformbtn,
    GraphType,
};
constexpr int kTechButtons = 8;
const char* buttonName(TechButton button);

// The buttons one event switches, in the order they are switched; a button
// it does not name keeps its state.
using ButtonSwitch = ButtonSteps<TechButton>;

// The input check after any change of a box Calculate needs: the Summary
// transfer off, then Calculate as the boxes allow.
ButtonSwitch inputCheck(const TechInputs& in);
// Last Value offered: a period chosen, a calculation, an opened file.
const ButtonSwitch& lastValueOffered();
// A Calculate after which every period has its target: TechOk becomes the
// default button, then it, the graph page transfer and Graph Type open.
const ButtonSwitch& resultsReady();
// A Calculate that left a period without its target, or failed: the two
// transfers and Graph Type go off.
const ButtonSwitch& resultsWithheld();
// The window's part of the common reset.
const ButtonSwitch& techReset();

}  // namespace vs::tech
