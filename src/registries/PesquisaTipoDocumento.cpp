/*
 * Describes the document type list as data for PesquisaBase, with the key width left to the
 * defaults.
 */
#include "registries/PesquisaTipoDocumento.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // variavel is a pointer to member: it names the field and not a session, so the description
    // can be built without one at hand.
    return {.nome = QStringLiteral("PesquisaTipoDocumento"), .lista = QStringLiteral("CmbTipoDoc"),
            .tabela = QStringLiteral("TipoDocumento"), .indice = QStringLiteral("TipoDocumento2"),
            .campoTexto = QStringLiteral("descricao"), .campoChave = QStringLiteral("codigo"),
            .variavel = &Session::CodigoSelecionadoTipoDocumento,
            .dicaJanela = QStringLiteral("Tela de consulta de tipo de documentos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos tipos de documentos cadastrados."),
            .dicaFechar = QStringLiteral("Fecha tela de consulta."),
            .largura = 4980, .altura = 3510, .topoFaixa = 3120};
}

}  // namespace

PesquisaTipoDocumento::PesquisaTipoDocumento(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaTipoDocumento::~PesquisaTipoDocumento() = default;
