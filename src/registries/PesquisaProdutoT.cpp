/*
 * Describes the freight product list as data for PesquisaBase, with the key width left to the
 * defaults.
 */
#include "registries/PesquisaProdutoT.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // The index and list names equal those of PesquisaProdutoM; the table and the form name tell
    // the two lists apart.
    return {.nome = QStringLiteral("PesquisaProdutoT"), .lista = QStringLiteral("CmbProduto"),
            .tabela = QStringLiteral("Produtot"), .indice = QStringLiteral("Produto2"),
            .campoTexto = QStringLiteral("Descricao"), .campoChave = QStringLiteral("Codigo"), .larguraTexto = 25,
            .variavel = &Session::CodigoSelecionadoProduto,
            .dicaJanela = QStringLiteral("Tela de consulta de Produtos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos Produtos cadastrados."),
            .dicaFechar = QStringLiteral("Fecha tela de consulta."),
            .largura = 4365, .altura = 3480};
}

}  // namespace

PesquisaProdutoT::PesquisaProdutoT(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaProdutoT::~PesquisaProdutoT() = default;
