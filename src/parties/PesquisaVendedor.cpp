#include "parties/PesquisaVendedor.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaVendedor");
    c.lista = QStringLiteral("CmbVendedor");
    c.tabela = QStringLiteral("Vendedor");
    c.indice = QStringLiteral("vendedor2");
    c.campoTexto = QStringLiteral("nome");
    c.campoChave = QStringLiteral("codigo");
    c.larguraTexto = 30;
    c.digitosChave = 3;
    c.tamanhoChave = 3;
    c.variavel = &Session::CodigoSelecionadoVendedor;
    c.dicaJanela = QStringLiteral("Tela de consulta de vendedores cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos vendedores cadastrados.");
    c.teclasDeFuncao = true;
    c.largura = 4935;
    c.altura = 3525;
    c.topoFaixa = 3120;
    return c;
}

}  // namespace

PesquisaVendedor::PesquisaVendedor(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaVendedor::~PesquisaVendedor() = default;
