/*
 * Asks for a supplier and a period and passes them to a RelManutFV, which shows or prints the
 * notes. existe tells whether the supplier has a note in the period, while mostra and imprime each
 * build a fresh output window, so no state passes from one report to the next. All three read the
 * supplier's code from the text box at the moment they are called.
 */
#include "fleet/RelManutF.h"

#include "core/Session.h"
#include "fleet/RelManutFV.h"
#include "fleet/RelatoriosDeManutencao.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "registries/CaixaDeRegistro.h"

RelManutF::RelManutF(QWidget* parent)
    : SelecaoManutencao({.nome = "RelManutF",
                         .legenda = QStringLiteral("Relatório de Manutenção de Veículos"),
                         .titulo = QStringLiteral("Por Fornecedor"),
                         .reabreBanco = true},
                        parent) {
    const Parte p = parte(0, "LblFornecedor", QStringLiteral("Fornecedor....:"), new ui::TextBox(this), "CmdFornecedor",
                          "LblDescFornecedor", Fornecedor());
    LblFornecedor = p.rotulo;
    TxtFornecedor = p.caixa;
    TxtFornecedor->setObjectName(QStringLiteral("TxtFornecedor"));
    CmdFornecedor = p.botao;
    LblDescFornecedor = p.descricao;
    p.registro->proximas = {TxtDataInicial};
    // An empty supplier box is answered with this message; unlike the vehicle and product report,
    // there is no choice here that stands for all suppliers.
    exige({{TxtFornecedor, {16, false, QStringLiteral("Atenção!!! Você deve selecionar um fornecedor.")}}});
}

RelManutF::~RelManutF() = default;

void RelManutF::LimpaFiltro() {
    TxtFornecedor->clear();
    LblDescFornecedor->clear();
    esvaziaDatas();
    TxtFornecedor->setFocus();
}

bool RelManutF::existe(const Periodo& periodo) {
    return manutencao::HaNotaDoFornecedor(Sessao().BancoDados, CodigoDaCaixa(*TxtFornecedor), {periodo.inicio, periodo.fim});
}

void RelManutF::mostra(const Periodo& periodo) {
    // The window lives on the stack, so this relies on Abre not returning before the modal window
    // is closed.
    RelManutFV janela(this);
    janela.Abre(CodigoDaCaixa(*TxtFornecedor), periodo.inicio, periodo.fim);
}

bool RelManutF::imprime(const Periodo& periodo) {
    RelManutFV janela(this);
    return janela.Imprime(CodigoDaCaixa(*TxtFornecedor), periodo.inicio, periodo.fim);
}
