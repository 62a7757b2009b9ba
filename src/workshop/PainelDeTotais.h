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
// order's own discount or addition is typed.
class PainelDeTotais : public QWidget {
    Q_OBJECT
public:
    // What the panel asks of the window.
    class Janela {
    public:
        // An adjustment accepted: the order is summed again.
        virtual void ajusteMudou() = 0;
        // Where the focus goes after Enter in the adjustment's box, and from
        // a total box, which only shows.
        virtual QWidget* aposAjuste() const = 0;
        virtual QWidget* aposTotal() const = 0;

    protected:
        ~Janela() = default;
    };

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

    // The handlers, bound once the window answers for them.
    void liga(Janela& janela);

    // The order's totals; an order without items shows none and keeps no
    // adjustment.
    void mostra(const TotaisDaOrdem& totais, bool algumItem);
    void zeraAjustes();
    // The order's own adjustments into the order, or back from a stored one;
    // whether the order carries either.
    void preenche(OrdemDeServico& ordem) const;
    void mostraAjustes(const OrdemDeServico& ordem);
    bool ajustado() const;

    void CmdAjuste_Click(bool desconto);
    void fechaAjuste();
    // Escape closes an open adjustment's box; true when there was one.
    bool fechaComEscape();
    Q_SLOT void TxtAjuste_LostFocus();

private:
    void criaTotais();
    void criaAjuste();
    void legendaDoAjuste();

    Janela* janela_ = nullptr;
    // What the adjustment box is editing: "Desconto" or "Acréscimo".
    QString tagDoAjuste_;
};
