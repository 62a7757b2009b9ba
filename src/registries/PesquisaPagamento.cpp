/*
 * Describes the payment form list as data for PesquisaBase, which gets the table, the index and
 * the session variable for the choice.
 */
#include "registries/PesquisaPagamento.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // No key width is named here, so the struct's defaults give it; changing them changes the code
    // that callers receive.
    return {.nome = QStringLiteral("PesquisaPagamento"), .lista = QStringLiteral("CmbPagamento"),
            .tabela = QStringLiteral("Pagamento"), .indice = QStringLiteral("pagamento2"),
            .campoTexto = QStringLiteral("tipo"), .campoChave = QStringLiteral("codigo"),
            .variavel = &Session::CodigoSelecionadoFormaPagamento,
            .dicaJanela = QStringLiteral("Tela de consulta de formas de pagamentos cadastradas."),
            .dicaLista = QStringLiteral("Listagem das formas de pagamentos cadastradas."),
            .dicaFechar = QStringLiteral("Fecha tela de consulta."),
            .largura = 4815, .altura = 3480, .topoFaixa = 3120};
}

}  // namespace

PesquisaPagamento::PesquisaPagamento(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaPagamento::~PesquisaPagamento() = default;
