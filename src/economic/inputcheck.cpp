/*
 * Turns the window's contents, or an event, into an ordered list of button changes that the caller
 * applies. The input checks look at which boxes hold text, while the event lists are fixed and
 * ignore the contents. A button missing from a list keeps its state, so each list must name
 * whatever it means to switch. Two functions also alter the EconInputs they are given, which the
 * caller has to write back to the window.
 */
#include "economic/inputcheck.h"

namespace vs::econ {
namespace {

// The size is a template parameter so that one test serves both the fourteen and the eighteen
// boxes. It stops at the first empty box.
template <std::size_t N>
bool holdText(const EconInputs& in, const std::array<EconBox, N>& boxes) {
    for (EconBox b : boxes)
        if (in[b].isEmpty())
            return false;
    return true;
}

}  // namespace

// The two outcomes are not mirror images. Emptying PR3 after a calculation switches five buttons
// off; filling it again brings back Manual Graph alone, and the result buttons wait for an event
// that enables them.
ButtonChanges manualGraphCheck(const EconInputs& in) {
    using B = EconButton;
    if (holdText(in, manualGraphBoxes()))
        return {{B::MnlGraph, true}};
    return {{B::MnlGraph, false},
            {B::PrintEconGraph, false},
            {B::OkcalBtn, false},
            {B::Graphpageshow, false},
            {B::graphpagebtn, false}};
}

ButtonChanges inputCheck(const EconInputs& in) {
    ButtonChanges changes{{EconButton::calculate, holdText(in, inputBoxes())}};
    // The eighteen boxes include the fourteen, so an empty input switches off both Calculate and
    // Manual Graph. If ValLine alone is empty, Calculate goes on and Manual Graph off.
    const ButtonChanges second = manualGraphCheck(in);
    changes.insert(changes.end(), second.begin(), second.end());
    return changes;
}

// Afterwards both mode functions give Given, since the boxes are hidden and empty. Calculate is
// not in the result because it does not depend on ValLine.
ButtonChanges nextValueChanged(EconInputs& in) {
    in.valForeShown = false;
    in.valTrendShown = false;
    in[EconBox::ValFore].clear();
    in[EconBox::ValTrend].clear();
    return manualGraphCheck(in);
}

ButtonChanges activate(EconInputs& in) {
    ButtonChanges changes{{EconButton::MnlGraph, holdText(in, manualGraphBoxes())}};
    // One filled box is not enough: ValFore with text beside an empty ValTrend hides both. Tying
    // visibility to the text makes transferMode and manualGraphMode agree after an activation.
    const bool both = !in[EconBox::ValFore].isEmpty() && !in[EconBox::ValTrend].isEmpty();
    in.valForeShown = both;
    in.valTrendShown = both;
    return changes;
}

const ButtonChanges& buttonsAfter(EconEvent event) {
    using B = EconButton;
    static const ButtonChanges created{{B::G1, true},
                                       {B::G2, true},
                                       {B::G3, true},
                                       {B::calculate, false},
                                       {B::MnlGraph, false},
                                       {B::PrintEconGraph, false},
                                       {B::OkcalBtn, false},
                                       {B::Graphpageshow, false},
                                       {B::graphpagebtn, false},
                                       {B::GraphType, false}};
    // OkcalBtn appears twice, first enabled and then made the default, so these entries cannot be
    // merged or keyed by button.
    static const ButtonChanges calculated{{B::G1, true},
                                          {B::G2, true},
                                          {B::G3, true},
                                          {B::PrintEconGraph, true},
                                          {B::OkcalBtn, true},
                                          {B::OkcalBtn, Switch::Default},
                                          {B::Graphpageshow, true},
                                          {B::graphpagebtn, true},
                                          {B::MnlGraph, true},
                                          {B::GraphType, true}};
    static const ButtonChanges notStarted{{B::MnlGraph, false},
                                          {B::OkcalBtn, false},
                                          {B::Graphpageshow, false},
                                          {B::graphpagebtn, false}};
    // Differs from the list before it by GraphType alone; both leave Print and the G buttons as
    // they were.
    static const ButtonChanges exchangeFailed{{B::MnlGraph, false},
                                              {B::OkcalBtn, false},
                                              {B::Graphpageshow, false},
                                              {B::graphpagebtn, false},
                                              {B::GraphType, false}};
    static const ButtonChanges drawn{{B::G1, true},
                                     {B::G2, true},
                                     {B::G3, true},
                                     {B::OkcalBtn, true},
                                     {B::Graphpageshow, true},
                                     {B::graphpagebtn, true},
                                     {B::PrintEconGraph, true}};
    static const ButtonChanges graphFailed{{B::G1, false},
                                           {B::G2, false},
                                           {B::G3, false},
                                           {B::OkcalBtn, false},
                                           {B::PrintEconGraph, false}};
    switch (event) {
        case EconEvent::Created:
            return created;
        case EconEvent::CalculateDone:
            return calculated;
        case EconEvent::ExcelNotStarted:
            return notStarted;
        case EconEvent::ExchangeFailed:
            return exchangeFailed;
        case EconEvent::ManualGraphDone:
            return drawn;
        case EconEvent::ManualGraphFailed:
            return graphFailed;
    }
    // Reached only by a value outside the enumerators, since each has its case above. A new event
    // needs a case of its own, or it would get the buttons of Created.
    return created;
}

}  // namespace vs::econ
