#pragma once

#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"

#include <QString>

#include <optional>

class QWidget;

namespace ui {

class TextBox;

// How an amount box takes its keys: each window keeps its own rule.
struct AmountTyping {
    enum class Keys {
        Any,         // every key is typed
        DigitsOnly,  // digits, points and one decimal comma; any other key is dropped
        KeepNumber,  // a key that would leave a text that is no number is refused
    };
    Keys keys = Keys::Any;
    // The point key is the decimal comma's too (always so typing digits
    // only): a point typed that groups three digits groups them ("12.500",
    // "1.234,56"), any other is the comma ("12.5" is 12,5). The point stands
    // as typed and the box reads it so (br::pointsAsTyped).
    bool pointIsComma = false;
    // A key that would leave a text no typing makes a number of is refused
    // (a second comma, a letter, a sign typed into the empty box: a sign
    // alone is no number); a text that is no number otherwise (pasted,
    // written) is emptied as soon as it stands in the box, and when the box
    // is left; a lone comma is let stand until the box is left, unless it
    // may not wait.
    bool emptiesNoNumber = false;
    bool loneCommaWaits = true;
    // A figure that is never below zero (units taken out, a weight) takes no
    // minus sign: the key is refused as a key that leaves no number, and a
    // text with one is no figure of the box.
    bool takesSign = true;
    // A figure whose sign is typed first as its own (an adjustment up or
    // down): the sign typed into the empty box, or over its whole text,
    // stands while the figure is typed.
    bool signAloneWaits = false;
};

// How an amount box lays its figure out when left.
enum class AmountLayout {
    Grouped,  // "12.345.678,90"
    Plain,    // "12345678,90"
};

// A text box made the box of an amount of money, which it keeps to the cent:
// - leaving it lays the amount out whole, "12.345.678,90", whatever the box's
//   limit (which then holds for typing only); a text that is no amount is
//   left as it stands, unless the typing empties it;
// - what a window reads from it is the figure it shows: "10,555" typed is
//   10,56, as the box shows it once left; on Enter, before the window hears
//   it, the box writes its text as the figure it reads ("12.5" typed is
//   "12,5"), so that a window formatting its figure on Enter formats that one.
// The typing and the layout are the box's own settings. Made once; made
// again, it takes the new ones. Made without a typing, a box that types as a
// number keeps its own, an amount box stays as it is, and any other takes
// every key, its point the decimal comma's too ("12.5" is 12,50): no amount
// box reads a point typed as no number.
void makeAmountBox(TextBox& box, AmountTyping typing, AmountLayout layout = AmountLayout::Grouped);
void makeAmountBox(TextBox& box);
bool isAmountBox(const QWidget& box);
// Lays the amount box's figure out now, as leaving it does (a window whose
// Enter keeps the focus in the box); a box that is no amount box is left as it is.
void layOutAmount(TextBox& box);
// How a numeric box that is no amount lays its figure out when left: to its
// own decimals, with thousands points or plain ("1.000,05", "12,5000").
struct NumberLayout {
    int decimals = 2;
    bool grouped = false;
};
// A numeric box that is no amount (a weight, a rate, a number) types as an
// amount box would; it keeps the figure it holds as it stands, or, given a
// layout, lays it out so when left (a text that is no number left as it
// stands). Made again, it takes the new settings.
void typeAsNumber(TextBox& box, AmountTyping typing, std::optional<NumberLayout> layout = std::nullopt);
// A box that types as a number: an amount box, or one made so by typeAsNumber.
bool isNumberBox(const QWidget& box);
// The figure a numeric box shows once left: laid out to its decimals, as
// leaving it lays it out; as it stands in a box that lays none out. None for
// an empty box or a text that is no number. What a window reads of a rate or
// a quantity it lays out.
std::optional<Quantity> figureIn(const TextBox& box);

// Every box that shows a figure or a date draws it whole: a figure wider
// than the box's room, typed or written by the program, is drawn in a
// narrower cut of the window's font, of the same height, never narrower than
// digits still read one by one in, and the window's font comes back as soon
// as it fits. An amount box, a numeric box and a masked box draw so already;
// another box that shows a figure is given it here.
void drawFigureWhole(TextBox& box);
bool drawsFigureWhole(const QWidget& box);

// The amount the box shows, to the cent; none for an empty box or a text that
// is no amount. A percentage typed into an amount box (a discount that a
// choice beside the box makes money or percent) is read so too: "10,555" is
// the 10,56 % the box shows once left, and a question asks about.
std::optional<Currency> amountIn(const TextBox& box);
// The text a box shows once left, which is what every reader of a figure
// box's text reads (a write that keeps it as text, a total, a printout): a
// numeric box's figure laid out as leaving lays it out ("12.5" typed is
// "12,50" in an amount box), a text that is no number as it stands; another
// box's text as it stands.
QString figureText(const TextBox& box);
// A box that holds a text, and no figure: what was typed is no number
// ("1,234,50"), which a window refuses saying so, never as an empty box.
bool holdsNoFigure(const TextBox& box);
// The amount as a grouped box shows it once left: "1.234,56".
QString shownAmount(Currency amount);

}  // namespace ui
