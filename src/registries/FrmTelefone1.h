#pragma once

#include "platform/ui/Form.h"

#include <array>

class FrmAgencia;

namespace ui {
class CommandButton;
class Frame;
class MaskEdBox;
class PictureBox;
}  // namespace ui

// The three extra phones of the agency on screen in FrmAgencia: they come
// from the agency window when the dialog opens and go back to it however the
// dialog is closed.
class FrmTelefone1 : public ui::Form {
    Q_OBJECT
public:
    explicit FrmTelefone1(FrmAgencia& agencia, QWidget* parent = nullptr);
    ~FrmTelefone1() override;

    ui::Frame* Frame1;
    ui::MaskEdBox* TxtTelefoneR1;
    ui::MaskEdBox* TxtTelefoneR2;
    ui::MaskEdBox* TxtTelefoneR3;
    ui::CommandButton* CmdLimpar;
    ui::PictureBox* Image1;

    void CmdLimpar_Click();
    void Image1_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void criaControles();
    // Enter in a box: the next box once this one holds a number; the last box closes.
    void confirma(int indice);

    FrmAgencia& agencia_;
    std::array<ui::MaskEdBox*, 3> caixas_{};
};
