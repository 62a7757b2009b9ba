#include "contacts/FrmTipoContato.h"

namespace {

ConfiguracaoRegistro configuracao() {
    ConfiguracaoRegistro c;
    c.janela.nome = QStringLiteral("FrmTipoContato");
    c.janela.titulo = QStringLiteral("Cadastro de Tipo de Contato");
    c.janela.dicaJanela = QStringLiteral("Tela para cadastramento de tipo de contato.");
    c.janela.dicaFechar = QStringLiteral("Fecha a janela atual.");
    c.tabela = QStringLiteral("TipoContato");
    c.indiceChave = QStringLiteral("TipoContato1");
    c.indiceDescricao = QStringLiteral("TipoContato2");
    c.campoChave = QStringLiteral("Codigo");
    c.campoDescricao = QStringLiteral("Descricao");
    c.tipoChave = TipoChave::Numerada;
    c.larguraChave = 3;
    c.larguraDescricao = 30;
    c.rotuloChave = QStringLiteral("Código");
    c.botaoPesquisa = QStringLiteral("cmdPesquisa");
    c.dicaChave = QStringLiteral("Digite aqui o código do tipo de contato.");
    c.dicaDescricao = QStringLiteral("Digite aqui a descrição do tipo de contato.");
    c.dicaPesquisa = QStringLiteral("Abre uma janela de consulta de tipo de contato cadastrado.");
    c.codigoSelecionado = &Session::CodigoSelecionadoTipoContato;
    c.pesquisa = QStringLiteral("PesquisaTipoContato");
    c.pesquisaMantemEscolha = true;
    c.renumeraAoGravar = true;
    c.entregaSoSemRenomear = true;
    MensagensRegistro& m = c.mensagens;
    m.chaveVazia = QStringLiteral("O campo do código do tipo do contato não deve ficar vazio.");
    m.descricaoVazia = QStringLiteral("O campo de descricao do tipo do contato não deve ficar vazio.");
    m.descricaoVaziaAlteracao = QStringLiteral("O campo de descrição do tipo do contato não deve ficar vazio.");
    m.descricaoDuplicada = QStringLiteral(
        "Atenção!!! Você esta tentando gravar o nome de um tipo de contato já cadastrado no sistema com outro código. "
        "VERIFIQUE!!!");
    m.perguntaExclusao = QStringLiteral("Elimina o registro atual?");
    m.recusasSemCodigo(QStringLiteral("codigo"));
    m.novoSemChave = QStringLiteral("Atenção!!! Você deve preencher o codigo do tipo de contato de um registro novo.");
    return c;
}

}  // namespace

FrmTipoContato::FrmTipoContato(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa) {}

FrmTipoContato::~FrmTipoContato() = default;
