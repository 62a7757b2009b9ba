#pragma once

#include "platform/db/Recordset.h"
#include "registries/RegistroBase.h"

#include <memory>

class NumeroDigitado;

namespace ui {
class OptionButton;
}

// The chart of accounts: a tree of four-digit accounts, each with a parent
// (none at the top), a credit or debit type, its level in the tree and the
// dotted accounting number that the window derives from the tree. Saving an
// account rewrites the levels below it and renumbers the families it joined
// and left; deleting one takes its whole subtree. Each of these is one
// transaction, so a retry after an error never writes an account twice.
class FrmPlanoConta : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmPlanoConta(QWidget* parent = nullptr);
    ~FrmPlanoConta() override;

    ui::Label* Label1;
    ui::TextBox* TxtCodigo;
    ui::CommandButton* CmdCodigo;
    ui::Label* LblContabil;
    ui::Label* Label2;
    ui::TextBox* TxtDescricao;
    ui::Label* Label3;
    ui::TextBox* TxtPai;
    ui::CommandButton* CmdPai;
    ui::Label* LblDescPai;
    ui::Label* Label4;
    ui::PictureBox* GrpTipo;
    ui::OptionButton* OptCredito;
    ui::OptionButton* OptDebito;

    bool AbreTabela();
    qint64 BuscaCodigo();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;
    void MostraDados();
    qint64 CalculaNivel(const QString& codigo);
    void AtualizaNivelFilhos(const QString& codigo);
    void RenumeraContabil(const QString& pai);
    bool PossuiFilhos();
    void ExcluiFilhos(const QString& codigo);
    bool GravaPlanoConta(bool inclui);

    Q_SLOT void TxtCodigo_KeyPress(int& keyAscii);
    Q_SLOT void TxtCodigo_Change();
    Q_SLOT void TxtCodigo_GotFocus();
    Q_SLOT void TxtCodigo_LostFocus();
    Q_SLOT void TxtDescricao_KeyPress(int& keyAscii);
    Q_SLOT void TxtPai_KeyPress(int& keyAscii);
    Q_SLOT void TxtPai_Change();
    Q_SLOT void TxtPai_GotFocus();
    Q_SLOT void TxtPai_LostFocus();
    Q_SLOT void CmdPai_Click();
    Q_SLOT void CmdCodigo_Click();
    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void criaControles();
    void conecta();
    QString proposta();
    bool codigoDaInclusao();
    QString escolheConta();
    Resposta existe(const QString& codigo);
    bool ehDescendente(const QString& candidato, const QString& codigo);
    bool paiAceito(const QString& codigo, const QString& pai);
    // The account's own row: a new one, or the one shown; false, with
    // nothing written, when another desk changed the account since it was shown.
    bool gravaLinha(bool inclui, const QString& pai);
    // The row, the levels below it and the numbers of the families it joined
    // and left, written together or not at all, so that a retry starts afresh;
    // false as gravaLinha.
    bool gravaComAFamilia(bool inclui, const QString& pai);
    bool acionaGravacao(const QString& permissao, const QString& codigoVazio, bool inclui);
    bool excluiConta(const QString& codigo, bool comFilhos);
    void focaTipo();
    bool confirmaPai();

    db::Recordset tabela_;
    // The parent code the shown account had when it was displayed.
    QString tagPai_;
    qint64 proximo_ = SemProposta;  // the code proposed last; none while the file cannot be read
    LinhaMostrada mostrada_;
    std::unique_ptr<NumeroDigitado> numeroDigitado_;
};
