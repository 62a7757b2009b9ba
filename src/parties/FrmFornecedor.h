#pragma once

#include "platform/db/Recordset.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixasContaBancaria.h"
#include "registries/CaixasDeEndereco.h"
#include "registries/RegistroBase.h"

#include <array>
#include <memory>

namespace ui {
class CompletingTextBox;
class OptionButton;
}  // namespace ui

// The suppliers: code, company and trade name, CNPJ or CPF with their check,
// contacts and phones, address and bank account. Every user may register,
// change and delete them. The windows that take a supplier code open it to
// register one on the spot and read back, when it closes, the code of the
// last supplier it stored.
class FrmFornecedor : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmFornecedor(QWidget* parent = nullptr);
    ~FrmFornecedor() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;
    ui::TextBox* TxtFornecedor;
    ui::TextBox* TxtFantasia;
    ui::OptionButton* OptCnpj;
    ui::OptionButton* OptCpf;
    ui::Label* Label12;
    ui::MaskEdBox* TxtCnpj;
    ui::TextBox* TxtInscricao;
    ui::TextBox* TxtContato;
    ui::TextBox* TxtEmail;
    ui::Label* Label15;
    ui::MaskEdBox* TxtTelefone;
    ui::CommandButton* CmdTelefoneR;
    ui::Label* Label19;
    ui::MaskEdBox* TxtCelular;
    ui::CommandButton* CmdCelular;
    ui::Label* Label14;
    ui::MaskEdBox* TxtFax;

    ui::TextBox* TxtEndereco;
    ui::CompletingTextBox* Txtcidade;
    ui::CommandButton* CmdPesquisa1;
    ui::Label* LblEstado;
    ui::CompletingTextBox* TxtBairro;
    ui::CommandButton* CmdPesquisa2;
    ui::Label* Label13;
    ui::MaskEdBox* txtCep;

    ui::TextBox* TxtBanco;
    ui::CommandButton* CmdPesquisa3;
    ui::Label* LblDescBanco;
    ui::TextBox* TxtAgencia;
    ui::CommandButton* CmdPesquisa4;
    ui::Label* LblDescAgencia;
    ui::TextBox* TxtConta;
    ui::TextBox* TxtCorrentista;

    // The three extra phones, and the three extra cellphones with the person
    // reached at each, edited in FrmTelefoneF and FrmCelularF and stored with
    // the supplier only when it is saved.
    std::array<QString, 3> TelefonesExtras;
    std::array<QString, 3> CelularesExtras;
    std::array<QString, 3> ContatosExtras;

    void AbreTabela();
    void ChecaCnpj();
    void ChecaCpf();
    void MostraDados();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    Q_SLOT void cmdPesquisa_Click();
    Q_SLOT void CmdTelefoneR_Click();
    Q_SLOT void CmdCelular_Click();

    Q_SLOT void TxtCodigo_KeyPress(int& keyAscii);
    Q_SLOT void TxtFornecedor_GotFocus();
    void TxtFornecedor_Change();
    Q_SLOT void TxtFornecedor_KeyPress(int& keyAscii);
    Q_SLOT void TxtCnpj_LostFocus();

protected:
    void Form_Load() override;
    void exigeCodigosProprios() override;

private:
    void criaControles();
    void criaIdentificacao();
    void criaContatos();
    void criaEndereco();
    void criaBanco();
    void ligaEventos();
    void ligaEnter();

    void limpaTela() override;
    void aplicaDocumento(bool cnpj);
    // The supplier with the code replaces the whole screen; false, the screen
    // left as it was, when no row has it.
    Resposta mostraCodigo(const QString& codigo);
    // Another supplier with the number of the box under the option, said
    // and shown in its place (Recusada).
    ConferidaAoSair::Conferencia checaDocumento(bool cnpj);
    // The first other supplier stored with the box's number; none: empty.
    // Errors are left to the caller, as it runs inside a write too.
    QString outroComODocumento(bool cnpj);
    static QString documentoRepetido(bool cnpj);
    // The box holds a CNPJ rather than a CPF.
    bool documentoEmCnpj() const;
    // A number another supplier may have, checked as the box is left and,
    // when a held file kept that check from running, by the save.
    void ligaChecagemDoDocumento();
    std::unique_ptr<ConferidaAoSair> documento_;
    // Some supplier other than the one with `codigo` has the name. Errors are
    // left to the caller, as it runs inside a write.
    bool nomeDeOutro(const QString& codigo);

    bool validaCampos();
    void preencheLinha(db::Recordset& rs, bool nova);
    static const QStringList EscritosAMao;  // what preencheLinha stores beside the columns
    void GravaDados();
    // A name stored under another code: said, and the window cleared.
    void recusaNome();

    db::Recordset fornecedores_;
    std::unique_ptr<CaixasDeEndereco> endereco_;
    std::unique_ptr<CaixasContaBancaria> banco_;
    // The supplier shown, as stored; empty when none is shown.
    LinhaMostrada mostrada_;
};
