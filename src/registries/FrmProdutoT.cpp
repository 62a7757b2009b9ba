#include "registries/FrmProdutoT.h"

namespace {

ConfiguracaoRegistro configuracao() {
    ConfiguracaoRegistro c;
    c.janela.nome = QStringLiteral("FrmProdutoT");
    c.janela.titulo = QStringLiteral("Cadastro de Produtos");
    c.janela.largura = 5535;
    c.janela.altura = 2415;
    c.janela.topicoAjuda = QStringLiteral("ProdutoT");
    c.janela.dicaJanela = QStringLiteral("Tela para cadastramento de Produtos.");
    c.janela.dicaFechar = QStringLiteral("Fecha a janela atual.");
    c.tabela = QStringLiteral("Produtot");
    c.indiceChave = QStringLiteral("Produto1");
    c.indiceDescricao = QStringLiteral("Produto2");
    c.campoChave = QStringLiteral("Codigo");
    c.campoDescricao = QStringLiteral("Descricao");
    c.tipoChave = TipoChave::Numerada;
    c.larguraChave = 3;
    c.larguraDescricao = 20;
    c.botaoPesquisa = QStringLiteral("cmdPesquisa");
    c.dicaChave = QStringLiteral("Digite aqui o código do Produto.");
    c.dicaDescricao = QStringLiteral("Digite aqui a descrição do Produto.");
    c.dicaPesquisa = QStringLiteral("Abre uma janela de consulta de Produtos cadastrados.");
    c.codigoSelecionado = &Session::CodigoSelecionadoProduto;
    c.pesquisa = QStringLiteral("PesquisaProdutoT");
    c.pesquisaMantemEscolha = true;
    c.pesquisaDaDescricaoOciosa = true;
    c.renumeraAoGravar = true;
    c.duplicadaMantemChave = true;
    c.repeteGravacaoDoInicio = false;
    MensagensRegistro& m = c.mensagens;
    m.chaveVazia = QStringLiteral("O campo do código do Produto não deve ficar vazio.");
    m.descricaoVazia = QStringLiteral("O campo de descricao do Produto não deve ficar vazio.");
    m.descricaoVaziaAlteracao = QStringLiteral("O campo de descrição do Produto não deve ficar vazio.");
    m.descricaoDuplicada = QStringLiteral(
        "ATENÇÃO!!! Você esta tentando gravar o nome de um Produto já cadastrado no sistema com outro código. VERIFIQUE!!!");
    m.erroGravacao = QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro.");
    m.perguntaExclusao = QStringLiteral("Elimina o registro atual?");
    m.recusasSemCodigo(QStringLiteral("codigo"));
    m.novoSemChave = QStringLiteral("ATENÇÃO!!! Você deve preencher o codigo do Produto de um registro novo.");
    return c;
}

}  // namespace

FrmProdutoT::FrmProdutoT(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa) {}

FrmProdutoT::~FrmProdutoT() = default;

void FrmProdutoT::GravaDados() { gravaNovo(); }
