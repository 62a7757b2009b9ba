/*
 * Configures PesquisaBase as a list over Autorizacao, with no row filter of its own.
 */
#include "registries/PesquisaAutorizador.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // The chosen key goes to CodigoSelecionadoAutorizador. Settings not named here keep the
    // defaults of ConfiguracaoPesquisa, and those named must stay in its declaration order.
    return {.nome = QStringLiteral("PesquisaAutorizador"), .lista = QStringLiteral("CmbAutoriza"),
            .tabela = QStringLiteral("Autorizacao"), .indice = QStringLiteral("Autorizacao2"),
            .campoTexto = QStringLiteral("nome"), .campoChave = QStringLiteral("codigo"),
            .variavel = &Session::CodigoSelecionadoAutorizador,
            .dicaJanela = QStringLiteral("Tela de consulta de autorizadores cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos autorizadores cadastrados."), .dicaFechar = QStringLiteral(""),
            .largura = 4965};
}

}  // namespace

PesquisaAutorizador::PesquisaAutorizador(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaAutorizador::~PesquisaAutorizador() = default;
