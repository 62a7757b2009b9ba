#include "registries/PesquisaFuncionario.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaFuncionario");
    c.lista = QStringLiteral("CmbFuncionario");
    c.tabela = QStringLiteral("Funcionarios");
    c.indice = QStringLiteral("funcionario2");
    c.campos = {QStringLiteral("codigo"), QStringLiteral("nome")};
    c.campoTexto = QStringLiteral("nome");
    c.campoChave = QStringLiteral("codigo");
    c.larguraTexto = 50;
    c.separador = QStringLiteral(" | ");
    c.digitosChave = 3;
    c.tamanhoChave = 3;
    c.variavel = &Session::CodigoSelecionadoFuncionario;
    c.dicaJanela = QStringLiteral("Tela de consulta de funcionários cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos funcionários cadastrados.");
    c.dicaFechar = QStringLiteral("Fecha tela de consulta.");
    c.teclasDeFuncao = true;
    c.largura = 7320;
    c.altura = 3840;
    c.topoLista = 480;
    c.topoFaixa = 3480;
    c.titulos.push_back({QStringLiteral("LblUf"), QStringLiteral("Nome"), 180, 240, 735, 255});
    c.titulos.push_back({QStringLiteral("Label2"), QStringLiteral("Código"), 6480, 240, 735, 255});
    return c;
}

}  // namespace

PesquisaFuncionario::PesquisaFuncionario(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaFuncionario::~PesquisaFuncionario() = default;
