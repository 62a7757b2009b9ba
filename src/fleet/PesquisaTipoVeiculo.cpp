/*
 * Describes the vehicle type pick list to PesquisaBase, which runs it; the code here is settings
 * alone.
 */
#include "fleet/PesquisaTipoVeiculo.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // Lookups by object name must use CmbTipoDoc for the list and cmdVoltar for the close button.
    // Fields left out, such as larguraTexto, which the chassis model list sets to 40, keep their
    // defaults.
    return {.nome = QStringLiteral("PesquisaTipoVeiculo"), .lista = QStringLiteral("CmbTipoDoc"),
            .tabela = QStringLiteral("TipoVeiculo"), .indice = QStringLiteral("TipoVeiculo2"),
            .campoTexto = QStringLiteral("descricao"), .campoChave = QStringLiteral("codigo"),
            .variavel = &Session::CodigoSelecionadoTipoVeiculo,
            .dicaJanela = QStringLiteral("Tela de consulta de tipo de veículos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos tipos de veículos cadastrados."),
            .dicaFechar = QStringLiteral("Fecha tela de consulta."),
            .largura = 4965, .topoFaixa = 3120, .nomeFechar = QStringLiteral("cmdVoltar"), .pontosDaLista = 9.75};
}

}  // namespace

PesquisaTipoVeiculo::PesquisaTipoVeiculo(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaTipoVeiculo::~PesquisaTipoVeiculo() = default;
