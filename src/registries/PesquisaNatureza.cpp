#include "registries/PesquisaNatureza.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaNatureza");
    c.lista = QStringLiteral("CmbNatureza");
    c.tabela = QStringLiteral("Natureza");
    c.indice = QStringLiteral("Natureza2");
    c.campoTexto = QStringLiteral("Descricao");
    c.campoChave = QStringLiteral("Codigo");
    c.larguraTexto = 50;
    c.digitosChave = 0;
    c.tamanhoChave = 4;
    c.variavel = &Session::CodigoSelecionadoNatureza;
    c.dicaJanela = QStringLiteral("Tela de consulta de naturezas cadastradas.");
    c.dicaLista = QStringLiteral("Listagem das naturezas cadastradas.");
    c.teclasDeFuncao = false;
    c.cliqueEscolhe = false;
    c.largura = 7470;
    c.altura = 3390;
    return c;
}

}  // namespace

PesquisaNatureza::PesquisaNatureza(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaNatureza::~PesquisaNatureza() = default;
