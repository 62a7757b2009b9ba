#include "registries/PesquisaMotorista.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaMotorista");
    c.lista = QStringLiteral("CmbMotorista");
    c.tabela = QStringLiteral("Motorista");
    c.indice = QStringLiteral("Motorista2");
    c.campoTexto = QStringLiteral("nome");
    c.campoChave = QStringLiteral("codigo");
    c.larguraTexto = 60;
    c.separador = QStringLiteral(" | ");
    c.digitosChave = 4;
    c.tamanhoChave = 4;
    c.variavel = &Session::CodigoSelecionadoMotorista;
    c.dicaJanela = QStringLiteral("Tela de consulta de motoristas cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos motoristas cadastrados.");
    c.teclasDeFuncao = false;
    c.largura = 8685;
    c.altura = 4590;
    c.topoLista = 480;
    c.topoFaixa = 4200;
    c.titulos.push_back({QStringLiteral("LblUf"), QStringLiteral(" Nome"), 180, 240, 735, 255});
    c.titulos.push_back({QStringLiteral("Label2"), QStringLiteral("Código"), 7560, 240, 735, 255});
    return c;
}

}  // namespace

PesquisaMotorista::PesquisaMotorista(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaMotorista::~PesquisaMotorista() = default;
