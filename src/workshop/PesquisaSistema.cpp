/*
 * Shows the rows of Produto whose Sistema flag is set, in a PesquisaBase window. No query is
 * configured: the table is named with its index Produto2, which is keyed on the product name, and
 * listaLinha decides row by row what is listed.
 */
#include "workshop/PesquisaSistema.h"

namespace {

// tamanhoChave matches the eight characters of Produto.Codigo; digitosChave is 0 here, unlike in
// PesquisaProdutoSaida.
ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaSistema"), .lista = QStringLiteral("CmbProduto"),
            .tabela = QStringLiteral("Produto"), .indice = QStringLiteral("Produto2"),
            .campoTexto = QStringLiteral("Produto"), .campoChave = QStringLiteral("Codigo"), .larguraTexto = 50,
            .separador = QStringLiteral(" | "), .digitosChave = 0, .tamanhoChave = 8,
            .variavel = &Session::CodigoSelecionadoSistema,
            .dicaJanela = QStringLiteral("Tela de consulta de produtos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos produtos cadastrados."),
            .dicaFechar = QStringLiteral("Volta a tela anterior."),
            .teclasDeFuncao = false, .largura = 8160, .altura = 4200, .topoLista = 480,
            .nomeFechar = QStringLiteral("CmdVoltar"),
            .titulos = {{QStringLiteral("LblUf"), QStringLiteral("Sistema"), 120, 120, 3000, 315, {}},
                        {QStringLiteral("Label2"), QStringLiteral("Código"), 6540, 120, 1000, 315, {}}}};
}

}  // namespace

PesquisaSistema::PesquisaSistema(QWidget* parent) : PesquisaBase(configuracao(), parent) {
    // Set after the base constructor has run, so this title is the one that stays when
    // construction ends.
    setWindowTitle(QStringLiteral("Tela de Consulta"));
}

PesquisaSistema::~PesquisaSistema() = default;

bool PesquisaSistema::listaLinha(const db::Recordset& rs) const { return rs["Sistema"].toBool(); }
