/*
 * Describes the driver pick list as data and hands it to PesquisaBase, which gets the table, its
 * index, the two fields, the session variable and the layout through the constructor.
 */
#include "registries/PesquisaMotorista.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // Designated initialisers must stand in the order in which the struct declares its fields, so
    // a new setting goes in its declared place, not at the end.
    return {.nome = QStringLiteral("PesquisaMotorista"), .lista = QStringLiteral("CmbMotorista"),
            .tabela = QStringLiteral("Motorista"), .indice = QStringLiteral("Motorista2"),
            .campoTexto = QStringLiteral("nome"), .campoChave = QStringLiteral("codigo"), .larguraTexto = 60,
            .separador = QStringLiteral(" | "), .digitosChave = 4, .tamanhoChave = 4,
            .variavel = &Session::CodigoSelecionadoMotorista,
            .dicaJanela = QStringLiteral("Tela de consulta de motoristas cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos motoristas cadastrados."),
            .teclasDeFuncao = false, .largura = 8685, .altura = 4590, .topoLista = 480, .topoFaixa = 4200,
            .titulos = {{QStringLiteral("LblUf"), QStringLiteral(" Nome"), 180, 240, 735, 255},
                        {QStringLiteral("Label2"), QStringLiteral("Código"), 7560, 240, 735, 255}}};
}

}  // namespace

PesquisaMotorista::PesquisaMotorista(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaMotorista::~PesquisaMotorista() = default;
