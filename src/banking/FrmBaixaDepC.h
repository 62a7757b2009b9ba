#pragma once

#include "platform/db/Recordset.h"
#include "banking/ContaDoLancamento.h"
#include "registries/RegistroBase.h"

#include <memory>

class CaixaDeRegistro;

// Entries posted straight into a bank account by the window that opened this
// one: the note settlement deposits a customer's payment ("BaixaNota"), the
// cash book hands cash over to the bank ("LancCaixa"). The mode found in
// OrigemChamada at load presets the entry; each save stores the entry, its
// document number and the account's balances in one write, and lowers the
// amount the note settlement still has to post (ValorALancar). A deposit of
// a note settlement cannot be left half-posted: the window stays open until
// that amount is zero.
class FrmBaixaDepC : public RegistroBase, public ContaDoLancamento {
    Q_OBJECT
public:
    explicit FrmBaixaDepC(QWidget* parent = nullptr);
    ~FrmBaixaDepC() override;

    ui::TextBox* TxtHistorico;
    ui::CommandButton* CmdHistorico;
    ui::Label* LblDescHistorico;
    ui::Label* Label12;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdCalendario1;
    ui::Label* Label15;
    ui::TextBox* TxtConciliar;
    ui::TextBox* TxtValor;
    ui::TextBox* TxtEmpresa;
    ui::CommandButton* CmdEmpresa;
    ui::Label* LblDescEmpresa;
    ui::TextBox* TxTGrupo;
    ui::CommandButton* CmdGrupo;
    ui::Label* LblDescGrupo;
    ui::TextBox* TxtObservacao;
    ui::CommandButton* CmdPergunta;

    // The type of the budget account shown, written with the entry.
    QString TipoGrupo;
    // The document number of the entry saved last.
    QString NumDocumento;

    bool AbreTabela();
    void GravaDados();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override {}
    void CmdExcluir_Click() override {}
    Q_SLOT void CmdPergunta_Click();
    Q_SLOT void CmdCalendario1_Click();
    Q_SLOT void CmdPesquisaContaC_Click();

    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    Q_SLOT void TxtConciliar_KeyPress(int& keyAscii);
    Q_SLOT void TxtConciliar_LostFocus();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    void Form_Unload(bool& cancel) override;

private:
    void criaControles();
    void criaCaixasDeRegistro();
    ColunasDoRegistro colunas() const;
    void ligaEventos();
    void aplicaModo();


    // False, after naming the first empty field, when the save lacks one.
    bool validaCampos();
    // The entry, its counter row and the account's balances in one write,
    // refused (CodigoNaoCadastrado) for a code of the window's boxes that
    // is not stored, the account's included. Throws db::Error.
    void grava();
    void baixaValorALancar();
    void recusaData();

    std::unique_ptr<CaixaDeRegistro> historico_;
    std::unique_ptr<CaixaDeRegistro> empresa_;
    std::unique_ptr<CaixaDeRegistro> grupo_;
    // The entry's boxes in the order the user goes through them, the account's first.
    ColunasDoRegistro colunas_;
    db::Recordset lancamentos_;
    // The caller's mode as found at load: the quick registrations put their
    // own markers in OrigemChamada meanwhile.
    QString modo_;
};
