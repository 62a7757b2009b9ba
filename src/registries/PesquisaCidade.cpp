#include "registries/PesquisaCidade.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaCidade");
    c.lista = QStringLiteral("CmbCidade");
    c.tabela = QStringLiteral("Cidade");
    c.indice = QStringLiteral("Cidade2");
    c.campoTexto = QStringLiteral("municipio");
    c.larguraTexto = 0;
    c.variavel = &Session::CodigoSelecionadoCidade;
    c.dicaJanela = QStringLiteral("Tela de consulta de cidades cadastradas.");
    c.dicaLista = QStringLiteral("Listagem das cidades cadastradas.");
    c.dicaFechar = QStringLiteral("Fecha tela de consulta de cidades.");
    c.teclasDeFuncao = true;
    c.largura = 6015;
    c.altura = 3480;
    c.topoFaixa = 3120;
    return c;
}

}  // namespace

PesquisaCidade::PesquisaCidade(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaCidade::~PesquisaCidade() = default;
