/*
 * Lists suppliers with two names and the code on a line, and lets the user pick which name leads.
 * The configuration supplies the two sort options and textoDaLinha arranges the columns to suit
 * the chosen one. Every record is left to the base's own row test, as listaLinha is not
 * overridden.
 */
#include "registries/PesquisaFornecedor.h"

#include <QString>

#include <utility>

namespace {

ConfiguracaoPesquisa configuracao() {
    // The 83 covers 40 + 3 + 40, so it depends on the separator and on the widths used in
    // textoDaLinha; change them together.
    return {.nome = QStringLiteral("PesquisaFornecedor"), .lista = QStringLiteral("CmbFornecedor"),
            .tabela = QStringLiteral("Fornecedores"),
            .campoChave = QStringLiteral("codigo"),
            // Two names of 40 characters, each followed by a separator: the code
            // stands after the 83 characters of the first two columns.
            .larguraTexto = 83, .separador = QStringLiteral(" | "), .digitosChave = 5, .tamanhoChave = 5,
            .variavel = &Session::CodigoSelecionadoFornecedor,
            .dicaJanela = QStringLiteral("Tela de consulta de fornecedores cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos fornecedores cadastrados."),
            .dicaFechar = QStringLiteral("Fecha consulta de fornecedores."),
            .largura = 10185, .altura = 3810, .topoLista = 480, .topoFaixa = 3480, .acimaDoCentro = 200,
            .titulos = {{QStringLiteral("Label2"), QStringLiteral("Código"), 9120, 240, 735, 255}},
            .ordens = {
                {QStringLiteral("OptFantasia"), QStringLiteral("&Fantasia"),
                 QStringLiteral("Classifica a consulta de fornecedores pelo nome de fantasia."), 120, 195, 1335, 285, 4560},
                {QStringLiteral("OptRazao"), QStringLiteral("&Razão Social"),
                 QStringLiteral("Classifica a consulta de fornecedores pela razao social."), 4560, 195, 1815, 285, 4560},
            }};
}

}  // namespace

// The references by index rely on .ordens listing Fantasia first and Razão Social second.
PesquisaFornecedor::PesquisaFornecedor(QWidget* parent)
    : PesquisaBase(configuracao(), parent), OptFantasia(Ordens[0]), OptRazao(Ordens[1]) {}

PesquisaFornecedor::~PesquisaFornecedor() = default;

QString PesquisaFornecedor::textoDaLinha(const db::Recordset& rs) const {
    QString primeiro = rs["Fantasia"].toString();
    QString segundo = rs["Fornecedor"].toString();
    // Only the two names trade places; both columns are 40 wide, so the code stays at the same
    // position in either order.
    if (ordem() == 1) std::swap(primeiro, segundo);
    return LinhaDeColunas({{primeiro, 40}, {segundo, 40}, {valorDaLinha(rs)}}, config().separador);
}
