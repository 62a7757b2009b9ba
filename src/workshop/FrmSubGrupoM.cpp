/*
 * Describes to the shared subgroup registry the SubGrupoM table and its groups in GrupoM: which
 * tables, indexes, session fields, lookup windows and texts it is to work with. The configuration
 * is built once per window and handed to the base constructor, and the members declared here are
 * further names for controls of the base.
 */
#include "workshop/FrmSubGrupoM.h"

namespace {

ConfiguracaoSubgrupo configuracao() {
    ConfiguracaoSubgrupo c;
    c.janela.nome = QStringLiteral("FrmSubGrupoM");
    c.janela.titulo = QStringLiteral("Cadastro de SubGrupos de Produtos");
    c.janela.largura = 6960;
    c.janela.altura = 2640;
    c.janela.topoBotoes = 2040;
    c.janela.dicaJanela = QStringLiteral("Tela para cadastramento de sub-grupos.");
    c.janela.dicaFechar = QStringLiteral("Fecha a janela atual.");
    c.janela.avisoFechar = QStringLiteral("Por favor clique com o mouse p/ fechar a tela.");
    c.tabela = QStringLiteral("SubGrupoM");
    c.indicePar = QStringLiteral("SubGrupoM3");
    c.indiceNome = QStringLiteral("SubGrupoM4");
    c.tabelaGrupos = QStringLiteral("GrupoM");
    c.indiceGrupos = QStringLiteral("GrupoM1");
    c.largura = 3;
    // These are pointers to members of Session, not values: the base can reach the current
    // session's field through them.
    c.grupoSelecionado = &Session::CodigoSelecionadoGrupoM;
    c.subgrupoSelecionado = &Session::CodigoSelecionadoSubGrupoM;
    c.pesquisaGrupos = QStringLiteral("PesquisaGrupoM");
    c.registroGrupos = QStringLiteral("FrmGrupoM");
    c.pesquisaSubgrupos = QStringLiteral("PesquisaSubGrupoM");
    c.verificaAcesso = false;
    c.tomaGrupoEntregue = true;
    // The control names given from here on match the members of FrmSubGrupoM that point to the
    // same controls.
    c.nomeRotuloGrupo = QStringLiteral("lblGrupo2");
    c.rotuloGrupo = QStringLiteral("Grupo......:");
    c.nomeBotaoGrupos = QStringLiteral("cmdPesquisa");
    c.nomeDescricaoGrupo = QStringLiteral("lblGrupo");
    c.nomeRotuloSubgrupo = QStringLiteral("lblCodSubGrupo");
    c.rotuloSubgrupo = QStringLiteral("SubGrupo...:");
    c.descricaoVaziaAlteracao = QStringLiteral("O campo de descrição do grupo não deve ficar vazio.");
    c.perguntaExclusao = QStringLiteral("Deseja excluir o registro atual?");
    return c;
}

}  // namespace

// The base is constructed before these members, so its control pointers can be copied here. They
// are aliases: no second label or button is made.
FrmSubGrupoM::FrmSubGrupoM(QWidget* parent)
    : RegistroDeSubgrupo(configuracao(), parent),
      lblGrupo2(Label1),
      cmdPesquisa(CmdPesquisa),
      lblGrupo(LblGrupo),
      lblCodSubGrupo(Label2) {}

FrmSubGrupoM::~FrmSubGrupoM() = default;
