/*
 * Sets up the shared pick list for SubGrupof and narrows it to one group through listaLinha, which
 * reads the group from the session as each row is tested.
 */
#include "accounts/PesquisaSubGrupoFA.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // SubGrupof6 runs over group and then description, so the rows left after the filter follow
    // one another by description.
    return {.nome = QStringLiteral("PesquisaSubGrupoFA"), .lista = QStringLiteral("CmbSubGrupo"),
            .tabela = QStringLiteral("SubGrupof"), .indice = QStringLiteral("SubGrupof6"),
            .campoTexto = QStringLiteral("DescSubGrupo"), .campoChave = QStringLiteral("CodSubGrupo"),
            .digitosChave = 4, .tamanhoChave = 4,
            .variavel = &Session::CodigoSelecionadoSubGrupoFA,
            .dicaJanela = QStringLiteral("Tela de consulta de subgrupos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos subgrupos cadastrados."),
            .dicaFechar = QStringLiteral("Volta a tela anterior."),
            .nomeFechar = QStringLiteral("cmdVoltar")};
}

}  // namespace

PesquisaSubGrupoFA::PesquisaSubGrupoFA(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaSubGrupoFA::~PesquisaSubGrupoFA() = default;

// Callers hand over the group as their box holds it.
bool PesquisaSubGrupoFA::listaLinha(const db::Recordset& rs) const {
    // Only case is evened out: "a1" finds "A1", but "1" does not find "0001".
    return rs["CodGrupo"].toString().toUpper() == Sessao().CodigoSelecionadoGrupoFA.toUpper();
}
