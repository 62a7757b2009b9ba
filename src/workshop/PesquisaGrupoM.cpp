/*
 * Fills in the settings for a list read from table GrupoM through index GrupoM2, with descricao as
 * the text and codigo as the key; nothing is overridden, so reading, row text and the hand-back
 * through Session::CodigoSelecionadoGrupoM rest with PesquisaBase.
 */
#include "workshop/PesquisaGrupoM.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaGrupoM"), .lista = QStringLiteral("CmbGrupo"),
            .tabela = QStringLiteral("GrupoM"), .indice = QStringLiteral("GrupoM2"),
            .campoTexto = QStringLiteral("descricao"), .campoChave = QStringLiteral("codigo"),
            .variavel = &Session::CodigoSelecionadoGrupoM,
            .dicaJanela = QStringLiteral("Tela de consulta de grupos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos grupos cadastrados."),
            .dicaFechar = QStringLiteral("Voltar a tela anterior."),
            .nomeFechar = QStringLiteral("CmdVoltar")};
}

}  // namespace

PesquisaGrupoM::PesquisaGrupoM(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaGrupoM::~PesquisaGrupoM() = default;
