#pragma once

#include "core/Resposta.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"

#include <QString>

#include <optional>

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class MultiLineTextBox;
class OptionButton;
class TextBox;
}  // namespace ui

// A stock movement by hand, in or out, outside the purchase invoices and the
// service orders. The responsible user confirms it with a password; it is
// logged, moves the units on hand and, for an entry, leaves a stock-entry row.
class FrmAcertoEstoque : public ui::Form {
    Q_OBJECT
public:
    explicit FrmAcertoEstoque(QWidget* parent = nullptr);
    ~FrmAcertoEstoque() override;

    ui::OptionButton* OptSaida;
    ui::OptionButton* OptEntrada;
    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;
    ui::TextBox* TxtNome;
    ui::Label* LblCodGrupo;
    ui::Label* LblDescGrupo;
    ui::Label* lblCodSubGrupo;
    ui::Label* LblDescSubGrupo;
    ui::Label* LblMarca;
    ui::Label* LblDescMarca;
    ui::Label* LblCodEmbalagem;
    ui::Label* LblDescEmbalagem;
    ui::Label* LblQuantidade;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdCalendario2;
    ui::TextBox* TxtResponsavel;
    ui::CommandButton* CmdPesquisa5;
    ui::TextBox* TxtQuantidade;
    ui::MultiLineTextBox* TxtObservacao;
    ui::CommandButton* CmdBaixar;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdFechar;
    ui::Label* Mensagem;

    void MostraDados();
    void LimpaCampos();

    Q_SLOT void TxtCodigo_KeyPress(int& keyAscii);
    Q_SLOT void TxtCodigo_LostFocus();
    Q_SLOT void cmdPesquisa_Click();
    Q_SLOT void TxtNome_KeyDown(int& keyCode, Qt::KeyboardModifiers shift);
    Q_SLOT void TxtNome_KeyPress(int& keyAscii);
    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    Q_SLOT void TxtData_LostFocus();
    Q_SLOT void CmdCalendario2_Click();
    Q_SLOT void TxtResponsavel_KeyPress(int& keyAscii);
    Q_SLOT void TxtResponsavel_LostFocus();
    Q_SLOT void CmdPesquisa5_Click();
    Q_SLOT void TxtQuantidade_KeyPress(int& keyAscii);
    Q_SLOT void CmdBaixar_Click();
    Q_SLOT void CmdFechar_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) override;

private:
    void criaControles();
    void criaProduto();
    void criaAcerto();
    void conecta();
    bool AbreTabela();
    bool saida() const;
    Resposta buscaEstoque(const QString& codigo);
    void buscaCodigo();
    QString escolheProduto();
    void escolheResponsavel();
    bool quantidadeAcimaDoEstoque() const;
    // The adjustment in one write: log, stock, dates and entry row, or none
    // of them. False when it was refused or failed (already said).
    bool GravaAcerto();
    // Why an adjustment was not written, found inside its write.
    struct Recusa {
        QString texto;
        int estilo;
    };
    // The write itself; a refusal rolls it back, an engine error is thrown
    // after the rollback.
    std::optional<Recusa> escreveAcerto();
    void LimpaProduto();

    db::Recordset TabelaEstoque;
    db::Recordset TabelaProduto;
    db::Recordset TabelaUsuario;
    QString codigoMostrado_;
};
