#pragma once

#include "registries/ColunasDoRegistro.h"

#include <QWidget>

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class OptionButton;
class TextBox;
}  // namespace ui

// The invoice's header as the user sees it: the number, the paying customer,
// the customer whose documents are billed (as sender or receiver), the date
// and the due date.
class CabecalhoDaFatura : public QWidget {
public:
    explicit CabecalhoDaFatura(QWidget* janela);

    ui::TextBox* TxtFatura;
    ui::CommandButton* CmdFatura;
    ui::TextBox* TxtClienteP;
    ui::CommandButton* CmdClienteP;
    ui::Label* LbldescClienteP;
    ui::OptionButton* OptOrigem;
    ui::OptionButton* OptDestino;
    ui::TextBox* TxtCliente;
    ui::CommandButton* CmdCliente;
    ui::Label* LblDescCliente;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdCalendario;
    ui::MaskEdBox* TxtVencimento;
    ui::CommandButton* CmdCalendario2;
    ui::Label* LblVencimento;
    ui::Label* Mov1;
    ui::Label* Mov2;

    // The header's columns of the invoice, in the order Tab takes, each
    // waiting for the box it needs; the paying customer is apart.
    ColunasDoRegistro colunas() const;
    // The paying customer: reached from the number by Enter, and last of the
    // window's boxes for Tab.
    ColunasDoRegistro colunasDoPagador() const;
};
