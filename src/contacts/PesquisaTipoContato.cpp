/*
 * Settings alone define this pick list, with no method overridden: Descricao is the text shown and
 * Codigo the key.
 */
#include "contacts/PesquisaTipoContato.h"

namespace {

// The index TipoContato2 is on Descricao and sets the order. The variable filled here is the one
// PesquisaPOcorencia binds as its ocorrencia parameter.
ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaTipoContato"), .lista = QStringLiteral("CmbTipoDoc"),
            .tabela = QStringLiteral("TipoContato"), .indice = QStringLiteral("TipoContato2"),
            .campoTexto = QStringLiteral("Descricao"), .campoChave = QStringLiteral("Codigo"),
            .variavel = &Session::CodigoSelecionadoTipoContato,
            .dicaJanela = QStringLiteral("Tela de consulta de tipo de contato cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos tipos de contatos cadastrados."),
            .dicaFechar = QStringLiteral("Volta a tela anterior."),
            .nomeFechar = QStringLiteral("cmdVoltar"), .pontosDaLista = 9.75};
}

}  // namespace

PesquisaTipoContato::PesquisaTipoContato(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaTipoContato::~PesquisaTipoContato() = default;
