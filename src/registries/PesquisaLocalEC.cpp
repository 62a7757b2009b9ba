/*
 * Sets up the lookup of the LocalEC table through one configuration record for PesquisaBase.
 */
#include "registries/PesquisaLocalEC.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // Setting devolveTexto makes the description the result, so CodigoSelecionadoLocalEC receives
    // that text although campoChave still names the four-digit code.
    return {.nome = QStringLiteral("PesquisaLocalEC"), .lista = QStringLiteral("CmbLocal"),
            .tabela = QStringLiteral("LocalEC"), .indice = QStringLiteral("Local2"),
            .campoTexto = QStringLiteral("descricao"), .campoChave = QStringLiteral("codigo"), .larguraTexto = 40,
            .digitosChave = 4, .tamanhoChave = 4,
            .variavel = &Session::CodigoSelecionadoLocalEC,
            .dicaJanela = QStringLiteral("Tela de consulta de Locais cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos Locais cadastrados."),
            .teclasDeFuncao = false, .largura = 6255, .altura = 3480, .topoFaixa = 3120, .devolveTexto = true};
}

}  // namespace

PesquisaLocalEC::PesquisaLocalEC(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaLocalEC::~PesquisaLocalEC() = default;
