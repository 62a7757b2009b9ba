/*
 * Asks for a plate and a period and passes them to a RelManutMediaV, which shows or prints the
 * average consumption of products. The plate box completes what is typed, and its row leads on to
 * the start date. existe, mostra and imprime read the plate afresh at each call, so they follow
 * the box as it stands.
 */
#include "fleet/RelManutMedia.h"

#include "core/Session.h"
#include "fleet/RelManutMediaV.h"
#include "fleet/RelatoriosDeManutencao.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaQueCompleta.h"

RelManutMedia::RelManutMedia(QWidget* parent)
    : SelecaoManutencao({.nome = "RelManutMedia",
                         .legenda = QStringLiteral("Relatório de Manutenção de Veículos"),
                         .titulo = QStringLiteral("Média de Consumo de Produtos")},
                        parent) {
    // The plate typed is completed with the first plate on file that begins with it.
    TxtVeiculo = CriaCaixaQueCompleta(this, QStringLiteral("TxtVeiculo"), 7, QStringLiteral("Veiculo"),
                                      QStringLiteral("Placa"));
    // Letters are turned to capitals, so a plate typed as abc1234 is taken as ABC1234.
    TxtVeiculo->setCaseMode(ui::TextBox::CaseMode::Upper);
    // The box is made beforehand because it is the completing kind; parte receives it and supplies
    // the label, button and description around it.
    const Parte p = parte(0, "LblVeiculo", QStringLiteral("Veículo.......:"), TxtVeiculo, "CmdVeiculo",
                          "LblDescVeiculo", Veiculo());
    LblVeiculo = p.rotulo;
    CmdVeiculo = p.botao;
    LblDescVeiculo = p.descricao;
    p.registro->proximas = {TxtDataInicial};
    exige({{TxtVeiculo, {16, false, QStringLiteral("Atenção!!! Você deve selecionar um veículo.")}}});
}

RelManutMedia::~RelManutMedia() = default;

void RelManutMedia::LimpaFiltro() {
    TxtVeiculo->clear();
    LblDescVeiculo->clear();
    esvaziaDatas();
    TxtVeiculo->setFocus();
}

bool RelManutMedia::existe(const Periodo& periodo) {
    // The question is whether the vehicle has notes in the period; the averages themselves are not
    // worked out until the output window asks for its rows.
    return manutencao::HaNotaDoVeiculo(Sessao().BancoDados, CodigoDaCaixa(*TxtVeiculo), {periodo.inicio, periodo.fim});
}

void RelManutMedia::mostra(const Periodo& periodo) {
    RelManutMediaV janela(this);
    janela.Abre(CodigoDaCaixa(*TxtVeiculo), periodo.inicio, periodo.fim);
}

bool RelManutMedia::imprime(const Periodo& periodo) {
    RelManutMediaV janela(this);
    return janela.Imprime(CodigoDaCaixa(*TxtVeiculo), periodo.inicio, periodo.fim);
}
