/*
 * Lists subgroups by description through the index SubGrupoM6, which spans all groups, and leaves
 * it to listaLinha to keep those of one group. The group comes from the session, so it must be set
 * there before the rows are read.
 */
#include "workshop/PesquisaSubGrupoM.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaSubGrupoM"), .lista = QStringLiteral("CmbSubGrupo"),
            .tabela = QStringLiteral("SubGrupoM"), .indice = QStringLiteral("SubGrupoM6"),
            .campoTexto = QStringLiteral("DescSubGrupo"), .campoChave = QStringLiteral("CodSubGrupo"),
            .variavel = &Session::CodigoSelecionadoSubGrupoM,
            .dicaJanela = QStringLiteral("Tela de consulta de subgrupos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos subgrupos cadastrados."),
            .dicaFechar = QStringLiteral("Volta a tela anterior."),
            .nomeFechar = QStringLiteral("CmdVoltar")};
}

}  // namespace

PesquisaSubGrupoM::PesquisaSubGrupoM(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaSubGrupoM::~PesquisaSubGrupoM() = default;

// Callers hand over the group as their box holds it.
bool PesquisaSubGrupoM::listaLinha(const db::Recordset& rs) const {
    // Only case is evened out: "a1" matches "A1", but "7" does not match "007".
    return rs["CodGrupo"].toString().toUpper() == Sessao().CodigoSelecionadoGrupoM.toUpper();
}
