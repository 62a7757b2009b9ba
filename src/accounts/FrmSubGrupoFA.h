#pragma once

#include "platform/db/Recordset.h"
#include "registries/RegistroBase.h"

#include <utility>

// The account subgroups, each filed under a stored account group, with a
// four-digit code that the window gives (codes run across all groups) and a
// name unique within its group. Nothing is typed before a stored group is
// in the group box; the boxes switch the buttons as the user moves on.
class FrmSubGrupoFA : public RegistroBase {
    Q_OBJECT
public:
    explicit FrmSubGrupoFA(QWidget* parent = nullptr);
    ~FrmSubGrupoFA() override;

    ui::Label* Label1;
    ui::TextBox* TxtCodGrupo;
    ui::CommandButton* CmdPesquisa;
    ui::Label* LblGrupo;
    ui::Label* Label2;
    ui::TextBox* TxtCodigo;
    ui::CommandButton* CmdPesquisa1;
    ui::TextBox* TxtDescricao;

    // The next free code, as last computed.
    qint64 NovoCodigo = 1;

    bool AbreTabela();
    void BuscaCodigo();
    void LimpaCampos() override;
    void LimpaCamposFoco() override;

    void TxtCodGrupo_KeyPress(int& keyAscii);
    void TxtCodGrupo_Change();
    void TxtCodGrupo_Click();
    void TxtCodGrupo_GotFocus();
    void TxtCodGrupo_LostFocus();
    void TxtCodigo_Change();
    void TxtCodigo_Click();
    void TxtCodigo_GotFocus();
    void TxtCodigo_LostFocus();
    void TxtDescricao_Change();
    void TxtDescricao_KeyPress(int& keyAscii);
    void TxtDescricao_GotFocus();
    void CmdPesquisa_Click();
    void CmdPesquisa1_Click();
    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;

protected:
    void Form_Load() override;

private:
    void criaControles();
    void conecta();
    QString proposta() const;
    void limpa(bool cores);
    // Gravar and Limpar on, the other two as they were.
    void grupoAceito();
    bool buscaGrupo(const QString& codigo);
    void aceitaGrupoDigitado();
    void cadastraGrupo();
    QString escolheGrupo();
    bool buscaPar(const QString& grupo, const QString& codigo);
    void mostraSubgrupo();
    void aposGravacao();
    bool gravaNovo();

    db::Recordset tabela_;
    db::Recordset grupos_;
    // The subgroup on screen, as stored: group and code.
    std::pair<QString, QString> mostrado_;
};
