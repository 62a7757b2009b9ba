#pragma once

#include <QStringList>

class QObject;

namespace ui {

// Connects every handler of a window to the control it is named after. A
// handler is a slot named <Control>_<Event> (`CmdGravar_Click`,
// `TxtCodigo_KeyPress`, `Form_MouseMove` for the window itself), declared a
// slot (`Q_SLOT`, or under `slots:`) in a class of the window's own (Qt's
// classes hold none). The control is the window's child of that object name; the event
// names the control's signal through one table:
//   Click      a button's clicked, a list box's Click, a combo box's activated,
//              a menu action's triggered, a control's own click, any other
//              control's mouse click
//   DblClick   a list's double click on a row
//   Change     a text's change, a scroll bar's value change
//   KeyPress, KeyDown, GotFocus, LostFocus   the text boxes' own events
//   Enter      a multi-line box left with Ctrl+Enter
//   Timer      a timer's tick
//   MouseDown, MouseUp, MouseMove   the control's mouse events
//
// Binding again, as a window and its base class both may, adds nothing; a
// handler a derived window declares again is bound once, to its override.
//
// A handler whose control is missing or named twice, whose event is not in
// the table for its control, or whose arguments do not fit the signal, is a
// fault of the window: std::logic_error names it.
void connectHandlersByName(QObject& window);

// The handlers of `window` that no binding by name reaches, each named with
// why: a window or part that never bound its handlers, or bound one by hand,
// or whose handler names no control. For the tests that check every window
// and each of its parts.
QStringList unboundHandlers(QObject& window);

}  // namespace ui
