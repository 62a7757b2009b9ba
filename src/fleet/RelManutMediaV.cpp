/*
 * Shows or prints, for one vehicle and period, each product's quantity, value, kilometres run and
 * average. Abre and Imprime store the plate and dates through recebe, and linhas then asks for the
 * averages as ready-made lines of text. The class does no arithmetic of its own; it supplies the
 * headings, the caption and the vehicle's description around those lines.
 */
#include "fleet/RelManutMediaV.h"

#include "core/Consultas.h"
#include "core/Session.h"
#include "platform/ui/Label.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"

#include <QFont>

RelManutMediaV::RelManutMediaV(QWidget* parent)
    : SaidaManutencao({.nome = "RelManutMediaV",
                       .trabalho = QStringLiteral("Média de Consumo de Produtos"),
                       .titulo = QStringLiteral("Relatório de Notas de Manutenção. Média de Consumo.")},
                      parent) {
    LblVeiculo = rotulo("LblVeiculo", QStringLiteral("Veículo:"), 120, 240, 1000);
    LblDescVeiculo = rotulo("LblDescVeiculo", QString(), 1140, 240, 9000);
    titulosDaLista({{QStringLiteral("Produto"), 1},
                    {QStringLiteral("Quantidade"), 46},
                    {QStringLiteral("Valor Total"), 60},
                    {QStringLiteral("Km Rodados"), 76},
                    {QStringLiteral("Média*"), 95}},
                   TopoDaLista);
    // Explains the asterisk in the "Média*" heading. By that unit, 5000 km run on 4 units of a
    // product read as 1250.
    LblNota = rotulo("LblNota", QStringLiteral("* Média de rodagem por unidade (Km/Und)."), 120, 6720, 4000);
    LblNota->setFont(QFont(QStringLiteral("Tahoma"), 8.25, QFont::Bold));
}

RelManutMediaV::~RelManutMediaV() = default;

void RelManutMediaV::recebe(const QString& placa, const QDate& inicio, const QDate& fim) {
    placa_ = placa;
    periodo_ = {inicio, fim};
    // The vehicle's description comes from the Caminhao field, looked up by plate.
    const QString nome =
        BuscaCampo(QStringLiteral("Caminhao"), QStringLiteral("Veiculo"), QStringLiteral("Placa"), placa, QString()).toString();
    // The text is read back by partesImpressas, so the window and the paper name the vehicle
    // alike.
    LblDescVeiculo->setText(placa + QStringLiteral(" - ") + nome);
}

void RelManutMediaV::Abre(const QString& placa, const QDate& inicio, const QDate& fim) {
    recebe(placa, inicio, fim);
    showModal();
}

bool RelManutMediaV::Imprime(const QString& placa, const QDate& inicio, const QDate& fim) {
    recebe(placa, inicio, fim);
    return imprime();
}

void RelManutMediaV::preparaJanela() {
    setWindowTitle(QStringLiteral("Relatório de Notas de Manutenção. Médias de Consumo no período de ") +
                   br::formatDate(periodo_.inicio) + QStringLiteral(" à ") + br::formatDate(periodo_.fim) + u'.');
}

manutencao::Linhas RelManutMediaV::linhas() {
    manutencao::Linhas linhas;
    // The averages arrive as plain text, while the base class expects rows of three members. The
    // text fills the first and the other two stay empty. With no averages the loop does not run
    // and the list of rows is empty.
    for (const QString& texto : manutencao::MediasDeConsumo(Sessao().BancoDados, placa_, periodo_))
        linhas.push_back({texto, {}, {}});
    return linhas;
}

QStringList RelManutMediaV::partesImpressas() const { return {QStringLiteral("Veículo: ") + LblDescVeiculo->text()}; }

std::vector<PaginaDeRelatorio::NaColuna> RelManutMediaV::titulosImpressos() const {
    // On paper the last heading spells out the unit, Km/Und., in place of the asterisk, whose note
    // is a label of the window.
    return {{15, QStringLiteral("Produto")},
            {46, QStringLiteral("Quantidade")},
            {60, QStringLiteral("Valor Total")},
            {76, QStringLiteral("Km Rodados")},
            {91, QStringLiteral("Km/Und.")}};
}
