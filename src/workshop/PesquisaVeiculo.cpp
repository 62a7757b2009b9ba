/*
 * Shows vehicles as two fixed-width columns, plate and name, whose order follows the sort option.
 * The value handed back is cut out of the line's text by position, so textoDaLinha and
 * valorDigitado must agree on widths, separator and column order.
 */
#include "workshop/PesquisaVeiculo.h"

#include <utility>

namespace {

// Both widths serve twice, to build the line and to find the plate in it again; the plate's 7 is
// also the size of OrdemServico.Veiculo.
constexpr int LarguraPlaca = 7;
constexpr int LarguraNome = 40;

ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaVeiculo"), .lista = QStringLiteral("CmbVeiculo"),
            .tabela = QStringLiteral("Veiculo"),
            .separador = QStringLiteral(" | "),
            .variavel = &Session::CodigoSelecionadoVeiculo,
            .dicaJanela = QStringLiteral("Tela de consulta de veiculos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos veiculos cadastrados."),
            .dicaFechar = QStringLiteral("Volta a tela anterior."),
            .largura = 6615, .altura = 3840, .topoLista = 480, .topoFaixa = 3480,
            .nomeFechar = QStringLiteral("cmdVoltar"),
            .ordens = {
                {QStringLiteral("OptPlaca"), QStringLiteral("&Placa"),
                 QStringLiteral("Classifica a consulta de veículos pelo nº da placa."), 120, 210, 975, 285, 5180},
                {QStringLiteral("OptProprietario"), QStringLiteral("&Veiculo"),
                 QStringLiteral("Classifica a consulta de veículos pelo nome do veiculo."), 1300, 210, 1215, 285, 1300},
            },
            .ordemLevaFocoALista = false};
}

}  // namespace

// The indexes follow the order of the ordens list in configuracao: 0 is the plate, 1 the name.
// Swapping the entries there would swap these two members and the meaning of ordem().
PesquisaVeiculo::PesquisaVeiculo(QWidget* parent)
    : PesquisaBase(configuracao(), parent), OptPlaca(Ordens[0]), OptProprietario(Ordens[1]) {}

PesquisaVeiculo::~PesquisaVeiculo() = default;

QString PesquisaVeiculo::textoDaLinha(const db::Recordset& rs) const {
    const QString placa = rs["placa"].toString();
    const QString nome = rs["caminhao"].toString();
    if (ordem() == 0) return LinhaDeColunas({{placa, LarguraPlaca}, {nome, LarguraNome}}, config().separador);
    return LinhaDeColunas({{nome, LarguraNome}, {placa, LarguraPlaca}}, config().separador);
}

// Goes through the text instead of reading the field, so a listed row and a typed line yield the
// plate by the same rule.
QString PesquisaVeiculo::valorDaLinha(const db::Recordset& rs) const { return valorDigitado(textoDaLinha(rs)); }

// The plate leads the line, or follows the name and its separator.
QString PesquisaVeiculo::valorDigitado(const QString& texto) const {
    // In name order the plate starts at 40 + 3 = 43, after the name column and " | ". A text
    // shorter than that gives an empty result.
    const int inicio = ordem() == 0 ? 0 : LarguraNome + int(config().separador.size());
    return texto.mid(inicio, LarguraPlaca).trimmed();
}
