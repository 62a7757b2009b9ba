#pragma once

#include "core/Resposta.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "registries/LinhaMostrada.h"

#include <functional>

class QEvent;
class QFrame;

namespace db {
class Error;
}

namespace ui {
class CommandButton;
class Label;
class TextBox;
}

// The user registry: users are created, changed and deleted here. The window
// follows the name as it is typed (an existing user shows the level and offers
// change and delete, a new name offers saving), and each account is guarded by
// its own password: changing or deleting a user first asks for that user's
// current password. Stored passwords are never shown.
class FrmUsuario : public ui::Form {
    Q_OBJECT
public:
    explicit FrmUsuario(QWidget* parent = nullptr);
    ~FrmUsuario() override;

    QFrame* Shape1;
    QFrame* Shape2;
    ui::Label* lblNome;
    ui::TextBox* TxtNome;
    ui::Label* lblNivel;
    ui::TextBox* txtNivel;
    ui::Label* lblSenha;
    ui::TextBox* txtSenha;
    ui::Label* lblConfSenha;
    ui::TextBox* txtConfSenha;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::CommandButton* CmdPesqNome;
    ui::CommandButton* CmdGravar;
    ui::CommandButton* CmdAlterar;
    ui::CommandButton* CmdExcluir;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdFechar;
    ui::Label* Mensagem;

    void LimpaTela();
    void GravaCampos();
    void BotoesInclusao();
    void BotoesExistente();
    void EscondeSenha();
    void MostraSenha();
    void RotuloSenhaNova();
    void RotuloSenhaAtual();

    Q_SLOT void TxtNome_Change();
    Q_SLOT void TxtNome_KeyPress(int& keyAscii);
    Q_SLOT void TxtNome_LostFocus();
    Q_SLOT void txtNivel_KeyPress(int& keyAscii);
    Q_SLOT void txtSenha_KeyPress(int& keyAscii);
    Q_SLOT void txtSenha_LostFocus();
    Q_SLOT void txtConfSenha_GotFocus();
    Q_SLOT void txtConfSenha_KeyPress(int& keyAscii);
    Q_SLOT void txtConfSenha_LostFocus();
    Q_SLOT void CmdPesqNome_Click();
    Q_SLOT void CmdGravar_Click();
    Q_SLOT void CmdAlterar_Click();
    Q_SLOT void CmdExcluir_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdFechar_Click();

protected:
    void Form_Load() override;
    void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) override;
    void changeEvent(QEvent* event) override;

private:
    void criaControles();
    void posicionaSenha(bool mostra);
    void mensagem(const QString& texto, qint16 estilo);
    void senhaNaoConfere();
    Resposta mostraUsuario(const QString& nome);
    bool nomeENivelPreenchidos();
    bool nivelAceito();
    bool senhaPreenchida();
    bool nomeTomado(const QString& nome);
    void confereSenha();
    enum class Recusa { Nenhuma, NomeTomado, UsuarioMudou, UsuarioExcluido };
    Recusa confereMostrado();
    bool escreve(const std::function<Recusa()>& confere, const std::function<void()>& grava);
    void desfazEscrita();
    bool gravaNovo();
    void gravaAlteracao();
    void excluiConferido();
    void relataErro(const db::Error& erro);

    db::Recordset usuarios_;

    bool InclusaoIniciada = false;
    bool ConferindoSenha = false;
    bool SenhaConferida = false;
    bool EdicaoLiberada = false;
    bool ExclusaoIniciada = false;
    bool ConfirmacaoOk = false;
    QString NomeOriginal;
    // The name in the box was sought while another desk held the file: it is
    // sought again as the box is left, once free.
    bool nomeNaoLido_ = false;

    // The user shown, as it was read: a change or a delete acts on it only
    // while it is stored as shown, its level and password included. Its
    // password is kept to tell that the password given is this row's and
    // no other of the same name.
    LinhaMostrada mostrado_;
    QString cifraMostrada_;
};
