#pragma once

#include "platform/db/Recordset.h"
#include "registries/CaixasContaBancaria.h"
#include "registries/CaixasDeEndereco.h"
#include "registries/RegistroBase.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace ui {
class CompletingTextBox;
class MaskEdBox;
class OptionButton;
}  // namespace ui

// The customers: code, name, person type with CPF or CNPJ, main and billing
// address, phones, e-mail and bank data. The document windows open it to
// register a customer on the spot and take back the code it saved; the
// customer on screen is remembered, so that a change or a delete acts on it
// even after its code box was edited.
class FrmCliente : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmCliente(QWidget* parent = nullptr);
    ~FrmCliente() override;

    ui::Label* Label1;
    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;
    ui::Label* LblNome;
    ui::TextBox* TxtCliente;
    ui::Label* LblPessoa;
    ui::OptionButton* OptCpf;
    ui::OptionButton* OptCnpj;
    ui::Label* LblDocumento;
    ui::Label* Label12;
    ui::MaskEdBox* TxtCnpj;
    ui::Label* LblRg;
    ui::TextBox* TxtRg;
    ui::Label* LblFazenda;
    ui::TextBox* TxtFazenda;
    ui::Label* LblRazao;
    ui::TextBox* TxtRazao;
    ui::Label* LblInscricao;
    ui::TextBox* TxtInscricao;

    ui::TextBox* TxtEndereco;
    ui::CompletingTextBox* Txtcidade;
    ui::CommandButton* CmdPesquisa1;
    ui::Label* LblEstado;
    ui::CompletingTextBox* TxtBairro;
    ui::CommandButton* CmdPesquisa2;
    ui::Label* Label13;
    ui::MaskEdBox* txtCep;

    ui::Frame* FraCobranca;
    ui::OptionButton* OptMesmo;
    ui::OptionButton* OptOutro;
    ui::TextBox* TxtEndereco2;
    ui::CompletingTextBox* TxTCidade2;
    ui::CommandButton* SSCommand2;
    ui::Label* LblEstado2;
    ui::CompletingTextBox* TxtBairro2;
    ui::CommandButton* SSCommand1;
    ui::Label* Label23;
    ui::MaskEdBox* TxtCep2;

    ui::Label* Label15;
    ui::MaskEdBox* TxtTelefone;
    ui::CommandButton* CmdTelefoneR;
    ui::Label* Label14;
    ui::MaskEdBox* TxtFax;
    ui::Label* Label36;
    ui::MaskEdBox* TxtCelular;
    ui::CommandButton* CmdCelular;
    ui::TextBox* TxtEmail;

    ui::Frame* FraBanco;
    ui::TextBox* TxtBanco;
    ui::CommandButton* CmdPesquisa3;
    ui::Label* LblDescBanco;
    ui::TextBox* TxtAgencia;
    ui::CommandButton* CmdPesquisa4;
    ui::Label* LblDescAgencia;
    ui::TextBox* TxtConta;
    ui::TextBox* TxtCorrentista;

    // The three extra phones and cellphones, edited in FrmTelefoneR and
    // FrmCelularR and stored with the customer only when it is saved.
    std::array<QString, 3> TelefonesExtras;
    std::array<QString, 3> CelularesExtras;

    // "Sim" while a stored customer is shown, "Nao" otherwise.
    QString DadosMostrados = QStringLiteral("Nao");

    void AbreTabela();
    void MostraDados();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    void LimpaCamposSFoco();

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    Q_SLOT void cmdPesquisa_Click();
    Q_SLOT void CmdTelefoneR_Click();
    Q_SLOT void CmdCelular_Click();
    Q_SLOT void OptMesmo_Click();
    Q_SLOT void OptOutro_Click();

    Q_SLOT void TxtCodigo_KeyPress(int& keyAscii);
    Q_SLOT void TxtCliente_GotFocus();
    void TxtCliente_Change();
    Q_SLOT void TxtCliente_KeyPress(int& keyAscii);
    Q_SLOT void TxtCnpj_LostFocus();

protected:
    void Form_Load() override;
    void exigeCodigosProprios() override;

private:
    // One address block: the main one or the billing one.
    struct Endereco {
        ui::TextBox* rua;
        ui::CompletingTextBox* cidade;
        ui::CompletingTextBox* bairro;
        ui::MaskEdBox* cep;
        ui::Label* uf;
        CaixasDeEndereco* caixas;
    };

    void criaControles();
    void criaIdentificacao();
    void criaEnderecos();
    void criaContatos();
    void criaBanco();
    void ligaEventos();
    void ligaEndereco(const Endereco& endereco, ui::CommandButton* pesquisaCidade, ui::CommandButton* pesquisaBairro);

    Resposta buscaCodigo(const QString& codigo);
    Resposta mostraCodigo(const QString& codigo);
    void limpaTela() override;
    void aplicaPessoa(bool fisica);
    void sublinhaPessoa();
    QWidget* opcaoDeCobranca() const;
    // After the main address: on to the billing choice; after the billing one, to the phones.
    QWidget* aposEndereco(const Endereco& endereco) const;
    void vaiAposCidade(const Endereco& endereco, CaixasDeEndereco::Resultado resultado);
    void vaiAposBairro(const Endereco& endereco, CaixasDeEndereco::Resultado resultado);
    void copiaEnderecoParaCobranca();

    bool validaCampos();
    void preencheLinha(db::Recordset& rs, bool nova);
    static const QStringList EscritosAMao;  // what preencheLinha stores beside the columns
    void GravaDados();
    void AlteraDados();

    db::Recordset clientes_;
    std::unique_ptr<CaixasContaBancaria> banco_;
    std::unique_ptr<CaixasDeEndereco> endereco_;
    std::unique_ptr<CaixasDeEndereco> cobranca_;
    Endereco principal_{};
    Endereco segundo_{};
    // The customer shown, as stored; empty when none is shown.
    LinhaMostrada mostrada_;
    QString nomeMostrado_;
};
