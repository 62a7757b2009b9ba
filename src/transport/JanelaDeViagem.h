#pragma once

#include "registries/LinhaMostrada.h"

#include "platform/db/Recordset.h"
#include "transport/JanelaDeTransporte.h"

#include <QString>
#include <vector>

namespace ui {
class CommandButton;
class CompletingTextBox;
class Label;
class MaskEdBox;
class TextBox;
}  // namespace ui

// What the freight letter and the loading order have alike: a six-digit
// number and its date, the route from an origin customer's pickup place to
// a destination customer's delivery place, the product, the driver and the
// vehicle, the two freights, the advance and the breakage tolerance, and
// the registries those boxes name.
class JanelaDeViagem : public JanelaDeTransporte {
    Q_OBJECT
public:
    ui::TextBox* TxtCartaFrete = nullptr;
    ui::CommandButton* CmdPesquisa1 = nullptr;
    ui::Label* Label18 = nullptr;
    ui::MaskEdBox* TxtData = nullptr;
    ui::CommandButton* CmdCalendario = nullptr;
    ui::TextBox* TxtOrigem = nullptr;
    ui::CommandButton* CmdPesquisa2 = nullptr;
    ui::Label* LblDescOrigem = nullptr;
    ui::CompletingTextBox* TxtColeta = nullptr;
    ui::CommandButton* CmdPesquisa8 = nullptr;
    ui::TextBox* TxtDestino = nullptr;
    ui::CommandButton* CmdPesquisa3 = nullptr;
    ui::Label* LblDescDestino = nullptr;
    ui::CompletingTextBox* TxtEntrega = nullptr;
    ui::CommandButton* CmdPesquisa9 = nullptr;
    ui::TextBox* TxtProduto = nullptr;
    ui::CommandButton* CmdPesquisa4 = nullptr;
    ui::Label* LblDescProduto = nullptr;
    ui::TextBox* TxtMotorista = nullptr;
    ui::CommandButton* CmdPesquisa5 = nullptr;
    ui::Label* LblDescMotorista = nullptr;
    ui::TextBox* TxtVeiculo = nullptr;
    ui::CommandButton* CmdPesquisa6 = nullptr;
    ui::Label* LblDescVeiculo = nullptr;
    ui::TextBox* TxtFreteEmpresa = nullptr;
    ui::TextBox* TxtFreteMotorista = nullptr;
    ui::TextBox* TxtAdiantamento = nullptr;
    ui::TextBox* TxtTolerancia = nullptr;

protected:
    using JanelaDeTransporte::JanelaDeTransporte;

    // The route's four boxes as registry entries, typed in order: after the
    // date, before the product.
    void ligaRota();
    // The driver of the trip, the vehicle box after it: a driver found
    // brings his usual vehicle into an empty vehicle box.
    void ligaMotorista(QWidget* portaoDoBotao);

    db::Recordset clientes_;
    db::Recordset produtos_;
    db::Recordset motoristas_;
    db::Recordset veiculos_;
    db::Recordset locais_;
    // The document on screen as it was read, under its number: a change or
    // delete finds it so or stores nothing.
    LinhaMostrada mostrada_;
};
