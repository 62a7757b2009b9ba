/*
 * Sets up the lookup of the Funcionarios table, name and code under two headings, through one
 * configuration record for PesquisaBase.
 */
#include "registries/PesquisaFuncionario.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // The name takes 50 characters and the separator 3, which puts the code at offset 53. The
    // fields in .campos include both campoTexto and campoChave, so another text or key column has
    // to be added there too.
    return {.nome = QStringLiteral("PesquisaFuncionario"), .lista = QStringLiteral("CmbFuncionario"),
            .tabela = QStringLiteral("Funcionarios"), .indice = QStringLiteral("funcionario2"),
            .campos = {QStringLiteral("codigo"), QStringLiteral("nome")},
            .campoTexto = QStringLiteral("nome"), .campoChave = QStringLiteral("codigo"), .larguraTexto = 50,
            .separador = QStringLiteral(" | "),
            .variavel = &Session::CodigoSelecionadoFuncionario,
            .dicaJanela = QStringLiteral("Tela de consulta de funcionários cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos funcionários cadastrados."),
            .dicaFechar = QStringLiteral("Fecha tela de consulta."),
            .largura = 7320, .altura = 3840, .topoLista = 480, .topoFaixa = 3480,
            .titulos = {{QStringLiteral("LblUf"), QStringLiteral("Nome"), 180, 240, 735, 255},
                        {QStringLiteral("Label2"), QStringLiteral("Código"), 6480, 240, 735, 255}}};
}

}  // namespace

PesquisaFuncionario::PesquisaFuncionario(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaFuncionario::~PesquisaFuncionario() = default;
