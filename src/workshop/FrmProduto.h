#pragma once

#include "platform/db/Recordset.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/RegistroBase.h"

#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class CaixaDeRegistro;

// The workshop's stock items: an eight-digit code, the name, the supplier's
// own reference, the group and subgroup, brand, packaging and supplier, where
// the part is applied and kept, ten observation lines and the margin, ICMS,
// discount and commission. A new product may get its first stock quantity and
// sale price with it; a change keeps the copies of its name in step and a
// delete takes its stock, purchase and price rows along.
class FrmProduto : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmProduto(QWidget* parent = nullptr);
    ~FrmProduto() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* CmdProduto;
    ui::TextBox* TxtProduto;
    ui::TextBox* TxtCodFor;
    ui::TextBox* TxTGrupo;
    ui::CommandButton* CmdGrupo;
    ui::Label* LblDescGrupo;
    ui::TextBox* TxtSubGrupo;
    ui::CommandButton* CmdSubGrupo;
    ui::Label* LblDescSubGrupo;
    ui::TextBox* TxtMarca;
    ui::CommandButton* CmdMarca;
    ui::Label* LblDescMarca;
    ui::TextBox* TxtEmbalagem;
    ui::CommandButton* CmdEmbalagem;
    ui::Label* LblDescEmbalagem;
    ui::TextBox* TxtFornecedor;
    ui::CommandButton* CmdFornecedor;
    ui::Label* LblDescFornecedor;
    ui::TextBox* TxtAplicacao;
    ui::TextBox* TxtLocal;
    ui::TextBox* TxtMargem;
    ui::TextBox* TxtIcms;
    ui::TextBox* TxtEstoque;
    ui::TextBox* TxtPVenda;
    ui::TextBox* TxtDesconto;
    ui::TextBox* TxtComissao;
    ui::CommandButton* CmdObs;
    // The ten observation lines, kept hidden: the observation window edits them.
    std::array<ui::TextBox*, 10> TxtObservacao{};

    void AbreTabela();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;
    Q_SLOT void CmdProduto_Click();
    Q_SLOT void CmdObs_Click();

    Q_SLOT void TxtCodigo_GotFocus();
    Q_SLOT void TxtCodigo_Click();
    Q_SLOT void TxtCodigo_KeyPress(int& keyAscii);
    Q_SLOT void TxtCodigo_LostFocus();
    Q_SLOT void TxtProduto_KeyPress(int& keyAscii);
    Q_SLOT void TxtIcms_KeyPress(int& keyAscii);
    Q_SLOT void TxtComissao_KeyPress(int& keyAscii);

protected:
    void Form_Load() override;

private:
    // The product's boxes in the order they are entered: the ones clearing
    // puts back to rest, then the discount, the commission and the hidden
    // observation lines, which keep their colours.
    ColunasDoRegistro colunasEmRepouso() const;
    ColunasDoRegistro colunas() const;
    void criaControles();
    void criaCaixasDeRegistro();
    void criaNumeros();
    void encadeia();
    // The product on screen: the row the code index stands on, every box
    // cleared first; a kit is refused instead.
    void MostraProduto();
    Resposta buscaProduto(const QString& codigo);
    void limpa();
    void estadoNovo();
    void estadoExistente();
    void resolveCodigo();
    bool faltaObrigatorio(std::initializer_list<ui::TextBox*> caixas);
    void atualizaCopias(const QString& codigo);
    // The quick stock window for the product on screen: the limits it
    // confirmed, none after No.
    std::optional<ValoresDaLinha> confirmaEstoque();
    bool gravaNovo(bool comEstoque, const std::optional<ValoresDaLinha>& limites);
    void gravaEstoqueEPreco(const std::optional<ValoresDaLinha>& limites);
    // Whether the product has a stock row; none, once told, when the file
    // could not be read.
    std::optional<bool> temEstoque(const QString& codigo);
    bool excluiProduto(const QString& codigo);
    void confereMostrado();

    db::Recordset TabelaProduto;
    std::unique_ptr<CaixaDeRegistro> grupo_, subgrupo_, marca_, embalagem_, fornecedor_;
    // The product on screen, as read under its code: a change or delete acts
    // on it and finds it unchanged, or stores nothing.
    LinhaMostrada mostrada_;
    // The copies of its name (in its stock, purchase and price rows) as they
    // stood then; none when a held file kept them unread. A change renames
    // them only while they are so.
    std::optional<QString> copiasMostradas_;
    // The purchase and price rows its delete takes with it, as read with it.
    std::optional<QString> levadoMostrado_;
    // The group the subgroup on screen belongs to.
    QString grupoDoSubgrupo_;
    // The stock limits confirmed for a new product not stored yet, under its
    // code: its next save shows them again.
    QString codigoDosLimites_;
    ValoresDaLinha limitesDigitados_;
};
