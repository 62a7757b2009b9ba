/*
 * Sets up the lookup of the Estado table, keyed by the text in uf, through one configuration
 * record for PesquisaBase.
 */
#include "registries/PesquisaEstado.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // The key holds letters, so digitosChave is 0 and no zeros are added; tamanhoChave is its
    // length of 2.
    return {.nome = QStringLiteral("PesquisaEstado"), .lista = QStringLiteral("CmbEstado"),
            .tabela = QStringLiteral("Estado"), .indice = QStringLiteral("Estado2"),
            .campoTexto = QStringLiteral("descricao"), .campoChave = QStringLiteral("uf"), .digitosChave = 0,
            .tamanhoChave = 2,
            .variavel = &Session::CodigoSelecionadoEstado,
            .dicaJanela = QStringLiteral("Tela de consulta de estados cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos estados cadastrados."), .dicaFechar = QStringLiteral(""),
            .largura = 4965};
}

}  // namespace

PesquisaEstado::PesquisaEstado(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaEstado::~PesquisaEstado() = default;
