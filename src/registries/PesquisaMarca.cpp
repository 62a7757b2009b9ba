#include "registries/PesquisaMarca.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaMarca");
    c.lista = QStringLiteral("CmbMarca");
    c.tabela = QStringLiteral("Marca");
    c.indice = QStringLiteral("marca2");
    c.campoTexto = QStringLiteral("descricao");
    c.campoChave = QStringLiteral("codigo");
    c.larguraTexto = 25;
    c.digitosChave = 3;
    c.tamanhoChave = 3;
    c.variavel = &Session::CodigoSelecionadoMarca;
    c.dicaJanela = QStringLiteral("Tela de consulta de marcas cadastradas.");
    c.dicaLista = QStringLiteral("Listagem das marcas cadastradas.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.teclasDeFuncao = true;
    c.largura = 4365;
    c.altura = 3435;
    c.topoFaixa = 3120;
    return c;
}

}  // namespace

PesquisaMarca::PesquisaMarca(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaMarca::~PesquisaMarca() = default;
