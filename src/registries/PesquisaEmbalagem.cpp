/*
 * Sets up the lookup of the Embalagem table, whose key is a text and not a number, through one
 * configuration record for PesquisaBase.
 */
#include "registries/PesquisaEmbalagem.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // A digitosChave of 0 keeps zeros from being put before the abbreviation, and tamanhoChave
    // gives it 4 characters.
    return {.nome = QStringLiteral("PesquisaEmbalagem"), .lista = QStringLiteral("CmbEmbalagem"),
            .tabela = QStringLiteral("Embalagem"), .indice = QStringLiteral("Embalagem1"),
            .campoTexto = QStringLiteral("descricao"), .campoChave = QStringLiteral("abreviacao"), .digitosChave = 0,
            .tamanhoChave = 4,
            .variavel = &Session::CodigoSelecionadoEmbalagem,
            .dicaJanela = QStringLiteral("Tela de consulta de embalagens já cadastrados."),
            .dicaLista = QStringLiteral("Listagem das embalgens cadastrados."),
            .dicaFechar = QStringLiteral("Fecha tela de consulta."),
            .topoFaixa = 3120};
}

}  // namespace

PesquisaEmbalagem::PesquisaEmbalagem(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaEmbalagem::~PesquisaEmbalagem() = default;
