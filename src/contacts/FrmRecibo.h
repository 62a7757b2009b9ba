#pragma once

#include "platform/db/Recordset.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/RegistroBase.h"

namespace ui {
class CheckBox;
class CompletingTextBox;
class MultiLineTextBox;
}  // namespace ui

// The receipts: who paid and who received (with the receiver's CPF or CNPJ),
// the amount and its words, what it was for and the date. Each receipt is
// numbered from the last one; the payer and receiver names complete from the
// names of earlier receipts and bring their addresses with them. A receipt
// is printed with or without the firm's logo, and, when the user asks on
// saving, previewed once the window is back at the number.
class FrmRecibo : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmRecibo(QWidget* parent = nullptr);
    ~FrmRecibo() override;

    ui::Label* Label1;
    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;
    ui::Label* Label2;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdCalendario2;
    ui::Label* Label3;
    ui::CompletingTextBox* TxtCliente;
    ui::CommandButton* SSCommand2;
    ui::Label* Label4;
    ui::TextBox* TxtEndereco;
    ui::Label* Label5;
    ui::TextBox* TxtValor;
    ui::Label* LblValor;
    ui::Label* Label6;
    ui::MultiLineTextBox* TxtProveniente;
    ui::Label* Label7;
    ui::CompletingTextBox* TxtNome2;
    ui::CommandButton* SSCommand1;
    ui::Label* Label8;
    ui::TextBox* TxtEndereco2;
    ui::Label* Label12;
    ui::OptionButton* OptCpf;
    ui::OptionButton* OptCnpj;
    ui::MaskEdBox* TxtCnpj;
    ui::CheckBox* ChkLogo;

    // "Sim" while the receipt just saved waits to be previewed.
    QString ImprimeRecibo;
    QString ReciboImprimir;

    void AbreTabela();
    void GravaDados();
    void MostraDados();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;
    Q_SLOT void cmdImprimir_Click();
    Q_SLOT void cmdPesquisa_Click();
    Q_SLOT void CmdCalendario2_Click();
    // The receiver's and the payer's name lookups.
    Q_SLOT void SSCommand1_Click();
    Q_SLOT void SSCommand2_Click();

    Q_SLOT void TxtCodigo_KeyPress(int& keyAscii);
    Q_SLOT void TxtData_LostFocus();
    void TxtCliente_GotFocus();
    void TxtCliente_KeyPress(int& keyAscii);
    void TxtCliente_LostFocus();
    void TxtValor_KeyPress(int& keyAscii);
    void TxtValor_LostFocus();
    Q_SLOT void TxtProveniente_Change();
    void TxtNome2_KeyPress(int& keyAscii);
    void TxtNome2_LostFocus();
    Q_SLOT void TxtCnpj_LostFocus();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    void limpaTela() override;

private:
    void criaControles();
    ColunasDoRegistro colunas() const;
    void ligaEventos();
    bool validaCampos();
    Resposta mostraNumero(const QString& codigo);
    void preencheLinha(db::Recordset& rs) const;
    void aplicaDocumento(bool cnpj);
    void mostraValor();
    // The payer's address, or a receiver's, from an earlier receipt of the name.
    Resposta trazEnderecoDoPagador();
    // The receiver's address and number, or a payer's address, from an
    // earlier receipt; with `tomaNome`, the name as that receipt has it.
    Resposta trazDadosDoRecebedor(bool tomaNome);
    void copiaRecebedor();
    void previewDoReciboGravado();
    // A name of earlier receipts: as their payer or their receiver.
    enum class Papel { Pagador, Recebedor };
    struct NomeAchado {
        Resposta resposta;
        Papel papel;  // the role the row found gives the name
    };
    // The name sought in the role `primeiro`, then in the other. A file that
    // could not be read is told once and answers SemResposta: the other
    // role is not sought.
    NomeAchado procuraNome(const QString& nome, Papel primeiro);

    db::Recordset recibos_;
    LinhaMostrada mostrada_;
};
