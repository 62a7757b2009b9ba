#include "accounts/PesquisaSubGrupoFA.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaSubGrupoFA");
    c.lista = QStringLiteral("CmbSubGrupo");
    c.tabela = QStringLiteral("SubGrupof");
    c.indice = QStringLiteral("SubGrupof6");
    c.campoTexto = QStringLiteral("DescSubGrupo");
    c.campoChave = QStringLiteral("CodSubGrupo");
    c.larguraTexto = 30;
    c.digitosChave = 4;
    c.tamanhoChave = 4;
    c.variavel = &Session::CodigoSelecionadoSubGrupoFA;
    c.dicaJanela = QStringLiteral("Tela de consulta de subgrupos cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos subgrupos cadastrados.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.nomeFechar = QStringLiteral("cmdVoltar");
    c.largura = 5085;
    return c;
}

}  // namespace

PesquisaSubGrupoFA::PesquisaSubGrupoFA(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaSubGrupoFA::~PesquisaSubGrupoFA() = default;

// Callers hand over the group as their box holds it.
bool PesquisaSubGrupoFA::listaLinha(const db::Recordset& rs) const {
    return rs["CodGrupo"].toString().toUpper() == Sessao().CodigoSelecionadoGrupoFA.toUpper();
}
