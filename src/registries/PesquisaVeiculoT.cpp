/*
 * Shows vehicles as lines of three columns, plate, owner and model, with the first two swapped
 * when the user sorts by owner. The base class gets the configuration, and the overrides build
 * each line and cut the plate back out of it. The column widths and the separator thus serve both
 * the writing and the reading of a line, and must stay the same for both.
 */
#include "registries/PesquisaVeiculoT.h"

#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"

#include <QStringList>

#include <utility>

namespace {

constexpr int LarguraPlaca = 7;
constexpr int LarguraProprietario = 50;
constexpr int LarguraModelo = 19;

ConfiguracaoPesquisa configuracao() {
    // No index or field names are given: the two entries in ordens offer the sort, and the
    // overrides below name the fields themselves.
    return {.nome = QStringLiteral("PesquisaVeiculoT"), .lista = QStringLiteral("CmbVeiculo"),
            .tabela = QStringLiteral("Veiculo"),
            .separador = QStringLiteral(" | "),
            .variavel = &Session::CodigoSelecionadoVeiculo,
            .dicaJanela = QStringLiteral("Tela de consulta de veiculos cadastrados."),
            .dicaLista = QStringLiteral("Listagem dos veiculos cadastrados."),
            .largura = 12015, .altura = 3840, .topoLista = 480, .topoFaixa = 3480,
            .titulos = {{QStringLiteral("Label2"), QStringLiteral(" Modelo"), 7800, 240, 915, 315}},
            .ordens = {
                {QStringLiteral("OptPlaca"), QStringLiteral("&Placa"),
                 QStringLiteral("Classifica a consulta de veículos pelo nº da placa."), 120, 210, 975, 285, 6360},
                {QStringLiteral("OptProprietario"), QStringLiteral("P&roprietário"),
                 QStringLiteral("Classifica a consulta de veículos pelo nome do proprietário."), 1200, 210, 1815, 285, 1200},
            },
            .ordemLevaFocoALista = false};
}

}  // namespace

// The base is built before these members, so Ordens can be read here; its positions follow ordens
// above, plate 0 and owner 1.
PesquisaVeiculoT::PesquisaVeiculoT(QWidget* parent)
    : PesquisaBase(configuracao(), parent), OptPlaca(Ordens[0]), OptProprietario(Ordens[1]) {
    // The headings of this list stand on a darker grey.
    const QString cinzaEscuro = QStringLiteral("color: white; background-color: rgb(128, 128, 128);");
    for (ui::OptionButton* opcao : Ordens) opcao->setStyleSheet(cinzaEscuro);
    for (ui::Label* titulo : Titulos) titulo->setStyleSheet(cinzaEscuro);
}

PesquisaVeiculoT::~PesquisaVeiculoT() = default;

QString PesquisaVeiculoT::textoDaLinha(const db::Recordset& rs) const {
    QString primeiro = ColunaFixa(rs["placa"].toString(), LarguraPlaca);
    QString segundo = ColunaFixa(rs["proprietario"].toString(), LarguraProprietario);
    if (ordem() == 1) std::swap(primeiro, segundo);
    return QStringList{primeiro, segundo, ColunaFixa(rs["caminhao"].toString(), LarguraModelo)}.join(
        config().separador);
}

QString PesquisaVeiculoT::valorDaLinha(const db::Recordset& rs) const {
    return valorDigitado(textoDaLinha(rs));
}

// The plate leads the line, or follows the owner and its separator.
QString PesquisaVeiculoT::valorDigitado(const QString& texto) const {
    // Sorted by owner, the plate starts at 50 + 3 = 53, after the owner column and its separator;
    // this holds only while that column is exactly 50 characters wide.
    const int inicio = ordem() == 0 ? 0 : LarguraProprietario + int(config().separador.size());
    return texto.mid(inicio, LarguraPlaca).trimmed();
}
