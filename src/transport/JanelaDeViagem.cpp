/*
 * Wires the trip's boxes that name registry entries, in typing order: origin, pickup place,
 * destination, delivery place, then the driver. Each goes through caixaDeRegistro, given the box
 * that takes the focus next and the box its lookup button waits for. The widget pointers are read
 * while these methods run, so the window must have made its controls first.
 */
#include "transport/JanelaDeViagem.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/MaskEdBox.h"

void JanelaDeViagem::ligaRota() {
    // Each box leads to the next; a button waits for the box before its own.
    caixaDeRegistro({.caixa = TxtOrigem, .descricao = LblDescOrigem, .botao = CmdPesquisa2},
                    caixaDoCliente("ATENÇÃO!!! Este cliente não está cadastrado. Deseja cadastrar?",
                                   "Atenção!!! Este cliente não está cadastrado."),
                    TxtColeta, TxtData);
    // A place box holds the name itself, so it has no description label, unlike the customer
    // boxes.
    caixaDeRegistro({.caixa = TxtColeta, .botao = CmdPesquisa8},
                    caixaDoLocal("ATENÇÃO!!! Este local de coleta não está cadastrado. Deseja cadastrar?",
                                 "Atenção!!! Este local de coleta não está cadastrado."),
                    TxtDestino, TxtOrigem);
    // The button waits for the origin and not for the pickup box just before it, so a destination
    // can be looked up while the pickup place is still empty.
    caixaDeRegistro({.caixa = TxtDestino, .descricao = LblDescDestino, .botao = CmdPesquisa3},
                    caixaDoCliente("ATENÇÃO!!! Este cliente não está cadastro. Deseja cadastrar?",
                                   "ATENÇÃO!!! Este cliente não está cadastrado."),
                    TxtEntrega, TxtOrigem);
    caixaDeRegistro({.caixa = TxtEntrega, .botao = CmdPesquisa9},
                    caixaDoLocal("Atenção!!! Este local de entrega não está cadastrado. Deseja cadastrar?",
                                 "Atenção!!! Este local de entrega não está cadastrado."),
                    TxtProduto, TxtDestino);
}

void JanelaDeViagem::ligaMotorista(QWidget* portaoDoBotao) {
    CaixaDeRegistro& motorista = caixaDeRegistro(
        {.caixa = TxtMotorista, .descricao = LblDescMotorista, .botao = CmdPesquisa5},
        caixaDoMotorista(QStringLiteral("ATENÇÃO!!! Este motorista não está cadastro. Deseja cadastrar?")),
        TxtVeiculo, portaoDoBotao);
    // Closing the lookup without a choice still moves on to the vehicle, so the user is not held
    // at the driver.
    semEscolhaVaiPara(motorista, TxtVeiculo);
    // The handler may keep a reference to the box because the window owns it for as long as it
    // lives.
    motorista.aoEncontrar = [this, &motorista] { veiculoDoMotorista(motorista); };
}
