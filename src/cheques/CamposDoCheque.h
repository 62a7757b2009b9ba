#pragma once

#include "registries/CaixaDeRegistro.h"

#include <QString>
#include <functional>

class QWidget;

namespace ui {
class MaskEdBox;
class MultiLineTextBox;
class TextBox;
}  // namespace ui

// The boxes both cheque windows type a cheque in alike.

// How a window shows one of its messages: text, style, and whether it beeps.
using MensagemDaJanela = std::function<void(const QString&, int, bool)>;

// Leaving the due date: an empty box left by Enter takes today; a two-digit
// year up to 50 lies in this century, any other in the last; a text that is
// no date, or a date before today, is refused with its message, the box
// emptied and given the focus again. A good date is written dd/mm/yyyy.
void SaiDoVencimento(ui::MaskEdBox& caixa, bool saiuComEnter, const MensagemDaJanela& mensagem);

// The authoriser of a cheque: a box that says nothing of itself, asks and
// refuses in its own words with a beep, drops a letter typed in it and
// refuses a code not stored instead of emptying it.
ConfiguracaoCaixa AutorizadorDoCheque();

// The observation: four lines with a vertical scroll bar, at most 200
// characters, in proper case. Enter starts no line: it moves on to `gravar`
// while that button is enabled, and otherwise leaves the focus in the box.
ui::MultiLineTextBox* CriaObservacao(QWidget* pai, QWidget* gravar);
