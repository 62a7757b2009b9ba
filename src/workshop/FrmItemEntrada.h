#pragma once

#include "platform/ui/Form.h"
#include "registries/LinhaMostrada.h"
#include "workshop/EntradaDeNota.h"

#include <QDate>
#include <QString>

#include <optional>

namespace ui {
class CommandButton;
class Label;
class TextBox;
}  // namespace ui

// What the item window does to the invoice shown in the stock entry.
enum class PapelDoItem { Inclui, Altera, Exclui };

// The invoice the items belong to.
struct NotaDoItem {
    QString fornecedor;
    QString nota;
    QDate dataEntrada;
};

// One item of a purchase invoice: a registered product with a stock record,
// its units, pieces per unit, unit value and the ICMS and IPI rates. Adds the
// item to the invoice, changes one of its items or deletes one, then closes.
class FrmItemEntrada : public ui::Form {
    Q_OBJECT
public:
    FrmItemEntrada(PapelDoItem papel, NotaDoItem nota, QWidget* parent = nullptr);
    ~FrmItemEntrada() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* CmdProduto;
    ui::Label* LblProduto;
    ui::TextBox* TxtUnidade;
    ui::TextBox* TxtQuantidade;
    ui::TextBox* TxtValorUnitario;
    ui::Label* LblValorTotal;
    ui::TextBox* TxtIcms;
    ui::TextBox* TxtIpi;
    ui::CommandButton* CmdGravar;
    ui::CommandButton* CmdFechar;
    ui::Label* Mensagem;

    Q_SLOT void TxtCodigo_KeyPress(int& keyAscii);
    Q_SLOT void CmdProduto_Click();
    Q_SLOT void CmdGravar_Click();

    // The invoice's items as this window's write left them, read inside that
    // write; none while it wrote nothing. The caller lists them from here:
    // a file another desk takes right after the commit meets nothing of it.
    const std::optional<ItensDaNota>& itensGravados() const { return gravados_; }

protected:
    void Form_Load() override;

private:
    void criaControles();
    ui::TextBox* criaCaixa(const QString& nome, const QString& rotulo, int topo, const QString& dica);
    // The product typed or picked: registered, with a stock record and, to
    // change or delete, on the invoice. False after saying why.
    bool aceitaProduto(const QString& codigo);
    void mostraItem();
    void calculaTotal();
    bool faltaValor();
    void grava();
    void escreve();

    PapelDoItem papel_;
    NotaDoItem nota_;
    QString codigo_;  // the product accepted
    LinhaMostrada mostrado_;  // the item as shown, to change or delete
    std::optional<ItensDaNota> gravados_;
};
