#include "transport/JanelaDeViagem.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/MaskEdBox.h"

void JanelaDeViagem::ligaRota() {
    // Each box leads to the next; a button waits for the box before its own.
    caixaDeRegistro({TxtOrigem, LblDescOrigem, CmdPesquisa2},
                    caixaDoCliente("ATENÇÃO!!! Este cliente não está cadastrado. Deseja cadastrar?",
                                   "Atenção!!! Este cliente não está cadastrado."),
                    TxtColeta, TxtData);
    caixaDeRegistro({TxtColeta, nullptr, CmdPesquisa8},
                    caixaDoLocal("ATENÇÃO!!! Este local de coleta não está cadastrado. Deseja cadastrar?",
                                 "Atenção!!! Este local de coleta não está cadastrado."),
                    TxtDestino, TxtOrigem);
    caixaDeRegistro({TxtDestino, LblDescDestino, CmdPesquisa3},
                    caixaDoCliente("ATENÇÃO!!! Este cliente não está cadastro. Deseja cadastrar?",
                                   "ATENÇÃO!!! Este cliente não está cadastrado."),
                    TxtEntrega, TxtOrigem);
    caixaDeRegistro({TxtEntrega, nullptr, CmdPesquisa9},
                    caixaDoLocal("Atenção!!! Este local de entrega não está cadastrado. Deseja cadastrar?",
                                 "Atenção!!! Este local de entrega não está cadastrado."),
                    TxtProduto, TxtDestino);
}

void JanelaDeViagem::ligaMotorista(QWidget* portaoDoBotao) {
    CaixaDeRegistro& motorista = caixaDeRegistro(
        {TxtMotorista, LblDescMotorista, CmdPesquisa5},
        caixaDoMotorista(QStringLiteral("ATENÇÃO!!! Este motorista não está cadastro. Deseja cadastrar?")),
        TxtVeiculo, portaoDoBotao);
    semEscolhaVaiPara(motorista, TxtVeiculo);
    motorista.aoEncontrar = [this, &motorista] { veiculoDoMotorista(motorista); };
}
