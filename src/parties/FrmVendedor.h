#pragma once

#include "platform/db/Recordset.h"
#include "registries/RegistroBase.h"

// The salesmen and mechanics: a three-digit code, a name, the employee the
// person is (at most one salesman an employee), a commission and the largest
// discount the person may grant, both in percent. The salesman on screen is
// remembered, so that a change or a delete acts on it even after its code
// box was edited.
class FrmVendedor : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmVendedor(QWidget* parent = nullptr);
    ~FrmVendedor() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;
    ui::TextBox* TxtFuncionario;
    ui::CommandButton* CmdPesquisa1;
    ui::Label* LblDescFuncionario;
    ui::TextBox* TxtNome;
    ui::TextBox* TxtComissao;
    ui::TextBox* TxtDesconto;

    void AbreTabela();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;
    Q_SLOT void cmdPesquisa_Click();
    Q_SLOT void CmdPesquisa1_Click();

    Q_SLOT void TxtCodigo_GotFocus();
    Q_SLOT void TxtCodigo_Click();
    Q_SLOT void TxtCodigo_KeyPress(int& keyAscii);
    Q_SLOT void TxtCodigo_LostFocus();
    Q_SLOT void TxtFuncionario_Change();
    Q_SLOT void TxtFuncionario_KeyPress(int& keyAscii);
    Q_SLOT void TxtFuncionario_LostFocus();
    Q_SLOT void TxtNome_KeyPress(int& keyAscii);

protected:
    void Form_Load() override;
    void exigeCodigosProprios() override;

private:
    void criaControles();
    void ligaEventos();
    void limpaTela();
    // The next free code in the code box, for a new salesman.
    void propoeCodigo();
    bool julgaCodigo();
    Resposta buscaVendedor(const QString& indice, const QString& valor);
    bool pesquisaVendedor();
    // Shows the row found; the box that was sought keeps its text.
    void mostraVendedor(ui::TextBox* chave = nullptr);
    Resposta buscaFuncionario(const QString& codigo);
    void mostraFuncionario();
    // The salesman linked to the employee, or else the employee's name; false when neither is stored.
    Resposta procuraFuncionario();
    void escolheFuncionario(const QString& janela);
    void formataValor(ui::TextBox* caixa);

    bool validaCampos();
    // Whether a salesman other than `proprioCodigo` holds `valor` on `indice`.
    Resposta deOutroVendedor(const QString& indice, const QString& valor, const QString& proprioCodigo);
    // The refusals a save and a change share; the row's own code may hold the
    // name and the employee. True when refused, or when the table could not be read.
    bool recusaRepetidos(const QString& proprioCodigo);
    void preencheLinha(db::Recordset& rs, bool nova);
    void encerraComando();

    db::Recordset vendedores_;
    db::Recordset funcionarios_;
    LinhaMostrada mostrada_;
    // The code box was left while a held file kept its code unread.
    bool codigoPorJulgar_ = false;
};
