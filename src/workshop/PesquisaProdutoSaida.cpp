/*
 * Lists the rows of one joined query in a PesquisaBase window. The inner join drops products that
 * have no row in TabelaPreco, and the query's single placeholder takes the value that
 * parametrosDaConsulta returns. Each row then passes through textoDaLinha, which lengthens the
 * base class's line with two more columns.
 */
#include "workshop/PesquisaProdutoSaida.h"

#include <QVariant>

namespace {

// One constant feeds both digitosChave and tamanhoChave, so the two always agree.
constexpr int DigitosDoCodigo = 13;

// The SELECT must keep DescMarca and DescEmbalagem although no configuration field names them:
// textoDaLinha reads both from the row by name.
ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaProdutoSaida"), .lista = QStringLiteral("CmbProduto"),
            .tabela = QStringLiteral("Produto"),
            .consulta = QStringLiteral(
                "SELECT Produto.Codigo, Produto.Produto, Produto.DescMarca, Produto.DescEmbalagem FROM TabelaPreco "
                "INNER JOIN Produto ON TabelaPreco.Codigo = Produto.Codigo WHERE Produto.Sistema = ? ORDER BY Produto.Produto"),
            .campoTexto = QStringLiteral("Produto"), .campoChave = QStringLiteral("Codigo"), .larguraTexto = 40,
            .separador = QStringLiteral(" | "), .digitosChave = DigitosDoCodigo, .tamanhoChave = DigitosDoCodigo,
            .variavel = &Session::CodigoSelecionadoProduto,
            .dicaJanela = QStringLiteral("Tela de consulta de produtos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos produtos cadastrados."),
            .dicaFechar = QStringLiteral("Volta a tela anterior."),
            .largura = 11400, .altura = 4200, .topoLista = 480, .nomeFechar = QStringLiteral("cmdVoltar"),
            .titulos = {{QStringLiteral("LblUf"), QStringLiteral("Produto"), 120, 120, 3000, 315, {}},
                        {QStringLiteral("Label2"), QStringLiteral("Código"), 4830, 120, 1000, 315, {}},
                        {QStringLiteral("Label4"), QStringLiteral("Marca"), 6540, 120, 1000, 315, {}},
                        {QStringLiteral("Label3"), QStringLiteral("Embalagem"), 8480, 120, 1500, 315, {}}}};
}

}  // namespace

PesquisaProdutoSaida::PesquisaProdutoSaida(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaProdutoSaida::~PesquisaProdutoSaida() = default;

// Kits are sold through their own pick list.
QVariantList PesquisaProdutoSaida::parametrosDaConsulta() const { return {false}; }

QString PesquisaProdutoSaida::textoDaLinha(const db::Recordset& rs) const {
    // The separator is added here because LinhaDeColunas receives only the two new columns. Their
    // widths of 15 are smaller than the fields, which hold 25 and 30 characters.
    return PesquisaBase::textoDaLinha(rs) + config().separador +
           LinhaDeColunas({{rs["DescMarca"].toString(), 15}, {rs["DescEmbalagem"].toString(), 15}}, config().separador);
}
