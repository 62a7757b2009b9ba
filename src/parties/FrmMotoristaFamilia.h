#pragma once

#include "platform/ui/Form.h"

#include <array>

class FrmMotorista;

namespace ui {
class CommandButton;
class MaskEdBox;
class TextBox;
}  // namespace ui

// The driver's family: spouse and five children, each with a birth date, and
// a workplace with its phone. It edits copies of the driver window's family
// boxes and hands them back only on "&Ok"; Esc leaves them as they were.
class FrmMotoristaFamilia : public ui::Form {
    Q_OBJECT
public:
    explicit FrmMotoristaFamilia(FrmMotorista& motorista, QWidget* parent = nullptr);
    ~FrmMotoristaFamilia() override;

    // Spouse first, then the five children.
    std::array<ui::TextBox*, 6> TxtNomes;
    std::array<ui::MaskEdBox*, 6> TxtDatas;
    ui::TextBox* TxtTrabalho;
    ui::MaskEdBox* TxtTelefoneT;
    ui::CommandButton* CmdOk;

    void CmdOk_Click();

protected:
    void Form_Load() override;

private:
    FrmMotorista& motorista_;
};
