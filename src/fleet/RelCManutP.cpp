/*
 * Lets the user pick a product and shows or prints the maintenance notes that hold it for the
 * vehicle set in Veiculo. The base class drives the window through the overrides, which check the
 * product, look for items and hand over to RelCManutPV.
 */
#include "fleet/RelCManutP.h"

#include "core/Session.h"
#include "fleet/RelCManutPV.h"
#include "fleet/RelatoriosDeManutencao.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "registries/CaixaDeRegistro.h"

RelCManutP::RelCManutP(QWidget* parent)
    : SelecaoManutencao({.nome = "RelCManutP",
                         .legenda = QStringLiteral("Consulta em Notas de Manutenção"),
                         .titulo = QStringLiteral("Por Produto"),
                         .comPeriodo = false},
                        parent) {
    // Created before parte(), which takes the box and returns the label, button and description
    // built around it.
    TxtProduto = new ui::TextBox(this);
    TxtProduto->setObjectName(QStringLiteral("TxtProduto"));
    const Parte p = parte(0, "LblProduto", QStringLiteral("Produto.:"), TxtProduto, "CmdProduto", "LblDescProduto",
                          Produto());
    LblProduto = p.rotulo;
    CmdProduto = p.botao;
    LblDescProduto = p.descricao;
    p.registro->proximas = {CmdVideo};
}

RelCManutP::~RelCManutP() = default;

void RelCManutP::LimpaFiltro() {
    TxtProduto->clear();
    LblDescProduto->clear();
    TxtProduto->setFocus();
}

bool RelCManutP::criteriosAceitos() {
    return preenchida(TxtProduto, QStringLiteral("Atenção!!! Você deve selecionar um produto."));
}

bool RelCManutP::existe(const Periodo&) { return manutencao::HaItemDoProduto(Sessao().BancoDados, CodigoDaCaixa(*TxtProduto)); }

void RelCManutP::mostra(const Periodo&) {
    // The window is local, so it lasts until Abre returns. Veiculo must be set by whoever opens
    // this selection before either output is asked for.
    RelCManutPV janela(this);
    janela.Abre(Veiculo, CodigoDaCaixa(*TxtProduto));
}

bool RelCManutP::imprime(const Periodo&) {
    RelCManutPV janela(this);
    return janela.Imprime(Veiculo, CodigoDaCaixa(*TxtProduto));
}
