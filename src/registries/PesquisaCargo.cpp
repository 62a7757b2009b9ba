#include "registries/PesquisaCargo.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaCargo");
    c.lista = QStringLiteral("CmbCargo");
    c.tabela = QStringLiteral("Cargo");
    c.indice = QStringLiteral("Cargo2");
    c.campoTexto = QStringLiteral("Descricao");
    c.campoChave = QStringLiteral("Codigo");
    c.larguraTexto = 25;
    c.digitosChave = 3;
    c.tamanhoChave = 3;
    c.variavel = &Session::CodigoSelecionadoCargo;
    c.dicaJanela = QStringLiteral("Tela de consulta de cargos cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos cargos cadastrados.");
    c.dicaFechar = QStringLiteral("Fecha tela de consulta.");
    c.teclasDeFuncao = true;
    c.largura = 4365;
    c.altura = 3450;
    c.topoLista = 180;
    c.topoFaixa = 3120;
    return c;
}

}  // namespace

PesquisaCargo::PesquisaCargo(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaCargo::~PesquisaCargo() = default;
