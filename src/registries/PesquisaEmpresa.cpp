/*
 * Sets up the lookup of the Empresa table through one configuration record for PesquisaBase.
 */
#include "registries/PesquisaEmpresa.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // The user reads abreviacao while the caller receives codigo through variavel, so another
    // campoTexto would change the display and not the result.
    return {.nome = QStringLiteral("PesquisaEmpresa"), .lista = QStringLiteral("CmbEmpresa"),
            .tabela = QStringLiteral("Empresa"), .indice = QStringLiteral("empresa3"),
            .campoTexto = QStringLiteral("abreviacao"), .campoChave = QStringLiteral("codigo"), .larguraTexto = 25,
            .variavel = &Session::CodigoSelecionadoEmpresa,
            .dicaJanela = QStringLiteral("Tela de consulta de empresas cadastrados."),
            .dicaLista = QStringLiteral("Listagem das empresas cadastradas."),
            .largura = 4365, .altura = 3495, .topoFaixa = 3120};
}

}  // namespace

PesquisaEmpresa::PesquisaEmpresa(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaEmpresa::~PesquisaEmpresa() = default;
