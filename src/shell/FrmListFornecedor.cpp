#include "shell/FrmListFornecedor.h"

namespace {

ConfiguracaoListagem configuracao() {
    ConfiguracaoListagem c;
    c.nome = QStringLiteral("FrmListFornecedor");
    c.titulo = QStringLiteral("Listagem de Fornecedores");
    c.nomeCabecalho = QStringLiteral("Label2");
    c.cabecalho = QStringLiteral("Fornecedores");
    c.legendaTudo = QStringLiteral("&Todos os Fornecedores");
    c.legendaSelecao = QStringLiteral("&Selecionar Fornecedor");
    c.legendaCodigo = QStringLiteral("Fornecedor:");
    c.nomeCaixa = QStringLiteral("TxtCodigo");
    c.tamanhoCodigo = 5;
    c.nomeDescricao = QStringLiteral("LblDescFornecedor");
    c.nomeImprimir = QStringLiteral("cmdImprimir");
    c.tabela = QStringLiteral("fornecedores");
    c.indice = QStringLiteral("fornecedor1");
    c.digitos = 5;
    c.campoNome = QStringLiteral("Fantasia");
    c.pesquisa = QStringLiteral("PesquisaFornecedor");
    c.variavel = &Session::CodigoSelecionadoFornecedor;
    c.arquivo = QStringLiteral("ListFornecedor.rpt");
    c.tituloTodos = QStringLiteral("Listagem de Fornecedores");
    c.tituloFicha = QStringLiteral("Ficha Cadastro Fornecedor de '");
    c.campoFormula = QStringLiteral("{Fornecedores.Codigo}");
    c.mensagemInexistente = QStringLiteral("Código de fornecedor inexistente.");
    c.mensagemVazio = QStringLiteral("O campo referente ao código do fornecedor não deve ficar vazio.");
    c.teclasComModificadores = true;
    c.passaBanco = true;
    c.formulaVaziaParaTodos = false;
    return c;
}

}  // namespace

FrmListFornecedor::FrmListFornecedor(QWidget* parent) : ListagemCadastro(configuracao(), parent) {}

FrmListFornecedor::~FrmListFornecedor() = default;
