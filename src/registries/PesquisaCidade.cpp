/*
 * Sets up the lookup of the Cidade table through one configuration record given to PesquisaBase,
 * with no row filter or line layout of its own.
 */
#include "registries/PesquisaCidade.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // No campoChave is named because the name is itself the key, and larguraTexto is 0 since no
    // code follows that would have to line up.
    return {.nome = QStringLiteral("PesquisaCidade"), .lista = QStringLiteral("CmbCidade"),
            .tabela = QStringLiteral("Cidade"), .indice = QStringLiteral("Cidade2"),
            .campoTexto = QStringLiteral("municipio"), .larguraTexto = 0,
            .variavel = &Session::CodigoSelecionadoCidade,
            .dicaJanela = QStringLiteral("Tela de consulta de cidades cadastradas."),
            .dicaLista = QStringLiteral("Listagem das cidades cadastradas."),
            .dicaFechar = QStringLiteral("Fecha tela de consulta de cidades."),
            .largura = 6015, .altura = 3480, .topoFaixa = 3120};
}

}  // namespace

PesquisaCidade::PesquisaCidade(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaCidade::~PesquisaCidade() = default;
