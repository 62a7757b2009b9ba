#include "transport/JanelaDeViagem.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/MaskEdBox.h"

std::vector<JanelaDeTransporte::Cadastro> JanelaDeViagem::cadastrosDaRota() {
    auto cliente = [this](ui::TextBox* caixa, ui::Label* rotulo, const char* pergunta, const char* aviso) {
        return Cadastro{.caixa = caixa, .tabela = &clientes_, .indice = "Cliente1", .campoNome = "Nome", .digitos = 4,
                        .rotulo = rotulo, .variavel = &Session::CodigoSelecionadoCliente, .pesquisa = "PesquisaCliente",
                        .registro = "FrmCliente", .pergunta = QString::fromUtf8(pergunta),
                        .aviso = QString::fromUtf8(aviso)};
    };
    auto local = [this](ui::TextBox* caixa, const char* pergunta, const char* aviso) {
        return Cadastro{.caixa = caixa, .tabela = &locais_, .nomeDaTabela = "LocalEC", .indice = "Local2",
                        .campoNome = "Descricao", .variavel = &Session::CodigoSelecionadoLocalEC,
                        .pesquisa = "PesquisaLocalEC", .registro = "FrmLocalEC",
                        .pergunta = QString::fromUtf8(pergunta),
                        .aviso = QString::fromUtf8(aviso)};
    };
    std::vector<Cadastro> rota = {
        cliente(TxtOrigem, LblDescOrigem, "ATENÇÃO!!! Este cliente não está cadastrado. Deseja cadastrar?",
                "Atenção!!! Este cliente não está cadastrado."),
        local(TxtColeta, "ATENÇÃO!!! Este local de coleta não está cadastrado. Deseja cadastrar?",
              "Atenção!!! Este local de coleta não está cadastrado."),
        cliente(TxtDestino, LblDescDestino, "ATENÇÃO!!! Este cliente não está cadastro. Deseja cadastrar?",
                "ATENÇÃO!!! Este cliente não está cadastrado."),
        local(TxtEntrega, "Atenção!!! Este local de entrega não está cadastrado. Deseja cadastrar?",
              "Atenção!!! Este local de entrega não está cadastrado."),
    };
    // Each box leads to the next; a button waits for the box before its own.
    const struct {
        ui::CommandButton* botao;
        QWidget* portao;
        QWidget* proximo;
    } ordem[] = {{CmdPesquisa2, TxtData, TxtColeta},
                 {CmdPesquisa8, TxtOrigem, TxtDestino},
                 {CmdPesquisa3, TxtOrigem, TxtEntrega},
                 {CmdPesquisa9, TxtDestino, TxtProduto}};
    for (size_t i = 0; i < rota.size(); ++i) {
        rota[i].botao = ordem[i].botao;
        rota[i].portaoDoBotao = ordem[i].portao;
        rota[i].proximo = rota[i].depoisDoBotao = ordem[i].proximo;
    }
    return rota;
}

