#include "registries/PesquisaProdutoM.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaProdutoM");
    c.lista = QStringLiteral("CmbProduto");
    c.tabela = QStringLiteral("ProdutoM");
    c.indice = QStringLiteral("Produto2");
    c.campoTexto = QStringLiteral("Descricao");
    c.campoChave = QStringLiteral("Codigo");
    c.larguraTexto = 30;
    c.digitosChave = 8;
    c.tamanhoChave = 8;
    c.variavel = &Session::CodigoSelecionadoProduto;
    c.dicaJanela = QStringLiteral("Tela de consulta de produtos cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos produtos cadastrados.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.teclasDeFuncao = true;
    c.largura = 5475;
    c.altura = 3330;
    c.topoFaixa = 3000;
    c.nomeFechar = QStringLiteral("cmdVoltar");
    return c;
}

}  // namespace

PesquisaProdutoM::PesquisaProdutoM(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaProdutoM::~PesquisaProdutoM() = default;
