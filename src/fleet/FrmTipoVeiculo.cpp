/*
 * Sets up the vehicle type registry by describing its table, indexes, fields, texts and options to
 * RegistroPadrao, which is built from that description. What remains here is the wording of the
 * buttons and two further names for controls of the base.
 */
#include "fleet/FrmTipoVeiculo.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/TextBox.h"

namespace {

// Designated initializers have to follow the order in which ConfiguracaoRegistro declares its
// fields, so a new entry goes in its declared place and not at the end. The selected code is given
// as a pointer to a member of Session, which names the field without tying the description to one
// Session object.
ConfiguracaoRegistro configuracao() {
    return {.janela = {.nome = QStringLiteral("FrmTipoVeiculo"),
                       .titulo = QStringLiteral("Cadastro de Tipos de Veículos"),
                       .topicoAjuda = QStringLiteral("TipoVeiculo"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de tipo de veículos."),
                       .dicaFechar = QStringLiteral("Fecha a janela atual.")},
            .tabela = QStringLiteral("TipoVeiculo"), .indiceChave = QStringLiteral("TipoVeiculo1"),
            .indiceDescricao = QStringLiteral("TipoVeiculo2"), .campoChave = QStringLiteral("codigo"),
            .campoDescricao = QStringLiteral("descricao"),
            .tipoChave = TipoChave::Numerada,
            .rotuloChave = QStringLiteral("Código.....:"), .rotuloDescricao = QStringLiteral("Descrição..:"),
            .botaoPesquisa = QStringLiteral("cmdPesquisa"),
            .dicaChave = QStringLiteral("Digite aqui o código do tipo de veículo."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição do tipo de veículo."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de tipo de veículos cadastrados."),
            .codigoSelecionado = &Session::CodigoSelecionadoTipoVeiculo,
            .pesquisa = QStringLiteral("PesquisaTipoVeiculo"),
            .pesquisaMantemEscolha = true, .renumeraAoGravar = true, .entregaSoSemRenomear = true,
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código do tipo do veículo não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descricao do tipo do veículo não deve ficar vazio."),
                          .descricaoVaziaAlteracao = QStringLiteral("O campo de descrição do tipo do veículo não deve ficar vazio."),
                          .descricaoDuplicada = QStringLiteral(
                              "Atenção!!! Você esta tentando gravar o nome de um tipo de veículo já cadastrado no sistema com outro código. "
                              "VERIFIQUE!!!"),
                          .perguntaExclusao = QStringLiteral("Elimina o registro atual?"),
                          .novoSemChave = QStringLiteral("Atenção!!! Você deve preencher o codigo do tipo de veículo de um registro novo."),
                          .palavraCodigo = QStringLiteral("codigo")}};
}

}  // namespace

// TxtCodigo and cmdPesquisa are the base's TxtChave and CmdPesquisa under other names, not second
// controls. They can be copied here because the base constructor runs before the members are
// initialized.
FrmTipoVeiculo::FrmTipoVeiculo(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa) {
    // The captions are set after the base is built, since the buttons belong to it. An "&" makes
    // the next letter the shortcut; "Fecha" has none.
    CmdGravar->setText(QStringLiteral("&Grava"));
    CmdAlterar->setText(QStringLiteral("&Altera"));
    CmdExcluir->setText(QStringLiteral("&Exclui"));
    CmdLimpar->setText(QStringLiteral("&Limpa"));
    CmdFechar->setText(QStringLiteral("Fecha"));
}

FrmTipoVeiculo::~FrmTipoVeiculo() = default;
