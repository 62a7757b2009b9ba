#pragma once

#include "core/ValidaData.h"
#include "parties/FrmMotoristaFamilia.h"
#include "platform/db/Recordset.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixasContaBancaria.h"
#include "registries/CaixasDeEndereco.h"
#include "registries/RegistroBase.h"

#include <memory>

namespace ui {
class ComboBox;
class CompletingTextBox;
}  // namespace ui

// The employees: documents, address and phones, position and department,
// admission and dismissal, salary, the bank account they are paid into,
// photo, marital status and family, and the printed sheet. The code of the
// employee saved or changed goes back to the caller in
// CodigoSelecionadoFuncionario.
class FrmFuncionario : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmFuncionario(QWidget* parent = nullptr);
    ~FrmFuncionario() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;
    ui::TextBox* TxtFuncionario;
    ui::MaskEdBox* TxtCnpj;
    ui::TextBox* TxtInscricao;
    ui::MaskEdBox* TxtDataNasc;
    ui::ComboBox* CmbEstadoCivil;
    ui::CommandButton* CmdFamiliar;
    ui::TextBox* TxtTitulo;
    ui::TextBox* TxtPis;
    ui::TextBox* TxtCTPS;
    ui::MaskEdBox* TxtTelefone;
    ui::MaskEdBox* TxtCelular;

    ui::TextBox* TxtEndereco;
    ui::CompletingTextBox* Txtcidade;
    ui::CommandButton* CmdPesquisa1;
    ui::Label* LblEstado;
    ui::CompletingTextBox* TxtBairro;
    ui::CommandButton* CmdPesquisa2;
    ui::MaskEdBox* txtCep;

    ui::TextBox* TxtCargo;
    ui::CommandButton* CmdCargo;
    ui::Label* LblDescCargo;
    ui::MaskEdBox* TxtDataAdmissao;
    ui::CommandButton* CmdCalendario1;
    ui::TextBox* TxtDepartamento;
    ui::CommandButton* CmdPesquisa4;
    ui::Label* LblDescDepartamento;
    ui::MaskEdBox* TxtDataDemissao;
    ui::CommandButton* SSCommand3;
    ui::TextBox* TxtSalario;

    ui::TextBox* TxtBanco;
    ui::CommandButton* CmdPesquisa3;
    ui::Label* LblDescBanco;
    ui::TextBox* TxtAgencia;
    ui::CommandButton* SSCommand1;
    ui::Label* LblDescAgencia;
    ui::TextBox* TxtConta;
    ui::TextBox* TxtCorrentista;

    // The family of the employee shown, edited in the family sheet and
    // stored with the employee.
    Familia familia;

    void MostraDados();
    // A CPF another employee has: said, and that employee shown instead (Recusada).
    ConferidaAoSair::Conferencia ChecaCpf();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    void LimpaCamposSFoco();

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void cmdImprimir_Click();
    Q_SLOT void cmdPesquisa_Click();
    Q_SLOT void CmdFamiliar_Click();

    void TxtCodigo_KeyPress(int& keyAscii);
    void TxtFuncionario_Change();
    void TxtFuncionario_KeyPress(int& keyAscii);
    Q_SLOT void TxtCnpj_LostFocus();
    void CmbEstadoCivil_LostFocus();
    void TxtCargo_KeyPress(int& keyAscii);
    void TxtCargo_LostFocus();
    Q_SLOT void CmdCargo_Click();
    void TxtDepartamento_KeyPress(int& keyAscii);
    void TxtDepartamento_LostFocus();
    Q_SLOT void CmdPesquisa4_Click();
    void TxtDataAdmissao_KeyPress(int& keyAscii);
    Q_SLOT void TxtDataDemissao_KeyPress(int& keyAscii);
    void TxtSalario_KeyPress(int& keyAscii);
    void TxtSalario_LostFocus();

protected:
    void Form_Load() override;
    void exigeCodigosProprios() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A code box with its lookup, its label and the table behind it.
    struct CodigoComDescricao {
        ui::TextBox* caixa;
        ui::Label* descricao;
        QString tabela;
        QString indice;
        QString campoDescricao;
        QString pesquisa;
        QString cadastro;
        QString Session::*selecionado;
        QString pergunta;
        QWidget* seguinte;
    };

    void criaControles();
    void criaIdentificacao();
    void criaEndereco();
    void criaCargo();
    void criaBanco();
    void ligaEventos();
    void ligaEnter();

    void limpaTela() override;
    Resposta mostraCodigo(const QString& codigo);
    void procuraCodigoAoSair();
    void mostraFuncionario();
    void ligaChecagemDoCpf();
    db::Recordset& tabelaDe(const CodigoComDescricao& codigo);
    Resposta procuraDescricao(const CodigoComDescricao& codigo);
    void confirmaCodigo(const CodigoComDescricao& codigo);
    void pesquisaCodigo(const CodigoComDescricao& codigo);
    void saiDoCodigo(const CodigoComDescricao& codigo);
    void validaDataDigitada(ui::MaskEdBox* caixa, int& keyAscii, QWidget* proxima, AnoDigitado ano);

    bool validaCampos();
    bool datasValidas();
    bool nomeDeOutro(const QString& codigo);
    void preencheLinha(db::Recordset& rs, bool nova);
    void recusaNome();

    db::Recordset funcionarios_;
    db::Recordset cargos_;
    db::Recordset departamentos_;
    std::unique_ptr<CaixasDeEndereco> endereco_;
    std::unique_ptr<CaixasContaBancaria> banco_;
    CodigoComDescricao cargo_{};
    CodigoComDescricao departamento_{};
    // The CPF checked as its box is left and, when a held file kept that
    // check from running, by the save.
    std::unique_ptr<ConferidaAoSair> cpf_;
    // The employee shown, as stored; empty when none is shown.
    LinhaMostrada mostrada_;
};
