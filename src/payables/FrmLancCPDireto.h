#pragma once

#include "payables/ParcelasCP.h"
#include "platform/db/Recordset.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/RegistroBase.h"

#include <QString>

#include <memory>

// The direct payables entry: a supplier's bill that a closed maintenance note
// or a stock entry hands over (document, supplier, issue date, amount) is
// completed and saved as one payable title with its supplier-ledger row, or
// split by the instalment grid; the window then offers the customer-ledger
// entry and stays open for the next bill.
class FrmLancCPDireto : public RegistroBase, public ChamadorParcelasCP {
    Q_OBJECT
public:
    explicit FrmLancCPDireto(QWidget* parent = nullptr);
    ~FrmLancCPDireto() override;

    ui::TextBox* TxtControle;
    ui::TextBox* TxtEmpresa;
    ui::CommandButton* CmdPesquisa1;
    ui::Label* LblDescEmpresa;
    ui::TextBox* TxtDocumento;
    ui::CommandButton* CmdGeraCodigo2;
    ui::TextBox* TxTTipoDoc;
    ui::CommandButton* CmdPesquisa2;
    ui::Label* LblDescTipoDoc;
    ui::TextBox* TxtFornecedor;
    ui::CommandButton* CmdPesquisa3;
    ui::Label* LblDescFornecedor;
    ui::TextBox* TxTGrupo;
    ui::CommandButton* CmdPesquisa4;
    ui::Label* LblDescGrupo;
    ui::TextBox* TxtAutoriza;
    ui::CommandButton* CmdPesquisa7;
    ui::Label* LblDescAutoriza;
    ui::TextBox* TxtObservacao;
    ui::MaskEdBox* TxtEmissao;
    ui::CommandButton* CmdCalendario1;
    ui::Label* Label18;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdCalendario2;
    ui::Label* Label12;
    ui::TextBox* TxtParcela;
    ui::MaskEdBox* TxtVencimento;
    ui::CommandButton* CmdCalendario3;
    ui::Label* Label19;
    ui::Label* LblQtdParcelas;
    ui::TextBox* TxtQtdParcelas;
    ui::TextBox* TxtValor;

    std::unique_ptr<CaixaDeRegistro> Empresa, TipoDoc, Fornecedor, Grupo, Autoriza;

    db::Recordset TabContaPagar;

    bool AbreTabela();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    // True, after saying so, when another title holds this supplier's
    // document: the save is disabled (an open title) or hidden (a settled one).
    bool ChecaDocumento();

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override {}
    void CmdExcluir_Click() override {}
    void CmdGeraCodigo2_Click();

    void TxtControle_GotFocus();
    void TxtControle_KeyPress(int& keyAscii);
    void TxtControle_LostFocus();

    TituloParcelado tituloParcelado() const override;
    QLabel* linhaDeDicas() const override;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void criaCampos();
    void criaCaixasDeRegistro();
    void ligaCampos();
    void recebeNota();
    qint64 ProximoCodigo();
    // The number in the control box checked against the stored titles: the
    // save is enabled for a free number, stays disabled for an open title and
    // is hidden for a settled one.
    void confereControle();
    bool ValidaTitulo();
    bool datasValidas();
    void GravaDados(db::Recordset& rs);
    // The title and its ledger row, in one write; false when not stored.
    bool GravaTitulo();
    void ofereceFichaDeCliente();
};
