/*
 * Turns the generic PesquisaBase pick list into the one over the Vendedor table: the constructor
 * passes the base a single configuration with the table, index, text and key fields, the Session
 * member concerned, and the window's texts and sizes.
 */
#include "parties/PesquisaVendedor.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaVendedor"), .lista = QStringLiteral("CmbVendedor"),
            .tabela = QStringLiteral("Vendedor"), .indice = QStringLiteral("vendedor2"),
            .campoTexto = QStringLiteral("nome"), .campoChave = QStringLiteral("codigo"),
            .variavel = &Session::CodigoSelecionadoVendedor,
            .dicaJanela = QStringLiteral("Tela de consulta de vendedores cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos vendedores cadastrados."),
            .largura = 4935, .altura = 3525, .topoFaixa = 3120};
}

}  // namespace

PesquisaVendedor::PesquisaVendedor(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaVendedor::~PesquisaVendedor() = default;
