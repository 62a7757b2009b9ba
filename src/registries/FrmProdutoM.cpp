/*
 * Describes the product register in one settings record and leaves the running of the window to
 * RegistroPadrao. The constructor passes the record up and then gives the inherited code box and
 * lookup button their local names. The one action added is GravaDados, which goes straight to the
 * inherited insert.
 */
#include "registries/FrmProdutoM.h"

namespace {

// Called while the base class argument is being formed, so it must not depend on the window. A
// setting left out, such as larguraDescricao, keeps its default.
ConfiguracaoRegistro configuracao() {
    // The index names start with Produto, not with the table name ProdutoM, so neither can be
    // derived from the other. The session field CodigoSelecionadoProduto is also the one
    // FrmProdutoT uses, though the two windows open different lookups: a code left in it does not
    // tell which table it came from.
    return {.janela = {.nome = QStringLiteral("FrmProdutoM"), .titulo = QStringLiteral("Cadastro de Produtos"),
                       .topicoAjuda = QStringLiteral("ProdutosM"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de Produtos."),
                       .dicaFechar = QStringLiteral("Fecha a janela atual.")},
            .tabela = QStringLiteral("ProdutoM"), .indiceChave = QStringLiteral("Produto1"),
            .indiceDescricao = QStringLiteral("Produto2"), .campoChave = QStringLiteral("Codigo"),
            .campoDescricao = QStringLiteral("Descricao"),
            .tipoChave = TipoChave::Numerada, .larguraChave = 8,
            .rotuloChave = QStringLiteral("Código"), .botaoPesquisa = QStringLiteral("cmdPesquisa"),
            .dicaChave = QStringLiteral("Digite aqui o código do Produto."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição do Produto."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de Produtos cadastrados."),
            .codigoSelecionado = &Session::CodigoSelecionadoProduto, .pesquisa = QStringLiteral("PesquisaProdutoM"),
            .pesquisaMantemEscolha = true, .renumeraAoGravar = true, .duplicadaMantemChave = true,
            .repeteGravacaoDoInicio = false,
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código do Produto não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descricao do Produto não deve ficar vazio."),
                          .descricaoVaziaAlteracao = QStringLiteral("O campo de descrição do Produto não deve ficar vazio."),
                          .descricaoDuplicada = QStringLiteral(
                              "ATENÇÃO!!! Você esta tentando gravar o nome de um Produto já cadastrado no sistema com outro código. "
                              "VERIFIQUE!!!"),
                          .erroGravacao = QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."),
                          .perguntaRepetir = QStringLiteral("Deseja tentar a gravação novamente?"),
                          .perguntaExclusao = QStringLiteral("Elimina o registro atual?"),
                          .novoSemChave = QStringLiteral("Atenção!!! Você deve preencher o código do produto de um registro novo."),
                          .palavraCodigo = QStringLiteral("codigo")}};
}

}  // namespace

// TxtCodigo and cmdPesquisa are copies of inherited pointers, valid because the base constructor
// has finished by then; they create no second widget.
FrmProdutoM::FrmProdutoM(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa) {}

FrmProdutoM::~FrmProdutoM() = default;

void FrmProdutoM::GravaDados() { gravaNovo(); }
