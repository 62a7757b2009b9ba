#include "workshop/PesquisaSubGrupoM.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaSubGrupoM");
    c.lista = QStringLiteral("CmbSubGrupo");
    c.tabela = QStringLiteral("SubGrupoM");
    c.indice = QStringLiteral("SubGrupoM6");
    c.campoTexto = QStringLiteral("DescSubGrupo");
    c.campoChave = QStringLiteral("CodSubGrupo");
    c.variavel = &Session::CodigoSelecionadoSubGrupoM;
    c.dicaJanela = QStringLiteral("Tela de consulta de subgrupos cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos subgrupos cadastrados.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.nomeFechar = QStringLiteral("CmdVoltar");
    return c;
}

}  // namespace

PesquisaSubGrupoM::PesquisaSubGrupoM(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaSubGrupoM::~PesquisaSubGrupoM() = default;

// Callers hand over the group as their box holds it.
bool PesquisaSubGrupoM::listaLinha(const db::Recordset& rs) const {
    return rs["CodGrupo"].toString().toUpper() == Sessao().CodigoSelecionadoGrupoM.toUpper();
}
