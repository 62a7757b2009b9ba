#include "registries/PesquisaEstado.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaEstado");
    c.lista = QStringLiteral("CmbEstado");
    c.tabela = QStringLiteral("Estado");
    c.indice = QStringLiteral("Estado2");
    c.campoTexto = QStringLiteral("descricao");
    c.campoChave = QStringLiteral("uf");
    c.digitosChave = 0;
    c.tamanhoChave = 2;
    c.variavel = &Session::CodigoSelecionadoEstado;
    c.dicaJanela = QStringLiteral("Tela de consulta de estados cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos estados cadastrados.");
    c.dicaFechar = QStringLiteral("");
    c.teclasDeFuncao = true;
    c.largura = 4965;
    c.altura = 3450;
    return c;
}

}  // namespace

PesquisaEstado::PesquisaEstado(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaEstado::~PesquisaEstado() = default;
