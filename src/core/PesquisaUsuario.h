#pragma once

#include "platform/ui/Form.h"

#include <QWidget>

namespace ui {
class CommandButton;
class Label;
class ListBox;
class TextBox;
}

// A combo box whose list is always shown under its text field: a click on an
// item, or Up and Down in the text field, puts the item into the text field
// (click), and any text may be typed there.
class ComboSimples : public QWidget {
    Q_OBJECT
public:
    explicit ComboSimples(QWidget* parent = nullptr);

    ui::TextBox* Texto;
    ui::ListBox* Lista;

    QString text() const;

signals:
    void click();

private:
    void mostraEscolhido();
};

// The pick list of all user names. The caller clears UsuarioSelecionado,
// shows the list modally and reads the chosen name (or whatever was typed
// and confirmed with Enter) back from UsuarioSelecionado.
class PesquisaUsuario : public ui::Form {
    Q_OBJECT
public:
    explicit PesquisaUsuario(QWidget* parent = nullptr);
    ~PesquisaUsuario() override;

    ui::Label* Label1;
    ComboSimples* CmbUsuario;
    ui::CommandButton* cmdVoltar;
    ui::Label* Mensagem;

    Q_SLOT void CmbUsuario_Click();
    void CmbUsuario_DblClick();
    void CmbUsuario_KeyPress(int& keyAscii);
    Q_SLOT void cmdVoltar_Click();
    void cmdVoltar_GotFocus();

protected:
    void Form_Load() override;
    // The keys act when they are released, so that the key that closes the
    // list does not reach the window underneath.
    void Form_KeyUp(int& keyCode, Qt::KeyboardModifiers shift) override;
    void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) override;
    void onEscape() override;

private:
    void criaControles();
    void listaUsuarios();
};
