#pragma once

#include "economic/econfile.h"
#include "platform/buttonsteps.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vs::econ {

// What a box accepts from the keyboard. A double quote would shift every
// later item of the analysis file, so no box takes one.
enum class BoxChars {
    Price,   // what a price can hold: the price confirmation's rule
    Number,  // what a number can hold: digits, sign, ".", ",", "E", "e", blanks
};

enum class BoxKind {
    Masked,      // a masked box, written and read through its value
    Text,        // a plain text box
    LockedText,  // a text box only the program writes
};

struct EconBoxInfo {
    const char* name;  // the control's name
    BoxKind kind;
    BoxChars chars;
    bool priceFormat;  // takes PriceFormat as its pattern
};

const EconBoxInfo& boxInfo(EconBox box);
// Every box in file order.
const std::array<EconBox, kEconBoxes>& allBoxes();

// VL1 .. VL6, CurVL: oldest first, then the current value.
constexpr std::array<EconBox, 7> kValueBoxes{EconBox::VL1,  EconBox::VL2, EconBox::VL3,
                                             EconBox::VL4,  EconBox::VL5, EconBox::VL6,
                                             EconBox::CurVL};
// PR1 .. PR6, CurPR: the prices at the same seven moments.
constexpr std::array<EconBox, 7> kPriceBoxes{EconBox::PR1,  EconBox::PR2, EconBox::PR3,
                                             EconBox::PR4,  EconBox::PR5, EconBox::PR6,
                                             EconBox::CurPR};
// Estimate k's next value (ValLine also the value typed in the given-value
// mode) and its price.
constexpr std::array<EconBox, 3> kNextValueBoxes{EconBox::ValLine, EconBox::ValFore,
                                                 EconBox::ValTrend};
constexpr std::array<EconBox, 3> kPriceEstimateBoxes{EconBox::PRLine, EconBox::PRFore,
                                                     EconBox::PRTrend};
// The fourteen input boxes: values, then prices.
const std::array<EconBox, 14>& inputBoxes();
// The eighteen boxes Manual Graph needs: the fourteen, ValLine and the three
// price estimates.
const std::array<EconBox, 18>& manualGraphBoxes();

// Whether a typed character may enter a box of the kind.
bool acceptsChar(BoxChars chars, QChar c);
bool isNumberCharacter(QChar c);
// text without the characters a box of the kind refuses.
QString acceptedText(BoxChars chars, const QString& text);

// The window's buttons whose state the checks and commands switch.
enum class EconButton {
    G1,
    G2,
    G3,
    calculate,
    MnlGraph,
    PrintEconGraph,
    OkcalBtn,
    Graphpageshow,
    graphpagebtn,
    GraphType,
};
constexpr int kEconButtons = 10;
const char* buttonName(EconButton button);

// The buttons an event switches, in the order a handler switches them.
using ButtonChange = ButtonStep<EconButton>;
using ButtonChanges = ButtonSteps<EconButton>;

// What the window's checks, drawings and transfers read of it, control by
// control: the three list texts, every box's content, whether ValFore and
// ValTrend are shown, and which G button has bold text.
struct EconInputs {
    QString country;
    QString period;
    QString indicator;
    std::array<QString, kEconBoxes> boxes;
    bool valForeShown = false;
    bool valTrendShown = false;
    std::array<bool, 3> bold{};

    QString& operator[](EconBox b) { return boxes[std::size_t(b)]; }
    const QString& operator[](EconBox b) const { return boxes[std::size_t(b)]; }
};

// The two estimate modes. Estimated: the next value is estimated three ways
// and the price at each; Given: the three prices at the value in ValLine.
enum class EconMode { Estimated, Given };

// Calculate decides by ValLine: exactly empty is the estimated-value mode,
// any other text, a lone blank included, the given-value mode.
EconMode calculationMode(const QString& valLine);
// Manual Graph draws the estimated-value charts only when ValFore and
// ValTrend are both shown and both hold text.
EconMode manualGraphMode(const EconInputs& in);
// The transfers read the mode from the visibility alone.
EconMode transferMode(const EconInputs& in);

// The shown estimate, 0 to 2: the first G button with bold text.
std::optional<int> shownEstimate(const EconInputs& in);
// A G button's click: its text bold, the other two not.
void clickG(EconInputs& in, int estimate);

}  // namespace vs::econ
