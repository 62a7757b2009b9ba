#pragma once

#include "platform/db/Recordset.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/RegistroBase.h"

#include <memory>

class CaixaDeRegistro;
class NumeroDigitado;

// The office's till: one entry per row of the cash book, numbered in the one
// sequence the payables settlement also writes, under a history that says
// whether the amount enters or leaves the till. Cash handed over to a bank
// (history "083") goes on to the direct bank entry, an amount that also
// belongs on an employee's ledger ("082") to the employee ledger entry. Users
// of the lower levels keep the processing date the entry was given.
class FrmLancCaixa : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmLancCaixa(QWidget* parent = nullptr);
    ~FrmLancCaixa() override;

    ui::TextBox* TxtControle;
    ui::TextBox* TxtAutoriza;
    ui::CommandButton* CmdPesquisa7;
    ui::Label* LblDescAutoriza;
    ui::TextBox* TxtHistorico;
    ui::CommandButton* CmdPesquisa11;
    ui::Label* LblDescHistorico;
    ui::TextBox* TxtValor;
    ui::MaskEdBox* TxtData;
    ui::TextBox* TxtObservacao;
    ui::CommandButton* CmdPergunta;

    // The date the processing-date box was given: today, or the stored one.
    QString DataDeReferencia;

    bool AbreTabela();
    // The next free code of the cash book, or the one last read when it cannot be read.
    QString BuscaCodigo();
    void MostraDados();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;
    Q_SLOT void cmdImprimir_Click();
    Q_SLOT void CmdPergunta_Click();

    void TxtControle_GotFocus();
    Q_SLOT void TxtControle_Click();
    Q_SLOT void TxtControle_KeyPress(int& keyAscii);
    Q_SLOT void TxtControle_LostFocus();
    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    Q_SLOT void TxtData_LostFocus();
    Q_SLOT void TxtObservacao_KeyPress(int& keyAscii);

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void criaControles();
    void criaCaixasDeRegistro();
    void ligaEventos();
    // The entry's boxes below its code, in the order the user goes through them.
    ColunasDoRegistro colunas() const;

    // The code in the box: its stored entry shown, or the next free code.
    void decideCodigo();
    void limpa();
    bool validaCampos();
    bool falta(const ui::TextBox* caixa) const;
    void preenche(db::Recordset& rs, bool nova) const;
    // A change or a delete acts on the entry shown, whose code must still be
    // the one in the box.
    bool mostradaNaTela();
    // After a new entry: the bank entry of a hand-over, the employee's entry.
    void encaminha();
    void repassaAoBanco();
    void lancaAoFuncionario();
    bool dataPermitida();
    void recusaData();

    std::unique_ptr<NumeroDigitado> numeroDigitado_;
    std::unique_ptr<CaixaDeRegistro> autoriza_;
    std::unique_ptr<CaixaDeRegistro> historico_;
    db::Recordset lancamentos_;
    LinhaMostrada mostrada_;
    qint64 proximoCodigo_ = SemProposta;
};
