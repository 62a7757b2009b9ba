/*
 * Sets up the lookup of the Historico table through one configuration record for PesquisaBase.
 */
#include "registries/PesquisaHistorico.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // Table, index and column names are plain strings, so the compiler cannot catch a misspelt
    // one; the Session member in variavel is checked when compiled.
    return {.nome = QStringLiteral("PesquisaHistorico"), .lista = QStringLiteral("CmbHistorico"),
            .tabela = QStringLiteral("Historico"), .indice = QStringLiteral("historico2"),
            .campoTexto = QStringLiteral("Descricao"), .campoChave = QStringLiteral("Codigo"),
            .variavel = &Session::CodigoSelecionadoHistorico,
            .dicaJanela = QStringLiteral("Tela de consulta de históricos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos históricos cadastrados."),
            .dicaFechar = QStringLiteral("Fecha tela de consulta."),
            .largura = 4980, .altura = 3510, .topoFaixa = 3120};
}

}  // namespace

PesquisaHistorico::PesquisaHistorico(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaHistorico::~PesquisaHistorico() = default;
