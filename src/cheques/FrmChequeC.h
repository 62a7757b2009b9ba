#pragma once

#include "cheques/ListaDeCheques.h"
#include "platform/value/Currency.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/RegistroBase.h"

#include <memory>
#include <vector>

class CaixaDeRegistro;

namespace ui {
class ListBox;
}

// The cheques a customer handed over in a settlement of notes, typed one by
// one into a list and registered together as the customer's received
// cheques, open, entered on the settlement's day. The settlement opens it
// with its customer, its date and the amount it received in cheques; the
// cheques listed must add up to that amount before they can be saved.
class FrmChequeC : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmChequeC(QWidget* parent = nullptr);
    ~FrmChequeC() override;

    ui::Label* LblCliente;
    ui::Label* LblProcessamento;
    ui::Label* LblValorCheques;
    ui::TextBox* TxtBanco;
    ui::CommandButton* CmdBanco;
    ui::Label* LblDescBanco;
    ui::TextBox* TxtAgencia;
    ui::TextBox* TxtConta;
    ui::TextBox* TxtCheque;
    ui::TextBox* TxtCorrentista;
    ui::MaskEdBox* TxtVencimento;
    ui::TextBox* TxtValor;
    ui::CommandButton* CmdIncluir;
    ui::ListBox* LstCheques;
    ui::Label* LblTotal;
    ui::Label* LblFalta;

    // The cheques listed so far, in the order they were typed.
    const std::vector<ChequeRecebido>& cheques() const { return cheques_; }

    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    void CmdGravar_Click() override;
    void CmdAlterar_Click() override {}
    // Empties the boxes; the list stays.
    void CmdLimpar_Click() override;
    // Takes the selected cheque out of the list.
    void CmdExcluir_Click() override;
    Q_SLOT void CmdIncluir_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void criaControles();
    ColunasDoRegistro colunas() const;
    void criaLista();
    void ligaEventos();
    void recebeBaixa();
    // Empties the rows from `primeiro` on, at rest.
    void limpaDesde(const QWidget* primeiro);
    bool campoVazio(bool vazio, const QString& nome, QWidget* caixa);
    bool conferePreenchimento();
    void listaCheques();

    // The cheque's boxes in the order the user goes through them.
    ColunasDoRegistro colunas_;
    std::unique_ptr<CaixaDeRegistro> banco_;
    std::vector<ChequeRecebido> cheques_;
    // What the settlement handed over: its customer, day and cheque amount.
    QString cliente_;
    QString nomeCliente_;
    QDate processamento_;
    std::optional<Currency> valorEntregue_;
};
