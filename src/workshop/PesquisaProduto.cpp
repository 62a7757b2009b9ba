/*
 * Lists table Produto through index Produto2, each row showing name, code, application, brand and
 * storage place between bars. PesquisaBase does the reading and the choosing; the two overrides
 * decide which records get a row and how that row is laid out. The choice goes back through
 * Session::CodigoSelecionadoProduto.
 */
#include "workshop/PesquisaProduto.h"

namespace {

// Used for the settings' text width and for the first column of a row; the two must stay equal.
constexpr int LarguraNome = 35;

// campos names the six columns the overrides read, Sistema among them though it is never shown. A
// further column used in textoDaLinha or listaLinha belongs here as well.
ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaProduto"), .lista = QStringLiteral("CmbProduto"),
            .tabela = QStringLiteral("Produto"), .indice = QStringLiteral("Produto2"),
            .campos = {QStringLiteral("Codigo"), QStringLiteral("Produto"), QStringLiteral("Aplicacao"),
                       QStringLiteral("DescMarca"), QStringLiteral("Local"), QStringLiteral("Sistema")},
            .campoTexto = QStringLiteral("Produto"), .campoChave = QStringLiteral("Codigo"),
            .larguraTexto = LarguraNome, .separador = QStringLiteral(" | "), .digitosChave = 8, .tamanhoChave = 8,
            .variavel = &Session::CodigoSelecionadoProduto,
            .dicaJanela = QStringLiteral("Tela de consulta de produtos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos produtos cadastrados."),
            .dicaFechar = QStringLiteral("Volta a tela anterior."),
            .largura = 12960, .altura = 4200, .topoLista = 480, .nomeFechar = QStringLiteral("CmdVoltar"),
            .titulos = {{QStringLiteral("LblProduto"), QStringLiteral("Produto"), 120, 120, 3000, 315, {}},
                        {QStringLiteral("LblCodigo"), QStringLiteral("Código"), 4680, 120, 1000, 315, {}},
                        {QStringLiteral("LblAplicacao"), QStringLiteral("Aplicação"), 6000, 120, 1500, 315, {}},
                        {QStringLiteral("LblMarca"), QStringLiteral("Marca"), 9720, 120, 1000, 315, {}},
                        {QStringLiteral("LblLocalizacao"), QStringLiteral("Localização"), 11280, 120, 1500, 315, {}}},
            .pontosDaLista = 9.75};
}

}  // namespace

PesquisaProduto::PesquisaProduto(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaProduto::~PesquisaProduto() = default;

// A record with Sistema set gets no row.
bool PesquisaProduto::listaLinha(const db::Recordset& rs) const { return !rs["Sistema"].toBool(); }

// The column under "Localização" shows where the product is kept.
QString PesquisaProduto::textoDaLinha(const db::Recordset& rs) const {
    // With the four separators of three characters, the widths add up to 35 + 8 + 28 + 10 + 10 +
    // 12 = 103. The order of the columns follows the titles in configuracao, so moving one means
    // moving its title.
    const QString nome = rs["Produto"].toString();
    const QString codigo = CodigoComZeros(rs["Codigo"].toString(), 8);
    const QString aplicacao = rs["Aplicacao"].toString();
    const QString marca = rs["DescMarca"].toString();
    const QString local = rs["Local"].toString();
    return LinhaDeColunas({{nome, LarguraNome}, {codigo, 8}, {aplicacao, 28}, {marca, 10}, {local, 10}},
                          QStringLiteral(" | "));
}
