#pragma once

#include "platform/db/Recordset.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/NumeroDigitado.h"
#include "registries/RegistroBase.h"

#include <memory>

// Entries made by hand on a vehicle's ledger: a history with its amount, the
// date, the authoriser responsible and an observation. Waybill postings are
// called up by their code like hand entries; rows of the closings' series
// (no Codigo) never are. Change and delete act on the entry shown, as it was
// shown.
class FrmLancVeiculo : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmLancVeiculo(QWidget* parent = nullptr);
    ~FrmLancVeiculo() override;

    ui::TextBox* TxtControle;
    ui::TextBox* TxtVeiculo;
    ui::CommandButton* CmdPesquisa4;
    ui::Label* LblDescVeiculo;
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
    ui::CommandButton* CmdPergunta;

    // The next free code of hand entries and waybill postings.
    qint64 NovoCodigo = SemProposta;

    void AbreTabela();
    void AlteraDados(db::Recordset& rs);
    bool GravaDados();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    void BuscaCodigo();
    void MostraDados();

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;
    Q_SLOT void CmdPergunta_Click();
    Q_SLOT void CmdPesquisa4_Click();
    Q_SLOT void CmdCalendario2_Click();

    Q_SLOT void TxtControle_GotFocus();
    Q_SLOT void TxtControle_Click();
    Q_SLOT void TxtControle_KeyPress(int& keyAscii);
    Q_SLOT void TxtControle_LostFocus();
    Q_SLOT void TxtVeiculo_KeyPress(int& keyAscii);
    Q_SLOT void TxtVeiculo_LostFocus();
    Q_SLOT void TxtValor_KeyPress(int& keyAscii);
    Q_SLOT void TxtValor_LostFocus();
    Q_SLOT void TxtData_LostFocus();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    void exigeCodigosProprios() override;

private:
    void criaControles();
    ColunasDoRegistro colunas() const;
    void criaCaixas();
    void ligaEventos();
    QString codigoNovo() const;
    void limpaTela();
    bool validaCampos();
    bool recusa(const QString& texto, ui::TextBox* caixa);
    void preenche(db::Recordset& rs, bool linhaNova);

    // The vehicle: by plate, then by the vehicle's second key.
    Resposta procuraVeiculo(const QString& valor, bool segundaChave);
    void mostraVeiculo();
    void escolheVeiculo(const QString& janela);
    void formataValor();

    db::Recordset TabelaLancamento;
    db::Recordset TabelaVeiculo;
    std::unique_ptr<NumeroDigitado> numeroDigitado_;
    std::unique_ptr<CaixaDeRegistro> autoriza_;
    std::unique_ptr<CaixaDeRegistro> historico_;
    // The entry on screen as it was read; empty for a new one.
    LinhaMostrada mostrada_;
};
