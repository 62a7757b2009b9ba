/*
 * Lists the products of EstoqueAtual whose quantity is not zero, ordered by name or by code as the
 * two option buttons say. The order chosen changes more than the sorting: row text, row value and
 * the reading of typed text each ask PeloCodigo, and must agree for a typed entry to find its row.
 */
#include "workshop/PesquisaProdutoEstoque.h"

namespace {

// These widths and the separator serve both the settings and the rows, so that text is laid out
// and taken apart by the same measures.
constexpr int LarguraNome = 50;
constexpr int LarguraCodigo = 8;
const QString Separador = QStringLiteral(" | ");

ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaProdutoEstoque"), .lista = QStringLiteral("CmbProduto"),
            .tabela = QStringLiteral("EstoqueAtual"), .indice = QStringLiteral("EstoqueAtual2"),
            .campoTexto = QStringLiteral("Produto"), .campoChave = QStringLiteral("Codigo"),
            .larguraTexto = LarguraNome, .separador = Separador, .digitosChave = LarguraCodigo,
            .tamanhoChave = LarguraCodigo,
            .variavel = &Session::CodigoSelecionadoProduto,
            .dicaJanela = QStringLiteral("Tela de consulta de produtos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos produtos cadastrados."),
            .dicaFechar = QStringLiteral("Volta a tela anterior."),
            .largura = 8160, .altura = 4200, .topoLista = 480, .nomeFechar = QStringLiteral("CmdVoltar"),
            .ordens = {
                {QStringLiteral("OptProduto"), QStringLiteral("Produto"),
                 QStringLiteral("Classifica a consulta de produtos pelo nome."), 120, 120, 1215, 285, 1440},
                {QStringLiteral("Optcodigo"), QStringLiteral("Código"),
                 QStringLiteral("Classifica a consulta de produtos por código."), 6540, 120, 1095, 285, 6540},
            }};
}

// The number is the position in the settings' ordens: 0 is OptProduto, 1 is Optcodigo. The
// constructor binds the two buttons by the same positions.
bool PeloCodigo(int ordem) { return ordem == 1; }

}  // namespace

PesquisaProdutoEstoque::PesquisaProdutoEstoque(QWidget* parent)
    : PesquisaBase(configuracao(), parent), OptProduto(Ordens[0]), Optcodigo(Ordens[1]) {
    setWindowTitle(QStringLiteral("Tela de Consulta"));
}

PesquisaProdutoEstoque::~PesquisaProdutoEstoque() = default;

// A product with nothing on hand is left out; a shortfall is listed.
bool PesquisaProdutoEstoque::listaLinha(const db::Recordset& rs) const {
    // Compared as text: an empty quantity and "0" are left out, while "-3" passes.
    const QString atual = rs["Atual"].toString();
    return !atual.isEmpty() && atual != QStringLiteral("0");
}

QString PesquisaProdutoEstoque::textoDaLinha(const db::Recordset& rs) const {
    const QString nome = rs["Produto"].toString();
    // Ordered by code, the code leads and is shown as stored; ordered by name, it comes last and
    // goes through CodigoComZeros.
    if (PeloCodigo(ordem())) {
        const QString codigo = rs["Codigo"].toString();
        return LinhaDeColunas({{codigo, LarguraCodigo}, {nome, LarguraNome}}, Separador);
    }
    return LinhaDeColunas({{nome, LarguraNome}, {CodigoComZeros(rs["Codigo"].toString(), LarguraCodigo)}}, Separador);
}

QString PesquisaProdutoEstoque::valorDaLinha(const db::Recordset& rs) const {
    // Trimmed because valorDigitado trims as well, so the two can be compared.
    if (PeloCodigo(ordem())) return rs["Codigo"].toString().trimmed();
    return PesquisaBase::valorDaLinha(rs);
}

QString PesquisaProdutoEstoque::valorDigitado(const QString& texto) const {
    // Only the leading code column counts: "00001234 | PARAFUSO" gives "00001234".
    if (PeloCodigo(ordem())) return texto.left(LarguraCodigo).trimmed();
    return PesquisaBase::valorDigitado(texto);
}
