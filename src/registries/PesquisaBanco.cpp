/*
 * Configures PesquisaBase as a list over Banco, with no row filter of its own.
 */
#include "registries/PesquisaBanco.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // The choice lands in CodigoSelecionadoBanco, the same session member PesquisaAgencia filters
    // by, so a bank picked here decides which agencies that list shows.
    return {.nome = QStringLiteral("PesquisaBanco"), .lista = QStringLiteral("CmbBanco"),
            .tabela = QStringLiteral("Banco"), .indice = QStringLiteral("Banco2"),
            .campoTexto = QStringLiteral("nome"), .campoChave = QStringLiteral("codigo"),
            .variavel = &Session::CodigoSelecionadoBanco,
            .dicaJanela = QStringLiteral("Tela de consulta de bancos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos bancos cadastrados."),
            .dicaFechar = QStringLiteral("Fecha tela de consulta de bancos."),
            .largura = 4935, .altura = 3525, .topoFaixa = 3120};
}

}  // namespace

PesquisaBanco::PesquisaBanco(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaBanco::~PesquisaBanco() = default;
