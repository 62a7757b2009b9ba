#pragma once

#include "platform/db/Recordset.h"
#include "registries/CaixasDeEndereco.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/RegistroBase.h"

#include <array>
#include <memory>

namespace ui {
class CompletingTextBox;
class MaskEdBox;
}  // namespace ui

// The bank agencies, named by their bank's code and their own number, with
// the bank's abbreviation, an address in a registered city and their phones.
// A bank or a city that is not registered can be registered on the spot; the
// agency on screen is remembered, so that a change or a delete acts on it
// even after its key boxes were edited.
class FrmAgencia : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmAgencia(QWidget* parent = nullptr);
    ~FrmAgencia() override;

    ui::Label* Label1;
    ui::TextBox* TxtBanco;
    ui::Label* LblDescBanco;
    ui::CommandButton* cmdPesquisa;
    ui::Label* Label2;
    ui::TextBox* TxtAgencia;
    ui::CommandButton* CmdPesquisa1;
    ui::Label* Label3;
    ui::TextBox* TxtNome;
    ui::Label* Label4;
    ui::TextBox* TxtEndereco;
    ui::Label* Label5;
    ui::CompletingTextBox* Txtcidade;
    ui::CommandButton* CmdPesquisa2;
    ui::Label* Label7;
    ui::Label* LblEstado;
    ui::Label* Label6;
    ui::MaskEdBox* TxtCep;
    ui::Label* Label15;
    ui::MaskEdBox* TxtTelefone;
    ui::CommandButton* CmdTelefoneR;
    ui::Label* Label14;
    ui::MaskEdBox* TxtFax;
    ui::CommandButton* CmdPergunta;

    // The three extra phones, edited in FrmTelefone1 and stored with the
    // agency only when it is saved or changed.
    std::array<QString, 3> TelefonesExtras;

    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;
    Q_SLOT void cmdPesquisa_Click();
    Q_SLOT void CmdPesquisa1_Click();
    Q_SLOT void CmdPesquisa2_Click();
    Q_SLOT void CmdTelefoneR_Click();
    // Asks the question in MsgTexto (style 36, with a beep).
    Q_SLOT void CmdPergunta_Click();

    void TxtBanco_Change();
    void TxtBanco_Click();
    void TxtBanco_GotFocus();
    void TxtBanco_KeyPress(int& keyAscii);
    void TxtBanco_LostFocus();
    void TxtAgencia_Change();
    void TxtAgencia_Click();
    void TxtAgencia_KeyPress(int& keyAscii);
    void TxtAgencia_LostFocus();
    void Txtcidade_Click();
    void Txtcidade_KeyPress(int& keyAscii);
    Q_SLOT void TxtCep_GotFocus();
    Q_SLOT void TxtTelefone_GotFocus();
    Q_SLOT void TxtFax_KeyPress(int& keyAscii);

protected:
    void Form_Load() override;

private:
    struct ChaveAgencia {
        QString banco;
        QString agencia;
    };

    void criaControles();
    void ligaEventos();
    // The bank and agency the agency is known by, with the bank's abbreviation.
    ColunasDoRegistro chaveDaAgencia() const;
    // The agency's own data, which showing an agency replaces.
    ColunasDoRegistro dadosDaAgencia() const;
    // Both, in the order the user goes through them.
    ColunasDoRegistro colunas() const;
    void AbreTabela();

    void limpaDadosAgencia();
    void limpaCidade();

    Resposta buscaBanco();
    // The bank of the box is registered: its name or abbreviation beside it.
    void mostraBanco(const QString& campo);
    void confirmaBancoDigitado();
    void cadastraBanco();
    void pesquisaBanco();
    Resposta buscaAgencia(const ChaveAgencia& chave);
    ChaveAgencia chaveNaTela() const;
    // The bank and agency of the entry shown; none when none is.
    ChaveAgencia agenciaMostrada() const;
    void mostraAgencia();
    void marcaAgenciaNova();
    void pesquisaAgencia();
    // The focus after the city box: on to the postcode when a city is shown.
    void vaiAposCidade(CaixasDeEndereco::Resultado resultado);

    bool validaCampos();
    void preencheLinha(db::Recordset& rs, bool nova);
    static const QStringList EscritosAMao;  // what preencheLinha stores beside the columns
    void GravaDados();
    // After a save or a change: the agency for the caller, and a clear window.
    void entregaAgencia();

    db::Recordset bancos_;
    db::Recordset agencias_;
    std::unique_ptr<CaixasDeEndereco> endereco_;
    LinhaMostrada mostrada_;
};
