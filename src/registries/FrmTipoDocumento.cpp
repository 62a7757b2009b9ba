#include "registries/FrmTipoDocumento.h"

namespace {

ConfiguracaoRegistro configuracao() {
    ConfiguracaoRegistro c;
    c.janela.nome = QStringLiteral("FrmTipoDocumento");
    c.janela.titulo = QStringLiteral("Cadastro de Tipos de Documentos");
    c.janela.topicoAjuda = QStringLiteral("TipoDocumento");
    c.janela.dicaJanela = QStringLiteral("Tela para cadastramento de tipo de documentos.");
    c.janela.dicaFechar = QStringLiteral("Fecha a janela atual.");
    c.tabela = QStringLiteral("TipoDocumento");
    c.indiceChave = QStringLiteral("TipoDocumento1");
    c.indiceDescricao = QStringLiteral("TipoDocumento2");
    c.campoChave = QStringLiteral("codigo");
    c.campoDescricao = QStringLiteral("descricao");
    c.tipoChave = TipoChave::Numerada;
    c.larguraChave = 3;
    c.larguraDescricao = 30;
    c.botaoPesquisa = QStringLiteral("cmdPesquisa");
    c.dicaChave = QStringLiteral("Digite aqui o código do tipo de documento.");
    c.dicaDescricao = QStringLiteral("Digite aqui a descrição do tipo de documento.");
    c.dicaPesquisa = QStringLiteral("Abre uma janela de consulta de tipo de documentos cadastrados.");
    c.codigoSelecionado = &Session::CodigoSelecionadoTipoDocumento;
    c.pesquisa = QStringLiteral("PesquisaTipoDocumento");
    c.pesquisaMantemEscolha = true;
    c.renumeraAoGravar = true;
    c.entregaSoSemRenomear = true;
    MensagensRegistro& m = c.mensagens;
    m.chaveVazia = QStringLiteral("O campo do código do tipo do documento não deve ficar vazio.");
    m.descricaoVazia = QStringLiteral("O campo de descricao do tipo de documento não deve ficar vazio.");
    m.descricaoVaziaAlteracao = QStringLiteral("O campo de descrição do tipo do documento não deve ficar vazio.");
    m.descricaoDuplicada = QStringLiteral(
        "Atenção!!! Você esta tentando gravar o nome de um documento já cadastrado no sistema com outro código. "
        "VERIFIQUE!!!");
    m.perguntaExclusao = QStringLiteral("Elimina o registro atual?");
    m.recusasSemCodigo(QStringLiteral("codigo"));
    m.novoSemChave = QStringLiteral("Atenção!!! Você deve preencher o codigo do tipo de documento de um registro novo.");
    return c;
}

}  // namespace

FrmTipoDocumento::FrmTipoDocumento(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa) {}

FrmTipoDocumento::~FrmTipoDocumento() = default;
