#include "registries/PesquisaBanco.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaBanco");
    c.lista = QStringLiteral("CmbBanco");
    c.tabela = QStringLiteral("Banco");
    c.indice = QStringLiteral("Banco2");
    c.campoTexto = QStringLiteral("nome");
    c.campoChave = QStringLiteral("codigo");
    c.larguraTexto = 30;
    c.digitosChave = 3;
    c.tamanhoChave = 3;
    c.variavel = &Session::CodigoSelecionadoBanco;
    c.dicaJanela = QStringLiteral("Tela de consulta de bancos cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos bancos cadastrados.");
    c.dicaFechar = QStringLiteral("Fecha tela de consulta de bancos.");
    c.teclasDeFuncao = true;
    c.largura = 4935;
    c.altura = 3525;
    c.topoFaixa = 3120;
    return c;
}

}  // namespace

PesquisaBanco::PesquisaBanco(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaBanco::~PesquisaBanco() = default;
