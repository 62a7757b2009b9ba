#pragma once

#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"

#include <functional>

namespace ui {
class CommandButton;
class Label;
class Panel;
class PictureBox;
class TextBox;
class Timer;
}

// The login: the window the program starts with. It opens the database,
// shows its picture for three seconds, then asks for the user's name and
// password; one attempt only. An accepted user gets the main menu of the
// user's level and the login closes.
class FrmSenha : public ui::Form {
    Q_OBJECT
public:
    // Opens the main menu of the level ("1" or "2"); set by the program.
    using AbreMenu = std::function<void(const QString& nivel)>;
    explicit FrmSenha(AbreMenu abreMenu, QWidget* parent = nullptr);
    ~FrmSenha() override;

    ui::PictureBox* Image1;
    ui::Label* lblNome;
    ui::TextBox* TxtNome;
    ui::Label* lblSenha;
    ui::TextBox* txtSenha;
    ui::Timer* Timer1;
    ui::Panel* Flut;
    ui::CommandButton* cmdMensagem;

    Q_SLOT void Timer1_Timer();
    Q_SLOT void TxtNome_LostFocus();
    Q_SLOT void txtSenha_GotFocus();
    Q_SLOT void txtSenha_KeyPress(int& keyAscii);
    Q_SLOT void cmdMensagem_Click();
    void Form_MouseMove();
    void Caixa_MouseMove(ui::TextBox& caixa, int xTwips, int yTwips);

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    void onEscape() override;

private:
    void criaControles();
    void encerra();

    AbreMenu abreMenu_;
    db::Recordset usuarios_;
    int movimentos_ = 0;
};
