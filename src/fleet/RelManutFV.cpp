/*
 * Shows or prints the maintenance notes of one supplier in a period. Abre and Imprime store the
 * supplier and the dates through recebe before anything else, since the caption, the query and the
 * printed heading are all built from them. The query runs in linhas, so it sees whatever recebe
 * stored last.
 */
#include "fleet/RelManutFV.h"

#include "core/Consultas.h"
#include "core/Session.h"
#include "platform/ui/Label.h"
#include "platform/value/BrazilianText.h"

RelManutFV::RelManutFV(QWidget* parent)
    : SaidaManutencao({.nome = "RelManutFV",
                       .trabalho = QStringLiteral("Notas de Manutenção por Fornecedor"),
                       .titulo = QStringLiteral("Relatório de Notas de Manutenção por Fornecedor.")},
                      parent) {
    // This caption introduces the supplier, as its text shows; the plate and the vehicle are
    // columns of the list instead.
    LblVeiculo2 = rotulo("LblVeiculo2", QStringLiteral("Fornecedor:"), 120, 240, 1300);
    LblDescFornecedor = rotulo("LblDescFornecedor", QString(), 1440, 240, 9000);
    titulosDaLista({{QStringLiteral("Placa"), 1},
                    {QStringLiteral("Veículo"), 11},
                    {QStringLiteral("Documento"), 47},
                    {QStringLiteral("Data"), 65},
                    {QStringLiteral("Valor"), 96}},
                   TopoDaLista);
}

RelManutFV::~RelManutFV() = default;

// The supplier's name is read here, so that a printout started from the
// selection window names its supplier as the window does.
void RelManutFV::recebe(const QString& fornecedor, const QDate& inicio, const QDate& fim) {
    fornecedor_ = fornecedor;
    // The period is kept in a field inherited from the base class, which both preparaJanela and
    // linhas read.
    periodo_ = {inicio, fim};
    const QString nome =
        BuscaCampo(QStringLiteral("Fantasia"), QStringLiteral("Fornecedores"), QStringLiteral("Codigo"), fornecedor, QString())
            .toString();
    // The label holds the code and the name together, and partesImpressas prints that same text
    // after its own "Fornecedor: ".
    LblDescFornecedor->setText(fornecedor + QStringLiteral(" - ") + nome);
}

void RelManutFV::Abre(const QString& fornecedor, const QDate& inicio, const QDate& fim) {
    recebe(fornecedor, inicio, fim);
    showModal();
}

bool RelManutFV::Imprime(const QString& fornecedor, const QDate& inicio, const QDate& fim) {
    recebe(fornecedor, inicio, fim);
    return imprime();
}

void RelManutFV::preparaJanela() {
    // The caption carries the dates, so it can't be set in the constructor, where the period is
    // not yet known.
    setWindowTitle(QStringLiteral("Relatório de Notas de Manutenção por Fornecedor. Período de ") +
                   br::formatDate(periodo_.inicio) + QStringLiteral(" à ") + br::formatDate(periodo_.fim) + u'.');
}

manutencao::Linhas RelManutFV::linhas() {
    return manutencao::NotasDoFornecedor(Sessao().BancoDados, fornecedor_, periodo_);
}

QStringList RelManutFV::partesImpressas() const { return {QStringLiteral("Fornecedor: ") + LblDescFornecedor->text()}; }

std::vector<PaginaDeRelatorio::NaColuna> RelManutFV::titulosImpressos() const {
    // These are the positions on paper, apart from those on screen: Documento stands at 54 here
    // and at 47 in the list.
    return {{2, QStringLiteral("Placa")},
            {11, QStringLiteral("Veículo")},
            {54, QStringLiteral("Documento")},
            {68, QStringLiteral("Data")},
            {90, QStringLiteral("Valor")}};
}
