/*
 * Lists products from one of three tables with a single query. The window's "Modo" property is
 * bound to each branch of the union, and only the branch whose word equals it returns rows, so the
 * property must be set before the list is read.
 */
#include "workshop/PesquisaProdutoPreco.h"

#include <QVariant>

namespace {

// A union takes its column names from the first SELECT, so the alias Nome there serves ORDER BY
// and campoTexto for all three branches.
ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaProdutoPreco"), .lista = QStringLiteral("CmbProduto"),
            .tabela = QStringLiteral("EstoqueAtual"),
            // One source answers, the one the mode names.
            .consulta = QStringLiteral(
                "SELECT Codigo, Produto AS Nome FROM EstoqueAtual WHERE ? = 'Geral' "
                "UNION ALL SELECT Codigo, Nome FROM ProdutoAtualizar WHERE ? = 'Atualizar' "
                "UNION ALL SELECT Codigo, Produto FROM TabelaPreco WHERE ? = 'Preco' ORDER BY Nome"),
            .campoTexto = QStringLiteral("Nome"), .campoChave = QStringLiteral("Codigo"), .larguraTexto = 40,
            .separador = QStringLiteral(" | "), .digitosChave = 8, .tamanhoChave = 8,
            .variavel = &Session::CodigoSelecionadoProduto,
            .dicaJanela = QStringLiteral("Tela de consulta de produtos cadastrados."),
            .dicaFechar = QStringLiteral("Volta a tela anterior."),
            .largura = 7200, .altura = 4200, .topoLista = 480, .nomeFechar = QStringLiteral("CmdVoltar"),
            .titulos = {{QStringLiteral("LblUf"), QStringLiteral("Produto"), 120, 120, 3000, 315, {}},
                        {QStringLiteral("Label2"), QStringLiteral("Código"), 4800, 120, 1000, 315, {}}}};
}

}  // namespace

PesquisaProdutoPreco::PesquisaProdutoPreco(QWidget* parent) : PesquisaBase(configuracao(), parent) {
    setWindowTitle(QStringLiteral("Tela de Consulta"));
}

PesquisaProdutoPreco::~PesquisaProdutoPreco() = default;

QVariantList PesquisaProdutoPreco::parametrosDaConsulta() const {
    // An unset property gives an empty text, which equals none of the three words, and the list
    // stays empty. The value is repeated because each question mark takes its own.
    const QString modo = property("Modo").toString();
    return {modo, modo, modo};
}
