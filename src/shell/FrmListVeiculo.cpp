/*
 * Describes the vehicles' listing in one configuration record and passes it to ListagemCadastro;
 * the class adds no behaviour of its own here.
 */
#include "shell/FrmListVeiculo.h"

namespace {

ConfiguracaoListagem configuracao() {
    ConfiguracaoListagem c;
    c.nome = QStringLiteral("FrmListVeiculo");
    c.titulo = QStringLiteral("Listagem de Veículos");
    c.nomeCabecalho = QStringLiteral("Label2");
    c.cabecalho = QStringLiteral("Listagem de Veículos");
    c.legendaTudo = QStringLiteral("Todos os Veículos ");
    c.legendaSelecao = QStringLiteral("Selecionar Veículo");
    c.legendaCodigo = QStringLiteral("Veículo..:");
    c.nomeCaixa = QStringLiteral("TxtCodigo");
    c.tamanhoCodigo = 7;
    c.nomeDescricao = QStringLiteral("LblDescVeiculo");
    c.nomeImprimir = QStringLiteral("cmdImprimir");
    c.tabela = QStringLiteral("Veiculo");
    c.indice = QStringLiteral("Veiculo1");
    // Zero, where the drivers' listing has 4: the key is the plate, as the formula field below
    // shows, and not a number of fixed length.
    c.digitos = 0;
    // A vehicle has no name field to show, so the owner's field stands in for it beside the plate.
    c.campoNome = QStringLiteral("Proprietario");
    c.pesquisa = QStringLiteral("PesquisaVeiculoT");
    c.variavel = &Session::CodigoSelecionadoVeiculo;
    c.arquivo = QStringLiteral("ListVeiculo.rpt");
    c.tituloTodos = QStringLiteral("Listagem de Veículos");
    c.tituloFicha = QStringLiteral("Ficha Cadastro Veiculo de '");
    // This field must go on matching what is typed in the code box, here a plate of up to 7
    // characters.
    c.campoFormula = QStringLiteral("{Veiculo.Placa}");
    c.mensagemInexistente = QStringLiteral("Código de Veiculo inexistente.");
    c.mensagemVazio = QStringLiteral("O campo referente ao código do Veiculo não deve ficar vazio.");
    c.nomeEmCaixaPropria = true;
    return c;
}

}  // namespace

FrmListVeiculo::FrmListVeiculo(QWidget* parent) : ListagemCadastro(configuracao(), parent) {}

FrmListVeiculo::~FrmListVeiculo() = default;
