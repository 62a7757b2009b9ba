/*
 * Builds the settings for the freight product register and passes them to RegistroPadrao, which
 * does the work of the window. Behaviour is changed here through flags in that record, not through
 * overrides. GravaDados is the only method added, and it hands over to gravaNovo.
 */
#include "registries/FrmProdutoT.h"

namespace {

// Returns a fresh record on each call and touches no widget, so it can run before the base class
// is constructed. Entries must follow the declaration order of the settings type, or the
// initialiser does not compile.
ConfiguracaoRegistro configuracao() {
    // Unlike FrmProdutoM, this record sets pesquisaDaDescricaoOciosa, its own window size and a
    // description width of 20, and gives no perguntaRepetir text. Both windows put their choice in
    // CodigoSelecionadoProduto, so a change to how that field is used affects both.
    return {.janela = {.nome = QStringLiteral("FrmProdutoT"), .titulo = QStringLiteral("Cadastro de Produtos"),
                       .largura = 5535, .altura = 2415, .topicoAjuda = QStringLiteral("ProdutoT"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de Produtos."),
                       .dicaFechar = QStringLiteral("Fecha a janela atual.")},
            .tabela = QStringLiteral("Produtot"), .indiceChave = QStringLiteral("Produto1"),
            .indiceDescricao = QStringLiteral("Produto2"), .campoChave = QStringLiteral("Codigo"),
            .campoDescricao = QStringLiteral("Descricao"),
            .tipoChave = TipoChave::Numerada, .larguraDescricao = 20,
            .botaoPesquisa = QStringLiteral("cmdPesquisa"),
            .dicaChave = QStringLiteral("Digite aqui o código do Produto."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição do Produto."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de Produtos cadastrados."),
            .codigoSelecionado = &Session::CodigoSelecionadoProduto, .pesquisa = QStringLiteral("PesquisaProdutoT"),
            .pesquisaMantemEscolha = true, .renumeraAoGravar = true, .pesquisaDaDescricaoOciosa = true,
            .duplicadaMantemChave = true, .repeteGravacaoDoInicio = false,
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código do Produto não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descricao do Produto não deve ficar vazio."),
                          .descricaoVaziaAlteracao = QStringLiteral("O campo de descrição do Produto não deve ficar vazio."),
                          .descricaoDuplicada = QStringLiteral(
                              "ATENÇÃO!!! Você esta tentando gravar o nome de um Produto já cadastrado no sistema com outro código. VERIFIQUE!!!"),
                          .erroGravacao = QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."),
                          .perguntaExclusao = QStringLiteral("Elimina o registro atual?"),
                          .novoSemChave = QStringLiteral("ATENÇÃO!!! Você deve preencher o codigo do Produto de um registro novo."),
                          .palavraCodigo = QStringLiteral("codigo")}};
}

}  // namespace

// The local names are set once from the inherited pointers and must go on pointing to the same
// widgets.
FrmProdutoT::FrmProdutoT(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa) {}

FrmProdutoT::~FrmProdutoT() = default;

void FrmProdutoT::GravaDados() { gravaNovo(); }
