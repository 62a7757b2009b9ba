#pragma once

#include "platform/db/Recordset.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/RegistroBase.h"

#include <memory>

class CaixaDeRegistro;
class NumeroDigitado;

// Entries made by hand on a driver's ledger, and the waybills' commission
// postings called up by their code. Change and delete act on the entry shown.
class FrmLancMotorista : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmLancMotorista(QWidget* parent = nullptr);
    ~FrmLancMotorista() override;

    ui::TextBox* TxtCodigo;
    ui::TextBox* TxtMotorista;
    ui::Label* LblDescMotorista;
    ui::CommandButton* CmdMotorista;
    ui::TextBox* TxtAutoriza;
    ui::Label* LblDescAutoriza;
    ui::CommandButton* CmdAutoriza;
    ui::TextBox* TxtHistorico;
    ui::Label* LblDescHistorico;
    ui::CommandButton* CmdHistorico;
    ui::TextBox* TxtValor;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdData;
    ui::Label* MovData;
    ui::TextBox* TxtObservacao;

    bool AbreTabela();
    qint64 BuscaCodigo();
    void MostraDados();
    void PreencheRegistro(db::Recordset& rs);
    bool GravaDados();
    bool AlteraDados();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;

    Q_SLOT void TxtCodigo_GotFocus();
    Q_SLOT void TxtCodigo_KeyPress(int& keyAscii);
    Q_SLOT void TxtCodigo_LostFocus();
    Q_SLOT void TxtValor_KeyPress(int& keyAscii);
    Q_SLOT void TxtValor_LostFocus();
    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    Q_SLOT void TxtData_LostFocus();
    Q_SLOT void TxtObservacao_KeyPress(int& keyAscii);

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void criaControles();
    ColunasDoRegistro colunas() const;
    void criaCaixas();
    void ligaEventos();
    bool validaCampos();
    void executa(bool (FrmLancMotorista::*procedimento)());

    db::Recordset TabelaLancamento;
    std::unique_ptr<NumeroDigitado> numeroDigitado_;
    std::unique_ptr<CaixaDeRegistro> motorista_;
    std::unique_ptr<CaixaDeRegistro> autorizador_;
    std::unique_ptr<CaixaDeRegistro> historico_;
    // The entry on screen as it was read; empty for a new one.
    LinhaMostrada mostrada_;
    // The next code proposed, past every code this window stored.
    qint64 proximoCodigo_ = SemProposta;
};
