/*
 * Fills one configuration record for the drivers' listing and hands it to the ListagemCadastro
 * constructor, which gets all that sets this window apart from its sister listings.
 */
#include "shell/FrmListMotorista.h"

namespace {

ConfiguracaoListagem configuracao() {
    ConfiguracaoListagem c;
    c.nome = QStringLiteral("FrmListMotorista");
    c.titulo = QStringLiteral("Listagem de Motoristas");
    c.nomeCabecalho = QStringLiteral("Label2");
    c.cabecalho = QStringLiteral("Listagem de Motoristas");
    c.legendaTudo = QStringLiteral("Todos os Motoristas ");
    c.legendaSelecao = QStringLiteral("Selecionar Motorista");
    c.legendaCodigo = QStringLiteral("Motorista:");
    c.nomeCaixa = QStringLiteral("TxtCodigo");
    c.tamanhoCodigo = 4;
    c.nomeDescricao = QStringLiteral("LblDescMotorista");
    c.nomeImprimir = QStringLiteral("cmdImprimir");
    c.tabela = QStringLiteral("Motorista");
    c.indice = QStringLiteral("Motorista1");
    // The same 4 as the length given for the code box above.
    c.digitos = 4;
    c.campoNome = QStringLiteral("Nome");
    c.pesquisa = QStringLiteral("PesquisaMotorista");
    // The address of a Session field, not its value: the base class is told which field belongs to
    // this listing.
    c.variavel = &Session::CodigoSelecionadoMotorista;
    c.arquivo = QStringLiteral("ListMotorista.rpt");
    c.tituloTodos = QStringLiteral("Listagem de Motoristas");
    // The text ends on an open quote, so it is the beginning of a title and not a whole one.
    c.tituloFicha = QStringLiteral("Ficha Cadastro Motorista de '");
    c.campoFormula = QStringLiteral("{Motorista.Codigo}");
    c.mensagemInexistente = QStringLiteral("Código de motorista inexistente.");
    c.mensagemVazio = QStringLiteral("O campo referente ao código do motorista não deve ficar vazio.");
    c.nomeEmCaixaPropria = true;
    return c;
}

}  // namespace

FrmListMotorista::FrmListMotorista(QWidget* parent) : ListagemCadastro(configuracao(), parent) {}

FrmListMotorista::~FrmListMotorista() = default;
