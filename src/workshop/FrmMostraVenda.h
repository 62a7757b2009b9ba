#pragma once

#include "platform/ui/Form.h"

#include <QString>

namespace ui {
class CommandButton;
class Label;
class ListBox;
}  // namespace ui

struct VendaGravada;

// A closed sale shown as it was stored, to be read only: the customer, the
// seller, the service order it closed, its items, totals and instalments.
// The customer's ledger sheet opens it for the sale number it hands over in
// the session (VendaSelecionada); for a number no sale is stored under it
// says so and does not open. Opened while another desk holds the file it
// says so, stays empty and reads the sale when the clerk comes back to it.
class FrmMostraVenda : public ui::Form {
    Q_OBJECT
public:
    explicit FrmMostraVenda(QWidget* parent = nullptr);
    ~FrmMostraVenda() override;

    ui::Label* LblCliente;
    ui::Label* LblData;
    ui::Label* LblVendedor;
    ui::Label* LblOrdem;
    ui::Label* LblPagamento;
    ui::ListBox* LstItens;
    ui::Label* LblTotais;
    ui::ListBox* LstParcelas;
    ui::Label* LblObservacao;
    ui::CommandButton* CmdFechar;

protected:
    void Form_Load() override;

private:
    void criaControles();
    void mostra(const VendaGravada& venda);
    // Shows the sale of the number handed over: false, once said, when there
    // is none to show.
    bool leVenda();

    QString codigo_;
};
