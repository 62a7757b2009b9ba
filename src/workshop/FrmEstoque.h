#pragma once

#include "platform/db/Recordset.h"
#include "registries/RegistroBase.h"


// The stock record of a workshop product: its minimum and maximum, with the
// units on hand shown but never moved here. A new record starts with nothing
// on hand. The product registry opens it on the code of a product it is about
// to delete, handed in CodigoSelecionadoProduto, so that the record goes first.
class FrmEstoque : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmEstoque(QWidget* parent = nullptr);
    ~FrmEstoque() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* SSCommand1;
    ui::TextBox* TxtProduto;
    ui::Label* lblGrupo;
    ui::Label* LblDescGrupo;
    ui::Label* LblSubGrupo;
    ui::Label* LblDescSubGrupo;
    ui::Label* LblMarca;
    ui::Label* LblDescMarca;
    ui::Label* LblFornecedor;
    ui::Label* LblDescFornecedor;
    ui::TextBox* TxtMaximo;
    ui::TextBox* TxtMinimo;
    ui::Label* LblAtual;
    ui::Label* LblDescEmbalagem1;
    ui::Label* LblDescEmbalagem2;
    ui::Label* LblDescEmbalagem3;

    void AbreTabela();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    void MostraProduto();
    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;
    Q_SLOT void SSCommand1_Click();

    void TxtCodigo_GotFocus();
    void TxtCodigo_Click();
    void TxtCodigo_KeyPress(int& keyAscii);
    void TxtCodigo_LostFocus();
    void TxtProduto_KeyPress(int& keyAscii);
    void TxtMaximo_KeyPress(int& keyAscii);
    void TxtMinimo_KeyPress(int& keyAscii);
    void TxtMinimo_LostFocus();

protected:
    void Form_Load() override;

private:
    void criaControles();
    void limpa();
    void MostraEstoque();
    // After a code is found or chosen: the stock record when there is one,
    // else the product ready for a new record; false when it is in neither.
    Resposta mostraCodigo(QWidget* focoDoRegistro);
    QString escolheProduto(const QString& janela);
    void estadoNovo();
    void estadoExistente();
    Resposta buscaEstoque(const QString& codigo);
    Resposta buscaProduto(const QString& codigo);
    bool faltaCampo(const QString& mensagemMaximo, const QString& mensagemMinimo);
    // Inside a change's or a delete's write: empty when the record is stored
    // as shown, TabelaEstoque standing on it; else what the clerk is told.
    QString recusaDaMostrada();
    // Tells why a change or delete stored nothing: the record changed or
    // deleted at another desk since it was shown. What was typed stays.
    void avisaRecusa(const QString& recusa);
    void encerra();

    db::Recordset TabelaProduto;
    db::Recordset TabelaEstoque;
    QString codigoMostrado_;
    // The stored record on screen, as shown: its limits and its product
    // compared, never the units on hand the stock movements rewrite.
    LinhaMostrada mostrada_;
};
