#pragma once

#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"

class QFrame;

namespace db {
class Error;
}

namespace ui {
class Label;
class TextBox;
}

// The manager-password dialog: a user name and that user's password authorise
// an operation the current user may not do alone. One attempt per opening; the
// answer is SenhaConfirmada ("Sim" or "Nao") and, after "Sim", NivelAtual holds
// the authorising user's level until the handler that opened the dialog has
// returned to its event loop, when the session's own level comes back.
class FrmSenhaGeral : public ui::Form {
    Q_OBJECT
public:
    explicit FrmSenhaGeral(QWidget* parent = nullptr);
    ~FrmSenhaGeral() override;

    QFrame* Shp;
    ui::Label* lblNome;
    ui::TextBox* TxtNome;
    ui::Label* lblSenha;
    ui::TextBox* txtSenha;

    Q_SLOT void TxtNome_KeyPress(int& keyAscii);
    Q_SLOT void TxtNome_LostFocus();
    Q_SLOT void txtSenha_GotFocus();
    Q_SLOT void txtSenha_KeyPress(int& keyAscii);

protected:
    void Form_Load() override;

private:
    bool nomeExiste();
    void recusa(const QString& texto);
    // The engine's failure said: its fixed message, or its own text when it has none.
    static void avisaFalha(const db::Error& erro);

    db::Recordset usuarios_;
};
