#pragma once

#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"

// The handlers of a box's events, member functions of its window named after
// control and event; an event left null is not tied. `Change` follows every
// change of the text, `Edited` only the user's own typing.
template <typename Janela>
struct EventosDaCaixa {
    void (Janela::*Change)() = nullptr;
    void (Janela::*Edited)() = nullptr;
    void (Janela::*Click)() = nullptr;
    void (Janela::*GotFocus)() = nullptr;
    void (Janela::*KeyPress)(int&) = nullptr;
    void (Janela::*LostFocus)() = nullptr;
};

template <typename Janela>
void ligaCaixa(Janela& janela, ui::TextBox* caixa, const EventosDaCaixa<Janela>& e) {
    if (e.Change) QObject::connect(caixa, &QLineEdit::textChanged, &janela, e.Change);
    if (e.Edited) QObject::connect(caixa, &QLineEdit::textEdited, &janela, e.Edited);
    if (e.Click) QObject::connect(&ui::MouseEvents::of(*caixa), &ui::MouseEvents::click, &janela, e.Click);
    if (e.GotFocus) QObject::connect(caixa, &ui::TextBox::gotFocus, &janela, e.GotFocus);
    if (e.KeyPress) QObject::connect(caixa, &ui::TextBox::keyPress, &janela, e.KeyPress);
    if (e.LostFocus) QObject::connect(caixa, &ui::TextBox::lostFocus, &janela, e.LostFocus);
}
