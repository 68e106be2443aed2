#pragma once

#include <QString>

#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace vs {

class MaskedEdit;

// What every window writes when it builds itself from its table of
// controls: named controls at places in twips, centring, printing with the
// window's own "Print Error" text, and the title-bar close that destroys.
namespace form {

// Left, top, width and height in twips, relative to the parent.
struct Place {
    double left;
    double top;
    double width;
    double height;
};

// How a label looks; combine with |.
enum Look : unsigned {
    kPlain = 0,
    kBoxed = 1u << 0,    // single border
    kCentred = 1u << 1,  // text centred both ways
    kBold = 1u << 2,
    kWrapped = 1u << 3,  // word wrap, from the top left
    kRaised = 1u << 4,   // a raised 3-D panel
};

// A push button; autoDefault off, as the default button is set explicitly.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const Place& place);
// A label; its text is plain text, never markup.
QLabel* label(QWidget* parent, const QString& name, const QString& text, const Place& place,
              unsigned look = kPlain);
// A bordered picture stretched to its place; an unreadable file shows none.
QLabel* picture(QWidget* parent, const QString& name, const QString& path, const Place& place);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, const Place& place);
// A raised 3-D panel that holds other controls, placed within it.
QFrame* panel(QWidget* parent, const QString& name, const Place& place);
// Takes kMaxTextLength characters at most (platform/textlimit.h).
MaskedEdit* maskedBox(QWidget* parent, const QString& name, const Place& place);

// Moves a top-level window to the middle of its screen.
void centreOnScreen(QWidget* window);

// Prints the window's image on the default printer; when that fails, shows
// failureText under the title "Print Error" with the exclamation icon.
// Returns whether it printed.
bool printOrReport(QWidget* window, const QString& failureText);
// The Summary's print failure text, which the fundamental, country,
// technical and enlarged chart windows show for theirs too.
inline constexpr char kSummaryPrintFailure[] =
    "The Summary could not be printed, Check your Printer.";

// A fixed dialog frame without minimise, maximise or close box, whose
// window manager's close (and close()) is refused: only the window's own
// buttons leave it. Where mayClose answers true the close goes through.
void fixedDialog(QWidget* window, std::function<bool()> mayClose = {});
// The close refused as fixedDialog's is, for a window of another frame.
void refuseClose(QWidget* window, std::function<bool()> mayClose = {});

// The title-bar close destroys the window: it leaves its slot at once, so
// that the next touch makes it anew, then destroyed runs (to empty what the
// window showed), and the window is deleted once the current handler ends.
// window must have been made by window<T>().
void destroyOnTitleBarClose(QWidget* window, std::function<void()> destroyed = {});

}  // namespace form
}  // namespace vs
