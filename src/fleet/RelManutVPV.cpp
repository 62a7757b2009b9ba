/*
 * Shows or prints the maintenance items of a period by vehicle and product. Abre and Imprime store
 * the four values through recebe, and the caption and the query are built from them afterwards.
 * The rows come ready from ItensPorVeiculoEProduto; this class keeps the choice and names the
 * columns.
 */
#include "fleet/RelManutVPV.h"

#include "core/Session.h"
#include "platform/value/BrazilianText.h"

RelManutVPV::RelManutVPV(QWidget* parent)
    : SaidaManutencao({.nome = "RelManutVPV",
                       .trabalho = QStringLiteral("Manutenção por Veículo e Produto"),
                       .titulo = QStringLiteral("Relatório de Notas de Manutenção por Veículo e Produto."),
                       .testaAntes = true},
                      parent) {
    titulosDaLista({{QStringLiteral("Fornecedor"), 1},
                    {QStringLiteral("Documento"), 43},
                    {QStringLiteral("Data"), 59},
                    {QStringLiteral("Quantidade"), 75},
                    {QStringLiteral("Valor Total"), 90}},
                   TopoDaLista);
}

RelManutVPV::~RelManutVPV() = default;

// The plate and the product are stored as given, empty ones included, so the meaning of empty as
// "all" reaches the query unchanged.
void RelManutVPV::recebe(const QString& placa, const QString& produto, const QDate& inicio, const QDate& fim) {
    placa_ = placa;
    produto_ = produto;
    periodo_ = {inicio, fim};
}

void RelManutVPV::Abre(const QString& placa, const QString& produto, const QDate& inicio, const QDate& fim) {
    // The values must be stored before the window opens, since the caption and the rows depend on
    // them.
    recebe(placa, produto, inicio, fim);
    showModal();
}

bool RelManutVPV::Imprime(const QString& placa, const QString& produto, const QDate& inicio, const QDate& fim) {
    recebe(placa, produto, inicio, fim);
    return imprime();
}

void RelManutVPV::preparaJanela() {
    // The caption names the period but neither vehicle nor product, so it reads the same for one
    // vehicle as for all.
    setWindowTitle(QStringLiteral("Relatório de Notas de Manutenção por Veículo e Produto. Período de ") +
                   br::formatDate(periodo_.inicio) + QStringLiteral(" à ") + br::formatDate(periodo_.fim) + u'.');
}

manutencao::Linhas RelManutVPV::linhas() {
    // The two codes go in as plate, then product. Both are strings, so swapping them would still
    // compile.
    return manutencao::ItensPorVeiculoEProduto(Sessao().BancoDados, placa_, produto_, periodo_);
}

std::vector<PaginaDeRelatorio::NaColuna> RelManutVPV::titulosImpressos() const {
    return {{2, QStringLiteral("Placa")},
            {11, QStringLiteral("Veículo")},
            {54, QStringLiteral("Documento")},
            {68, QStringLiteral("Data")},
            {90, QStringLiteral("Valor")}};
}
