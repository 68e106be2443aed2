/*
 * Answers questions about the economic window from an EconInputs copy of its contents, so apart
 * from clickG nothing here changes state. A fixed table describes each box, and two derived lists
 * join the value, price and estimate boxes in the order the checks walk them. Typed or pasted text
 * can be filtered by the character kind that table gives a box. The mode functions then read
 * ValLine, or the visibility and text of ValFore and ValTrend, while the bold flags tell which
 * estimate is shown.
 */
#include "economic/econinputs.h"

#include "platform/errors.h"
#include "platform/numbers.h"

namespace vs::econ {
namespace {

using K = BoxKind;
using C = BoxChars;

// boxInfo indexes this table by the enum value, so the rows must stay in the order of EconBox. A
// row moved without its enumerator gives two boxes each other's name and character rule.
const std::array<EconBoxInfo, kEconBoxes> kBoxes{{
    {"VL1", K::Masked, C::Number, false},        {"VL2", K::Masked, C::Number, false},
    {"VL3", K::Masked, C::Number, false},        {"VL4", K::Masked, C::Number, false},
    {"VL5", K::Masked, C::Number, false},        {"VL6", K::Masked, C::Number, false},
    {"CurVL", K::Masked, C::Number, false},      {"ValLine", K::Text, C::Number, false},
    {"ValFore", K::Text, C::Number, false},      {"ValTrend", K::Text, C::Number, false},
    {"PR1", K::Masked, C::Price, true},          {"PR2", K::Masked, C::Price, true},
    {"PR3", K::Masked, C::Price, true},          {"PR4", K::Masked, C::Price, true},
    {"PR5", K::Masked, C::Price, true},          {"PR6", K::Masked, C::Price, true},
    {"CurPR", K::Masked, C::Price, true},        {"PRLine", K::LockedText, C::Number, false},
    {"PRFore", K::LockedText, C::Number, false}, {"PRTrend", K::LockedText, C::Number, false},
}};

}  // namespace

const EconBoxInfo& boxInfo(EconBox box) {
    const int i = int(box);
    VS_REQUIRE(i >= 0 && i < kEconBoxes, "economic box " << i << " outside 0.." << kEconBoxes - 1);
    return kBoxes[std::size_t(i)];
}

const std::array<EconBox, kEconBoxes>& allBoxes() {
    // Built on the first call by casting 0 to kEconBoxes - 1, which relies on the enumerators
    // having no gaps.
    static const std::array<EconBox, kEconBoxes> all = [] {
        std::array<EconBox, kEconBoxes> a{};
        for (int i = 0; i < kEconBoxes; ++i) a[std::size_t(i)] = EconBox(i);
        return a;
    }();
    return all;
}

const std::array<EconBox, 14>& inputBoxes() {
    static const std::array<EconBox, 14> boxes = [] {
        std::array<EconBox, 14> a{};
        // One pass fills both halves: i = 0 puts VL1 in slot 0 and PR1 in slot 7, i = 6 puts CurVL
        // in 6 and CurPR in 13.
        for (std::size_t i = 0; i < 7; ++i) {
            a[i] = kValueBoxes[i];
            a[i + 7] = kPriceBoxes[i];
        }
        return a;
    }();
    return boxes;
}

const std::array<EconBox, 18>& manualGraphBoxes() {
    static const std::array<EconBox, 18> boxes = [] {
        std::array<EconBox, 18> a{};
        // Slots 0 to 13 are the inputs, 14 is ValLine and 15 to 17 the price estimates. ValFore
        // and ValTrend stay out, as they are empty in the given-value mode.
        for (std::size_t i = 0; i < 14; ++i) a[i] = inputBoxes()[i];
        a[14] = EconBox::ValLine;
        for (std::size_t i = 0; i < 3; ++i) a[15 + i] = kPriceEstimateBoxes[i];
        return a;
    }();
    return boxes;
}

// Judges one character, not the form of the number: "1-2e" passes character by character.
bool isNumberCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u',' ||
           c == u'E' || c == u'e' || c == u' ' || c == u'\t';
}

bool acceptsChar(BoxChars chars, QChar c) {
    return chars == BoxChars::Price ? num::isPriceCharacter(c) : isNumberCharacter(c);
}

// Keeps the order of what remains: "12abc e3" becomes "12 e3" for Number.
QString acceptedText(BoxChars chars, const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (acceptsChar(chars, c))
            out += c;
    return out;
}

const char* buttonName(EconButton button) {
    static const char* const names[kEconButtons] = {"G1",           "G2",
                                                    "G3",           "calculate",
                                                    "MnlGraph",     "PrintEconGraph",
                                                    "OkcalBtn",     "Graphpageshow",
                                                    "graphpagebtn", "GraphType"};
    const int i = int(button);
    VS_REQUIRE(i >= 0 && i < kEconButtons,
               "economic button " << i << " outside 0.." << kEconButtons - 1);
    return names[i];
}

EconMode calculationMode(const QString& valLine) {
    return valLine.isEmpty() ? EconMode::Estimated : EconMode::Given;
}

// Stricter than transferMode: with both boxes shown but ValTrend empty, this gives Given while
// transferMode gives Estimated.
EconMode manualGraphMode(const EconInputs& in) {
    const bool filled = !in[EconBox::ValFore].isEmpty() && !in[EconBox::ValTrend].isEmpty();
    return transferMode(in) == EconMode::Estimated && filled ? EconMode::Estimated
                                                             : EconMode::Given;
}

EconMode transferMode(const EconInputs& in) {
    return in.valForeShown && in.valTrendShown ? EconMode::Estimated : EconMode::Given;
}

// With several flags set the lowest wins, so {false, true, true} gives 1; with none set there is
// no estimate.
std::optional<int> shownEstimate(const EconInputs& in) {
    for (int k = 0; k < 3; ++k)
        if (in.bold[std::size_t(k)])
            return k;
    return std::nullopt;
}

void clickG(EconInputs& in, int estimate) {
    VS_REQUIRE(estimate >= 0 && estimate < 3, "estimate " << estimate << " outside 0..2");
    // Rewriting all three flags leaves exactly one set, whatever they were before.
    for (int k = 0; k < 3; ++k) in.bold[std::size_t(k)] = k == estimate;
}

}  // namespace vs::econ
