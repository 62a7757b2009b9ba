#pragma once

#include "registries/CaixaDeRegistro.h"
#include "registries/ColunasDoRegistro.h"

#include <QString>
#include <functional>

class QWidget;

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class MultiLineTextBox;
class TextBox;
}  // namespace ui

// The boxes both cheque windows type a cheque in alike.

// The cheque's own boxes, named as both windows name them: its bank, its
// number, due date, processing day and value, and who authorised it, its
// payee and its observation. The windows lay them out and place their own
// boxes between.
class CaixasDoCheque {
public:
    ui::TextBox* TxtBanco;
    ui::CommandButton* CmdBanco;
    ui::Label* LblDescBanco;
    ui::TextBox* TxtCheque;
    ui::CommandButton* CmdCheque;
    ui::Label* LblMov1;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdCalendario1;
    ui::Label* LblProcessamento;
    ui::TextBox* TxtValor;
    ui::TextBox* TxtAutoriza;
    ui::CommandButton* CmdAutoriza;
    ui::Label* LblDescAutoriza;
    ui::TextBox* TxtNominal;
    ui::MultiLineTextBox* TxtObservacao;

protected:
    // The bank in the window's field table, written with its zeros; it stays
    // open when a stored cheque locks the rows below.
    ColunasDoRegistro colunasDoBanco() const;
    // The number to the value in the window's field table. The number finds
    // the cheque and stays open when a stored one locks the rest, as does the
    // calendar; the date waits for the number, the value for the date.
    ColunasDoRegistro colunasDoCheque() const;
    // The authoriser to the observation: the authoriser's code shown as
    // `formato` says; the payee and the observation wait for it, and Enter
    // leads from the payee to the observation.
    ColunasDoRegistro colunasDoAutorizador(Exibicao formato = {}) const;
};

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
