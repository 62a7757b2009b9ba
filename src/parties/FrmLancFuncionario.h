#pragma once

#include "platform/db/Recordset.h"
#include "registries/RegistroBase.h"

#include <memory>

class CaixaDeNome;
class CaixaDeRegistro;

namespace ui {
class CompletingTextBox;
}

// Single movements of an employee's ledger: the employee, the person
// responsible, a history whose type makes the amount a debit or a credit, the
// amount, the processing date and an observation. New movements take the next
// free code when saved; change and delete act on the movement shown; a
// voucher of the movement is previewed. A note settlement or the cash book
// may hand over everything but the employee (Session::BaixaNotaEntregue).
class FrmLancFuncionario : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmLancFuncionario(QWidget* parent = nullptr);
    ~FrmLancFuncionario() override;

    ui::TextBox* TxtControle;
    ui::TextBox* TxtCliente;
    ui::CompletingTextBox* TxtDescCliente;
    ui::CommandButton* CmdPesquisa4;
    ui::TextBox* TxtAutoriza;
    ui::CommandButton* CmdPesquisa7;
    ui::Label* LblDescAutoriza;
    ui::TextBox* TxtHistorico;
    ui::CommandButton* CmdPesquisa11;
    ui::Label* LblDescHistorico;
    ui::TextBox* TxtValor;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdCalendario2;
    ui::TextBox* TxtObservacao;

    bool AbreTabela();
    void MostraDados();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    Q_SLOT void cmdImprimir_Click();
    Q_SLOT void CmdCalendario2_Click();

    Q_SLOT void TxtControle_KeyPress(int& keyAscii);
    Q_SLOT void TxtControle_LostFocus();
    Q_SLOT void TxtValor_KeyPress(int& keyAscii);
    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    Q_SLOT void TxtData_LostFocus();
    Q_SLOT void TxtObservacao_KeyPress(int& keyAscii);

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void criaControles();
    void criaCaixas();
    void ligaEventos();
    void tomaEntregue();
    // Every box emptied, the focus left where it is.
    void esvaziaCaixas();
    Resposta mostraCodigo(const QString& codigo);
    bool semValor() const;
    bool validaCampos();
    void preencheLinha(db::Recordset& rs) const;
    bool GravaDados();
    bool AlteraDados();

    db::Recordset lancamentos_;
    std::unique_ptr<CaixaDeRegistro> funcionario_;
    std::unique_ptr<CaixaDeNome> nome_;
    std::unique_ptr<CaixaDeRegistro> autorizador_;
    std::unique_ptr<CaixaDeRegistro> historico_;
    // The code of the movement on screen, as it was read: changes and deletes act on it.
    LinhaMostrada mostrada_;
};
