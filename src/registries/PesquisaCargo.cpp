/*
 * Describes the lookup of the Cargo table to PesquisaBase: the constructor hands over one
 * configuration record and the class overrides no listing method.
 */
#include "registries/PesquisaCargo.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // C++ requires designated initializers to follow the declaration order of
    // ConfiguracaoPesquisa; a field left out, as altura is here, takes its default.
    return {.nome = QStringLiteral("PesquisaCargo"), .lista = QStringLiteral("CmbCargo"),
            .tabela = QStringLiteral("Cargo"), .indice = QStringLiteral("Cargo2"),
            .campoTexto = QStringLiteral("Descricao"), .campoChave = QStringLiteral("Codigo"), .larguraTexto = 25,
            .variavel = &Session::CodigoSelecionadoCargo,
            .dicaJanela = QStringLiteral("Tela de consulta de cargos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos cargos cadastrados."),
            .dicaFechar = QStringLiteral("Fecha tela de consulta."),
            .largura = 4365, .topoLista = 180, .topoFaixa = 3120};
}

}  // namespace

PesquisaCargo::PesquisaCargo(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaCargo::~PesquisaCargo() = default;
