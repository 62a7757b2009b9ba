#include "registries/PesquisaEmpresa.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaEmpresa");
    c.lista = QStringLiteral("CmbEmpresa");
    c.tabela = QStringLiteral("Empresa");
    c.indice = QStringLiteral("empresa3");
    c.campoTexto = QStringLiteral("abreviacao");
    c.campoChave = QStringLiteral("codigo");
    c.larguraTexto = 25;
    c.digitosChave = 3;
    c.tamanhoChave = 3;
    c.variavel = &Session::CodigoSelecionadoEmpresa;
    c.dicaJanela = QStringLiteral("Tela de consulta de empresas cadastrados.");
    c.dicaLista = QStringLiteral("Listagem das empresas cadastradas.");
    c.teclasDeFuncao = true;
    c.largura = 4365;
    c.altura = 3495;
    c.topoFaixa = 3120;
    return c;
}

}  // namespace

PesquisaEmpresa::PesquisaEmpresa(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaEmpresa::~PesquisaEmpresa() = default;
