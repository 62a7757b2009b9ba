#include "transport/JanelaDeViagem.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/MaskEdBox.h"

void JanelaDeViagem::ligaRota() {
    auto cliente = [](const char* pergunta, const char* recusa) {
        return ConfiguracaoCaixa{.tabela = QStringLiteral("Clientes"), .indice = QStringLiteral("Cliente1"),
                                 .campo = QStringLiteral("Nome"), .largura = 4,
                                 .pesquisa = QStringLiteral("PesquisaCliente"),
                                 .variavel = &Session::CodigoSelecionadoCliente,
                                 .cadastro = QStringLiteral("FrmCliente"), .pergunta = QString::fromUtf8(pergunta),
                                 .recusa = QString::fromUtf8(recusa)};
    };
    auto local = [](const char* pergunta, const char* recusa) {
        return ConfiguracaoCaixa{.tabela = QStringLiteral("LocalEC"), .indice = QStringLiteral("Local2"),
                                 .campo = QStringLiteral("Descricao"), .pesquisa = QStringLiteral("PesquisaLocalEC"),
                                 .variavel = &Session::CodigoSelecionadoLocalEC,
                                 .cadastro = QStringLiteral("FrmLocalEC"), .pergunta = QString::fromUtf8(pergunta),
                                 .recusa = QString::fromUtf8(recusa)};
    };
    // Each box leads to the next; a button waits for the box before its own.
    caixaDeRegistro({TxtOrigem, LblDescOrigem, CmdPesquisa2},
                    cliente("ATENÇÃO!!! Este cliente não está cadastrado. Deseja cadastrar?",
                            "Atenção!!! Este cliente não está cadastrado."),
                    TxtColeta, TxtData);
    caixaDeRegistro({TxtColeta, nullptr, CmdPesquisa8},
                    local("ATENÇÃO!!! Este local de coleta não está cadastrado. Deseja cadastrar?",
                          "Atenção!!! Este local de coleta não está cadastrado."),
                    TxtDestino, TxtOrigem);
    caixaDeRegistro({TxtDestino, LblDescDestino, CmdPesquisa3},
                    cliente("ATENÇÃO!!! Este cliente não está cadastro. Deseja cadastrar?",
                            "ATENÇÃO!!! Este cliente não está cadastrado."),
                    TxtEntrega, TxtOrigem);
    caixaDeRegistro({TxtEntrega, nullptr, CmdPesquisa9},
                    local("Atenção!!! Este local de entrega não está cadastrado. Deseja cadastrar?",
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
