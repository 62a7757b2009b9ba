/*
 * Sets up the chassis model pick list by handing one table of settings to PesquisaBase, which does
 * the work.
 */
#include "fleet/PesquisaModeloChassi.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // Designated initialisers must keep the field order of ConfiguracaoPesquisa; variavel is a
    // pointer to a Session member, so it names the field for the chosen code without needing a
    // session here.
    return {.nome = QStringLiteral("PesquisaModeloChassi"), .lista = QStringLiteral("CmbModeloChassi"),
            .tabela = QStringLiteral("ModeloChassi"), .indice = QStringLiteral("ModeloChassi1"),
            .campoTexto = QStringLiteral("Descricao"), .campoChave = QStringLiteral("Codigo"), .larguraTexto = 40,
            .variavel = &Session::CodigoSelecionadoModeloChassi,
            .dicaJanela = QStringLiteral("Tela de consulta de modelos de chassis."),
            .dicaLista = QStringLiteral("Listagem dos modelos de chassis."),
            .dicaFechar = QStringLiteral("Fecha tela de consulta."),
            .largura = 6285, .topoFaixa = 3120};
}

}  // namespace

PesquisaModeloChassi::PesquisaModeloChassi(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaModeloChassi::~PesquisaModeloChassi() = default;
