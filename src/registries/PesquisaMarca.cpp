/*
 * Sets up the lookup of the Marca table through one configuration record for PesquisaBase.
 */
#include "registries/PesquisaMarca.h"

namespace {

// The unnamed namespace keeps this function local to the file, so the other lookups can define
// their own configuracao without a clash at link time.
ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaMarca"), .lista = QStringLiteral("CmbMarca"),
            .tabela = QStringLiteral("Marca"), .indice = QStringLiteral("marca2"),
            .campoTexto = QStringLiteral("descricao"), .campoChave = QStringLiteral("codigo"), .larguraTexto = 25,
            .variavel = &Session::CodigoSelecionadoMarca,
            .dicaJanela = QStringLiteral("Tela de consulta de marcas cadastradas."),
            .dicaLista = QStringLiteral("Listagem das marcas cadastradas."),
            .dicaFechar = QStringLiteral("Volta a tela anterior."),
            .largura = 4365, .altura = 3435, .topoFaixa = 3120};
}

}  // namespace

PesquisaMarca::PesquisaMarca(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaMarca::~PesquisaMarca() = default;
