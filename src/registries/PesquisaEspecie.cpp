/*
 * Sets up the lookup of the Especie table through one configuration record for PesquisaBase.
 */
#include "registries/PesquisaEspecie.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // The height and topoFaixa are not given here, so this window follows the defaults of
    // ConfiguracaoPesquisa and moves with them if they change.
    return {.nome = QStringLiteral("PesquisaEspecie"), .lista = QStringLiteral("CmbEspecie"),
            .tabela = QStringLiteral("Especie"), .indice = QStringLiteral("Especie2"),
            .campoTexto = QStringLiteral("descricao"), .campoChave = QStringLiteral("codigo"),
            .variavel = &Session::CodigoSelecionadoEspecie,
            .dicaJanela = QStringLiteral("Tela de consulta de especies cadastradas."),
            .dicaLista = QStringLiteral("Listagem das especies cadastradas."),
            .dicaFechar = QStringLiteral("Fecha tela de consulta."),
            .teclasDeFuncao = false, .largura = 4965};
}

}  // namespace

PesquisaEspecie::PesquisaEspecie(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaEspecie::~PesquisaEspecie() = default;
