#include "registries/PesquisaEspecie.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaEspecie");
    c.lista = QStringLiteral("CmbEspecie");
    c.tabela = QStringLiteral("Especie");
    c.indice = QStringLiteral("Especie2");
    c.campoTexto = QStringLiteral("descricao");
    c.campoChave = QStringLiteral("codigo");
    c.digitosChave = 3;
    c.tamanhoChave = 3;
    c.variavel = &Session::CodigoSelecionadoEspecie;
    c.dicaJanela = QStringLiteral("Tela de consulta de especies cadastradas.");
    c.dicaLista = QStringLiteral("Listagem das especies cadastradas.");
    c.dicaFechar = QStringLiteral("Fecha tela de consulta.");
    c.teclasDeFuncao = false;
    c.largura = 4965;
    c.altura = 3450;
    return c;
}

}  // namespace

PesquisaEspecie::PesquisaEspecie(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaEspecie::~PesquisaEspecie() = default;
