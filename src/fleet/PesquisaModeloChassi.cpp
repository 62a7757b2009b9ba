#include "fleet/PesquisaModeloChassi.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaModeloChassi");
    c.lista = QStringLiteral("CmbModeloChassi");
    c.tabela = QStringLiteral("ModeloChassi");
    c.indice = QStringLiteral("ModeloChassi1");
    c.campoTexto = QStringLiteral("Descricao");
    c.campoChave = QStringLiteral("Codigo");
    c.larguraTexto = 40;
    c.digitosChave = 3;
    c.tamanhoChave = 3;
    c.variavel = &Session::CodigoSelecionadoModeloChassi;
    c.dicaJanela = QStringLiteral("Tela de consulta de modelos de chassis.");
    c.dicaLista = QStringLiteral("Listagem dos modelos de chassis.");
    c.dicaFechar = QStringLiteral("Fecha tela de consulta.");
    c.largura = 6285;
    c.altura = 3450;
    c.topoFaixa = 3120;
    return c;
}

}  // namespace

PesquisaModeloChassi::PesquisaModeloChassi(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaModeloChassi::~PesquisaModeloChassi() = default;
