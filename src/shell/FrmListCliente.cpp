#include "shell/FrmListCliente.h"

namespace {

ConfiguracaoListagem configuracao() {
    ConfiguracaoListagem c;
    c.nome = QStringLiteral("FrmListCliente");
    c.titulo = QStringLiteral("Listagem de Clientes");
    c.nomeCabecalho = QStringLiteral("Info");
    c.cabecalho = QStringLiteral("Listagem de Clientes");
    c.legendaTudo = QStringLiteral("&Todos os Clientes");
    c.legendaSelecao = QStringLiteral("&Selecionar Cliente");
    c.legendaCodigo = QStringLiteral("&Cliente...:");
    c.nomeCaixa = QStringLiteral("TxtCliente");
    c.tamanhoCodigo = 6;
    c.nomeDescricao = QStringLiteral("LblDescCliente");
    c.nomeImprimir = QStringLiteral("CmdVideo");
    c.tabela = QStringLiteral("Clientes");
    c.indice = QStringLiteral("Cliente1");
    c.digitos = 4;
    c.campoNome = QStringLiteral("Nome");
    c.pesquisa = QStringLiteral("PesquisaCliente");
    c.variavel = &Session::CodigoSelecionadoCliente;
    c.arquivo = QStringLiteral("ListCliente.rpt");
    c.tituloTodos = QStringLiteral("Listagem de Clientes");
    c.tituloFicha = QStringLiteral("Ficha Cadastro de Cliente");
    c.campoFormula = QStringLiteral("{Clientes.Codigo}");
    c.mensagemInexistente = QStringLiteral("Código de cliente inexistente.");
    c.mensagemVazio = QStringLiteral("O campo referente ao código do cliente não deve ficar vazio.");
    c.confirmaAoSair = true;
    c.teclasComModificadores = true;
    c.passaBanco = true;
    c.fichaComNome = false;
    return c;
}

}  // namespace

FrmListCliente::FrmListCliente(QWidget* parent) : ListagemCadastro(configuracao(), parent) {}

FrmListCliente::~FrmListCliente() = default;
