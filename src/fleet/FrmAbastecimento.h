#pragma once

#include "fleet/CaixasDaNota.h"
#include "platform/ui/Form.h"
#include "platform/value/Currency.h"

#include <QString>

#include <optional>

namespace ui {
class CommandButton;
class CompletingTextBox;
class Label;
class MaskEdBox;
class TextBox;
}  // namespace ui

// One fuelling of one vehicle: the supplier's document with its date, the
// vehicle and its odometer, the history of the ledger movement and one fuel
// product taken from stock. Saving stores the note, its ledger row and the
// stock it takes in one transaction; a stored fuelling note shown here can be
// deleted, giving its fuel back to stock.
class FrmAbastecimento : public ui::Form, public CabecalhoDaJanela {
    Q_OBJECT
public:
    explicit FrmAbastecimento(QWidget* parent = nullptr);
    ~FrmAbastecimento() override;

    ui::TextBox* TxtCodigo;
    ui::TextBox* TxtNome;
    ui::TextBox* TxtPreco;
    ui::Label* LblQuantidade;
    ui::TextBox* TxtQuantidade;
    ui::TextBox* TxtValorUnitario;
    ui::TextBox* TxtValorTotal;
    ui::CommandButton* CmdGravar;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdExclui;
    ui::CommandButton* CmdFechar;
    ui::Label* Mensagem;

    // Shows the stock product of the code box: name, stock on hand, price.
    void MostraDadosE();
    void MostraAbastecimento();
    void CalculaValorItem();
    void LimpaAbastecimento();

    Q_SLOT void CmdGravar_Click();
    Q_SLOT void CmdExclui_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdData_Click();
    Q_SLOT void TxtDocumento_LostFocus();
    Q_SLOT void TxtCodigo_KeyPress(int& keyAscii);
    Q_SLOT void TxtCodigo_LostFocus();
    Q_SLOT void TxtNome_KeyPress(int& keyAscii);
    Q_SLOT void TxtQuantidade_LostFocus();
    Q_SLOT void TxtValorUnitario_LostFocus();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    ColunasDoRegistro colunas() const;
    ColunasDoRegistro estoqueMostrado() const;
    void criaControles();
    void ligaCaixas();
    // Seeks the code box's product in stock; a product without stock is
    // refused with the reason and the box emptied; one that could not be read stays.
    bool procuraEstoque();
    bool recusaQuantidade(const QString& texto, int estilo);
    std::optional<Currency> quantidadeDigitada() const;
    int diz(const QString& texto, int estilo, bool bipa = false);

    CaixasLigadas caixas_;
    // The stored note shown: its key, which the delete acts on.
    QString fornecedorMostrado_;
    QString documentoMostrado_;
    // The fuelling as shown (RetratoDaNota): its delete refuses one changed since.
    QString retratoMostrado_;
};
