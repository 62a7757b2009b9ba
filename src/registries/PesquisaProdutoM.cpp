/*
 * Describes the maintenance product list as data for PesquisaBase, with both the digits and the
 * size of the key set to eight.
 */
#include "registries/PesquisaProdutoM.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // The session variable is the one PesquisaProdutoT names too, so a caller must take the choice
    // before it opens the other list.
    return {.nome = QStringLiteral("PesquisaProdutoM"), .lista = QStringLiteral("CmbProduto"),
            .tabela = QStringLiteral("ProdutoM"), .indice = QStringLiteral("Produto2"),
            .campoTexto = QStringLiteral("Descricao"), .campoChave = QStringLiteral("Codigo"), .digitosChave = 8,
            .tamanhoChave = 8,
            .variavel = &Session::CodigoSelecionadoProduto,
            .dicaJanela = QStringLiteral("Tela de consulta de produtos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos produtos cadastrados."),
            .dicaFechar = QStringLiteral("Volta a tela anterior."),
            .largura = 5475, .altura = 3330, .topoFaixa = 3000, .nomeFechar = QStringLiteral("cmdVoltar")};
}

}  // namespace

PesquisaProdutoM::PesquisaProdutoM(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaProdutoM::~PesquisaProdutoM() = default;
