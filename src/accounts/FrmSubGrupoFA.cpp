/*
 * Describes one window to the shared subgroup form through a settings record; the form's behaviour
 * comes from RegistroDeSubgrupo, and nothing here runs after construction.
 */
#include "accounts/FrmSubGrupoFA.h"

namespace {

ConfiguracaoSubgrupo configuracao() {
    ConfiguracaoSubgrupo c;
    c.janela.nome = QStringLiteral("FrmSubGrupoFA");
    c.janela.titulo = QStringLiteral("Cadastro de SubGrupos de Plano de Contas");
    c.janela.largura = 6960;
    c.janela.altura = 2640;
    c.janela.topoBotoes = 2040;
    c.janela.dicaJanela = QStringLiteral("Tela para cadastramento de sub-grupos.");
    c.janela.dicaFechar = QStringLiteral("Fecha a janela atual.");
    c.janela.fechaAoPressionar = true;
    c.tabela = QStringLiteral("SubGrupof");
    // Both names must match indexes declared for SubGrupof: SubGrupof3 is unique over group and
    // subgroup code, SubGrupof4 runs over group and description.
    c.indicePar = QStringLiteral("SubGrupof3");
    c.indiceNome = QStringLiteral("SubGrupof4");
    c.tabelaGrupos = QStringLiteral("GrupoF");
    c.indiceGrupos = QStringLiteral("GrupoF1");
    c.largura = 4;
    c.grupoSelecionado = &Session::CodigoSelecionadoGrupoFA;
    c.subgrupoSelecionado = &Session::CodigoSelecionadoSubGrupoFA;
    // These are registration names, matched as text with those in RegistraJanelasContas, so the
    // compiler does not notice a misspelling.
    c.pesquisaGrupos = QStringLiteral("PesquisaGrupoFA");
    c.registroGrupos = QStringLiteral("FrmGrupoFA");
    c.pesquisaSubgrupos = QStringLiteral("PesquisaSubGrupoFA");
    return c;
}

}  // namespace

FrmSubGrupoFA::FrmSubGrupoFA(QWidget* parent) : RegistroDeSubgrupo(configuracao(), parent) {}

FrmSubGrupoFA::~FrmSubGrupoFA() = default;
