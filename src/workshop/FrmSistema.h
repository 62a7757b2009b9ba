#pragma once

#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/JulgaAoSeguir.h"
#include "registries/LinhaMostrada.h"
#include "registries/PropostaDeCodigo.h"

#include <QString>
#include <map>
#include <optional>

namespace ui {
class CommandButton;
class Label;
class ListBox;
class TextBox;
}  // namespace ui

// The kits ("sistemas"): a product code that stands for a set of other
// products in fixed quantities, with a description and a maximum discount.
// Saving the first part turns the product into a kit, or stores the kit's
// product row under a code no product has; parts are added,
// changed and removed one by one, and a save with no part on screen writes
// the description and the discount on the whole kit.
class FrmSistema : public ui::Form {
    Q_OBJECT
public:
    explicit FrmSistema(QWidget* parent = nullptr);
    ~FrmSistema() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* SSCommand1;
    ui::TextBox* TxtSistema;
    ui::TextBox* TxtCodProduto;
    ui::CommandButton* SSCommand2;
    ui::Label* LblDescProduto;
    ui::TextBox* TxtQuantidade;
    ui::ListBox* LstDados;
    ui::TextBox* TxtDesconto;
    ui::Label* LblPercD;
    ui::CommandButton* CmdGravar;
    ui::CommandButton* CmdExcluir;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdFechar;
    ui::Label* Mensagem;

    bool AbreTabela();
    void LimpaCampos();
    void LimpaCampos2();
    void MostraDados();

    Q_SLOT void CmdGravar_Click();
    Q_SLOT void CmdExcluir_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void SSCommand1_Click();
    Q_SLOT void SSCommand2_Click();
    Q_SLOT void TxtCodigo_GotFocus();
    Q_SLOT void TxtCodigo_KeyPress(int& keyAscii);
    Q_SLOT void TxtCodigo_LostFocus();
    Q_SLOT void TxtSistema_KeyPress(int& keyAscii);
    Q_SLOT void TxtCodProduto_KeyPress(int& keyAscii);
    Q_SLOT void TxtCodProduto_LostFocus();
    Q_SLOT void LstDados_Click();

protected:
    void Form_Load() override;

private:
    void propoeCodigo();
    // The code box left empty by a proposal that met a held file: proposed now.
    void propoeCodigoPendente();
    // The kit's columns, repeated on every part's row.
    ColunasDoRegistro doSistema() const;
    // The part on screen.
    ColunasDoRegistro daParte() const;
    // What a part's row keeps from the screen: the kit's columns and the part's.
    ColunasDoRegistro daLinha() const;
    // The kit's maximum discount, repeated on every part's row too.
    ColunaDoRegistro desconto() const;
    ColunasDoRegistro colunas() const;
    void criaControles();
    void conecta();
    void botoes(bool gravar, bool excluir, bool limpar);
    void limpa();
    // The kit's parts listed, its description and (with `comDesconto`) discount
    // shown; a list that could not be read stays as it was.
    bool listaSistema(bool comDesconto);
    // The rows of the kit under the code, and the same shown: false when it has none.
    db::Recordset leSistema(const QString& codigo);
    bool mostraSistema(db::Recordset& partes, bool comDesconto);
    void escolheSistema();
    void escolheParte();
    // A part's code as the box lays it out once left: its zeros, or as typed when it holds a letter.
    QString parteDisposta(const QString& texto) const;
    void mostraParte(const QString& codigo);
    // The part on screen and the kit's head row, in one write, which reads
    // the kit's rows again to be listed; none when nothing was stored.
    std::optional<db::Recordset> GravaDados();
    // The code the part is saved under, read inside that write.
    QString codigoDaGravacao();
    // The kit's head row under the code: false, after saying why, when the
    // product shown has gone since; RegistroAlterado when it was changed.
    bool gravaCabeca(const QString& codigo);
    // A product or a kit's part stored under the code.
    bool codigoTomado(const QString& codigo);
    // The product row under the code as now stored, none when there is none.
    LinhaMostrada produtoComoGuardado(const QString& codigo);
    // Inside a write: false when the product shown is gone; RegistroAlterado
    // when another desk renamed it or changed what it is since.
    bool produtoComoMostrado();
    // The description and the discount on every row of the kit, its name in
    // the product and price tables, in one write.
    void gravaSistema();
    void excluiSistema();
    void excluiParte();
    // Inside a write: the kit's part rows as listed, none added since; the
    // part under `parte` as listed, or none stored when it was not listed.
    // RegistroAlterado when another desk changed them since.
    void exigeSistemaComoMostrado(const QString& codigo);
    void exigePrecoComoMostrado(const QString& codigo) const;
    void exigeParteComoMostrada(db::Recordset& sistema, const QString& codigo, const QString& parte);

    db::Recordset TabelaProduto;
    PropostaDeCodigo proposta_;
    // The code box left unread on a held file, left again as the clerk goes on.
    JulgaAoSeguir* aoSeguir_ = new JulgaAoSeguir(this);
    // The last part code typed was not a number: it is sought as typed.
    bool CodigoAlfanumerico = false;
    // The product the window showed (an ordinary one or the kit's head row)
    // or stored as a new kit's head row: the only one whose row its saves
    // write over, and only as it was shown.
    LinhaMostrada produtoMostrado_;
    // Its price row as it stood then (RetratoDasLinhas of its name there;
    // none when a held file kept it unread): the kit's rename copies the
    // name into it only while it is so.
    std::optional<QString> precoMostrado_;
    // The kit's part rows as listed, by the part's code.
    std::map<QString, LinhaMostrada> partesMostradas_;
};
