#include "contacts/FrmTipoContato.h"

namespace {

ConfiguracaoRegistro configuracao() {
    return {.janela = {.nome = QStringLiteral("FrmTipoContato"),
                       .titulo = QStringLiteral("Cadastro de Tipo de Contato"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de tipo de contato."),
                       .dicaFechar = QStringLiteral("Fecha a janela atual.")},
            .tabela = QStringLiteral("TipoContato"), .indiceChave = QStringLiteral("TipoContato1"),
            .indiceDescricao = QStringLiteral("TipoContato2"), .campoChave = QStringLiteral("Codigo"),
            .campoDescricao = QStringLiteral("Descricao"),
            .tipoChave = TipoChave::Numerada,
            .rotuloChave = QStringLiteral("Código"), .botaoPesquisa = QStringLiteral("cmdPesquisa"),
            .dicaChave = QStringLiteral("Digite aqui o código do tipo de contato."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição do tipo de contato."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de tipo de contato cadastrado."),
            .codigoSelecionado = &Session::CodigoSelecionadoTipoContato,
            .pesquisa = QStringLiteral("PesquisaTipoContato"),
            .pesquisaMantemEscolha = true, .renumeraAoGravar = true, .entregaSoSemRenomear = true,
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código do tipo do contato não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descricao do tipo do contato não deve ficar vazio."),
                          .descricaoVaziaAlteracao = QStringLiteral("O campo de descrição do tipo do contato não deve ficar vazio."),
                          .descricaoDuplicada = QStringLiteral(
                              "Atenção!!! Você esta tentando gravar o nome de um tipo de contato já cadastrado no sistema com outro código. "
                              "VERIFIQUE!!!"),
                          .perguntaExclusao = QStringLiteral("Elimina o registro atual?"),
                          .novoSemChave = QStringLiteral("Atenção!!! Você deve preencher o codigo do tipo de contato de um registro novo."),
                          .palavraCodigo = QStringLiteral("codigo")}};
}

}  // namespace

FrmTipoContato::FrmTipoContato(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa) {}

FrmTipoContato::~FrmTipoContato() = default;
