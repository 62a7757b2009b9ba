/*
 * Describes the list of natures of operation as data for PesquisaBase, with the function keys off
 * and the single click not picking.
 */
#include "registries/PesquisaNatureza.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // digitosChave is 0 while tamanhoChave is 4: the code goes back as stored, with no digit
    // format laid on it.
    return {.nome = QStringLiteral("PesquisaNatureza"), .lista = QStringLiteral("CmbNatureza"),
            .tabela = QStringLiteral("Natureza"), .indice = QStringLiteral("Natureza2"),
            .campoTexto = QStringLiteral("Descricao"), .campoChave = QStringLiteral("Codigo"), .larguraTexto = 50,
            .digitosChave = 0, .tamanhoChave = 4,
            .variavel = &Session::CodigoSelecionadoNatureza,
            .dicaJanela = QStringLiteral("Tela de consulta de naturezas cadastradas."),
            .dicaLista = QStringLiteral("Listagem das naturezas cadastradas."),
            .teclasDeFuncao = false, .cliqueEscolhe = false, .largura = 7470, .altura = 3390};
}

}  // namespace

PesquisaNatureza::PesquisaNatureza(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaNatureza::~PesquisaNatureza() = default;
