#include "registries/PesquisaHistorico.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaHistorico");
    c.lista = QStringLiteral("CmbHistorico");
    c.tabela = QStringLiteral("Historico");
    c.indice = QStringLiteral("historico2");
    c.campoTexto = QStringLiteral("Descricao");
    c.campoChave = QStringLiteral("Codigo");
    c.larguraTexto = 30;
    c.digitosChave = 3;
    c.tamanhoChave = 3;
    c.variavel = &Session::CodigoSelecionadoHistorico;
    c.dicaJanela = QStringLiteral("Tela de consulta de históricos cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos históricos cadastrados.");
    c.dicaFechar = QStringLiteral("Fecha tela de consulta.");
    c.teclasDeFuncao = true;
    c.largura = 4980;
    c.altura = 3510;
    c.topoFaixa = 3120;
    return c;
}

}  // namespace

PesquisaHistorico::PesquisaHistorico(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaHistorico::~PesquisaHistorico() = default;
