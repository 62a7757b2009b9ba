#pragma once

#include "platform/value/Currency.h"
#include "registries/ColunasDoRegistro.h"
#include "workshop/OrdemServico.h"

#include <QString>
#include <QWidget>

#include <vector>

class QFrame;

namespace ui {
class Label;
class TextBox;
}  // namespace ui

// The order's totals as the user sees them under the item list: the count of
// items, the sum, additions, discounts and total, and the box in which the
// order's own discount or addition is typed. An adjustment accepted is told
// by `ajusteMudou`, Enter in its box by `ajusteDigitado`.
class PainelDeTotais : public QWidget {
    Q_OBJECT
public:
    explicit PainelDeTotais(QWidget* janela);
    ~PainelDeTotais() override;

    ui::Label* LblItens;
    ui::TextBox* TxtSubTotal;
    ui::TextBox* TxtAcrescimos;
    ui::TextBox* TxtDescontos;
    ui::TextBox* TxtTotal;

    QFrame* ShpAjuste;
    ui::Label* LblAjuste;
    ui::TextBox* TxtAjuste;
    ui::Label* LblPercJ;
    ui::Label* LblEm;
    ui::TextBox* TxtBase;

    // The order's addition and discount as typed: an amount when ...Real,
    // else a percentage of the items' sum.
    bool gAcrescimoReal = false;
    Currency gAcrescimo;
    bool gDescontoReal = false;
    Currency gDesconto;

    // The total boxes in the order Tab takes them; the adjustment's box is
    // apart: Tab reaches it after the header's date.
    ColunasDoRegistro colunas() const;
    ColunasDoRegistro colunasDoAjuste() const;
    std::vector<ui::TextBox*> caixasDeTotal() const;

    // The order's totals; an order without items shows none and keeps no
    // adjustment.
    void mostra(const TotaisDaOrdem& totais, bool algumItem);
    void zeraAjustes();

    void CmdAjuste_Click(bool desconto);
    void fechaAjuste();
    Q_SLOT void TxtAjuste_LostFocus();

    Q_SIGNAL void ajusteMudou();
    Q_SIGNAL void ajusteDigitado();

private:
    void criaTotais();
    void criaAjuste();
    void legendaDoAjuste();

    // What the adjustment box is editing: "Desconto" or "Acréscimo".
    QString tagDoAjuste_;
};
