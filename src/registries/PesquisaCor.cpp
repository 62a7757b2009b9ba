/*
 * Sets up the lookup of the Cor table through PesquisaBase, then adjusts the finished window in
 * the constructor.
 */
#include "registries/PesquisaCor.h"

#include "platform/ui/Label.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaCor"), .lista = QStringLiteral("CmbCor"),
            .tabela = QStringLiteral("Cor"), .indice = QStringLiteral("Cor2"),
            .campoTexto = QStringLiteral("descricao"), .campoChave = QStringLiteral("codigo"),
            .variavel = &Session::CodigoSelecionadoCor,
            .dicaJanela = QStringLiteral("Tela de consulta de cores cadastradas."),
            .dicaFechar = QStringLiteral("Fecha tela de consulta."),
            .teclasDeFuncao = false, .largura = 4965, .topoFaixa = 3120};
}

}  // namespace

PesquisaCor::PesquisaCor(QWidget* parent) : PesquisaBase(configuracao(), parent) {
    // Label1 is made by the base, so it can be hidden only once the base constructor has run.
    Label1->hide();
    // The existing flags are kept and the buttons added to them; Qt hides a visible window when
    // its flags change, so this belongs before it is shown.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
}

PesquisaCor::~PesquisaCor() = default;
