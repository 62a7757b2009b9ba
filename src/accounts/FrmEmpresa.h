#pragma once

#include "registries/CaixasContaBancaria.h"
#include "platform/db/Recordset.h"
#include "registries/CaixasDeEndereco.h"
#include "registries/RegistroBase.h"

#include <memory>

namespace ui {
class CompletingTextBox;
class MaskEdBox;
}  // namespace ui

// The companies of the group: a three-digit code, the legal and trade names,
// CNPJ, state registration, phones, an address in a registered city and
// district, and the default bank account. Every field after the trade name
// waits for the names; entering the code box starts a new company under the
// next free code. Hands back the company saved, changed or looked up in
// CodigoSelecionadoEmpresa.
class FrmEmpresa : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmEmpresa(QWidget* parent = nullptr);
    ~FrmEmpresa() override;

    ui::Frame* Frame2;
    ui::Frame* Frame3;
    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;
    ui::TextBox* TxtEmpresa;
    ui::TextBox* TxtFantasia;
    ui::MaskEdBox* TxtCnpj;
    ui::TextBox* TxtInscricao;
    ui::MaskEdBox* TxtTelefone;
    ui::MaskEdBox* TxtFax;
    ui::TextBox* TxtEndereco;
    ui::CompletingTextBox* Txtcidade;
    ui::CommandButton* CmdPesquisa1;
    ui::CompletingTextBox* TxtBairro;
    ui::CommandButton* CmdPesquisa2;
    ui::MaskEdBox* txtCep;
    ui::Label* LblEstado;
    ui::TextBox* TxtBanco;
    ui::CommandButton* CmdPesquisa3;
    ui::Label* LblDescBanco;
    ui::TextBox* TxtAgencia;
    ui::CommandButton* CmdPesquisa4;
    ui::Label* LblDescAgencia;
    ui::TextBox* TxtConta;
    ui::CommandButton* CmdPesquisa5;
    ui::Label* LblDescConta;
    ui::CommandButton* CmdPergunta;

    // The next free code, proposed when the code box is entered.
    qint64 CodigoSequencial = SemProposta;

    bool AbreTabela();
    void BuscaCodigo();
    void MostraEmpresa();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    Q_SLOT void cmdPesquisa_Click();
    Q_SLOT void CmdPesquisa1_Click();
    Q_SLOT void CmdPesquisa2_Click();
    Q_SLOT void CmdPesquisa5_Click();
    // Asks the question in MsgTexto (style 36, with a beep).
    Q_SLOT void CmdPergunta_Click();

    Q_SLOT void TxtCodigo_Change();
    Q_SLOT void TxtCodigo_GotFocus();
    Q_SLOT void TxtCodigo_KeyPress(int& keyAscii);
    Q_SLOT void TxtCodigo_LostFocus();
    Q_SLOT void TxtEmpresa_Change();
    Q_SLOT void TxtEmpresa_KeyPress(int& keyAscii);
    Q_SLOT void TxtFantasia_LostFocus();
    Q_SLOT void TxtCnpj_LostFocus();
    Q_SLOT void Txtcidade_Click();
    Q_SLOT void Txtcidade_KeyPress(int& keyAscii);
    Q_SLOT void TxtBairro_KeyPress(int& keyAscii);
    Q_SLOT void TxtConta_Change();
    Q_SLOT void TxtConta_KeyPress(int& keyAscii);
    Q_SLOT void TxtConta_LostFocus();

protected:
    void Form_Load() override;
    void exigeCodigosProprios() override;

private:
    void criaControles();
    void criaDados();
    void criaEndereco();
    void criaDadosBancarios();
    void ligaEventos();

    QString proposta() const;
    // The next free code read again, as the save reads it.
    QString propostaRelida();
    // Empties every field; the code box's own focus then proposes the next code.
    void limpaTela();
    Resposta buscaEmpresa(const QString& codigo);
    // The code typed, laid out once read (a held file leaves it as typed).
    Resposta buscaEmpresaDigitada(const QString& codigo);
    Resposta buscaNome(const QString& nome);
    // The company lookup; true when it handed back a stored company, now on screen.
    bool pesquisaEmpresa();
    // The company on the table's row replaces the whole screen but `chave`.
    void mostra(ui::TextBox* chave);

    void vaiAposConta(CaixasContaBancaria::Resultado resultado);
    void vaiAosBotoes();
    // Enter in the city box after `resultado`; the lookup of an empty box goes on to the bank.
    void vaiAposCidade(CaixasDeEndereco::Resultado resultado, bool pesquisou);

    bool validaCampos(bool formataBanco);
    void preencheLinha(db::Recordset& rs, const QString& codigo, bool nova);
    bool proximoCodigo();
    bool nomeGravado(const QString& nome);
    void recusaNomeRepetido();

    db::Recordset empresas_;
    // The company shown, as stored; empty when none is shown.
    LinhaMostrada mostrada_;
    std::unique_ptr<CaixasDeEndereco> endereco_;
    std::unique_ptr<CaixasContaBancaria> chaves_;
    bool limpando_ = false;
};
