#include "fleet/PesquisaTipoVeiculo.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaTipoVeiculo");
    c.lista = QStringLiteral("CmbTipoDoc");
    c.tabela = QStringLiteral("TipoVeiculo");
    c.indice = QStringLiteral("TipoVeiculo2");
    c.campoTexto = QStringLiteral("descricao");
    c.campoChave = QStringLiteral("codigo");
    c.larguraTexto = 30;
    c.digitosChave = 3;
    c.tamanhoChave = 3;
    c.variavel = &Session::CodigoSelecionadoTipoVeiculo;
    c.dicaJanela = QStringLiteral("Tela de consulta de tipo de veículos cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos tipos de veículos cadastrados.");
    c.dicaFechar = QStringLiteral("Fecha tela de consulta.");
    c.nomeFechar = QStringLiteral("cmdVoltar");
    c.pontosDaLista = 9.75;
    c.largura = 4965;
    c.altura = 3450;
    c.topoFaixa = 3120;
    return c;
}

}  // namespace

PesquisaTipoVeiculo::PesquisaTipoVeiculo(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaTipoVeiculo::~PesquisaTipoVeiculo() = default;
