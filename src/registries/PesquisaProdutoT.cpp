#include "registries/PesquisaProdutoT.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaProdutoT");
    c.lista = QStringLiteral("CmbProduto");
    c.tabela = QStringLiteral("Produtot");
    c.indice = QStringLiteral("Produto2");
    c.campoTexto = QStringLiteral("Descricao");
    c.campoChave = QStringLiteral("Codigo");
    c.larguraTexto = 25;
    c.digitosChave = 3;
    c.tamanhoChave = 3;
    c.variavel = &Session::CodigoSelecionadoProduto;
    c.dicaJanela = QStringLiteral("Tela de consulta de Produtos cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos Produtos cadastrados.");
    c.dicaFechar = QStringLiteral("Fecha tela de consulta.");
    c.largura = 4365;
    c.altura = 3480;
    return c;
}

}  // namespace

PesquisaProdutoT::PesquisaProdutoT(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaProdutoT::~PesquisaProdutoT() = default;
