/*
 * Supplies the settings for the document type register and adds no behaviour of its own: saving,
 * changing, deleting and looking up are all left to RegistroPadrao. The constructor passes the
 * record up, then names the inherited code box and lookup button.
 */
#include "registries/FrmTipoDocumento.h"

namespace {

// Needs no window, since it runs before the base constructor. Width settings are left out for both
// key and description, so the defaults of the settings type apply.
ConfiguracaoRegistro configuracao() {
    // The column names are in lower case here, unlike the other registers. The record sets
    // entregaSoSemRenomear, which they do not, and leaves duplicadaMantemChave at its default, so
    // settings copied from another register would change how this one behaves.
    return {.janela = {.nome = QStringLiteral("FrmTipoDocumento"),
                       .titulo = QStringLiteral("Cadastro de Tipos de Documentos"),
                       .topicoAjuda = QStringLiteral("TipoDocumento"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de tipo de documentos."),
                       .dicaFechar = QStringLiteral("Fecha a janela atual.")},
            .tabela = QStringLiteral("TipoDocumento"), .indiceChave = QStringLiteral("TipoDocumento1"),
            .indiceDescricao = QStringLiteral("TipoDocumento2"), .campoChave = QStringLiteral("codigo"),
            .campoDescricao = QStringLiteral("descricao"),
            .tipoChave = TipoChave::Numerada,
            .botaoPesquisa = QStringLiteral("cmdPesquisa"),
            .dicaChave = QStringLiteral("Digite aqui o código do tipo de documento."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição do tipo de documento."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de tipo de documentos cadastrados."),
            .codigoSelecionado = &Session::CodigoSelecionadoTipoDocumento,
            .pesquisa = QStringLiteral("PesquisaTipoDocumento"),
            .pesquisaMantemEscolha = true, .renumeraAoGravar = true, .entregaSoSemRenomear = true,
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código do tipo do documento não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descricao do tipo de documento não deve ficar vazio."),
                          .descricaoVaziaAlteracao = QStringLiteral("O campo de descrição do tipo do documento não deve ficar vazio."),
                          .descricaoDuplicada = QStringLiteral(
                              "Atenção!!! Você esta tentando gravar o nome de um documento já cadastrado no sistema com outro código. "
                              "VERIFIQUE!!!"),
                          .perguntaExclusao = QStringLiteral("Elimina o registro atual?"),
                          .novoSemChave = QStringLiteral("Atenção!!! Você deve preencher o codigo do tipo de documento de um registro novo."),
                          .palavraCodigo = QStringLiteral("codigo")}};
}

}  // namespace

// The base comes first in the list because both members copy pointers that its constructor sets.
FrmTipoDocumento::FrmTipoDocumento(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa) {}

FrmTipoDocumento::~FrmTipoDocumento() = default;
