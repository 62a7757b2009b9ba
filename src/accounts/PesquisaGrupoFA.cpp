/*
 * Sets up the shared pick list for the table GrupoF, with the description as the text shown and
 * the code as the key handed back.
 */
#include "accounts/PesquisaGrupoFA.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // The index grupof2 is not unique, so two groups may share a description; their codes still
    // tell them apart.
    return {.nome = QStringLiteral("PesquisaGrupoFA"), .lista = QStringLiteral("CmbGrupo"),
            .tabela = QStringLiteral("GrupoF"), .indice = QStringLiteral("grupof2"),
            .campoTexto = QStringLiteral("Descricao"), .campoChave = QStringLiteral("Codigo"), .digitosChave = 4,
            .tamanhoChave = 4,
            .variavel = &Session::CodigoSelecionadoGrupoFA,
            .dicaJanela = QStringLiteral("Tela de consulta de grupos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos grupos cadastrados.")};
}

}  // namespace

PesquisaGrupoFA::PesquisaGrupoFA(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaGrupoFA::~PesquisaGrupoFA() = default;
