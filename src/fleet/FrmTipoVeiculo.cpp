#include "fleet/FrmTipoVeiculo.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/TextBox.h"

namespace {

ConfiguracaoRegistro configuracao() {
    ConfiguracaoRegistro c;
    c.janela.nome = QStringLiteral("FrmTipoVeiculo");
    c.janela.titulo = QStringLiteral("Cadastro de Tipos de Veículos");
    c.janela.topicoAjuda = QStringLiteral("TipoVeiculo");
    c.janela.dicaJanela = QStringLiteral("Tela para cadastramento de tipo de veículos.");
    c.janela.dicaFechar = QStringLiteral("Fecha a janela atual.");
    c.tabela = QStringLiteral("TipoVeiculo");
    c.indiceChave = QStringLiteral("TipoVeiculo1");
    c.indiceDescricao = QStringLiteral("TipoVeiculo2");
    c.campoChave = QStringLiteral("codigo");
    c.campoDescricao = QStringLiteral("descricao");
    c.tipoChave = TipoChave::Numerada;
    c.larguraChave = 3;
    c.larguraDescricao = 30;
    c.rotuloChave = QStringLiteral("Código.....:");
    c.rotuloDescricao = QStringLiteral("Descrição..:");
    c.botaoPesquisa = QStringLiteral("cmdPesquisa");
    c.dicaChave = QStringLiteral("Digite aqui o código do tipo de veículo.");
    c.dicaDescricao = QStringLiteral("Digite aqui a descrição do tipo de veículo.");
    c.dicaPesquisa = QStringLiteral("Abre uma janela de consulta de tipo de veículos cadastrados.");
    c.codigoSelecionado = &Session::CodigoSelecionadoTipoVeiculo;
    c.pesquisa = QStringLiteral("PesquisaTipoVeiculo");
    c.pesquisaMantemEscolha = true;
    c.renumeraAoGravar = true;
    c.entregaSoSemRenomear = true;
    MensagensRegistro& m = c.mensagens;
    m.chaveVazia = QStringLiteral("O campo do código do tipo do veículo não deve ficar vazio.");
    m.descricaoVazia = QStringLiteral("O campo de descricao do tipo do veículo não deve ficar vazio.");
    m.descricaoVaziaAlteracao = QStringLiteral("O campo de descrição do tipo do veículo não deve ficar vazio.");
    m.descricaoDuplicada = QStringLiteral(
        "Atenção!!! Você esta tentando gravar o nome de um tipo de veículo já cadastrado no sistema com outro código. "
        "VERIFIQUE!!!");
    m.recusasSemCodigo(QStringLiteral("codigo"));
    m.perguntaExclusao = QStringLiteral("Elimina o registro atual?");
    m.novoSemChave = QStringLiteral("Atenção!!! Você deve preencher o codigo do tipo de veículo de um registro novo.");
    return c;
}

}  // namespace

FrmTipoVeiculo::FrmTipoVeiculo(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa) {
    CmdGravar->setText(QStringLiteral("&Grava"));
    CmdAlterar->setText(QStringLiteral("&Altera"));
    CmdExcluir->setText(QStringLiteral("&Exclui"));
    CmdLimpar->setText(QStringLiteral("&Limpa"));
    CmdFechar->setText(QStringLiteral("Fecha"));
}

FrmTipoVeiculo::~FrmTipoVeiculo() = default;
